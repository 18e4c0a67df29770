// The measurement switch with its watchdog, the numeric display, the display choice
// and the file viewer, against the simulated sensor where the line matters.
#include "link/simlink.h"

#include "editors/scale.h"
#include "editors/state.h"
#include "measure/measurementpanel.h"
#include "measure/state.h"
#include "model/open_dlg.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/debugsheet.h"
#include "shell/panels/startscreen.h"
#include "shell/state.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

namespace {

class Displays : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        panel()->Timer_Refresh->stop(); // ticks are called by the tests that want them
    }

    void TearDown() override
    {
        if (MainDlg) {
            panel()->Timer_Refresh->stop();
            MainDlg->Timer_GetParams->stop();
            MainDlg->Timer_Set_Kommu->stop();
        }
        if (sensor)
            sensor->stopMeasurements();
        SimLinkTest::TearDown();
    }

    static MeasurementPanel *panel() { return MainDlg->measurement; }
    static QString status(int i) { return MainDlg->StatusBar1->label(i)->text(); }
};

// ---- watchdog ---------------------------------------------------------------

TEST_F(Displays, WatchdogTickFollowsTheLineCount)
{
    enum class Start { Off, On, OnThenUserOff };
    const struct Case {
        const char *name;
        Start start;
        bool lines;        // lines arrived since the last tick that saw some
        bool startPicture; // the welcome picture is shown
        bool transfer;     // the progress dialog of a read or write is shown
        bool checked;      // the switch afterwards
        int baud;          // the rate the tick switched to; 0: it switched nothing
        bool alert;
    } cases[] = {
        {"stream on", Start::Off, true, false, false, true, 38400, false},
        {"stream stops", Start::On, false, false, false, false, 2400, true},
        {"start picture shown", Start::Off, true, true, false, false, 0, false},
        {"manual uncheck overridden", Start::OnThenUserOff, true, false, false, true, 38400, false},
        {"measuring stays measuring", Start::On, true, false, false, true, 0, false},
        {"idle stays idle", Start::Off, false, false, false, false, 0, true},
        {"read job running", Start::Off, true, false, true, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        panel()->Panel_Alert->hide();
        panel()->CheckBox_Messwerte->setChecked(c.start != Start::Off);
        if (c.start == Start::OnThenUserOff)
            panel()->CheckBox_Messwerte->click();
        MainDlg->startScreen->setVisible(c.startPicture);
        FormGetPut->setVisible(c.transfer);
        LineCounter_new = 10;
        panel()->LineCounter_old = 10;
        if (c.lines)
            LineCounter_new = 11;
        Messwert = 55;
        MainDlg->StatusBar1->setText(3, QStringLiteral("untouched"));
        MainDlg->StatusBar1->setText(4, QStringLiteral("5,0 V"));
        MainDlg->StatusBar1->setText(5, QStringLiteral("12,0 mA"));
        const int rateBefore = Form_Comm->GetBaudrate();
        const bool ledBefore = panel()->AbLED4->isOn();

        panel()->Timer_RefreshTimer();

        const bool frozen = c.startPicture || c.transfer;
        EXPECT_EQ(panel()->CheckBox_Messwerte->isChecked(), c.checked);
        EXPECT_EQ(panel()->AbLED4->isOn(), frozen ? ledBefore : !ledBefore);
        EXPECT_EQ(!panel()->Panel_Alert->isHidden(), c.alert);
        if (c.alert) {
            EXPECT_EQ(panel()->Panel_Alert->text(), QStringLiteral("keine Messdaten"));
        }
        EXPECT_EQ(Messwert, c.alert ? 0.0 : 55.0);
        if (c.baud) {
            EXPECT_EQ(Form_Comm->GetBaudrate(), c.baud);
            EXPECT_EQ(status(3), QStringLiteral("%1 baud").arg(c.baud));
            const bool on = c.baud == 38400;
            EXPECT_EQ(panel()->Panel_Messung->isHidden(), !on);
            EXPECT_EQ(panel()->Panel_Label_Target->isHidden(), !on);
            EXPECT_EQ(MainDlg->Panel_LED->isHidden(), !on);
            EXPECT_EQ(status(4), on ? QStringLiteral("5,0 V") : QString());
            EXPECT_EQ(status(5), on ? QStringLiteral("12,0 mA") : QString());
            if (!on) {
                EXPECT_TRUE(panel()->Panel_Target->isHidden());
            }
        } else {
            EXPECT_EQ(Form_Comm->GetBaudrate(), rateBefore);
            EXPECT_EQ(status(3), QStringLiteral("untouched"));
        }
        EXPECT_EQ(panel()->LineCounter_old, frozen || !c.lines ? 10u : 11u);
        FormGetPut->hide();
    }
}

// ---- end to end ---------------------------------------------------------------

// A qelV3 sensor read and then streaming: the main window follows, the numeric
// display opened through the choice shows the value, and a stopped stream is noticed.
TEST_F(Displays, ReadThenStreamThenSilence)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir tmp;
    ASSERT_NO_FATAL_FAILURE(readFixtureBlock(tmp));
    ASSERT_TRUE(panel()->Timer_Refresh->isActive());
    ASSERT_TRUE(DR_Vergleich);
    ASSERT_EQ(Nachkommastellen, 0);
    ASSERT_NEAR(Wert_DR, 3500.17, 0.01); // the fixture's detect range

    // Field B 05822 counts is 1000 mm.
    sensor->startMeasurements(40, [](int) { return QByteArray("05822 05822 +25"); });
    ASSERT_TRUE(eventually([] { return panel()->CheckBox_Messwerte->isChecked(); }, 5000));
    EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
    EXPECT_TRUE(panel()->Panel_Alert->isHidden());
    ASSERT_TRUE(eventually([] { return panel()->Label_Target->text() == QStringLiteral("1000 mm"); }, 3000));
    EXPECT_EQ(panel()->Panel_Messung->x(), editors::EdittoPos(1000) + 133);
    EXPECT_EQ(panel()->Panel_Label_Target->x(),
              editors::EdittoPos(1000) + 133 - panel()->Panel_Label_Target->width() - 10);
    EXPECT_FALSE(panel()->Panel_Messung->isHidden());
    EXPECT_FALSE(panel()->Panel_Label_Target->isHidden());
    EXPECT_FALSE(MainDlg->Panel_LED->isHidden());

    MessaskDlg->show();
    QTest::mouseClick(MessaskDlg->Label2, Qt::LeftButton);
    EXPECT_FALSE(MessaskDlg->isVisible());
    ASSERT_TRUE(NumericDlg->isVisible());
    ASSERT_TRUE(eventually([] { return NumericDlg->Label_Wert->text() == QStringLiteral("1000"); }, 3000));
    EXPECT_EQ(NumericDlg->Gauge1->maximum(), 3500);
    EXPECT_EQ(NumericDlg->Gauge1->value(), 1000);
    EXPECT_EQ(NumericDlg->StatusBar1->label(1)->text(), status(1));
    // The display's lamps follow the same model as the main window's.
    LedLamp *mine[] = {NumericDlg->LUMI1, NumericDlg->LUMI2, NumericDlg->LUMI3, NumericDlg->LUMI4};
    LedLamp *main[] = {MainDlg->LUMI1, MainDlg->LUMI2, MainDlg->LUMI3, MainDlg->LUMI4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui::tag(mine[i]), ui::tag(main[i])) << i;
        EXPECT_EQ(mine[i]->isOn(), main[i]->isOn()) << i;
    }
    EXPECT_EQ(NumericDlg->StatusBar1->label(4)->text(), status(4));

    // The stream stops.
    // The alert comes within two ticks of the 1500 ms watchdog; the deadline leaves room
    // for a busy machine, and no lower bound is asserted, as a late tick shortens the next.
    sensor->stopMeasurements();
    ASSERT_TRUE(eventually([] { return !panel()->Panel_Alert->isHidden(); }, 6000));
    EXPECT_EQ(panel()->Panel_Alert->text(), QStringLiteral("keine Messdaten"));
    EXPECT_FALSE(panel()->CheckBox_Messwerte->isChecked());
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_TRUE(panel()->Panel_Messung->isHidden());
    EXPECT_TRUE(panel()->Panel_Target->isHidden());
    EXPECT_TRUE(panel()->Panel_Label_Target->isHidden());
    EXPECT_TRUE(MainDlg->Panel_LED->isHidden());
    EXPECT_TRUE(status(4).isEmpty());
    EXPECT_TRUE(status(5).isEmpty());
    EXPECT_EQ(Messwert, 0.0);
    NumericDlg->close();
}

