#pragma once
// Re-reading a window's texts after the language changed. Texts are set with
// tr() in the language of the moment, so a window keeps no record of where they
// came from; the catalogue below remembers which source every translation it
// gave out belongs to, and retranslate() uses that to put each text into the
// language now installed, in place, without rebuilding the window.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTranslator>
#include <functional>

class QWidget;

namespace ui {

// A Qt catalogue loaded as data that notes every translation it hands out.
class Catalogue : public QTranslator {
    Q_OBJECT
public:
    explicit Catalogue(QObject *parent = nullptr);
    ~Catalogue() override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

    // Reads which contexts hold which source text from the file just loaded, so a
    // re-reading asks only the contexts that can know a text. Without it (or for a
    // file that does not list them) every context is asked.
    void indexContents();
    // False only when the index shows this catalogue has no such message.
    bool mayHave(const QByteArray &context, const QByteArray &sourceText) const;
    bool mayHave(const QByteArray &sourceText) const; // in any context
    // The contexts that hold a source text (indexed catalogues only).
    QList<QByteArray> contextsOf(const QByteArray &sourceText) const { return m_contexts.value(sourceText); }

private:
    QHash<QByteArray, QList<QByteArray>> m_contexts; // source text -> its contexts
    bool m_indexed = false;
};

// Puts the texts of w and all its children (captions, hints, tab, item and
// column texts, menu entries) into the installed language. A text that no
// catalogue knows (a value, a text built with arguments) stays as it is; the
// code that set it sets it again.
// Then sends w a language change, which is where keepTranslated() texts are built again.
void retranslate(QWidget *w);

// Runs `set` now and again on every language change of owner: for a text built with
// arguments (a caption with a name, a count), which retranslate() cannot put into a
// new language, or a place that follows the width of a translated text.
void keepTranslated(QWidget *owner, std::function<void()> set);

// Forgets what the catalogues noted (test fixtures).
void resetTranslationMemory();

} // namespace ui
