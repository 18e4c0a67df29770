#include "support/fixtures.h"
#include "ui/dialogs.h"

#include <QDialog>
#include <QLineEdit>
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
    EXPECT_EQ(dialogs.shown().last().text, QLatin1String("PasswordDlg"));
}

TEST_F(Dialogs, UnscriptedCallFailsTheTestInsteadOfBlocking)
{
    ui::Answer a = ui::Answer::Yes;
    EXPECT_NONFATAL_FAILURE(
        a = ui::messageBox(ui::MsgKind::Confirmation, QStringLiteral("Wirklich?"), ui::Buttons::YesNo),
        "unscripted message: Wirklich?");
    EXPECT_EQ(a, ui::Answer::No);
    QString f = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(f = ui::openFileName(QStringLiteral("Öffnen"), QString(), QString()), "unscripted");
    EXPECT_TRUE(f.isEmpty());
}

} // namespace
