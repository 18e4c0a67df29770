// The serial front end on a real pseudo-terminal, and the adapter search.
#include "link/commport.h"
#include "link/comports.h"
#include "link/form_comm.h"
#include "link/state.h"
#include "pty.h"
#include "support/adaptersearch.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Drives the serial front end against a pseudo-terminal: the slave path is linked in as port 7,
// and a test sends, receives or hangs up at the master end. SetUp only prepares the port number,
// so a test that needs a connection calls CommOpen itself. Received bytes travel through the
// driver into the log of the main window. The adapter search tests add and remove port links while
// FindComPort is running and compare its result. TearDown closes the port before it removes the
// links.
class SerialPort : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(linkPort(7, pty.slavePath()));
        ComPort_Nr = 7;
        // The number is kept in the global and in the driver, so a test that moves to another port
        // sets both, as the switch to port 8 further down does.
        Form_Comm->Comm->setPort(7);
    }
    void TearDown() override
    {
        Form_Comm->CommClose();
        // Ports 8 and 9 are linked by a few tests only, so unlinkPort has to accept a number
        // without a link.
        for (int n : {7, 8, 9})
            unlinkPort(n);
        FormsTest::TearDown();
    }
    PseudoTerminal pty;
    ui::TimeScaleGuard fast{0.01};
};

TEST_F(SerialPort, PortNumbersMapToDevices)
{
    // The link wins over the numbering, which would give /dev/ttyUSB6 for 7. Without a link, 1 to
    // 50 map to ttyUSB(n-1) and 51 to 100 to ttyACM(n-51); outside that range the name is empty.
    EXPECT_EQ(comports::device(7), pty.slavePath());
    EXPECT_EQ(comports::device(1), QLatin1String("/dev/ttyUSB0"));
    EXPECT_EQ(comports::device(50), QLatin1String("/dev/ttyUSB49"));
    EXPECT_EQ(comports::device(51), QLatin1String("/dev/ttyACM0"));
    EXPECT_EQ(comports::device(100), QLatin1String("/dev/ttyACM49"));
    EXPECT_TRUE(comports::device(0).isEmpty());
    EXPECT_TRUE(comports::device(101).isEmpty());
    // "com7" and "COM07x" come close to the linked port 7, so they would pass if case or trailing
    // characters were ignored.
    for (const char *bad : {"COM0", "COM101", "COM", "COMx", "com7", "LPT1", "COM07x", "COM-1"})
        EXPECT_FALSE(Form_Comm->TestComPort(QLatin1String(bad))) << bad;
}

TEST_F(SerialPort, OpenWriteAndRateReachTheOtherEnd)
{
    EXPECT_TRUE(Form_Comm->TestComPort(QStringLiteral("COM7")));
    Form_Comm->SetBaudrate(2400);
    ASSERT_TRUE(Form_Comm->CommOpen());
    EXPECT_EQ(pty.outputSpeed(), speed_t(B2400));
    EXPECT_FALSE(Form_Comm->TestComPort(QStringLiteral("COM7"))); // our own port is not shared
    // A second open is refused but leaves the connection intact: the write that follows still
    // arrives.
    EXPECT_FALSE(Form_Comm->CommOpen());

    Form_Comm->CommWrite(QByteArray("000\r"));
    EXPECT_EQ(pty.receive(4, 2000), QByteArray("000\r"));

    Form_Comm->SetBaudrate(38400); // takes effect while connected
    EXPECT_EQ(pty.outputSpeed(), speed_t(B38400));
    // U+00E4 must leave as the single byte E4. UTF-8 would make it two bytes, C3 A4, and the
    // two-byte comparison below would fail.
    Form_Comm->CommWrite(QString(QChar(0xE4)) + QLatin1Char('\r')); // Latin-1 on the line
    EXPECT_EQ(pty.receive(2, 2000), QByteArray("\xe4\r"));

    Form_Comm->CommClose();
    EXPECT_FALSE(Form_Comm->Comm->isConnected());
    EXPECT_TRUE(Form_Comm->TestComPort(QStringLiteral("COM7")));
    Form_Comm->CommWrite(QByteArray("x")); // closed: nothing is sent, nothing reported
}

TEST_F(SerialPort, OpenFailsWithoutDevice)
{
    unlinkPort(7);
    // The port number still resolves here, but to a path that cannot be opened, so it is the
    // opening itself that fails.
    linkPort(7, QStringLiteral("/nonexistent/tty"));
    EXPECT_FALSE(Form_Comm->CommOpen());
    EXPECT_FALSE(Form_Comm->Comm->isConnected());
}

