#pragma once
// Every message box, confirmation, file dialog, print dialog and modal exec goes
// through here. In tests a script answers the calls and records what was shown;
// an unscripted call reports a failure and returns a negative answer instead of
// blocking.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace ui {

enum class MsgKind { Plain, Information, Warning, Error, Confirmation };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// ShowMessage: a plain message with an OK button.
void showMessage(const QString &text);
Answer messageBox(MsgKind kind, const QString &text, Buttons buttons = Buttons::Ok,
                  const QString &caption = QString());
inline void information(const QString &t) { messageBox(MsgKind::Information, t); }
inline void warning(const QString &t) { messageBox(MsgKind::Warning, t); }
inline void error(const QString &t) { messageBox(MsgKind::Error, t); }
inline bool confirm(const QString &t) { return messageBox(MsgKind::Confirmation, t, Buttons::YesNo) == Answer::Yes; }

// Empty text: cancelled.
QString openFileName(const QString &caption, const QString &dir, const QString &filter);
// The dialog asks nothing about an existing file: the caller's own question is the only one.
QString saveFileName(const QString &caption, const QString &dir, const QString &filter);
// True when the user chose to print with `printer`.
bool printDialog(QPrinter *printer);
// exec() of one of our dialogs; returns its result code.
int execModal(QDialog *dialog);
// Opens a help page or web address with the system's handler.
bool openExternal(const QString &urlOrPath);

// What a call showed, as the script records it.
struct Shown {
    enum class Kind { Message, OpenFile, SaveFile, Print, Modal, External } kind;
    MsgKind msgKind = MsgKind::Plain;
    QString text;     // message text, dialog caption, object name of a modal dialog, or url
    QString caption;
    QString parent;      // object name of the window it was placed above; empty: none
    QStringList windows; // object names of the windows on screen when it appeared
};

// The test script: queued answers, taken in order, and the record of calls.
class DialogScript {
public:
    // Becomes the active script; the seam then never shows a window.
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    void answer(Answer a);
    // The same, running whileShown first, as things that happen while the box is open.
    void answer(Answer a, std::function<void()> whileShown);
    void answerFile(const QString &path);      // open or save dialog
    void answerPrint(bool accepted);
    // Runs fn with the dialog shown modally; fn's value is the dialog's result.
    void answerModal(std::function<int(QDialog *)> fn);
    void answerExternal(bool ok = true);

    const QList<Shown> &shown() const { return m_shown; }
    QStringList messages() const;
    int pending() const { return int(m_queue.size()); }
    void clearShown() { m_shown.clear(); }

    // Called for an unscripted or mismatched call; the test main fails the test.
    static void setFailureHandler(std::function<void(const QString &)> handler);
    static DialogScript *active();

    struct Item {
        Shown::Kind kind;
        Answer answer = Answer::Ok;
        QString path;
        bool accepted = false;
        std::function<int(QDialog *)> modal;
        std::function<void()> whileShown;
    };
    // Internal: used by the seam.
    bool take(Shown::Kind kind, Item *out, const Shown &record);

private:
    QList<Item> m_queue;
    QList<Shown> m_shown;
    DialogScript *m_previous;
};

// For its lifetime the seam shows the real windows again, whatever script is active:
// for tests of the seam itself, which answer the windows as a user would.
class RealDialogs {
public:
    RealDialogs();
    ~RealDialogs();
    RealDialogs(const RealDialogs &) = delete;
    RealDialogs &operator=(const RealDialogs &) = delete;

private:
    DialogScript *m_suspended;
};

} // namespace ui
