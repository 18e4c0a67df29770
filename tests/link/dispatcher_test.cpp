// The received-line dispatcher against a simulated sensor: banner rows, one-shot
// answers, measurement decimation, the temperature dialog and the log limit.
#include "measure/measurementpanel.h"
#include "simlink.h"

#include "editors/state.h"
#include "measure/state.h"
#include "model/state.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>

namespace {

// Fixture for feeding single lines to the dispatcher. The tests dispatch a line, look for the
// started timer, stop it, and then use drain() to see what the program sent.
class Dispatcher : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        // The sensor only listens; what the program sends is all that matters here.
        sensor->personality().echoUnknown = false;
        sensor->addFault(sim::Fault::silent());
    }

    // Adds a line to the log as the receive path does and dispatches it.
    void dispatch(const QString &line)
    {
        // The line has to be in the log before the handler runs, because the handler is given no
        // text and works from the log.
        comm()->add(line);
        Form_Kommunikation->Handle_Memo1Change();
    }

    // The single timer of the detection window that runs, or null.
    QTimer *runningTimer()
    {
        // Checks five timers and returns the active one. If two are active, the test is marked as
        // failed but goes on with the later of them.
        QTimer *found = nullptr;
        for (QTimer *t : {Form_Kommunikation->Timer_ErkenneSensor, Form_Kommunikation->Timer_hole_vrtAntwort_auf_000,
                          Form_Kommunikation->Timer_Get, Form_Kommunikation->Timer_send_HR,
                          Form_Kommunikation->Timer_Start_Abgleich_IU}) {
            if (t->isActive()) {
                EXPECT_EQ(found, nullptr) << "two timers started";
                found = t;
            }
        }
        return found;
    }
};

// One row per banner: the line, the identity it must produce, the bytes sent in reply, and the
// timer, log state and rate that have to follow.
struct BannerCase {
    const char *line;
    // Expected identity; "=" means unchanged.
    const char *familie, *typ, *typcode, *bezeichnung;
    // The flag is set before each row, so true means the banner has to clear it; in the table
    // these are the rows of family "vrt".
    bool flagPicCleared;
    QByteArray bytes;   // what the sensor is sent
    const char *timer;  // the timer started, or null
    int interval;
    bool cleared;       // the log was cleared
    int baud;           // the rate afterwards (0: unchanged 2400)
};

// The length is given explicitly, so the array holds exactly the one ESC byte.
const QByteArray ESC("\x1b", 1);
const QByteArray ZERO_PROBE = QByteArray(40, '0') + '\r';