TEST_F(SerialPort, ReceivedLinesReachTheLog)
{
    MainDlg->show();
    ASSERT_TRUE(Form_Comm->CommOpen());
    // One line ends in CR LF, the other in CR alone. A count of exactly 2 shows that the LF
    // neither adds an empty line nor sticks to "OK".
    pty.send("RP0002070007\r\nOK\r");
    ASSERT_TRUE(eventually([] { return MainDlg->MemoCOMM->lines()->count() == 2; }));
    EXPECT_EQ(MainDlg->MemoCOMM->lines()->list(), (QStringList{"RP0002070007", "OK"}));
}

TEST_F(SerialPort, LineHandlerWaitingSeesTheNextLine)
{
    // The line dispatcher waits while it handles a line; the port must keep
    // delivering during that wait.
    MainDlg->show();
    ASSERT_TRUE(Form_Comm->CommOpen());
    bool sawReply = false;
    bool first = true;
    QObject::connect(MainDlg->MemoCOMM->lines(), &Lines::added, MainDlg, [&](const QString &) {
        if (!first)
            return;
        // Cleared before sending, because the reply raises the same signal while this handler is
        // still waiting; otherwise the nested call would send and wait again.
        first = false;
        // Taken before the send, so that a quick reply still counts as coming after the mark.
        const qint64 mark = MainDlg->MemoCOMM->lines()->mark();
        pty.send("reply\r");
        sawReply = WaitForLine(*MainDlg->MemoCOMM->lines(), mark, QStringLiteral("reply"), 10000);
    });
    pty.send("banner\r");
    // The handler runs inside this wait's event processing, so the condition is checked again only
    // after it has returned, and sawReply is settled by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first; }, 10000));
    EXPECT_TRUE(sawReply);
    EXPECT_EQ(MainDlg->MemoCOMM->lines()->list(), (QStringList{"banner", "reply"}));
}

TEST_F(SerialPort, VanishingAdapterClosesOnceAndReportsOnce)
{
    ASSERT_TRUE(Form_Comm->CommOpen());
    QSignalSpy lost(Form_Comm->Comm, &CommPortDriver::connectionLost);
    QSignalSpy errors(Form_Comm->Comm->serialPort(), &QSerialPort::errorOccurred);
    // Scripted before the hang-up, since the box opens while the wait below is running.
    dialogs.answer(ui::Answer::Ok);

    pty.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form_Comm->Comm->isConnected(); }, 3000));
    EXPECT_EQ(lost.count(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QLatin1String("COM7")));
    // Closed at the first error: no stream of read errors behind it.
    EXPECT_LE(errors.count(), 3);
    const qsizetype errorsAtClose = errors.count();
    // Gives late errors time to arrive; unchanged counts afterwards show that the closed port is
    // no longer read.
    Wait_ms(50);
    EXPECT_EQ(errors.count(), errorsAtClose);
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(SerialPort, BaudRatesAndPanels)
{
    struct Case { int asked; int selected; };
    // An unsupported rate falls back to 38400, yet the panels show the number asked for: 14400
    // selects 38400 and displays "14400 baud".
    const Case cases[] = {
        {1200, 1200}, {2400, 2400}, {4800, 4800}, {9600, 9600}, {19200, 19200},
        {57600, 57600}, {38400, 38400}, {115200, 38400}, {14400, 38400}, {0, 38400},
    };
    for (const Case &c : cases) {
        Form_Comm->SetBaudrate(c.asked);
        EXPECT_EQ(Form_Comm->GetBaudrate(), c.selected) << c.asked;
        const QString shown = QString::number(c.asked) + QStringLiteral(" baud");
        EXPECT_EQ(MainDlg->StatusBar1->text(3), shown);
        EXPECT_EQ(NumericDlg->StatusBar1->text(3), shown);
        EXPECT_EQ(SchreibDlg->StatusBar1->text(3), shown);
    }
    // Rates the terminal can set but the program does not use.
    for (int rate : {110, 300, 600, 14400, 56000}) {
        // Set on the driver directly, past the fallback in SetBaudrate. So 14400 reads back as -1
        // here, but as 38400 in the table above.
        Form_Comm->Comm->setBaudRate(rate);
        EXPECT_EQ(Form_Comm->GetBaudrate(), -1) << rate;
    }
}

// Runs the adapter search and plays the user: before the second click `replug` runs.
int searchWith(const std::function<void()> &replug)
{
    Form_Comm->show();
    // Must exist before the call below, which returns only when the search is over; the clicks
    // have to come in while it runs.
    const AdapterSearchUser user(replug);
    const int port = Form_Comm->FindComPort();
    Form_Comm->hide();
    return port;
}

