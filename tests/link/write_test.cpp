// Block and dump writes against the simulated sensor: what is sent, what the sensor
// answers, and what the user is shown.
#include "simlink.h"

#include "link/job.h"
#include "link/telegram.h"
#include <QLineEdit>

#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_snyl.h"
#include "model/state.h"
#include "service/form_etiketten_gavx.h"
#include "shell/state.h"
#include "ui/indicators.h"

namespace {

// "testfile" stands for the internal test-file state, which no typed word reaches.
void setModeFor(const QString &mode)
{
    // The test-file state is an enum value rather than a word, so it goes through the other
    // overload after the word has been emptied.
    if (mode == QLatin1String("testfile")) {
        setModusWort(QString());
        setModusWort(ModusWort::Intern::TestFile);
    } else {
        setModusWort(mode);
    }
}

// Because 7 is odd, addresses 0 to 255 give 256 different bytes: 0 gives 3, 1 gives 10, 5 gives
// 38. A register sent to the wrong address therefore shows up as a wrong value.
int value(int address) { return (address * 7 + 3) % 256; }

// "<tag>", then "AAA:VVV" for addresses 0..count-1.
QStringList block(const QString &tag, int count)
{
    // The tag takes index 0, so address a sits at index a + 1. Tests that damage a line by index
    // have to allow for this shift.
    QStringList b{tag};
    for (int a = 0; a < count; ++a)
        b << QString::asprintf("%.3d:%.3d", a, value(a));
    return b;
}

// Two upper-case hex digits per register, as the WR telegrams carry them: the first three values
// 3, 10 and 17 become "030A11".
QByteArray hexValues(int count)
{
    QByteArray d;
    for (int a = 0; a < count; ++a)
        d.append(char(value(a)));
    return d.toHex().toUpper();
}

// Three decimal digits per register, as the dump telegrams carry them: 3, 10 and 17 become
// "003010017". The zero padding matters because the values follow each other without a separator.
QByteArray decValues(int count)
{
    QByteArray d;
    for (int a = 0; a < count; ++a)
        d += QByteArray::number(value(a)).rightJustified(3, '0');
    return d;
}

// These texts are compared whole with what the dialogs showed, so the '\r' between the two lines
// is part of the expectation.
const QString kMismatch = QStringLiteral("Sensortypen sind ungleich\rSensor wird nicht parametrisiert");
const QString kTimeout = QStringLiteral("timeout, keine Antwort vom Sensor");
const QString kChecksum = QStringLiteral("Parameterdatensatz wurde wegen Checksummenfehler vom Sensor abgelehnt.");

} // namespace