// clang-format off
const BannerCase kBanners[] = {
    {"<esc>",                 "qel", "=",    "=",   "1.4 ",       false, ESC,        "Timer_Get", 100, true, 0},
    {"OM n.o./n.c",           "=",   "=",    "=",   "=",          false, "",         nullptr, 0,  false, 0},
    {"pef V1",                "qel", "pef",  "=",   "pef",        false, "x\r",      "Timer_Get", 100, true, 0},
    {"xx zyq",                "qel", "vrt+", "=",   "vrt+",       false, "0",        "Timer_ErkenneSensor", 10, true, 38400},
    {"yqs+ 2",                "qel", "vrt+", "=",   "vrt+",       false, "",         "Timer_ErkenneSensor", 10, true, 38400},
    {"vqe 1.0",               "qel", "qrv+", "=",   "qrv++",      false, "",         "Timer_ErkenneSensor", 10, true, 38400},
    {"kurzer vrt",            "vrt", "000",  "000", "kurzer vrt", true,  ESC,        "Timer_Get", 100, true, 0},
    {"Sensor YQ12",           "vrt", "=",    "=",   "YQ12",       true,  ESC,        "Timer_hole_vrtAntwort_auf_000", 100, false, 0},
    {"YQ4",                   "vrt", "000",  "004", "YQ4",        true,  ESC,        "Timer_Get", 100, true, 0},
    {"ypz",                   "vrt", "000",  "007", "ypz",        true,  ESC,        "Timer_Get", 100, true, 0},
    {"nyl",                   "vrt", "000",  "005", "nyl",        true,  ESC,        "Timer_Get", 100, true, 0},
    {"qrv",                   "vrt", "=",    "009", "qrv",        true,  ESC,        "Timer_ErkenneSensor", 10, true, 0},
    {"gak",                   "vrt", "=",    "011", "gak",        true,  ESC,        "Timer_ErkenneSensor", 10, true, 0},
    {"gav",                   "vrt", "=",    "012", "gav",        true,  ESC,        "Timer_ErkenneSensor", 10, true, 0},
    {"kibo",                  "qel", "=",    "=",   "kibo",       false, ESC,        "Timer_Get", 100, true, 0},
    {"welo",                  "qel", "welo", "=",   "welo",       false, "",         "Timer_ErkenneSensor", 10, true, 38400},
    {"fyrf",                  "qel", "fyrf", "=",   "fyrf",       false, "",         "Timer_ErkenneSensor", 10, true, 38400},
    {"hovf",                  "qel", "hovf", "=",   "hovf",       false, "",         "Timer_ErkenneSensor", 10, true, 38400},
    {"fyr",                   "qel", "fyr",  "=",   "fyr",        false, "",         "Timer_Get", 100, true, 0},
    {"pic",                   "qel", "zefa", "=",   "zefa",       false, "",         "Timer_Get", 100, true, 0},
    {"<qel> V3",              "qel", "=",    "=",   "V3",         false, "",         "Timer_send_HR", 100, true, 0},
    {"<nyl+>",                "qel", "=",    "=",   "nyl+",       false, "",         "Timer_send_HR", 100, true, 0},
    {"<gavm>",                "qel", "=",    "=",   "gavm",       false, "",         "Timer_send_HR", 100, true, 0},
    {"<hub+>",                "qel", "=",    "=",   "hub+",       false, "",         "Timer_send_HR", 100, true, 0},
    {"gavx 1",                "qel", "gavx", "=",   "gavx",       false, "",         "Timer_ErkenneSensor", 10, true, 38400},
    // Before the table: a vrt+ sensor is probed at once.
    {"vrt+ 3.1",              "qel", "vrt+", "=",   "vrt+",       false, ZERO_PROBE, "Timer_ErkenneSensor", 10, true, 38400},
    // Lines no row takes.
    {"vrt 1 vrt",             "=",   "=",    "=",   "=",          false, "",         nullptr, 0,  false, 0},
    {"0815.3",                "=",   "=",    "=",   "=",          false, "",         nullptr, 0,  false, 0},
};
// clang-format on