// ---- numeric display ----------------------------------------------------------

TEST_F(Displays, NumericDisplayShowsValueAndBar)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        double value;
        int decimals;
        double range;
        const char *text;
        int bar;
    } cases[] = {
        {123.456, 2, 500, "123,46", 123},
        {123.5, 0, 500, "124", 124}, // halves go to the even neighbour
        {812.4, 1, 500, "812,4", 500},  // above the detect range: the bar is full
        {-3.25, 2, 500, "-3,25", 0},    // below 0: the bar stays empty
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Nachkommastellen = c.decimals;
        Wert_DR = c.range;
        NumericDlg->FormShow();
        EXPECT_TRUE(NumericDlg->Label_Wert->text().isEmpty());
        Messwert = c.value;
        NumericDlg->DoMeasure();
        QCoreApplication::sendPostedEvents(); // the number follows when the loop runs
        EXPECT_EQ(NumericDlg->Label_Wert->text(), QLatin1String(c.text));
        EXPECT_EQ(NumericDlg->Gauge1->maximum(), int(c.range));
        EXPECT_EQ(NumericDlg->Gauge1->value(), c.bar);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Nachkommastellen = 2;
    Messwert = 123.456;
    NumericDlg->DoMeasure();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(NumericDlg->Label_Wert->text(), QLatin1String("123.46"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// A burst of lines between two turns of the event loop: every line steps the lamps,
// whose switch band depends on the values before; number, marker and readout show the
// last line once the loop runs, and a panel another step cleared meanwhile stays clear.
TEST_F(Displays, ABurstShowsItsLastLineAndStepsTheLampsOnEveryLine)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    Ausgangskonfiguration = 8;
    Wert_LO = 100, Wert_HI = 500, Wert_AI = 0;
    Wert_XA = 100, Wert_YA = 110, Wert_YB = 400, Wert_XB = 410;
    Wert_OM = QStringLiteral("00010");
    Wert_DR = 1000;
    Nachkommastellen = 1;
    DR_Vergleich = true;
    NumericDlg->FormShow();
    MainDlg->LUMI2->setOn(false);
    for (double v : {50.0, 200.0, 405.0}) {
        Messwert = v;
        MainDlg->LEDS(v);
        NumericDlg->DoMeasure();
        panel()->showMeasurement();
    }
    // 405 lies in the hysteresis band: only the 200 before it lit D2.
    EXPECT_TRUE(MainDlg->LUMI2->isOn());
    EXPECT_TRUE(NumericDlg->LUMI2->isOn());
    EXPECT_TRUE(NumericDlg->Label_Wert->text().isEmpty());
    MainDlg->StatusBar1->setText(5, QString());

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(NumericDlg->Label_Wert->text(), QStringLiteral("405,0"));
    EXPECT_EQ(NumericDlg->Gauge1->value(), 405);
    EXPECT_EQ(panel()->Label_Target->text(), QStringLiteral("405,0 mm"));
    EXPECT_EQ(panel()->Panel_Messung->x(), editors::EdittoPos(405) + 133);
    EXPECT_EQ(status(4), QStringLiteral("7,6 V"));
    EXPECT_TRUE(status(5).isEmpty());

    MainDlg->LEDS(300); // the next line fills it again
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(status(5), QStringLiteral("12,0 mA"));

    // A number still waiting when the display is shown anew does not come back.
    Messwert = 123;
    NumericDlg->DoMeasure();
    NumericDlg->FormShow();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(NumericDlg->Label_Wert->text().isEmpty());
}

// A number longer than the display was laid out for widens the window to show it whole.
TEST_F(Displays, NumericDisplayWidensForALongerNumber)
{
    NumericDlg->show();
    Nachkommastellen = 3;
    Messwert = 1234567.891;
    NumericDlg->DoMeasure();
    NumericDlg->layout()->activate();
    EXPECT_GE(NumericDlg->Label_Wert->width(), NumericDlg->Label_Wert->minimumSizeHint().width());
}

TEST_F(Displays, NumericDisplayChoosesLampsAndUnitByKind)
{
    const struct {
        const char *familie, *typ, *typcode;
        int typnummer, konfig;
        const char *captions[4]; // "" hidden
        const char *unit;
    } cases[] = {
        {"qel", "nyl+", "", 0, 4, {"+", "0", "-", ""}, " mm"},
        {"vrt", "", "001", 0, 2, {"", "D", "", ""}, " mm"},
        {"vrt", "", "001", 0, 8, {"D1", "D2", "", ""}, " mm"}, // 4 and 8 always show D1 and D2
        {"vrt", "", "005", 0, 0, {"", "", "", ""}, ""},
        {"vrt", "", "009", 0, 0, {"", "", "", ""}, ""},
        {"qel", "kibo", "", 0, 4, {"", "D", "", ""}, " mm"},
        {"qel", "vrt+", "", 7, 2, {"D1", "D2", "", ""}, " mm"},
        {"qel", "gavx", "", 0, 2, {"", "", "", ""}, " mm"},
        {"qel", "V3", "", 0, 32, {"D1", "D2", "D3", "D4"}, " mm"},
        {"qel", "V3", "", 0, 64, {"D1", "D2", "D3", ""}, " mm"},
        {"qel", "V3", "", 0, 0, {"", "", "", ""}, " mm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typ) + c.typcode + " " + std::to_string(c.konfig));
        Sensor_Familie = QLatin1String(c.familie);
        Sensor_Typ = QLatin1String(c.typ);
        Typcode_vrt = QLatin1String(c.typcode);
        Sensor_Typnummer = quint16(c.typnummer);
        Ausgangskonfiguration = quint8(c.konfig);
        NumericDlg->FormShow();
        LedLamp *lamps[] = {NumericDlg->LUMI1, NumericDlg->LUMI2, NumericDlg->LUMI3, NumericDlg->LUMI4};
        for (int i = 0; i < 4; ++i) {
            const bool shown = *c.captions[i] != 0;
            EXPECT_EQ(!lamps[i]->isHidden(), shown) << i;
            EXPECT_EQ(ui::tag(lamps[i]), 2) << i; // the first value repaints every lamp
            if (shown) {
                EXPECT_EQ(NumericDlg->Label_LUMI[size_t(i)]->text(), QLatin1String(c.captions[i]));
            }
        }
        EXPECT_EQ(NumericDlg->Label_mm->text(), QLatin1String(c.unit));
        EXPECT_EQ(NumericDlg->Panel_Alert->text(), QStringLiteral("Bitte warten ..."));
    }
}

TEST_F(Displays, NumericDisplayStartsTheOlderKindsStreaming)
{
    sensor->personality().echoUnknown = false;
    sensor->addFault(sim::Fault::silent());
    Baudrate = 9600;
    const StreamStart cases[] = {
        {"vrt", "vrt", "", false, "255\r255\r", 2},
        {"classic qel", "qel", "", false, "QU\rQU\r", 2},
        {"qel V3 streams by itself", "qel", "V3", false, "", 0},
        {"vrt while a transfer runs", "vrt", "", true, "", 0},
    };
    for (const StreamStart &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openStreamingWindow(NumericDlg, NumericDlg->Panel_Alert, c));
        if (!c.transfer) {
            EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
        }
        FormGetPut->hide();
        NumericDlg->close();
    }
}

TEST_F(Displays, ClosingTheNumericDisplayZeroesTheValue)
{
    NumericDlg->show();
    EXPECT_FALSE(MainDlg->BitBtn_Open->isEnabled());
    EXPECT_FALSE(MainDlg->BitBtn_DF->isEnabled());
    Messwert = 412;
    QTest::keyClick(NumericDlg, Qt::Key_Escape);
    EXPECT_FALSE(NumericDlg->isVisible());
    EXPECT_EQ(Messwert, 0.0);
    EXPECT_TRUE(MainDlg->BitBtn_Open->isEnabled());
    EXPECT_TRUE(MainDlg->BitBtn_DF->isEnabled());
}

// ---- display choice -------------------------------------------------------------

TEST_F(Displays, ChoiceKeysOpenTheirDisplay)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QDialog *opened;
    } cases[] = {
        {Qt::Key_N, Qt::NoModifier, NumericDlg},
        {Qt::Key_N, Qt::ShiftModifier, NumericDlg},
        {Qt::Key_M, Qt::NoModifier, SchreibDlg},
        {Qt::Key_M, Qt::ShiftModifier, SchreibDlg},
        {Qt::Key_Escape, Qt::NoModifier, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.key));
        MessaskDlg->show();
        QTest::keyClick(MessaskDlg, c.key, c.mods);
        EXPECT_FALSE(MessaskDlg->isVisible());
        EXPECT_EQ(NumericDlg->isVisible(), c.opened == NumericDlg);
        EXPECT_EQ(SchreibDlg->isVisible(), c.opened == SchreibDlg);
        NumericDlg->close();
        SchreibDlg->hide();
    }
    // A classic qel sensor is read again afresh.
    Sensor_Typ.clear();
    Parameter_gelesen = true;
    MessaskDlg->show();
    EXPECT_FALSE(Parameter_gelesen);
    EXPECT_FALSE(FormGetPut->isVisible());
    MessaskDlg->hide();
}

