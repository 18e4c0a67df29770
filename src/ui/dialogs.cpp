/*
 * Sends each dialog call either to real Qt windows or to the active script, chosen by one shared
 * pointer that is null when no script is active. Apart from external opens, a call first hides a
 * visible splash screen. Under a script it then passes a record of itself to take(), which logs it
 * and hands out the next queued answer if the kind fits; otherwise the call reports a failure and
 * returns its fallback result. Scripts and the real-window guard save the previous pointer and
 * restore it, so they must end in reverse order of creation.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QUrl>

namespace ui {
namespace {
DialogScript *g_script = nullptr;
// Shared by all scripts and not reset when one ends.
std::function<void(const QString &)> g_failure;

const char *kindName(Shown::Kind k)
{
    switch (k) {
    case Shown::Kind::Message: return "message";
    case Shown::Kind::OpenFile: return "open file";
    case Shown::Kind::SaveFile: return "save file";
    case Shown::Kind::Print: return "print";
    case Shown::Kind::Modal: return "modal dialog";
    case Shown::Kind::External: return "external open";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new kind is not handled.
    return "?";
}

QMessageBox::Icon iconOf(MsgKind k)
{
    switch (k) {
    case MsgKind::Plain: return QMessageBox::NoIcon;
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The result when a script has no fitting answer or a real box ends without a listed button. A box
// with only OK has nothing to refuse, so it gives Ok.
Answer negative(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

// The window a message must lie above: an open modal dialog, else a shown window that
// stays on top (the transfer progress), else the active one. Parented to the active
// window alone, a message lay under the progress dialog and the program looked hung.
QWidget *parentWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Tool windows, popups and tool tips have other types, so their stay-on-top flag does not
        // make them a parent.
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Dialog || type == Qt::Window)
            && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return w;
    }
    return QApplication::activeWindow();
}

// A splash still on screen would cover the message: the start shows none above it.
void hideSplash()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::SplashScreen && w->isVisible())
            w->hide();
}

// Where a dialog of the seam goes: the splash out of the way, the parent it lies above.
QWidget *placeDialog()
{
    hideSplash();
    return parentWindow();
}

QString nameOf(const QWidget *w) { return w ? w->objectName() : QString(); }

// Windows are recorded by object name, so unnamed ones are left out.
QStringList shownWindows()
{
    QStringList out;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            out << w->objectName();
    return out;
}
} // namespace

DialogScript::DialogScript() : m_previous(g_script) { g_script = this; }
DialogScript::~DialogScript() { g_script = m_previous; }

// The suspended script keeps its queue and record, and goes on where it stopped once the guard
// ends.
RealDialogs::RealDialogs() : m_suspended(g_script) { g_script = nullptr; }
RealDialogs::~RealDialogs() { g_script = m_suspended; }

// The braces follow the field order of Item: kind, answer, path, accepted, modal, whileShown.
// Reordering the fields means changing every append here.
void DialogScript::answer(Answer a) { m_queue.append({Shown::Kind::Message, a, {}, false, {}, {}}); }
void DialogScript::answer(Answer a, std::function<void()> whileShown)
{
    m_queue.append({Shown::Kind::Message, a, {}, false, {}, std::move(whileShown)});
}
void DialogScript::answerFile(const QString &path)
{
    // Kind is checked loosely: a file answer serves open and save dialogs.
    m_queue.append({Shown::Kind::OpenFile, Answer::Ok, path, false, {}, {}});
}
void DialogScript::answerPrint(bool accepted) { m_queue.append({Shown::Kind::Print, Answer::Ok, {}, accepted, {}, {}}); }
void DialogScript::answerModal(std::function<int(QDialog *)> fn)
{
    m_queue.append({Shown::Kind::Modal, Answer::Ok, {}, false, std::move(fn), {}});
}
void DialogScript::answerExternal(bool ok) { m_queue.append({Shown::Kind::External, Answer::Ok, {}, ok, {}, {}}); }

QStringList DialogScript::messages() const
{
    QStringList l;
    for (const Shown &s : m_shown)
        if (s.kind == Shown::Kind::Message)
            l << s.text;
    return l;
}

void DialogScript::setFailureHandler(std::function<void(const QString &)> handler) { g_failure = std::move(handler); }
DialogScript *DialogScript::active() { return g_script; }

bool DialogScript::take(Shown::Kind kind, Item *out, const Shown &record)
{
    // Recorded before the fit is checked, so shown() lists unscripted calls too.
    m_shown.append(record);
    auto fits = [kind](Shown::Kind queued) {
        if (queued == kind)
            return true;
        // One way only: answerFile queues OpenFile for both dialogs, and nothing queues SaveFile.
        return queued == Shown::Kind::OpenFile && kind == Shown::Kind::SaveFile;
    };
    // A mismatch leaves the queue as it is: with a print answer in front, a message call fails,
    // and a later print call still gets that answer.
    if (m_queue.isEmpty() || !fits(m_queue.first().kind)) {
        const QString why = QStringLiteral("unscripted %1: %2").arg(QLatin1String(kindName(kind)), record.text);
        if (g_failure)
            g_failure(why);
        else
            qWarning("%s", qPrintable(why));
        return false;
    }
    *out = m_queue.takeFirst();
    return true;
}

void showMessage(const QString &text)
{
    messageBox(MsgKind::Plain, text, Buttons::Ok);
}

Answer messageBox(MsgKind kind, const QString &text, Buttons buttons, const QString &caption)
{
    // Done before the script check, so a scripted record names the same parent a real box would
    // get.
    QWidget *parent = placeDialog();
    if (g_script) {
        DialogScript::Item item;
        // The window list is taken before whileShown runs, so windows opened or closed there do
        // not alter this record.
        Shown rec{Shown::Kind::Message, kind, text, caption, nameOf(parent), shownWindows()};
        if (!g_script->take(Shown::Kind::Message, &item, rec))
            return negative(buttons);
        // The item has already left the queue, so whileShown may itself open a message, which then
        // takes the next answer.
        if (item.whileShown)
            item.whileShown();
        return item.answer;
    }
    QMessageBox box(iconOf(kind), caption.isEmpty() ? QApplication::applicationName() : caption, text,
                    QMessageBox::NoButton, parent);
    // Above a window that stays on top only when it stays on top as well.
    if (parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Cancel has no case of its own: it falls to the default, where negative() gives Cancel for
    // OkCancel and YesNoCancel.
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return negative(buttons);
    }
}

QString openFileName(const QString &caption, const QString &dir, const QString &filter)
{
    QWidget *parent = placeDialog();
    if (g_script) {
        // In the record, text holds the dialog's caption and caption holds the start directory;
        // the filter is not recorded.
        DialogScript::Item item;
        if (!g_script->take(Shown::Kind::OpenFile, &item,
                            {Shown::Kind::OpenFile, MsgKind::Plain, caption, dir, nameOf(parent), shownWindows()}))
            return {};
        // A script plays a cancelled dialog with answerFile and an empty path, since the real
        // dialog also returns an empty string then.
        return item.path;
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString saveFileName(const QString &caption, const QString &dir, const QString &filter)
{
    QWidget *parent = placeDialog();
    if (g_script) {
        DialogScript::Item item;
        if (!g_script->take(Shown::Kind::SaveFile, &item,
                            {Shown::Kind::SaveFile, MsgKind::Plain, caption, dir, nameOf(parent), shownWindows()}))
            return {};
        return item.path;
    }
    // The callers ask their own overwrite question, so the user is asked once.
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool printDialog(QPrinter *printer)
{
    QWidget *parent = placeDialog();
    if (g_script) {
        DialogScript::Item item;
        if (!g_script->take(Shown::Kind::Print, &item, {Shown::Kind::Print, MsgKind::Plain, {}, {}, nameOf(parent), shownWindows()}))
            return false;
        // The printer stays untouched here, while the real dialog writes the user's choices into
        // it.
        return item.accepted;
    }
    QPrintDialog dlg(printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

int execModal(QDialog *dialog)
{
    hideSplash();
    if (g_script) {
        DialogScript::Item item;
        if (!g_script->take(Shown::Kind::Modal, &item,
                            {Shown::Kind::Modal, MsgKind::Plain, dialog->objectName(), dialog->windowTitle()}))
            return QDialog::Rejected;
        dialog->setModal(true);
        // The dialog really appears, so its show handling runs and the scripted function can work
        // its controls. No event loop is started here; the function runs directly and must return.
        dialog->show();
        // An answer queued with an empty function counts as accepted.
        const int r = item.modal ? item.modal(dialog) : QDialog::Accepted;
        dialog->hide();
        // The function's value replaces any code that accept() or reject() set while it ran, so
        // dialog->result() agrees with the value returned.
        dialog->setResult(r);
        return r;
    }
    return dialog->exec();
}

bool openExternal(const QString &urlOrPath)
{
    if (g_script) {
        DialogScript::Item item;
        if (!g_script->take(Shown::Kind::External, &item, {Shown::Kind::External, MsgKind::Plain, urlOrPath, {}}))
            return false;
        return item.accepted;
    }
    // Takes both forms: an absolute path becomes a file URL, and a bare host name gets a scheme.
    const QUrl url = QUrl::fromUserInput(urlOrPath);
    return QDesktopServices::openUrl(url);
}

} // namespace ui