TEST_F(Dispatcher, BannerTable)
{
    // The rows run in one test on the same globals, so every value that a row may change is set
    // back first.
    for (const BannerCase &c : kBanners) {
        SCOPED_TRACE(c.line);
        // Needed again for each row, since several banners switch to 38400 and would leave that
        // rate to the next row.
        Form_Comm->SetBaudrate(2400);
        // Placeholders no banner contains. A field marked "=" must still hold its placeholder
        // afterwards, which a real name could not prove.
        Sensor_Familie = QStringLiteral("F?");
        Sensor_Typ = QStringLiteral("T?");
        Typcode_vrt = QStringLiteral("C?");
        Sensor_Bezeichnung = QStringLiteral("B?");
        Flag_pic = true;
        Form1->Label_angSensor->setText(QStringLiteral("L?"));
        // Takes away what the previous row sent, so the comparison at the end sees the bytes of
        // this row only.
        drain();
        comm()->clear();
        // Makes sure the log is not empty before the banner comes; an empty log afterwards then
        // means that it was cleared as a whole.
        comm()->add(QStringLiteral("earlier line"));

        dispatch(QString::fromLatin1(c.line));

        QTimer *t = runningTimer();
        if (c.timer) {
            // Fatal, since the next two checks dereference the timer. For rows without a timer
            // null is the expected result.
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->objectName(), QLatin1String(c.timer));
            EXPECT_EQ(t->interval(), c.interval);
        } else {
            EXPECT_EQ(t, nullptr);
        }
        // Before the drain below, so that the timer found cannot fire and add bytes of its own.
        stopTimers();
        EXPECT_EQ(comm()->isEmpty(), c.cleared);

        // Turns "=" into the placeholder and passes other texts through. For "gak" the kind must
        // still be "T?" while the type code becomes "011".
        auto expectField = [](const QString &value, const char *expected, const char *unchanged) {
            EXPECT_EQ(value, QLatin1String(strcmp(expected, "=") == 0 ? unchanged : expected));
        };
        expectField(Sensor_Familie, c.familie, "F?");
        expectField(Sensor_Typ, c.typ, "T?");
        expectField(Typcode_vrt, c.typcode, "C?");
        expectField(Sensor_Bezeichnung, c.bezeichnung, "B?");
        // The label follows the designation, and keeps its own placeholder where the designation
        // is unchanged.
        expectField(Form1->Label_angSensor->text(), c.bezeichnung, "L?");
        EXPECT_EQ(Flag_pic, !c.flagPicCleared);
        EXPECT_EQ(Form_Comm->GetBaudrate(), c.baud ? c.baud : 2400);
        EXPECT_EQ(drain(), c.bytes);
    }
}

// The classic menu arrives as several lines. Its first one clears wait4blah, and its last one sets
// it again and returns the progress bar to 0.
TEST_F(Dispatcher, ClassicMenuAndItsLastLine)
{
    wait4blah = true;
    dispatch(QStringLiteral("<esc>"));
    EXPECT_FALSE(wait4blah);
    stopTimers();
    // A bar in mid-run, so the 0 at the end must come from the last menu line.
    FormGetPut->ProgressBar1->setMaximum(200);
    FormGetPut->ProgressBar1->setValue(50);
    dispatch(QStringLiteral("OM n.o./n.c"));
    EXPECT_TRUE(wait4blah);
    EXPECT_EQ(FormGetPut->ProgressBar1->value(), 0);
}

// Each flag changes the reaction to one banner. ESC_senden sends the reply but starts no read;
// Antwort_unterdruecken suppresses the reply as well. For "pef" the reply is then "y\r" instead of
// the "x\r" of the table.
TEST_F(Dispatcher, OneShotFlagsAnswerWithoutARead)
{
    struct Case {
        const char *line;
        bool escSenden;
        QByteArray bytes;
    } cases[] = {
        {"<esc>", true, ESC}, {"<esc>", false, ""},
        {"pef", true, "y\r"}, {"pef", false, ""},
        {"kurzer vrt", true, ESC}, {"kurzer vrt", false, ""},
        {"x YQ12", true, ESC}, {"x YQ12", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.escSenden ? " ESC_senden" : " Antwort_unterdruecken"));
        drain();
        ESC_senden = c.escSenden;
        // Exactly one of the two flags is set in each case, so their effects are not mixed.
        Antwort_unterdruecken = !c.escSenden;
        dispatch(QString::fromLatin1(c.line));
        EXPECT_EQ(runningTimer(), nullptr);
        // Has no effect if the check above holds; otherwise it keeps a wrongly started timer out
        // of the next case.
        stopTimers();
        EXPECT_FALSE(ESC_senden); // used up
        EXPECT_FALSE(Antwort_unterdruecken);
        EXPECT_EQ(drain(), c.bytes);
    }
}

TEST_F(Dispatcher, BannerIsAnsweredOnlyFromTheProgramsOwnWindows)
{
    // Another window of the program in front: the banner is read but not answered.
    TerminalDlg->show();
    TerminalDlg->activateWindow();
    // The window system activates a window with a delay, so the test has to wait. Without an
    // active terminal window the banner would simply be answered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(TerminalDlg));
    drain();
    dispatch(QStringLiteral("kurzer vrt"));
    // The identification and the read go on as usual; only the ESC that the table expects for this
    // banner is left out.
    EXPECT_TRUE(Form_Kommunikation->Timer_Get->isActive());
    stopTimers();
    EXPECT_EQ(drain(), QByteArray());
    TerminalDlg->hide();
}