TEST_F(SerialPort, AdapterSearchFindsTheAppearingPort)
{
    unlinkPort(7);
    EXPECT_EQ(searchWith([&] { linkPort(7, pty.slavePath()); }), 7);
    EXPECT_EQ(ui::buttonColour(Form_Comm->Button_findCOM), ui::ButtonColour::Green);
}

TEST_F(SerialPort, AdapterSearchExpectsItsOwnUnplug)
{
    ASSERT_TRUE(Form_Comm->CommOpen());
    Form_Comm->show();
    // The first callback plugs the port back in, the second takes it away. The second also waits
    // until the driver has noticed the loss, so that it falls within the search.
    const AdapterSearchUser user([&] { linkPort(7, pty.slavePath()); }, [&] {
        unlinkPort(7);
        pty.closeMaster();
        ASSERT_TRUE(QTest::qWaitFor([] { return !Form_Comm->Comm->isConnected(); }, 3000));
    });
    Form_Comm->FindComPort();
    Form_Comm->hide();
    // No box about the lost connection: none is scripted, so any would fail here.
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Outside the search the loss is reported again.
    PseudoTerminal other;
    ASSERT_TRUE(linkPort(8, other.slavePath()));
    ComPort_Nr = 8;
    Form_Comm->Comm->setPort(8);
    ASSERT_TRUE(Form_Comm->CommOpen());
    dialogs.answer(ui::Answer::Ok);
    other.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form_Comm->Comm->isConnected(); }, 3000));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QLatin1String("COM8")));
}

TEST_F(SerialPort, AdapterSearchWithSeveralChanges)
{
    PseudoTerminal other;
    ASSERT_TRUE(other.ok());

    // One port appeared, another went away: the appearing one.
    unlinkPort(7);
    // Port 9 is present at the start and 7 is not. Between the clicks they swap, and only the
    // newcomer 7 counts.
    linkPort(9, other.slavePath());
    EXPECT_EQ(searchWith([&] { linkPort(7, pty.slavePath()); unlinkPort(9); }), 7);

    // Two appeared: no sure answer.
    unlinkPort(7);
    unlinkPort(9);
    EXPECT_EQ(searchWith([&] { linkPort(7, pty.slavePath()); linkPort(8, other.slavePath()); }), -1);
    EXPECT_EQ(ui::buttonColour(Form_Comm->Button_findCOM), ui::ButtonColour::Red);

    // Nothing changed.
    EXPECT_EQ(searchWith([] {}), -1);
}

TEST_F(SerialPort, AdapterSearchEndsWhenTheWindowCloses)
{
    Form_Comm->show();
    // Fires while FindComPort is waiting, so the search has to end by itself although no click
    // ever comes.
    QTimer::singleShot(20, Form_Comm, [] { Form_Comm->close(); });
    EXPECT_EQ(Form_Comm->FindComPort(), -1);
    EXPECT_EQ(Form_Comm->Button_findCOM->text(),
              QStringLiteral("Quillbridge Adapter\nvom USB abziehen,\ndann klicken"));
}

TEST_F(SerialPort, DebugKeyTogglesTheMirror)
{
    MainDlg->show();
    QTest::keyRelease(Form_Comm->Button1, Qt::Key_F10, Qt::ControlModifier); // not the key
    EXPECT_FALSE(Debugmodus);

    QTest::keyRelease(Form_Comm, Qt::Key_F10, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(Debugmodus);
    EXPECT_TRUE(MainDlg->debugPageVisible());
    EXPECT_TRUE(Form_Comm->isVisible());
    EXPECT_TRUE(Form_Comm->SynMemoComm->isVisible());
    EXPECT_EQ(Form_Comm->size(), QSize(345, 385));
    // The form sits flush against the right edge of the main window: a frame at x 100 that is 800
    // wide puts it at 900.
    EXPECT_EQ(Form_Comm->x(), MainDlg->frameGeometry().x() + MainDlg->frameGeometry().width());

    Form_Comm->SynMemoComm->lines()->add(QStringLiteral("x"));
    QTest::mouseClick(Form_Comm->Button1, Qt::LeftButton);
    EXPECT_TRUE(Form_Comm->SynMemoComm->lines()->isEmpty());

    // Sent to the memo this time, not to the form, so the key must also work when a child control
    // receives it.
    QTest::keyRelease(Form_Comm->SynMemoComm, Qt::Key_F10, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(Debugmodus);
    EXPECT_FALSE(MainDlg->debugPageVisible());
    EXPECT_FALSE(Form_Comm->isVisible());
}

} // namespace