// Common ground for the write tests. The link code works on global state such as Senden, DW_send
// and the dumps, so a test sets the globals it depends on, starts a job or feeds one reply, and
// then checks the bytes, the dialogs, the lamp and the flags left behind.
class Write : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        sensor->personality().echoUnknown = false;
    }

    void setBlocks(const QStringList &sensorBlock, const QStringList &paramBlock)
    {
        // The first memo holds the sensor's own block, which the type checks compare against; the
        // second holds the set whose values go into the telegram. A difference between the two
        // must not change the bytes sent.
        Form1->TabSheet_parameter->MemoSensor->lines()->setList(sensorBlock);
        Form1->TabSheet_parameter->MemoParams->lines()->setList(paramBlock);
    }

    // What PutPara does before it hands the block over.
    void startWrite()
    {
        Senden = true;
        Kommu = false;
        // The dialog has to be open before the hand-over, because jobEnded() takes its closing as
        // one sign of the end. A refused write has already closed it again when SendParameter()
        // returns, so refusal tests check without waiting.
        FormGetPut->show();
        MainDlg->SendParameter();
    }

    // The job is over: the progress dialog closed and nothing scheduled.
    bool jobEnded(int ms = 8000)
    {
        // The three conditions must hold together. Timer_GetParams runs in the pause before
        // production's second telegram, and Timer_ProgressBar_Max still runs after a final reply,
        // so looking at one of them alone could report the end too early.
        return eventually([] {
            return !FormGetPut->isVisible() && !MainDlg->Timer_GetParams->isActive()
                   && !Form_Kommunikation->Timer_ProgressBar_Max->isActive();
        }, ms);
    }

    static bool lampGreen()
    {
        // The colour has to be checked as well as the on state, since the same lamp is set to red
        // for a refused write.
        return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green);
    }

    // One reply case: a write job in `mode`, the lamp off, `message` answered when shown.
    void beginReplyCase(const QString &mode, const QString &message)
    {
        setModeFor(mode);
        // The flag, the lamp, the timer and the list of shown dialogs are reset so that the values
        // found afterwards come from this reply and not from the preceding table row.
        DW_send = false;
        Senden = true;
        Form1->AbLED1->setOn(false);
        MainDlg->Timer_GetParams->stop();
        dialogs.clearShown();
        // An answer is prepared only when a message is expected, so that no unused answer is left
        // over for a later case.
        if (!message.isEmpty())
            dialogs.answer(ui::Answer::Ok);
    }

    // What a reply leaves: the message shown, the lamp, the default-area flag, the
    // re-read (again: its timer and the job flag), the slow rate.
    void expectReplyEnd(const QString &message, bool green, bool dwAfter, bool again)
    {
        // The whole list is compared, so a second message or an unexpected one fails the case too.
        EXPECT_EQ(dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(lampGreen(), green);
        EXPECT_EQ(DW_send, dwAfter);
        // The timer and Senden share one expectation: the job flag survives a reply only if the
        // re-read that leads to the next telegram is scheduled.
        EXPECT_EQ(MainDlg->Timer_GetParams->isActive(), again);
        EXPECT_EQ(Senden, again);
        // The rate must be back at 2400 whatever the reply was, failures and silence included.
        EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    }

    // Sent bytes without the detection's probes.
    QByteArray telegrams()
    {
        // The stream is cut at '\r' and the lines that start with a write prefix get their '\r'
        // back. A last line sent without its '\r' would come out with one as well. Loops over
        // several writes rely on drain() not returning bytes it has already handed over.
        QByteArray out;
        for (const QByteArray &line : drain().split('\r'))
            if (line.startsWith("WR") || line.startsWith("HW") || line.startsWith("DW") || line.startsWith("XW")
                || line.startsWith("YW") || line.startsWith("TK"))
                out += line + '\r';
        return out;
    }
};

// Does not override family() as WriteDump does, so these tests run against the fixture's default
// sensor.
class WriteWelo : public Write {};