TEST_F(Displays, ChoiceWaitsForTheVrtAdapterReset)
{
    plug(sim::Personality::forFamily(QStringLiteral("vrt")));
    sensor->personality().echoUnknown = false;
    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("000");
    // The loop runs inside the event processing of the test's own wait, so the test
    // acts from the rate buttons, which the loop presses.
    QList<int> rates;
    std::function<void()> onSwitch;
    DebugSheet *d = MainDlg->TabSheet_debug;
    for (auto [button, rate] : {std::pair{d->Button2400, 2400}, {d->Button38400, 38400}, {d->Button19200, 19200}})
        QObject::connect(button, &QPushButton::clicked, MessaskDlg, [&rates, &onSwitch, rate = rate] {
            rates << rate;
            if (onSwitch)
                onSwitch();
            if (rates.size() > 300)
                Abbruch = true; // a failing test must not wait for ever
        });
    auto loopEnded = [&] { return !rates.isEmpty() && !FormGetPut->isVisible(); };

    // A sensor that answers only after some rounds.
    bool waitingShown = false;
    onSwitch = [&] {
        if (rates.size() != 7)
            return;
        waitingShown = FormGetPut->isVisible() && Antwort_unterdruecken
            && FormGetPut->Label_Warn->text() == QStringLiteral("Betätigen Sie die RESET-Taste am Quillbridge-Adapter.");
        sensor->sendLine("vrt"); // its banner, which empties the log as it arrives
    };
    MessaskDlg->show();
    ASSERT_TRUE(eventually(loopEnded));
    EXPECT_TRUE(waitingShown);
    ASSERT_GE(rates.size(), 8);
    EXPECT_LE(rates.size(), 300);
    for (int i = 0; i + 1 < rates.size(); ++i)
        EXPECT_EQ(rates.at(i), (QList<int>{2400, 38400, 19200}).at(i % 3)) << i;
    EXPECT_EQ(rates.last(), 2400);
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_FALSE(Antwort_unterdruecken);
    EXPECT_TRUE(MessaskDlg->isVisible()); // the user chooses now
    MessaskDlg->hide();

    // Abort: the choice closes by itself and opens no display.
    rates.clear();
    onSwitch = [&] {
        if (rates.size() == 2)
            FormGetPut->LbButton1->click();
    };
    MessaskDlg->show();
    ASSERT_TRUE(eventually([] { return !MessaskDlg->isVisible(); }));
    EXPECT_LE(rates.size(), 4); // the round ends, then 2400
    EXPECT_EQ(rates.last(), 2400);
    EXPECT_FALSE(NumericDlg->isVisible());
    EXPECT_FALSE(SchreibDlg->isVisible());
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_FALSE(Antwort_unterdruecken);

    // Closing the choice during the wait ends it as well: no loop runs on unseen.
    rates.clear();
    onSwitch = [&] {
        if (rates.size() == 2)
            MessaskDlg->hide();
    };
    MessaskDlg->show();
    ASSERT_TRUE(eventually(loopEnded));
    EXPECT_LE(rates.size(), 4);
    EXPECT_EQ(rates.last(), 2400);
    EXPECT_FALSE(Antwort_unterdruecken);
    onSwitch = nullptr;
}