// With the box checked, banners are treated as ordinary lines: both are counted as measured
// values, and neither changes the identity, starts a timer or sends anything.
TEST_F(Dispatcher, OnlyLeIgnoresNewSensors)
{
    Form1->CheckBox_le->setChecked(true);
    MainDlg->measurement->CheckBox_Messwerte->setChecked(true);
    Messwert_Teiler = 100; // the skip counter shows which lines reach the measured values
    Sensor_Bezeichnung = QStringLiteral("nyl+");
    dispatch(QStringLiteral("<qel> V3"));
    dispatch(QStringLiteral("vrt+ 1.0"));
    EXPECT_EQ(runningTimer(), nullptr);
    EXPECT_EQ(Sensor_Bezeichnung, QLatin1String("nyl+"));
    EXPECT_EQ(Messwert_Zaehler, 2u);
    EXPECT_EQ(drain(), QByteArray());
}

// This banner is caught before the measured values: the skip counter stays at 0 and the probe goes
// out at once, although the values are switched on.
TEST_F(Dispatcher, VrtPlusIsProbedEvenWhileMeasuring)
{
    MainDlg->measurement->CheckBox_Messwerte->setChecked(true);
    Messwert_Teiler = 100;
    dispatch(QStringLiteral("vrt+ 1.0"));
    EXPECT_EQ(Messwert_Zaehler, 0u);
    EXPECT_TRUE(vrtplus_Probe_gesendet);
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QLatin1String("Bitte warten ..."));
    stopTimers();
    EXPECT_EQ(drain(), ZERO_PROBE);
}

TEST_F(Dispatcher, QelBannerStartsTheCalibrationWhenAsked)
{
    // The tag on the interruption button turns the usual read after this banner into the start of
    // the calibration; the read timer must then stay off.
    ui::setTag(Form1->TabSheet_Abgleich_qel->Button_qel_Abgleich_Unterbrechung, 1);
    dispatch(QStringLiteral("<qel> V3"));
    EXPECT_TRUE(Form_Kommunikation->Timer_Start_Abgleich_IU->isActive());
    EXPECT_FALSE(Form_Kommunikation->Timer_send_HR->isActive());
}

TEST_F(Dispatcher, MeasurementLinesAreDecimated)
{
    // nyl+ lines carry the distance in their second field.
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("nyl+");
    MainDlg->measurement->CheckBox_Messwerte->setChecked(true);
    struct Case {
        unsigned teiler;
        int lines;
        // The runs of 22 and 21 lines test the boundary: one line fewer and the second value is
        // not reached.
        QList<int> used; // the line numbers (from 1) that were decoded
    } cases[] = {
        {0, 5, {1, 2, 3, 4, 5}},
        {10, 22, {11, 22}},
        {10, 21, {11}},
        {1, 9, {2, 4, 6, 8}},
    };
    int dispatched = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.teiler);
        Messwert_Teiler = c.teiler;
        // Lines skipped at the end of one case would otherwise shift the first decoded line of the
        // next.
        Messwert_Zaehler = 0;
        QList<int> used;
        for (int i = 1; i <= c.lines; ++i) {
            // Cleared before each line, so the comparison below cannot succeed with a value left
            // from an earlier one.
            Messwert = 0;
            dispatch(QStringLiteral("00120 %1 -25").arg(1000 + i, 5, 10, QLatin1Char('0')));
            if (Messwert == 1000 + i)
                used.append(i);
        }
        dispatched += c.lines;
        EXPECT_EQ(used, c.used);
    }
    // None while the progress dialog is up or the values are switched off.
    Messwert_Teiler = 0;
    Messwert = 0;
    FormGetPut->show();
    dispatch(QStringLiteral("00120 00777 -25"));
    FormGetPut->hide();
    MainDlg->measurement->CheckBox_Messwerte->setChecked(false);
    dispatch(QStringLiteral("00120 00777 -25"));
    EXPECT_EQ(Messwert, 0);
    // The line counter includes skipped and undecoded lines: 5 + 22 + 21 + 9 = 57 from the cases
    // and the two above, 59 in all.
    EXPECT_EQ(LineCounter_new, quint32(dispatched + 2));
}