// Outside production both dumps are built, but the work area's telegram is the one that goes out.
TEST_F(WriteWelo, WorkAreaTelegramByteForByteEndsGreen)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("welo");
    setBlocks(block(QStringLiteral("welo"), 128), block(QStringLiteral("welo"), 128));
    startWrite();
    ASSERT_TRUE(jobEnded());

    const QByteArray data = hexValues(128);
    // After "WR" come four hex digits of start address, four of count (0080 is 128 registers), two
    // per value, and the check.
    EXPECT_EQ(dump_Arbeitsbereich, "WR00000080" + data + "09");
    // The head differs from the work area's in one character, '8' instead of '0'. That changes an
    // XOR over the characters by 0x08, so the check goes from 09 to 01.
    EXPECT_EQ(dump_Default, "WR00800080" + data + "01");
    // This is the check of the default dump, not of the telegram that was sent.
    EXPECT_EQ(Letzte_CHK, 0x01);
    EXPECT_EQ(telegrams(), "WR00000080" + data + "09\r");
    EXPECT_EQ(sensor->image().value(5), value(5));
    EXPECT_TRUE(lampGreen());
    EXPECT_EQ(Form1->Label_angSensor->text(), QStringLiteral("welo"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(Senden);
}

// Feeds single replies to the evaluation directly, without SendParameter(), so that status,
// silence and a wrong check can be combined with the normal and the production mode.
TEST_F(WriteWelo, StatusRepliesAndSilence)
{
    Sensor_Typnummer = 1;
    Sensor_Bezeichnung = QStringLiteral("welo");
    setBlocks(block(QStringLiteral("welo"), 128), block(QStringLiteral("welo"), 128));
    dump_Arbeitsbereich = "WR0000000101" + QByteArray("00");
    // The placeholder "00" is cut off and replaced by the real check over the first 12 characters.
    // In the XOR the ten digits cancel out, which leaves 'W' ^ 'R' = 0x57 ^ 0x52 = 0x05.
    dump_Arbeitsbereich = dump_Arbeitsbereich.left(12) + telegram::xorCheck(QString::fromLatin1(dump_Arbeitsbereich.left(12))).toLatin1();
    // Production sends the default dump and normal mode the work area's; with the same text in
    // both, one set of faults serves either mode.
    dump_Default = dump_Arbeitsbereich;
    const QString produktion = QStringLiteral("tisk"); // the default production word
    // In production a status of 0 is only half the job: no green lamp yet, DW_send set and the
    // re-read scheduled. Silence there also leaves DW_send set, while an error status or a wrong
    // check clears it. Status 0x10 is shown to the user as a timeout, just like silence.
    struct Case {
        int status;       // -1: rule status; -2: silent; -3: wrong check
        QString mode;
        QString message;  // empty: none
        bool green, dwAfter, again;
    } cases[] = {
        {0, QString(), QString(), true, false, false},
        {0, produktion, QString(), false, true, true},
        {3, QString(), QStringLiteral("Fehler:  0003\rDer Parameterdatensatz wurde vom Sensor abgelehnt."), false, false, false},
        {8, produktion, QStringLiteral("Fehler:  0008\rDer Parameterdatensatz wurde vom Sensor abgelehnt."), false, false, false},
        {0x10, QString(), kTimeout, false, false, false},
        {-2, QString(), kTimeout, false, false, false},
        {-2, produktion, kTimeout, false, true, false},
        {-3, QString(), QStringLiteral("Checksumfehler"), false, false, false},
        {-3, produktion, QStringLiteral("Checksumfehler"), false, false, false},
    };
    ui::TimeScaleGuard fast(0.1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        // Faults stay with the sensor until they are cleared; a silent row would otherwise mute
        // the rows after it.
        sensor->clearFaults();
        sensor->personality().forcedStatus = c.status >= 0 ? c.status : -1;
        if (c.status == -2)
            sensor->addFault(sim::Fault::silent(QStringLiteral("WR")));
        if (c.status == -3)
            sensor->addFault(sim::Fault::wrongCheck(QStringLiteral("WR")));
        beginReplyCase(c.mode, c.message);
        Form_Kommunikation->Werte_neues_Protokoll_aus();
        expectReplyEnd(c.message, c.green, c.dwAfter, c.again);
        // No received data may stay in the buffer, or the next case would take it for its own
        // answer.
        EXPECT_TRUE(comm()->count() == 0);
        // A row with a re-read leaves Timer_GetParams running, which could start another telegram
        // in the middle of the next case.
        stopTimers();
    }
}

// While the label form is open, the reply to a teach command ends in the form's tag instead of a
// lamp or a message. Status 0x0100 gives 10, 0x0200 gives 20 and 0x0300 gives 30; 0x0400 gives 40,
// and so do the unlisted 0x0500 and the error status 3.
TEST_F(WriteWelo, TeachWizardTakesTheStatusAsItsTag)
{
    Sensor_Typnummer = 9;
    Form_Etiketten_gavx->show();
    const struct {
        int status, tag;
    } cases[] = {{0x0100, 10}, {0x0000, 0}, {0x0200, 20}, {0x0300, 30}, {0x0400, 40}, {0x0500, 40}, {3, 40}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        sensor->personality().forcedStatus = c.status;
        linkpending::Teach_Befehl = QStringLiteral("WRE0040001018E");
        Form_Kommunikation->Werte_neues_Protokoll_aus();
        EXPECT_EQ(ui::tag(Form_Etiketten_gavx), c.tag);
        EXPECT_FALSE(Form1->AbLED1->isOn());
        EXPECT_TRUE(dialogs.messages().isEmpty());
        stopTimers();
    }
    Form_Etiketten_gavx->hide();
}

// Production: the default area first, then, after the re-read pause, the work area.
TEST_F(WriteWelo, ProductionWritesBothAreasAndEndsGreen)
{
    ui::TimeScaleGuard fast(0.1);
    setModusWort(QStringLiteral("tisk"));
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("welo");
    QStringList other = block(QStringLiteral("welo"), 128);
    // Index 126 is address 125 because of the tag line. Outside production a difference at this
    // index is refused, as the type check cases show.
    other[126] = QStringLiteral("125:999"); // production ignores the type lines
    setBlocks(other, block(QStringLiteral("welo"), 128));
    startWrite();
    // The first acknowledgement leaves the lamp off, so green means that the second telegram has
    // been answered too.
    ASSERT_TRUE(eventually([] { return lampGreen(); }, 8000));
    ASSERT_TRUE(jobEnded());
    const QByteArray data = hexValues(128);
    // The start addresses show the order: 0080 is the default area, 0000 the work area.
    EXPECT_EQ(telegrams(), "WR00800080" + data + "01\rWR00000080" + data + "09\r");
    EXPECT_FALSE(DW_send);
    EXPECT_FALSE(Senden);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(WriteWelo, AbortBetweenTheTelegramsSendsNothingMore)
{
    ui::TimeScaleGuard fast(0.1);
    setModusWort(QStringLiteral("tisk"));
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("welo");
    setBlocks(block(QStringLiteral("welo"), 128), block(QStringLiteral("welo"), 128));
    const int workBefore = sensor->image().value(1);
    // Register 1 must not hold the new value 10 beforehand, or the last check could not tell an
    // untouched work area from a written one.
    ASSERT_NE(workBefore, value(1));
    startWrite();
    // An active re-read timer marks the gap: the first telegram has been acknowledged and the
    // second has not been sent.
    ASSERT_TRUE(eventually([] { return MainDlg->Timer_GetParams->isActive(); }, 8000));
    // The gap before the second telegram: the dialog and its Abort are still there.
    ASSERT_TRUE(FormGetPut->isVisible());
    QTest::mouseClick(FormGetPut->LbButton1, Qt::LeftButton);
    EXPECT_FALSE(Senden);
    // Nothing is left scheduled that could still send.
    EXPECT_TRUE(TransferJob::settled());
    EXPECT_EQ(telegrams(), "WR00800080" + hexValues(128) + "01\r");
    EXPECT_FALSE(lampGreen());
    // The default area starts at 0x80, so the default of register 1 is found at address 0x81.
    EXPECT_EQ(sensor->image().value(0x80 + 1), value(1)); // default area written
    EXPECT_EQ(sensor->image().value(1), workBefore);      // work area as it was
}

// A difference in one of the lines that identify the sensor type stops the write before a byte
// goes out; the test-file state skips that comparison.
TEST_F(WriteWelo, TypeChecksRefuseAnotherSensorsBlock)
{
    struct Case {
        const char *bezeichnung;
        int line; // a differing line of the sensor's block
        int count;
        QString mode;
        bool refused;
    } cases[] = {
        {"welo", 125, 128, QString(), true},
        {"welo", 126, 128, QString(), true},
        {"welo", 125, 128, QStringLiteral("testfile"), false},
        {"vrt+", 1, 500, QString(), true},
        {"nyl+", 56, 255, QString(), true},
        {"V3", 22, 100, QString(), true},
        {"hub+", 23, 128, QString(), true},
        {"gavm", 4, 255, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bezeichnung);
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QLatin1String(c.bezeichnung);
        Sensor_Bezeichnung = QLatin1String(c.bezeichnung);
        setModeFor(c.mode);
        Form1->TabSheet_snyl->SpinEdit_nylplus_VH->setValue(1);
        QStringList s = block(QStringLiteral("x"), c.count);
        // The first four characters keep the address and the colon. For welo index 125 is address
        // 124, so "124:103" becomes "124:999".
        s[c.line] = s[c.line].left(4) + QStringLiteral("999");
        setBlocks(s, block(QStringLiteral("x"), c.count));
        dialogs.clearShown();
        if (c.refused) {
            dialogs.answer(ui::Answer::Ok);
            startWrite();
            EXPECT_EQ(dialogs.messages(), QStringList{kMismatch});
            EXPECT_FALSE(FormGetPut->isVisible());
            // The write is over: the next sensor that announces itself is not written.
            EXPECT_FALSE(Senden);
            // The test-file case fills the dumps, so the refusals after it also show that no older
            // telegram is left in them.
            EXPECT_TRUE(dump_Arbeitsbereich.isEmpty());
            EXPECT_TRUE(dump_Default.isEmpty());
            EXPECT_EQ(drain(), QByteArray());
        } else {
            startWrite();
            ASSERT_TRUE(jobEnded());
            EXPECT_TRUE(dialogs.messages().isEmpty());
            // The first ten characters are the head with address and count, enough to show that
            // the work area's write went out.
            EXPECT_EQ(telegrams().left(10), QByteArray("WR00000080"));
        }
    }
}

TEST_F(WriteWelo, ZeroCalibrationIsRefused)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("welo");
    Ausgangskonfiguration = 8;
    // The refusal concerns calibration values that are all zero, so the four edits are cleared
    // together. The two blocks are equal, which rules out the type check as the cause of the
    // refusal.
    for (QLineEdit *e : {Form1->TabSheet_Prod->Edit_VH, Form1->TabSheet_Prod->Edit_VL, Form1->TabSheet_Prod->Edit_CH,
                         Form1->TabSheet_Prod->Edit_CL})
        e->setText(QStringLiteral("0"));
    setBlocks(block(QStringLiteral("welo"), 128), block(QStringLiteral("welo"), 128));
    dialogs.answer(ui::Answer::Ok);
    startWrite();
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Fehler: alle Abgleichwerte = 0\rSensor wird nicht parametrisiert")});
    EXPECT_EQ(drain(), QByteArray());
}

TEST_F(WriteWelo, KindsWithoutAWriteFormAreRefused)
{
    struct Case {
        const char *typ;
        const char *bezeichnung;
    };
    // A designation no write knows.
    for (const Case c : {Case{"welo", "unbekannt"}}) {
        SCOPED_TRACE(c.bezeichnung);
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QLatin1String(c.typ);
        Sensor_Bezeichnung = QLatin1String(c.bezeichnung);
        setBlocks(block(QStringLiteral("qel"), 40), block(QStringLiteral("qel"), 40));
        // Set beforehand so that the later check proves that the refusal resets it.
        Parameter_gelesen = true;
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        startWrite();
        // Must stop the test on failure, because first() below needs a list that is not empty.
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().first().endsWith(QStringLiteral("Sensor wird nicht parametrisiert")));
        EXPECT_EQ(Form1->AbLED1->onColour(), QColor(Qt::red));
        EXPECT_FALSE(Parameter_gelesen);
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_EQ(drain(), QByteArray());
    }
}

