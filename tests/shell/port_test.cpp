// The port commands against a simulated sensor linked as a COM port.
#include "startfixture.h"
#include "support/adaptersearch.h"
#include "link/commport.h"
#include "link/comports.h"
#include "shell/appsettings.h"
#include "shell/panels/debugsheet.h"
#include "sim/sensor.h"
#include "ui/controls.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Gives the path that stands for a COM port, for example "ports/COM3" below the settings folder
// for 3. A test makes a port appear by linking the sensor there.
QString portLink(int n)
{
    return appsettings::settingsFolder() + QStringLiteral("/ports/COM%1").arg(n);
}

class Port : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        sensor.setFullSpeed(true);
        ASSERT_TRUE(sensor.isOpen()) << sensor.errorString().toStdString();
    }
    void TearDown() override
    {
        // Form_Comm is null if the program was never started. The port is closed before the base
        // teardown and while the sensor, a member of the fixture, still exists.
        if (Form_Comm)
            Form_Comm->CommClose();
        StartedProgram::TearDown();
    }
    // The program started, its start checks passed (the shipped kind of list).
    void startWithList()
    {
        // The list has to be written before start(), whose checks look at it.
        writeList("1\t0\t0\r\nqel V3 350 D\t12001\t1\r\n");
        start();
    }
    sim::Sensor sensor{QStringLiteral("qelV3")};
    ui::TimeScaleGuard fast{0.01};
};

TEST_F(Port, EveryShowingOpensTheConfiguredPortAt2400)
{
    writeFile(iniFile(), "Port3\r\n1111111111111111111\r\nDeutsch\r\n\r\n100\r\n100\r\n");
    // The link must exist before the window is shown, because showing it opens the port named in
    // the ini file.
    ASSERT_TRUE(sensor.createLink(portLink(3)));
    startWithList();
    MainDlg->show();

    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_TRUE(Form_Comm->Comm->isConnected());
    EXPECT_EQ(Form_Comm->Comm->port(), 3);
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    ASSERT_TRUE(eventually([&] { return sensor.isConnected(); }));
    // Asks the sensor's end as well, so the rate is known to have reached the line and not just
    // the program's own setting.
    EXPECT_EQ(sensor.programBaud(), 2400);
    EXPECT_TRUE(MainDlg->portItem(3)->isChecked());
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("COM3"));
    EXPECT_EQ(MainDlg->StatusBar1->text(3), QLatin1String("2400 baud"));
    EXPECT_EQ(MainDlg->portItem(3)->statusTip(), comports::device(3));

    // Shown again (after a language switch): the port it holds is set back to 2400.
    Form_Comm->SetBaudrate(38400);
    MainDlg->hide();
    MainDlg->show();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(Form_Comm->Comm->isConnected());
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
}

TEST_F(Port, ChosenPortOpensOrIsReported)
{
    ASSERT_TRUE(sensor.createLink(portLink(5)));
    start();
    MainDlg->ShowStartScreen();
    MainDlg->portItem(5)->trigger();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(ComPort_Nr, 5);
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("COM5"));
    ASSERT_TRUE(Form_Comm->Comm->isConnected());
    EXPECT_EQ(Form_Comm->Comm->port(), 5);

    // A missing port: closed, reported, checked, number and status unchanged.
    QFile::link(QStringLiteral("/nonexistent/tty"), portLink(3));
    // The link for COM3 points to nothing, so the port has a name but cannot be opened. The answer
    // is queued first because the message appears while the menu command runs.
    dialogs.answer(ui::Answer::Ok);
    MainDlg->portItem(3)->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("COM3 nicht zug\u00e4nglich")});
    EXPECT_FALSE(Form_Comm->Comm->isConnected());
    EXPECT_EQ(ComPort_Nr, 5);
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("COM5"));
    EXPECT_TRUE(MainDlg->portItem(3)->isChecked());
    EXPECT_FALSE(MainDlg->portItem(5)->isChecked());
}

// Runs the adapter search, clicking its button like a user; `replug` runs
// between the two clicks.
void searchAdapter(const std::function<void()> &replug)
{
    // The helper must stay alive until the menu command returns, since the search and both clicks
    // happen inside it. It is therefore a named local and not a temporary.
    const AdapterSearchUser user(replug);
    MainDlg->Portsuchen1->trigger();
}

TEST_F(Port, AdapterSearchChoosesTheAppearingPort)
{
    start();
    MainDlg->ShowStartScreen();
    dialogs.answer(ui::Answer::Ok);
    // COM7 is linked only between the two clicks: absent before, present after, and this
    // difference is what identifies the adapter.
    searchAdapter([&] { ASSERT_TRUE(sensor.createLink(portLink(7))); });
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Ein Quillbridge Adapter wurde an COM 7 gefunden.")});
    EXPECT_FALSE(Form_Comm->isVisible());
    EXPECT_TRUE(MainDlg->portItem(7)->isChecked());
    EXPECT_EQ(ComPort_Nr, 7);
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("COM7"));
    EXPECT_TRUE(Form_Comm->Comm->isConnected());

    // Nothing appears: an error, and the port choice stays.
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    // Nothing is plugged in between the clicks. COM7 is still linked from the first search, but a
    // port that was there from the beginning does not count as found.
    searchAdapter([] {});
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Fehler\nEs wurde kein Quillbridge Adapter gefunden")});
    EXPECT_EQ(dialogs.shown().first().msgKind, ui::MsgKind::Error);
    EXPECT_EQ(ComPort_Nr, 7);
    EXPECT_TRUE(MainDlg->portItem(7)->isChecked());
}

TEST_F(Port, DebugPageOpensClosesAndSetsTheRate)
{
    ASSERT_TRUE(sensor.createLink(portLink(2)));
    start();
    Form_Comm->Comm->setPort(2);
    DebugSheet *page = MainDlg->TabSheet_debug;
    // Unchecked first so that checking it is a real change, as a Qt check box sends toggled only
    // when its state changes.
    page->CheckBox_Comm->setChecked(false);
    EXPECT_FALSE(Form_Comm->Comm->isConnected());
    page->CheckBox_Comm->setChecked(true);
    ASSERT_TRUE(Form_Comm->Comm->isConnected());

    const struct {
        QPushButton *button;
        int baud;
    } cases[] = {{page->Button19200, 19200}, {page->Button38400, 38400}, {page->Button2400, 2400}};
    // 2400 comes last, after 38400, so each click has a different rate to replace and the status
    // text must change every time.
    for (const auto &c : cases) {
        c.button->click();
        EXPECT_EQ(Form_Comm->GetBaudrate(), c.baud);
        EXPECT_EQ(MainDlg->StatusBar1->text(3), QString::number(c.baud) + QStringLiteral(" baud"));
    }
}

} // namespace
