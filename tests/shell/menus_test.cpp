/*
 * Checks what the main window's menus and debug page do when an item is triggered. The port,
 * baud-rate and protocol menus each keep a check mark in step with a global or with a field of the
 * expert form. Several items share one handler that tells them apart by the sender, so the tests
 * also pass a foreign item to it. Messages and modal dialogs are answered by the fixture, and the
 * answer has to be prepared before the action that opens them.
 */
#include "link/state.h"
#include "shell/panels/debugsheet.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

class Menus : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        MainDlg->ShowStartScreen(); // adds the port items
    }
};

TEST_F(Menus, InaccessiblePortIsReportedAndStaysChecked)
{
    // The old port is set up by hand in both places, so the test can show that a failed change
    // touches neither.
    MainDlg->StatusBar1->setText(2, QStringLiteral("COM2"));
    ComPort_Nr = 2;
    dialogs.answer(ui::Answer::Ok);
    MainDlg->portItem(3)->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("COM3 nicht zug\u00e4nglich")});
    EXPECT_EQ(ComPort_Nr, 2);
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("COM2"));
    // Counted over the whole menu: the mark moves to the chosen item and the others lose theirs,
    // although the working port is still 2.
    int checked = 0;
    for (QAction *a : MainDlg->Port1->actions())
        checked += a->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(MainDlg->portItem(3)->isChecked());
}

TEST_F(Menus, BaudItemsSetTheWorkingRateAndCheckOnlyThemselves)
{
    const struct {
        // Pointer to member, because the table is built before a particular window is involved.
        QAction *TMainDlg::*item;
        int baudrate; // 0: unchanged
        const char *code; // what the sensor's baud-rate field shows afterwards
    } cases[] = {
        {&TMainDlg::Menu_BD7, 9600, "7"}, {&TMainDlg::Menu_BD5, 2400, "5"}, {&TMainDlg::Menu_BD8, 19200, "8"},
        {&TMainDlg::Menu_auto, 0, "x"},   {&TMainDlg::Menu_BD6, 4800, "6"}, {&TMainDlg::Menu_BD9, 38400, "9"},
    };
    const QList<QAction *> items = MainDlg->Baudrate1->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(MainDlg->Menu_BD5->isChecked());
    for (const auto &c : cases) {
        QAction *item = MainDlg->*c.item;
        SCOPED_TRACE(item->objectName().toStdString());
        // A value no item sets, so an unchanged rate can be recognised. Menu_auto has 0 in the
        // table: the rate must still be 1 and the field must still show "x".
        Baudrate = 1;
        Form1->TabSheet_divs->Edit_BD->setText(QStringLiteral("x"));
        MainDlg->Menu_BDClick(item);
        EXPECT_EQ(Baudrate, c.baudrate ? c.baudrate : 1);
        EXPECT_EQ(Form1->TabSheet_divs->Edit_BD->text(), c.code);
        for (QAction *a : items)
            EXPECT_EQ(a->isChecked(), a == item) << a->objectName().toStdString();
    }
    // Any other sender leaves every item unchecked and the rate alone.
    MainDlg->Menu_BDClick(MainDlg->Menu_PC1);
    for (QAction *a : items)
        EXPECT_FALSE(a->isChecked());
    // Left over from Menu_BD9, the last case of the table.
    EXPECT_EQ(Baudrate, 38400);
}

TEST_F(Menus, ProtocolItemsCheckOnlyTheSenderAndWriteItsCode)
{
    QLineEdit *pc = Form1->TabSheet_qel_14->Edit_PC;
    // The handler of Menu_PC0 serves its siblings too and goes by the item passed to it; the
    // trigger further down takes the connected way.
    MainDlg->Menu_PC0Click(MainDlg->Menu_PC2);
    EXPECT_TRUE(MainDlg->Menu_PC2->isChecked());
    EXPECT_FALSE(MainDlg->Menu_PC0->isChecked());
    EXPECT_EQ(pc->text(), QLatin1String("2"));
    MainDlg->Menu_PC1->trigger();
    EXPECT_TRUE(MainDlg->Menu_PC1->isChecked());
    EXPECT_FALSE(MainDlg->Menu_PC2->isChecked());
    EXPECT_EQ(pc->text(), QLatin1String("1"));
    MainDlg->Menu_PC0Click(MainDlg->Menu_BD5);
    EXPECT_FALSE(MainDlg->Menu_PC0->isChecked() || MainDlg->Menu_PC1->isChecked()
                 || MainDlg->Menu_PC2->isChecked());
    // A foreign sender clears the marks but writes no code, so the "1" of Menu_PC1 remains.
    EXPECT_EQ(pc->text(), QLatin1String("1"));
}

TEST_F(Menus, Address854ReadThatStaysSilentTimesOut)
{
    const ui::TimeScaleGuard fast(0.01);
    // Also when an earlier read left its flag set: that is no answer to this one.
    for (bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore);
        Parameter_gelesen = readBefore;
        // Forgets the message of the first round, so that the list below holds just this one.
        dialogs.clearShown();
        // Shown beforehand, so the check after the timeout proves that the form was closed.
        FormGetPut->show();
        dialogs.answer(ui::Answer::Ok);
        // The click returns only after the timeout has been reported, which is why the results can
        // be checked without waiting.
        MainDlg->TabSheet_debug->Button_854->click();
        EXPECT_EQ(dialogs.messages(),
                  QStringList{QStringLiteral("Timeout, Parameter konnten nicht gelesen werden.")});
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_EQ(Einzelregister, 0); // the next read is a whole one
    }
}

TEST_F(Menus, DebugMemoIsClearedAndAboutIsModal)
{
    MainDlg->Memo5->lines()->add(QStringLiteral("trace"));
    MainDlg->TabSheet_debug->Button3->click();
    EXPECT_TRUE(MainDlg->Memo5->lines()->isEmpty());

    // The callback stands in for the user and returns the dialog result. It is set first, as the
    // modal dialog would otherwise hold the test up.
    dialogs.answerModal([](QDialog *) { return 1; });
    MainDlg->Info1->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().text, QLatin1String("AboutBox"));
}

} // namespace
