#pragma once
// Re-reading a window's texts after the language changed. Texts are set with
// tr() in the language of the moment, so a window keeps no record of where they
// came from; the catalogue below remembers which source every translation it
// gave out belongs to, and retranslate() uses that to put each text into the
// language now installed, in place, without rebuilding the window.
#include <QTranslator>
#include <functional>

class QWidget;

namespace ui {

// A Qt catalogue loaded as data that notes every translation it hands out.
class Catalogue : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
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