// With the target at 300, a value of 301 keeps the marker visible and 302 hides it. The label text
// is updated in both cases, even while its panel is hidden.
TEST_F(Dispatcher, TargetMarkerFollowsTheMeasuredValue)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("nyl+");
    MainDlg->measurement->CheckBox_Messwerte->setChecked(true);
    DR_Vergleich = true;
    // One decimal place, which is why 301 appears as "301,0 mm".
    Nachkommastellen = 1;
    Wert_DR = 300;
    dispatch(QStringLiteral("00120 00301 -25"));
    QCoreApplication::sendPostedEvents(); // the marker's label follows when the loop runs
    // Taken from the third field of the line, "-25".
    EXPECT_EQ(Messwert_Vorzeichen, QLatin1Char('-'));
    EXPECT_FALSE(MainDlg->measurement->Panel_Messung->isHidden());
    EXPECT_FALSE(MainDlg->measurement->Panel_Label_Target->isHidden());
    EXPECT_EQ(MainDlg->measurement->Label_Target->text(), QStringLiteral("301,0 mm")); // German separator
    dispatch(QStringLiteral("00120 00302 -25"));
    EXPECT_TRUE(MainDlg->measurement->Panel_Messung->isHidden()); // hidden at once
    // The first panel is hidden directly by the dispatch; the checks on the marker's own panels
    // need the posted events to be delivered first.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(MainDlg->measurement->Panel_Target->isHidden());
    EXPECT_TRUE(MainDlg->measurement->Panel_Label_Target->isHidden());
    EXPECT_EQ(MainDlg->measurement->Label_Target->text(), QStringLiteral("302,0 mm"));
}

TEST_F(Dispatcher, TemperatureDialogFollowsEveryLine)
{
    Do_TK = true;
    Do_MS = true;
    FormGetPut->show(); // also while the progress dialog is up (nothing is decoded then)
    // The dispatched line holds no numbers, so the dialog can only show these preset values.
    Messwert_ungefiltert = 100;
    Messwert_Temperatur = 22.5;
    Messwert = 412.5;
    dispatch(QStringLiteral("line"));
    // Derived from the unfiltered value, not from Messwert.
    EXPECT_EQ(linkpending::Label_Echolaufzeit()->text(), QLatin1String("582"));
    // 22.5 lies exactly between two whole numbers; rounding half up would give 23 and fail here.
    EXPECT_EQ(linkpending::Label_qel_Temp()->text(), QLatin1String("22")); // half to even
    EXPECT_EQ(linkpending::SpinEdit_Entfernung()->value(), 412);
    FormGetPut->hide();
}

// Once the limit is reached, the oldest lines go. Of 0 to 1999 the last 999 remain, so the first
// one left is 2000 - 999 = 1001.
TEST_F(Dispatcher, LogKeepsAtMost999Lines)
{
    Lines *mirror = Form_Comm->SynMemoComm->lines();
    for (int i = 0; i < 2000; ++i) {
        // The test fills the second log itself, since dispatch() adds to the first one only. The
        // dispatcher has to trim both.
        mirror->add(QString::number(i));
        dispatch(QString::number(i));
    }
    EXPECT_EQ(comm()->count(), 999);
    EXPECT_EQ(comm()->last(), QLatin1String("1999"));
    EXPECT_EQ(comm()->at(0), QLatin1String("1001"));
    EXPECT_EQ(mirror->count(), 999);
}

} // namespace
