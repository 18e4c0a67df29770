// The serial terminal against the simulated sensor.
#include "simlink.h"

#include "link/terminaldlg.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class Terminal : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        TerminalDlg->show();
    }
    void TearDown() override
    {
        TerminalDlg->hide();
        SimLinkTest::TearDown();
    }
};

TEST_F(Terminal, TypedCharactersGoOutOneByOne)
{
    QTest::keyClicks(TerminalDlg->TxMemo, QStringLiteral("A0"));
    EXPECT_EQ(TerminalDlg->Label1->text(), QLatin1String("48"));
    QTest::keyClick(TerminalDlg->TxMemo, Qt::Key_Return);
    EXPECT_EQ(TerminalDlg->Label1->text(), QLatin1String("13"));
    ASSERT_TRUE(sawTail("A0\r"));
    EXPECT_EQ(sensor->receivedBytes(), QByteArray("A0\r"));
    EXPECT_TRUE(TerminalDlg->TxMemo->toPlainText().startsWith(QLatin1String("A0"))); // stays in the memo

    QTest::keyClick(TerminalDlg->TxMemo, Qt::Key_A);
    EXPECT_EQ(TerminalDlg->Label1->text(), QLatin1String("97"));
    ASSERT_TRUE(sawTail("a"));
}

TEST_F(Terminal, EscSequence)
{
    ui::TimeScaleGuard fast(0.02); // twelve waits of 500 ms
    sensor->clearReceived();
    TerminalDlg->TxMemo->clear();
    QTest::mouseClick(TerminalDlg->Button_ESC, Qt::LeftButton);
    QByteArray expected("\x1b");
    QStringList lines;
    for (int i = 0; i <= 10; ++i) {
        const QByteArray t = QByteArray::number(i).rightJustified(3, '0');
        expected += t + '\r';
        lines << QString::fromLatin1(t);
    }
    ASSERT_TRUE(sawTail("010\r"));
    EXPECT_EQ(sensor->receivedBytes(), expected);
    EXPECT_EQ(TerminalDlg->TxMemo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
}

TEST_F(Terminal, BaudChoiceSetsTheRateAtOnce)
{
    // Showing selects 2400 and runs the choice's handler.
    TerminalDlg->hide();
    TerminalDlg->BaudRateRG->setItemIndex(9);
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 38400);
    TerminalDlg->show();
    EXPECT_EQ(TerminalDlg->BaudRateRG->itemIndex(), 4);
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 2400);
    EXPECT_EQ(sensor->programBaud(), 2400);

    // Rates the program uses nowhere else are set as they are.
    TerminalDlg->BaudRateRG->setItemIndex(10);
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 56000);
    EXPECT_EQ(Form_Comm->GetBaudrate(), -1);
    TerminalDlg->BaudRateRG->setItemIndex(2);
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 600);
    EXPECT_EQ(sensor->programBaud(), 600);

    QTest::mouseClick(TerminalDlg->CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(TerminalDlg->isVisible());
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 2400);

    // The box already at 2400 from the last showing, the port moved on since:
    // the box still tells the rate the port runs at.
    TerminalDlg->show();
    Form_Comm->SetBaudrate(38400);
    TerminalDlg->hide();
    TerminalDlg->show();
    EXPECT_EQ(TerminalDlg->BaudRateRG->itemIndex(), 4);
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 2400);
    EXPECT_EQ(sensor->programBaud(), 2400);
}

TEST_F(Terminal, TMGoesToANylPlusSensor)
{
    plug(sim::Personality::forFamily(QStringLiteral("nyl+")));
    Sensor_Typ = QStringLiteral("nyl+");
    dump = "003001002003000000"; // never sent: TM carries no parameters
    setModusWort(QStringLiteral("tisk"));
    QTest::mouseClick(TerminalDlg->Button3, Qt::LeftButton);
    ASSERT_TRUE(sawTail("TM\r"));
    QList<QByteArray> got;
    for (const sim::Received &r : sensor->received())
        got << r.bytes;
    EXPECT_EQ(got, (QList<QByteArray>{QByteArray(40, '0') + '\r', "\r", "000\r", "TM\r"}));
    EXPECT_TRUE(sensor->state().value(QStringLiteral("testMode")).toBool());
    EXPECT_FALSE(Do_TM);
    EXPECT_FALSE(Senden);
    EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
    EXPECT_EQ(TerminalDlg->BaudRateRG->itemIndex(), 9);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Terminal, TMIsRefusedForOtherSensors)
{
    plug(sim::Personality::forFamily(QStringLiteral("vrt")));
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("000");
    Sensor_Bezeichnung = QStringLiteral("kurzer vrt");
    dump = "003001002003000000";
    dialogs.answer(ui::Answer::Ok);
    QTest::mouseClick(TerminalDlg->Button3, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_FALSE(Do_TM);
    EXPECT_FALSE(Senden);
    EXPECT_EQ(drain(), QByteArray());
}

TEST_F(Terminal, TMSentToASensorThatTurnsOutDifferentWritesNothing)
{
    // The last sensor read was a nyl+; a qelV3 is connected now.
    plug(sim::Personality::forFamily(QStringLiteral("qelV3")));
    Sensor_Typ = QStringLiteral("nyl+");
    dump = "003001002003000000";
    dialogs.answer(ui::Answer::Ok);
    QTest::mouseClick(TerminalDlg->Button3, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), 1);
    QList<QByteArray> got;
    for (const sim::Received &r : sensor->received())
        got << r.bytes;
    EXPECT_EQ(got, (QList<QByteArray>{QByteArray(40, '0') + '\r', "\r", "000\r"}));
    EXPECT_FALSE(Do_TM);
    EXPECT_FALSE(Senden);
}

TEST_F(Terminal, CaptionAndHelp)
{
    EXPECT_EQ(TerminalDlg->windowTitle(), QStringLiteral("Quillbridge Terminal"));
    dialogs.answerExternal();
    QTest::mouseClick(TerminalDlg->BitBtn_Help, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().first().text.endsWith(QLatin1String("/3.html")));
}

} // namespace