// ---- file viewer ------------------------------------------------------------------

TEST_F(Displays, ViewerListsTheLinesOfAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("protokoll.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Zeit\tWert\r\n0,1\t123,4\r\n\r\nEnde \xe4\n");
    f.close();
    const QString empty = dir.filePath(QStringLiteral("leer.txt"));
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();

    auto listed = [] {
        QStringList l;
        for (int i = 0; i < Form_show_measurements->ListBox1->count(); ++i)
            l << Form_show_measurements->ListBox1->item(i)->text();
        return l;
    };
    dialogs.answerFile(path);
    Form_show_measurements->Button1->click();
    EXPECT_EQ(listed(), QStringList({"Zeit\tWert", "0,1\t123,4", "", "Ende ä"}));

    dialogs.answerFile(dir.filePath(QStringLiteral("fehlt.txt")));
    dialogs.answer(ui::Answer::Ok);
    Form_show_measurements->Button1->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Datei nicht da"});
    EXPECT_EQ(listed().size(), 4); // the list stays as it was

    dialogs.answerFile(empty);
    Form_show_measurements->Button1->click();
    EXPECT_TRUE(listed().isEmpty());

    dialogs.answerFile(QString()); // cancelled: nothing changes
    Form_show_measurements->Button1->click();
    EXPECT_EQ(dialogs.messages().size(), 1);
}

} // namespace