// A classic qel set for a V3 sensor is converted first; without a sensor list no
// default file is found, nothing is converted and nothing reaches the sensor.
TEST_F(WriteWelo, ClassicSetForAV3SensorWithoutItsDefaultFileSendsNothing)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("1.4 ");
    Sensor_Bezeichnung = QStringLiteral("V3");
    setBlocks(block(QStringLiteral("qel"), 40), block(QStringLiteral("qel"), 40));
    Parameter_gelesen = true;
    dialogs.clearShown();
    // Two dialogs follow one another, the missing list and then the missing parameter file, so two
    // answers are prepared.
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::Ok);
    startWrite();
    EXPECT_EQ(dialogs.messages(),
              QStringList({"QUILB.LST existiert nicht.", "Es wurde keine entsprechende Parameterdatei gefunden."}));
    EXPECT_EQ(dialogs.shown().last().msgKind, ui::MsgKind::Warning);
    // The type still has its trailing blank, which shows that the conversion did not touch it.
    EXPECT_EQ(Sensor_Typ, "1.4 ");
    EXPECT_FALSE(Senden);
    EXPECT_FALSE(FormGetPut->isVisible());
    EXPECT_EQ(drain(), QByteArray());
}

// The timer's handler is called directly. While the progress dialog is open it leaves Kommu false
// and the timer running; once the dialog is closed, a later tick sets Kommu and the timer stops.
TEST_F(WriteWelo, KommuWaitsForTheRunningJob)
{
    ui::TimeScaleGuard fast(0.01);
    Kommu = false;
    FormGetPut->show();
    MainDlg->Timer_Set_KommuTimer();
    EXPECT_FALSE(Kommu);
    EXPECT_TRUE(MainDlg->Timer_Set_Kommu->isActive());
    FormGetPut->close();
    ASSERT_TRUE(eventually([] { return Kommu; }, 5000));
    EXPECT_FALSE(MainDlg->Timer_Set_Kommu->isActive());
}

