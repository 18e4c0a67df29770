/*
 * Checks the dialog layer with a script, where queued answers stand in for the user, and once with
 * the real save dialog, worked by a timer. The fixture's script hands out answers in the order
 * they were queued and records what was shown. A call that finds no answer fails the test and
 * returns a declining value. The fixture also expects no answers to be left over, so a test must
 * use up what it queues.
 */
#include "support/fixtures.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest-spi.h>

namespace {

class Dialogs : public StateTest {};

TEST_F(Dialogs, ScriptedAnswerReachesCallerAndIsRecorded)
{
    dialogs.answer(ui::Answer::Yes);
    dialogs.answer(ui::Answer::Cancel);
    EXPECT_TRUE(ui::confirm(QStringLiteral("Parameter senden?")));
    EXPECT_EQ(ui::messageBox(ui::MsgKind::Warning, QStringLiteral("Achtung"), ui::Buttons::YesNoCancel),
              ui::Answer::Cancel);
    // Stops the test on a wrong count, because the next line indexes the list.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].msgKind, ui::MsgKind::Confirmation);
    EXPECT_EQ(dialogs.messages(), (QStringList{QStringLiteral("Parameter senden?"), QStringLiteral("Achtung")}));
}

TEST_F(Dialogs, FilesPrintAndModal)
{
    dialogs.answerFile(QStringLiteral("/tmp/a.QE1"));
    dialogs.answerPrint(false);
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("PasswordDlg"));
    auto *edit = new QLineEdit(&dlg);
    // Runs while the dialog is visible, in place of the user; the number it returns becomes the
    // result of execModal.
    dialogs.answerModal([edit](QDialog *shown) {
        EXPECT_TRUE(shown->isVisible());
        edit->setText(QStringLiteral("typed"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::saveFileName(QStringLiteral("Speichern"), QString(), QString()), QLatin1String("/tmp/a.QE1"));
    EXPECT_FALSE(ui::printDialog(nullptr));
    EXPECT_EQ(ui::execModal(&dlg), int(QDialog::Accepted));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(edit->text(), QLatin1String("typed"));
    // A modal dialog is recorded under its object name, as it has no message text.
    EXPECT_EQ(dialogs.shown().last().text, QLatin1String("PasswordDlg"));
}

TEST_F(Dialogs, UnscriptedCallFailsTheTestInsteadOfBlocking)
{
    // Starts as Yes so that the No below must come from the call; the file name starts as "x" for
    // the same reason.
    ui::Answer a = ui::Answer::Yes;
    // Catches the failure that the handler set in main adds, and passes only if exactly one arises
    // with this text in it.
    EXPECT_NONFATAL_FAILURE(
        a = ui::messageBox(ui::MsgKind::Confirmation, QStringLiteral("Wirklich?"), ui::Buttons::YesNo),
        "unscripted message: Wirklich?");
    EXPECT_EQ(a, ui::Answer::No);
    QString f = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(f = ui::openFileName(QStringLiteral("Öffnen"), QString(), QString()), "unscripted");
    EXPECT_TRUE(f.isEmpty());
}

// The real save dialog, without a script: choosing a file that exists asks nothing, so
// that the caller's own question is the only one the user sees.
TEST(SaveDialog, LeavesTheOverwriteQuestionToTheCaller)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = tmp.filePath(QStringLiteral("old.txt"));
    QFile f(path);
    // The file has to exist, or there would be nothing to ask about.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    int questions = 0;
    bool chosen = false;
    QElapsedTimer clock;
    clock.start();
    QTimer user;
    user.setInterval(20);
    // saveFileName blocks until the dialog closes, so the user's part is played from this timer,
    // which fires inside the dialog's own event loop.
    QObject::connect(&user, &QTimer::timeout, [&] {
        const bool late = clock.elapsed() > 10000; // give up rather than hang
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                // Any visible message box counts as a question and is closed at once, so that it
                // cannot block the dialog beneath it.
                ++questions;
                if (QAbstractButton *yes = box->button(QMessageBox::Yes); yes && !late)
                    yes->click();
                else
                    box->reject();
                return;
            }
        }
        if (auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // The file is chosen on the first pass that finds the dialog; later passes leave it
            // alone until the time limit rejects it.
            if (!chosen) {
                chosen = true;
                dlg->selectFile(path);
                // As the dialog's own button does, outside this handler, so that the
                // handler runs again for a question the dialog might ask.
                QTimer::singleShot(0, dlg, [dlg] { static_cast<QDialog *>(dlg)->accept(); });
            } else if (late) {
                dlg->reject();
            }
        }
    });
    // Has to start before the blocking call, since nothing after that call runs until the dialog
    // is gone.
    user.start();
    // Main's script would otherwise answer the call; the real dialog is wanted here.
    const ui::RealDialogs real;
    const QString got = ui::saveFileName(QStringLiteral("Speichern"), tmp.path(), QStringLiteral("Text (*.TXT)"));
    user.stop();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(got, path);
    EXPECT_EQ(questions, 0);
}

} // namespace