// ---- the dump kinds --------------------------------------------------------

class WriteDump : public Write {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }
};

TEST_F(WriteDump, DumpTelegramByteForByte)
{
    sensor->setPersonality(sim::Personality::forFamily(QStringLiteral("nyl+")));
    // Switched off again because the new personality replaces the one that SetUp() had changed.
    sensor->personality().echoUnknown = false;
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("nyl+");
    // The program and the simulated sensor start from the same previous check, 77, which the
    // telegram repeats as "077" ahead of its new check.
    Sensor_CHK = 77;
    sensor->state().insert(QStringLiteral("lastCheck"), 77);
    Form1->TabSheet_snyl->SpinEdit_nylplus_VH->setValue(5);
    setBlocks(block(QStringLiteral("nyl+"), 255), block(QStringLiteral("nyl+"), 255));
    startWrite();
    ASSERT_TRUE(jobEnded());
    // The values of addresses 0 to 255 are a permutation of all bytes, whose XOR is 0. The XOR of
    // the first 255 therefore equals the one left out, value(255) = 252.
    EXPECT_EQ(Letzte_CHK, 252);
    EXPECT_EQ(telegrams(), "HW255" + decValues(255) + "077252\r");
    EXPECT_TRUE(lampGreen());
    EXPECT_EQ(Form1->Label_angSensor->text(), QStringLiteral("nyl+"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // After the acknowledgement the new check takes the place of 77 as the previous check.
    EXPECT_EQ(Sensor_CHK, 252);
}

TEST_F(WriteDump, V3CountTable)
{
    ui::TimeScaleGuard fast(0.2);
    // XW and YW fix the count at 500. Otherwise a V5 or V5-3 set on a V5 sensor gives 255, a set
    // with a named variant gives 100 in the remaining cases, and an empty variant falls back to
    // Anzahl_Adressen, here 42 and sent as "042".
    struct Case {
        bool xw, yw;
        const char *variante;
        bool v5;
        QByteArray start;
        QString message;
    } cases[] = {
        {true, false, "V3", false, "XW500", QString()},
        {false, true, "V5", true, "YW500", QString()},
        {false, false, "V5", true, "HW255", QString()},
        {false, false, "V5-3", true, "HW255",
         QStringLiteral("Mit der geladenen Parameterdatei erhält der angeschlossene Sensor einige zusätzliche Funktionen.")},
        {false, false, "V3", true, "HW100", QString()},
        {false, false, "V5", false, "HW100",
         QStringLiteral("Achtung! Mit der geladenen Parameterdatei verliert der Sensor einige Zusatzfunktionen.")},
        {false, false, "V5-3", false, "HW100", QString()},
        {false, false, "V3", false, "HW100", QString()},
        {false, false, "", false, "HW042", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start.toStdString() + " " + c.variante);
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("V3");
        XW_send = c.xw;
        YW_send = c.yw;
        V5_Variante = QLatin1String(c.variante);
        V5_Protokoll = c.v5;
        Anzahl_Adressen = 42;
        // 500 address lines cover the largest count in the table, so no case is refused as
        // incomplete.
        setBlocks(block(QStringLiteral("qelV3"), 500), block(QStringLiteral("qelV3"), 500));
        sensor->personality().forcedAck = "OK";
        dialogs.clearShown();
        if (!c.message.isEmpty())
            dialogs.answer(ui::Answer::Ok);
        startWrite();
        ASSERT_TRUE(jobEnded());
        const int n = c.start.mid(2).toInt();
        // The head has 5 characters and each value 3, so a count of 42 compares 131 characters.
        // The checks after the values are left out of the comparison.
        EXPECT_EQ(telegrams().left(5 + 3 * n), c.start + decValues(n));
        QStringList expected;
        if (!c.message.isEmpty())
            expected << c.message;
        EXPECT_EQ(dialogs.messages(), expected);
        EXPECT_TRUE(lampGreen());
        // The telegram's count is its own: a later save writes the whole set.
        EXPECT_EQ(Anzahl_Adressen, 42);
    }
}

// A set with fewer address lines than the telegram's count is refused: a dump
// claiming more values than it carries would shift every later register.
TEST_F(WriteDump, ShortSetIsRefused)
{
    // Both ways to fall short are covered: a set that ends early, and one of full length in which
    // a damaged line leaves one address line too few, 254 instead of 255.
    struct Case {
        const char *bezeichnung;
        const char *variante;
        int sensorCount;
        int lines;   // address lines of the set
        int damaged; // a line that is no address line, or 0
    } cases[] = {
        {"V3", "V5", 255, 100, 0}, // a V5 set cut short
        {"V3", "V5", 255, 255, 120},
        {"V3", "V3", 100, 100, 60},
        {"nyl+", "", 255, 200, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.bezeichnung) + " " + std::to_string(c.lines) + "/" + std::to_string(c.damaged));
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = Sensor_Bezeichnung = QLatin1String(c.bezeichnung);
        XW_send = YW_send = false;
        V5_Variante = QLatin1String(c.variante);
        V5_Protokoll = c.sensorCount == 255;
        Form1->TabSheet_snyl->SpinEdit_nylplus_VH->setValue(1);
        Form1->AbLED1->setOn(false);
        QStringList set = block(QStringLiteral("x"), c.lines);
        // 0 can stand for no damage because index 0 is the tag and not an address line.
        if (c.damaged)
            set[c.damaged] = QStringLiteral("kaputt");
        setBlocks(block(QStringLiteral("x"), c.sensorCount), set);
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        startWrite();
        EXPECT_EQ(dialogs.messages(),
                  QStringList{QStringLiteral("Der Parameterdatensatz ist unvollständig.\rSensor wird nicht parametrisiert")});
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_FALSE(Senden);
        EXPECT_EQ(drain(), QByteArray());
        EXPECT_FALSE(lampGreen());
    }
}

TEST_F(WriteDump, AcknowledgesAndSilence)
{
    ui::TimeScaleGuard fast(0.1);
    const QString produktion = QStringLiteral("tisk"); // the default production word
    // NC and NK show the same message, yet in production NC clears DW_send while NK leaves it set,
    // as do OC and silence.
    struct Case {
        QByteArray ack; // empty: silent
        QString mode;
        QString message;
        bool green, dwAfter, again;
    } cases[] = {
        {"OK", QString(), QString(), true, false, false},
        {"OK", produktion, QString(), false, true, true},
        {"OC", QString(), QStringLiteral("Bitte lesen Sie den Sensor erneut aus."), false, false, false},
        {"OC", produktion, QStringLiteral("Bitte lesen Sie den Sensor erneut aus."), false, true, false},
        {"NC", QString(), kChecksum, false, false, false},
        {"NC", produktion, kChecksum, false, false, false},
        {"NK", QString(), kChecksum, false, false, false},
        {"NK", produktion, kChecksum, false, true, false},
        {"", QString(), kTimeout, false, false, false},
        {"", produktion, kTimeout, false, true, false},
    };
    // Laid out like a dump telegram without its two letters: the count 003, the values 001, 002
    // and 003, then two checks of three digits.
    dump = "003001002003000000";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ack.toStdString() + " " + c.mode.toStdString());
        sensor->clearFaults();
        sensor->personality().forcedAck = c.ack;
        if (c.ack.isEmpty())
            sensor->addFault(sim::Fault::silent());
        beginReplyCase(c.mode, c.message);
        Form_Kommunikation->Werte_Antwort_auf_000_aus(QStringLiteral("qelV3"));
        expectReplyEnd(c.message, c.green, c.dwAfter, c.again);
        // A second telegram to come keeps the progress dialog open.
        EXPECT_EQ(Form_Kommunikation->Timer_ProgressBar_Max->isActive(), !c.again);
        stopTimers();
    }
}

TEST_F(WriteDump, TemperatureAdjustmentLeavesTheDialogToItsCaller)
{
    Do_TK = true;
    // The acknowledgement is put straight into the receive buffer, so the evaluation runs without
    // a telegram having been sent.
    comm()->add(QStringLiteral("OK"));
    MainDlg->Get_Offlineantwort_qelV3();
    EXPECT_FALSE(Do_TK);
    EXPECT_FALSE(Form_Kommunikation->Timer_ProgressBar_Max->isActive());
    EXPECT_TRUE(lampGreen());
}
