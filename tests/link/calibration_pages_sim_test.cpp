// The calibration pages of the expert form against the simulated sensors: what
// reaches the sensor (bytes, pauses, rate) and what the page shows.
#include "simlink.h"

#include "link/job.h"
#include "model/expert/page_nyl113.h"
#include "model/expert/page_abg_snyl.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qelv5.h"
#include "shell/panels/gainramppanel.h"
#include "sim/kibocal.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The commands the sensor took from index `from` on.
QList<QByteArray> commandsFrom(const sim::Sensor &s, int from)
{
    QList<QByteArray> out;
    for (int i = from; i < s.received().size(); ++i)
        out << s.received().at(i).bytes;
    return out;
}

class KiboCalibration : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        setModusWort(QStringLiteral("tisk"));
        page = Form1->TabSheet_kibo->TabSheet_Abgleich_kibo;
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    // Transmitter start with a sensor that answers; the index of its "MO0103".
    int startTransmitter()
    {
        sensor->clearReceived();
        page->Abgleich_kibo_Sender_Start->click();
        EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Red);
        const QList<QByteArray> got = commandsFrom(*sensor, 0);
        const int at = int(got.indexOf("MO0103\r"));
        EXPECT_GE(at, 0) << "no MO0103";
        if (at >= 0) {
            EXPECT_EQ(sensor->received().at(at).baud, 38400);
        }
        return at;
    }

    const sim::Received &lastReceived() { return sensor->received().last(); }

    AbgleichKiboPage *page = nullptr;
};

TEST_F(KiboCalibration, TransmitterStartWaitsForTheSensorsCalibrationReply)
{
    ui::TimeScaleGuard fast(0.2);
    const struct {
        const char *name;
        bool answers;
        ui::ButtonColour after;
        int baudAfter;
    } cases[] = {
        {"answering sensor", true, ui::ButtonColour::Red, 0},
        {"silent sensor", false, ui::ButtonColour::Idle, 2400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui::setButtonColour(page->Abgleich_kibo_Sender_Start, ui::ButtonColour::Idle);
        sensor->clearFaults();
        if (!c.answers) {
            sensor->addFault(sim::Fault::silent(QStringLiteral("MO"), true));
            // The detection's write step reports its missing reply, then the page.
            dialogs.answer(ui::Answer::Ok);
            dialogs.answer(ui::Answer::Ok);
        }
        dialogs.clearShown();
        sensor->clearReceived();
        page->Abgleich_kibo_Sender_Start->click();
        EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), c.after);
        ASSERT_TRUE(commandsFrom(*sensor, 0).contains("MO0103\r"));
        if (c.answers) {
            EXPECT_TRUE(sensor->state().value(QStringLiteral("letterMode")).toBool());
        }
        // The six buttons stay enabled either way.
        EXPECT_TRUE(page->Abgleich_kibo_UP->isEnabled());
        EXPECT_TRUE(page->kibo_lesen->isEnabled());
        if (c.answers) {
            EXPECT_FALSE(dialogs.messages().contains(QStringLiteral("Sensor ist nicht im Senderabgleich")));
        } else {
            ASSERT_FALSE(dialogs.messages().isEmpty());
            EXPECT_EQ(dialogs.messages().last(), QStringLiteral("Sensor ist nicht im Senderabgleich"));
            EXPECT_EQ(Form_Comm->GetBaudrate(), c.baudAfter);
        }
        EXPECT_FALSE(TransferJob::running());
        EXPECT_FALSE(Senden);
    }

    // Pressed again while red: the page resets and asks for a restart.
    ui::setButtonColour(page->Abgleich_kibo_Sender_Start, ui::ButtonColour::Red);
    sensor->clearReceived();
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    page->Abgleich_kibo_Sender_Start->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"kibo neu starten!"});
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Idle);
    for (QPushButton *b : {page->Abgleich_kibo_UP, page->Abgleich_kibo_DOWN, page->Abgleich_kibo_Save,
                           page->kibo_schreiben, page->kibo_lesen, page->Abgleich_kibo_Quit})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(drain().isEmpty());
}

TEST_F(KiboCalibration, StartButtonsActOnlyInProductionMode)
{
    setModusWort(QStringLiteral("jwz"));
    EXPECT_FALSE(page->Abgleich_kibo_Sender_Start->isEnabled());
    EXPECT_FALSE(page->Abgleich_kibo_IU_Start->isEnabled());
    dump_Arbeitsbereich = "WR0000000100FF"; // a prepared telegram must not go out in their place
    page->Start_Abgleich_kiboClick();
    page->Abgleich_kibo_IU_StartClick();
    EXPECT_TRUE(drain().isEmpty());
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Idle);
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_IU_Start), ui::ButtonColour::Idle);
    setModusWort(QStringLiteral("tisk"));
    EXPECT_TRUE(page->Abgleich_kibo_Sender_Start->isEnabled());
    EXPECT_TRUE(page->Abgleich_kibo_IU_Start->isEnabled());
}

// End to end: start, hold Up for a second (unscaled), save.
TEST_F(KiboCalibration, HeldUpRaisesTheLevelAndSaveStoresIt)
{
    const int before = sensor->image().value(sim::KiboCalibrationByte);
    const int mo = startTransmitter();
    ASSERT_GE(mo, 0);
    QElapsedTimer held;
    QTest::mousePress(page->Abgleich_kibo_UP, Qt::LeftButton);
    held.start();
    ASSERT_TRUE(eventually([&held] { return held.elapsed() >= 1000; }, 5000));
    QTest::mouseRelease(page->Abgleich_kibo_UP, Qt::LeftButton);
    page->Abgleich_kibo_Save->click();
    ASSERT_TRUE(sawTail("s"));
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_Sender_Start), ui::ButtonColour::Green);

    const QList<sim::Received> &got = sensor->received();
    QList<QByteArray> letters;
    for (int i = mo + 1; i < got.size(); ++i) {
        letters << got.at(i).bytes;
        EXPECT_EQ(got.at(i).baud, 38400) << i;
    }
    ASSERT_GE(letters.size(), 2);
    EXPECT_EQ(letters.last(), "s");
    letters.removeLast();
    const int ups = int(letters.size());
    EXPECT_EQ(letters, QList<QByteArray>(ups, "u")); // nothing but "u" letters
    // About twenty, one every 50 ms (a busy machine makes fewer, never more).
    EXPECT_GE(ups, 8);
    EXPECT_LE(ups, 22);
    const qint64 span = got.at(mo + ups).atMs - got.at(mo + 1).atMs;
    EXPECT_GE(span, 40 * (ups - 1));
    EXPECT_EQ(sensor->image().value(sim::KiboCalibrationByte), qMin(255, before + ups));
}

TEST_F(KiboCalibration, WriteAndReadTheCalibrationByteThroughTheLetterB)
{
    ASSERT_GE(startTransmitter(), 0);
    sensor->clearReceived();
    page->SpinEdit1->setValue(80);
    page->kibo_schreiben->click();
    ASSERT_TRUE(sawTail("WR006E00015072\r"));
    const QList<sim::Received> &w = sensor->received();
    ASSERT_EQ(commandsFrom(*sensor, 0), (QList<QByteArray>{"b", "WR006E00015072\r"}));
    EXPECT_GE(w.at(1).atMs - w.at(0).atMs, 45);
    EXPECT_EQ(w.at(0).baud, 38400);
    EXPECT_EQ(w.at(1).baud, 38400);
    EXPECT_EQ(sensor->image().value(sim::KiboCalibrationByte), 80);
    EXPECT_EQ(Letzte_CHK, 0x72);

    // Read: the RP frame is the second-to-last line since the request.
    sensor->image().set(sim::KiboCalibrationByte, 0x4B);
    sensor->clearReceived();
    page->kibo_lesen->click();
    EXPECT_EQ(commandsFrom(*sensor, 0), (QList<QByteArray>{"b", "RD006E000164\r"}));
    EXPECT_EQ(sensor->received().last().baud, 38400);
    EXPECT_TRUE(comm()->list().contains(QStringLiteral("RP00014B75")));
    EXPECT_EQ(page->SpinEdit2->value(), 75);
    EXPECT_EQ(ui::buttonColour(page->SpinEdit2), ui::ButtonColour::Idle);

    // A silent sensor: the frame left in the log from before never answers.
    sensor->addFault(sim::Fault::silent(QStringLiteral("RD")));
    page->SpinEdit2->setValue(9);
    page->kibo_lesen->click();
    EXPECT_TRUE(comm()->list().contains(QStringLiteral("RP00014B75")));
    EXPECT_EQ(page->SpinEdit2->value(), 0);
    EXPECT_EQ(ui::buttonColour(page->SpinEdit2), ui::ButtonColour::Red);
}

TEST_F(KiboCalibration, AnalogValuesGoOutOnlyWhileItsStartIsRed)
{
    // Not running: nothing is sent.
    page->SpinEdit_kibo_vl->setValue(10);
    page->SpinEdit_kibo_cl->setValue(4000);
    EXPECT_TRUE(drain().isEmpty());

    page->Abgleich_kibo_IU_Start->click();
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_IU_Start), ui::ButtonColour::Red);
    ASSERT_TRUE(sensor->received().size() > 0);
    EXPECT_TRUE(commandsFrom(*sensor, 0).contains("MO0200\r"));
    EXPECT_TRUE(sensor->state().value(QStringLiteral("analogMode")).toBool());

    const struct {
        const char *name;
        std::function<void()> change;
        QList<QByteArray> sent;
        SpinEdit *AbgleichKiboPage::*yellow;
    } cases[] = {
        {"VL 300", [this] { page->SpinEdit_kibo_vl->setValue(300); }, {"WR006000012C73\r", "WR0061000101" "02\r"},
         &AbgleichKiboPage::SpinEdit_kibo_vl},
        {"SpinButton14 up on CL at 4000", [this] { page->SpinButton14->upButton->click(); },
         {"WR0064000" "1FF", "WR0065000" "10F"}, &AbgleichKiboPage::SpinEdit_kibo_cl},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sensor->clearReceived();
        c.change();
        ASSERT_TRUE(eventually([&] { return sensor->received().size() >= 2; }));
        const QList<sim::Received> &got = sensor->received();
        ASSERT_EQ(got.size(), 2);
        EXPECT_TRUE(got.at(0).bytes.startsWith(c.sent.at(0))) << got.at(0).bytes.constData();
        EXPECT_TRUE(got.at(1).bytes.startsWith(c.sent.at(1))) << got.at(1).bytes.constData();
        EXPECT_GE(got.at(1).atMs - got.at(0).atMs, 190);
        EXPECT_EQ(got.at(0).baud, 38400);
        for (SpinEdit *s : {page->SpinEdit_kibo_vl, page->SpinEdit_kibo_vh, page->SpinEdit_kibo_cl,
                            page->SpinEdit_kibo_ch})
            EXPECT_EQ(ui::buttonColour(s), s == page->*c.yellow ? ui::ButtonColour::Yellow : ui::ButtonColour::Idle);
    }
    EXPECT_EQ(page->SpinEdit_kibo_cl->value(), 4095);
    EXPECT_EQ(sensor->image().value(0x60), 0x2C);
    EXPECT_EQ(sensor->image().value(0x61), 0x01);

    // Pressed again: the restart request, back to 2400.
    dialogs.answer(ui::Answer::Ok);
    page->Abgleich_kibo_IU_Start->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"kibo neu starten!"});
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_EQ(ui::buttonColour(page->Abgleich_kibo_IU_Start), ui::ButtonColour::Idle);
}

// ---- qel V3: the EX commands -------------------------------------------------------

// The commands a sensor takes while it lives, drain markers left out.
struct Recorder {
    explicit Recorder(sim::Sensor &s)
    {
        connection = QObject::connect(&s, &sim::Sensor::commandReceived, [this](const sim::Received &r) {
            if (r.bytes != "#~#\r")
                got << r;
        });
    }
    ~Recorder() { QObject::disconnect(connection); }
    QList<QByteArray> bytes() const
    {
        QList<QByteArray> out;
        for (const sim::Received &r : got)
            out << r.bytes;
        return out;
    }
    QList<int> bauds() const
    {
        QList<int> out;
        for (const sim::Received &r : got)
            out << r.baud;
        return out;
    }
    qint64 gap(int i) const { return got.at(i).atMs - got.at(i - 1).atMs; }

    QList<sim::Received> got;
    QMetaObject::Connection connection;
};

class QelCalibration : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        page = Form1->TabSheet_Abgleich_qel;
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    QList<int> spins() const
    {
        return {page->SpinEdit_vl->value(), page->SpinEdit_vh->value(), page->SpinEdit_cl->value(),
                page->SpinEdit_ch->value()};
    }

    // The stop's message answered; what went out, at which rate.
    void expectStop(const Recorder &rec)
    {
        EXPECT_EQ(rec.bytes(), QList<QByteArray>{"EX000\r"});
        EXPECT_EQ(rec.bauds(), QList<int>{38400});
        EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
        EXPECT_EQ(dialogs.messages(), QStringList{"Sensor neu starten"});
        EXPECT_EQ(ui::tag(page->Button_qel_Abgleich_Unterbrechung), 0);
        EXPECT_EQ(page->Button_qel_Abgleich_Unterbrechung->text(), QStringLiteral("Abgleich starten!"));
        EXPECT_EQ(ui::buttonColour(page->Button_qel_Abgleich_Unterbrechung), ui::ButtonColour::Idle);
        EXPECT_TRUE(page->RadioButton_Stop->isChecked());
    }

    AbgleichQelPage *page = nullptr;
};

TEST_F(QelCalibration, EachPointSendsItsThreeCommandsWithTheirPauses)
{
    const struct {
        const char *name;
        SpinEdit *AbgleichQelPage::*spin;
        QRadioButton *AbgleichQelPage::*radio;
        int value;
        QList<QByteArray> sent;
        qint64 firstGap, secondGap;
    } cases[] = {
        {"VL 4095", &AbgleichQelPage::SpinEdit_vl, &AbgleichQelPage::RadioButton_vl, 4095,
         {"EX511\r", "EX811\r", "EX11104095\r"}, 50, 100},
        {"VL 0", &AbgleichQelPage::SpinEdit_vl, &AbgleichQelPage::RadioButton_vl, 0,
         {"EX511\r", "EX811\r", "EX11100000\r"}, 50, 100},
        {"VH", &AbgleichQelPage::SpinEdit_vh, &AbgleichQelPage::RadioButton_vh, 7,
         {"EX511\r", "EX911\r", "EX21100007\r"}, 100, 100},
        {"CL", &AbgleichQelPage::SpinEdit_cl, &AbgleichQelPage::RadioButton_cl, 300,
         {"EX611\r", "EX811\r", "EX31100300\r"}, 100, 100},
        {"CH", &AbgleichQelPage::SpinEdit_ch, &AbgleichQelPage::RadioButton_ch, 4000,
         {"EX611\r", "EX911\r", "EX41104000\r"}, 100, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        (page->*c.spin)->setValue(c.value);
        drain();
        Recorder rec(*sensor);
        (page->*c.radio)->click(); // no calibration runs: the point is sent all the same
        drain();
        EXPECT_EQ(rec.bytes(), c.sent);
        EXPECT_EQ(rec.bauds(), QList<int>(3, 38400));
        ASSERT_EQ(rec.got.size(), 3);
        EXPECT_GE(rec.gap(1), c.firstGap - 5);
        EXPECT_GE(rec.gap(2), c.secondGap - 5);
    }
}

TEST_F(QelCalibration, ASpinButtonStepSendsOneValueCommand)
{
    drain();
    Recorder rec(*sensor);
    page->SpinButton8->upButton->click();
    drain();
    EXPECT_EQ(rec.bytes(), QList<QByteArray>{"EX41100100\r"});
    EXPECT_EQ(page->SpinEdit_ch->value(), 100);
}

TEST_F(QelCalibration, StartLetsTheDetectionSendTheStartCommandAndTheButtonStops)
{
    ui::TimeScaleGuard fast(0.2);
    Sensor_Typ = QStringLiteral("V3"); // the sensor was read first
    for (bool endValues : {false, true}) {
        SCOPED_TRACE(endValues);
        page->CheckBox_Bank1->setChecked(endValues);
        sensor->clearReceived();
        page->Button_qel_Abgleich_Unterbrechung->click();
        EXPECT_EQ(ui::tag(page->Button_qel_Abgleich_Unterbrechung), 1);
        EXPECT_EQ(page->Button_qel_Abgleich_Unterbrechung->text(), QStringLiteral("Abgleich stoppen!"));
        EXPECT_EQ(ui::buttonColour(page->Button_qel_Abgleich_Unterbrechung), ui::ButtonColour::Red);
        ASSERT_FALSE(sensor->received().isEmpty());
        const sim::Received last = sensor->received().last();
        EXPECT_EQ(last.bytes, endValues ? QByteArray("EX711\r") : QByteArray("EX011\r"));
        EXPECT_EQ(last.baud, 38400);
        EXPECT_FALSE(TransferJob::running());

        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        Recorder rec(*sensor);
        page->Button_qel_Abgleich_Unterbrechung->click();
        drain();
        expectStop(rec);
    }
}

TEST_F(QelCalibration, LeavingTheIdlePageStopsTheOutput)
{
    Form1->setPageVisible(expert::Page::Abgleich_qel, true);
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->PageControl1->setCurrentWidget(page);
    page->SpinEdit_vl->setFocus();
    ASSERT_TRUE(eventually([this] { return page->SpinEdit_vl->hasFocus(); }));
    drain();
    Recorder rec(*sensor);
    dialogs.answer(ui::Answer::Ok);
    // The focus leaves the page for another page's control.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet_parameter);
    Form1->Edit_serial->setFocus();
    ASSERT_TRUE(eventually([&rec] { return !rec.got.isEmpty(); }));
    drain();
    expectStop(rec);
    Form1->hide();
}

TEST_F(QelCalibration, FetchedValuesGoToTheSpinEditsAndOut)
{
    ProdPage *prod = Form1->TabSheet_Prod;
    prod->Edit_VL->setText(QStringLiteral("abc"));
    prod->Edit_VH->setText(QStringLiteral("2000"));
    prod->Edit_CL->setText(QStringLiteral("300"));
    prod->Edit_CH->setText(QStringLiteral("3900"));
    page->SpinEdit_vh->setValue(5);
    drain();
    {
        Recorder rec(*sensor);
        dialogs.answer(ui::Answer::Ok);
        page->Button1->click();
        drain();
        EXPECT_EQ(dialogs.messages(), QStringList{"'abc' ist kein gültiger Integerwert"});
        EXPECT_EQ(spins(), (QList<int>{0, 5, 0, 0}));
        EXPECT_TRUE(rec.got.isEmpty());
    }
    {
        prod->Edit_VL->setText(QStringLiteral("100"));
        Recorder rec(*sensor);
        page->Button1->click();
        drain();
        EXPECT_EQ(spins(), (QList<int>{100, 2000, 300, 3900}));
        EXPECT_EQ(rec.bytes(), (QList<QByteArray>{"EX11100100\r", "EX21102000\r", "EX31100300\r", "EX41103900\r"}));
    }
    {
        QelV5Page *v5 = Form1->TabSheet_qelV5;
        v5->SpinEdit_vl_end->setValue(11);
        v5->SpinEdit_vh_end->setValue(22);
        v5->SpinEdit_cl_end->setValue(33);
        v5->SpinEdit_ch_end->setValue(3900); // unchanged: nothing sent for it
        Recorder rec(*sensor);
        page->Button_hole_Endwertbegrenzungswerte->click();
        drain();
        EXPECT_EQ(spins(), (QList<int>{11, 22, 33, 3900}));
        EXPECT_EQ(rec.bytes(), (QList<QByteArray>{"EX11100011\r", "EX21100022\r", "EX31100033\r"}));
    }
}

// ---- nyl+: the ":ANALOGAUS:" commands ------------------------------------------------

class NylCalibration : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("nyl+"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        page = Form1->TabSheet_Abg_snyl;
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    // The calibration started (outside production mode); what the sensor got since.
    void start(Recorder &rec)
    {
        page->Button_nyl_doTM->click();
        ASSERT_EQ(ui::buttonColour(page->Button_nyl_doTM), ui::ButtonColour::Red);
        drain();
        rec.got.clear();
    }

    QList<int> spins() const
    {
        return {page->SpinEdit_UHI->value(), page->SpinEdit_ULO->value(), page->SpinEdit_IHI->value(),
                page->SpinEdit_ILO->value()};
    }

    AbgSnylPage *page = nullptr;
};

TEST_F(NylCalibration, StartLeavesProductionModeAndReadsTheFourValuesWithoutWritingThem)
{
    ui::TimeScaleGuard fast(0.2);
    setModusWort(QStringLiteral("tisk"));
    Recorder rec(*sensor);
    dialogs.answer(ui::Answer::Ok);
    page->Button_nyl_doTM->click();
    drain();
    EXPECT_EQ(dialogs.messages(), QStringList{"Setze Passwort zurück"});
    EXPECT_TRUE(Modus_Wort.isEmpty());
    const QList<QByteArray> got = rec.bytes();
    const qsizetype tm = got.indexOf("TM\r");
    ASSERT_GE(tm, 0);
    EXPECT_EQ(got.mid(tm + 1), (QList<QByteArray>{":ANALOGAUS:AGLUHI?\r", ":ANALOGAUS:AGLULO?\r",
                                                  ":ANALOGAUS:AGLIHI?\r", ":ANALOGAUS:AGLILO?\r"}));
    EXPECT_EQ(rec.got.last().baud, 38400);
    EXPECT_EQ(spins(), (QList<int>{4000, 100, 3900, 200}));
    EXPECT_EQ(ui::buttonColour(page->Button_nyl_doTM), ui::ButtonColour::Red);
    EXPECT_EQ(page->Button_nyl_doTM->text(), QStringLiteral("Abgleich ins EEPROM"));
    EXPECT_EQ(ui::tag(page->Button_nyl_doTM), 0);
    EXPECT_FALSE(MainDlg->BitBtn_GetPara->isEnabled());
    EXPECT_FALSE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_FALSE(TransferJob::running());

    // The end stores the values and leaves the command mode.
    rec.got.clear();
    page->Button_nyl_doTM->click();
    drain();
    EXPECT_EQ(rec.bytes(), (QList<QByteArray>{":ANALOGAUS\r", "NM\r", "NM\r", "NM\r"}));
    EXPECT_EQ(sensor->state().value(QStringLiteral("analogSaved")).toInt(), 1);
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_EQ(ui::buttonColour(page->Button_nyl_doTM), ui::ButtonColour::Idle);
    EXPECT_EQ(page->Button_nyl_doTM->text(), QStringLiteral("Abgleich starten"));
    EXPECT_TRUE(MainDlg->BitBtn_GetPara->isEnabled());
    EXPECT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
}

TEST_F(NylCalibration, AWriteTakesOnlyAnExactAnswerToItself)
{
    ui::TimeScaleGuard fast(0.02); // the 10 s limit
    Recorder rec(*sensor);
    ASSERT_NO_FATAL_FAILURE(start(rec));
    const struct {
        const char *name;
        bool answers;
        int value;
        QByteArray sent;
        ui::ButtonColour colour;
    } cases[] = {
        {"OK", true, 123, ":ANALOGAUS:AGLUHI 123\r", ui::ButtonColour::Idle},
        {"only a stale OK", false, 7, ":ANALOGAUS:AGLUHI 7\r", ui::ButtonColour::Red},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sensor->clearFaults();
        if (!c.answers)
            sensor->addFault(sim::Fault::silent(QStringLiteral("analog"), true));
        comm()->add(QStringLiteral("OK"));
        rec.got.clear();
        page->SpinEdit_UHI->setValue(c.value);
        drain();
        EXPECT_EQ(rec.bytes(), QList<QByteArray>{c.sent});
        EXPECT_EQ(ui::buttonColour(page->SpinEdit_UHI), c.colour);
    }
}

TEST_F(NylCalibration, ALateReadReplyNeverBecomesTheNextReadsValue)
{
    ui::TimeScaleGuard fast(0.2); // the 1000 ms read limit
    Recorder rec(*sensor);
    ASSERT_NO_FATAL_FAILURE(start(rec));
    sensor->addFault(sim::Fault::late(QStringLiteral("analog"), 60000).once());
    page->LbButton_ULO->click();
    EXPECT_EQ(page->SpinEdit_ULO->value(), 0);
    EXPECT_EQ(ui::buttonColour(page->SpinEdit_ULO), ui::ButtonColour::Red);
    // The 0 of the failed read is not written to the sensor.
    drain();
    EXPECT_EQ(rec.bytes(), QList<QByteArray>{":ANALOGAUS:AGLULO?\r"});

    // The late "100" arrives before the next read, which the sensor answers with 150.
    sensor->state().insert(QStringLiteral("AGLULO"), 150);
    sensor->releaseHeld();
    ASSERT_TRUE(eventually([this] { return comm()->last() == QLatin1String("100"); }));
    rec.got.clear();
    page->LbButton_ULO->click();
    drain();
    EXPECT_EQ(page->SpinEdit_ULO->value(), 150);
    // The read changed the spin edit, whose change writes the value back.
    EXPECT_EQ(rec.bytes(), (QList<QByteArray>{":ANALOGAUS:AGLULO?\r", ":ANALOGAUS:AGLULO 150\r"}));
    EXPECT_EQ(ui::buttonColour(page->SpinEdit_ULO), ui::ButtonColour::Idle);
}

TEST_F(NylCalibration, AChangeDuringAWaitingWriteGoesOutAfterIt)
{
    ui::TimeScaleGuard fast(0.1); // 10 s become 1 s
    Recorder rec(*sensor);
    ASSERT_NO_FATAL_FAILURE(start(rec));
    sensor->addFault(sim::Fault::late(QStringLiteral("analog"), 300).once());
    const QMetaObject::Connection hook = QObject::connect(
        sensor.get(), &sim::Sensor::commandReceived, sensor.get(), [this](const sim::Received &r) {
            if (r.bytes == ":ANALOGAUS:AGLUHI 10\r") {
                // Both while the first write waits: the IHI write, then UHI again.
                page->SpinEdit_IHI->setValue(20);
                page->SpinEdit_UHI->setValue(11);
            } else if (r.bytes.startsWith(":ANALOGAUS:AGLIHI ")) {
                sensor->addFault(sim::Fault::silent(QStringLiteral("analog")).once());
            }
        });
    page->SpinEdit_UHI->setValue(10);
    QObject::disconnect(hook);
    drain();
    EXPECT_EQ(rec.bytes(), (QList<QByteArray>{":ANALOGAUS:AGLUHI 10\r", ":ANALOGAUS:AGLIHI 20\r",
                                             ":ANALOGAUS:AGLUHI 11\r"}));
    EXPECT_EQ(ui::buttonColour(page->SpinEdit_UHI), ui::ButtonColour::Idle);
    EXPECT_EQ(ui::buttonColour(page->SpinEdit_IHI), ui::ButtonColour::Red);
    EXPECT_EQ(sensor->state().value(QStringLiteral("AGLUHI")).toInt(), 11);
}

TEST_F(NylCalibration, ClosingTheFormWhileRedEndsTheCommandMode)
{
    ui::TimeScaleGuard fast(0.2);
    Recorder rec(*sensor);
    ASSERT_NO_FATAL_FAILURE(start(rec));
    Form1->show();
    Form1->close();
    drain();
    EXPECT_EQ(rec.bytes(), (QList<QByteArray>{"NM\r", "NM\r", "NM\r"}));
    EXPECT_EQ(Form_Comm->GetBaudrate(), 2400);
    EXPECT_EQ(ui::buttonColour(page->Button_nyl_doTM), ui::ButtonColour::Idle);
    EXPECT_EQ(page->Button_nyl_doTM->text(), QStringLiteral("Abgleich starten"));
    EXPECT_TRUE(MainDlg->BitBtn_GetPara->isEnabled());
    EXPECT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
}

TEST_F(NylCalibration, ClosingTheFormDuringTheStartEndsTheCommandModeAfterIt)
{
    ui::TimeScaleGuard fast(0.2);
    Form1->show();
    Recorder rec(*sensor);
    const QMetaObject::Connection hook = QObject::connect(
        sensor.get(), &sim::Sensor::commandReceived, sensor.get(), [](const sim::Received &r) {
            if (r.bytes == ":ANALOGAUS:AGLIHI?\r")
                Form1->close();
        });
    page->Button_nyl_doTM->click();
    QObject::disconnect(hook);
    drain();
    const QList<QByteArray> got = rec.bytes();
    ASSERT_GE(got.size(), 3);
    EXPECT_EQ(got.mid(got.size() - 4), (QList<QByteArray>{":ANALOGAUS:AGLILO?\r", "NM\r", "NM\r", "NM\r"}));
    EXPECT_EQ(ui::buttonColour(page->Button_nyl_doTM), ui::ButtonColour::Idle);
    EXPECT_TRUE(MainDlg->BitBtn_GetPara->isEnabled());
    EXPECT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
}

TEST_F(NylCalibration, TransmitterCalibrationRunsTheCommandModeExchange)
{
    ui::TimeScaleGuard fast(0.2);
    setModusWort(QStringLiteral("tisk"));
    Recorder rec(*sensor);
    dialogs.answer(ui::Answer::Cancel);
    page->LbButton1->click();
    drain();
    EXPECT_TRUE(rec.got.isEmpty());

    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::Ok);
    page->LbButton1->click();
    drain();
    EXPECT_EQ(dialogs.messages(), (QStringList{"Bitte räumen Sie die Sensorgabel frei und bestätigen mit OK",
                                               "Sender-Abgleich erfolgreich durchgeführt."}));
    EXPECT_TRUE(rec.bytes().contains(":SENDER:FREQU\r"));
    EXPECT_TRUE(Modus_Wort.isProduktion()); // only the analog start leaves production mode
}

// ---- zefa: the requests the calibration start of the read sends --------------------

class ZefaCalibration : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("zefa"); }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }
};

TEST_F(ZefaCalibration, EachButtonHandsItsStepToTheCalibrationStart)
{
    AbgleichZefaPage *page = Form1->TabSheet_Abgleich_zefa;
    Sensor_Typ = QStringLiteral("zefa"); // the sensor was read first
    const struct {
        QPushButton *AbgleichZefaPage::*button;
        QList<QByteArray> tail; // the step's commands at the end of what went out
        QList<int> pointTags;   // vh, vl, ch, cl afterwards
    } cases[] = {
        {&AbgleichZefaPage::Button_zefa_vh, {"113:001\r", "910:36850\r"}, {1, 0, 0, 0}},
        {&AbgleichZefaPage::Button_zefa_vl, {"113:000\r", "112:001\r", "912:00000\r"}, {0, 1, 0, 0}},
        {&AbgleichZefaPage::Button_zefa_ch, {"112:000\r", "113:001\r", "914:36850\r"}, {0, 0, 1, 0}},
        {&AbgleichZefaPage::Button_zefa_cl, {"113:000\r", "112:001\r", "916:32768\r"}, {0, 0, 0, 1}},
        {&AbgleichZefaPage::Button_zefa_Abgleich, {"112:000\r"}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((page->*c.button)->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        Recorder rec(*sensor);
        (page->*c.button)->click();
        drain();
        const QList<QByteArray> got = rec.bytes();
        ASSERT_GE(got.size(), c.tail.size());
        EXPECT_EQ(got.mid(got.size() - c.tail.size()), c.tail);
        EXPECT_EQ(ui::tag(page->Button_zefa_Abgleich), 0);
        EXPECT_EQ((QList<int>{ui::tag(page->Button_zefa_vh), ui::tag(page->Button_zefa_vl),
                              ui::tag(page->Button_zefa_ch), ui::tag(page->Button_zefa_cl)}),
                  c.pointTags);
    }
}

// ---- nyl113: the upload flag ----------------------------------------------------------

class UploadFlag : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("nyl113"); }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }
};

TEST_F(UploadFlag, TheTelegramFollowsTheDetectionAndTheWatchdogRunsAgain)
{
    ui::TimeScaleGuard fast(0.2);
    for (bool withSensor : {true, false}) {
        SCOPED_TRACE(withSensor);
        sensor->clearFaults();
        if (!withSensor)
            sensor->addFault(sim::Fault::silent());
        MainDlg->measurement->Timer_Refresh->start();
        Parameter_gelesen = false;
        Recorder rec(*sensor);
        dialogs.clearShown();
        Form1->TabSheet_nyl113->Button_Reset_Uploadflag->click();
        drain();
        const QList<QByteArray> got = rec.bytes();
        ASSERT_GE(got.size(), 2);
        EXPECT_EQ(got.first(), QByteArray(40, '0') + '\r'); // the detection first
        EXPECT_EQ(got.last(), "WRA00000010075\r");
        EXPECT_EQ(rec.got.last().baud, 38400);
        EXPECT_EQ(got.count("WRA00000010075\r"), 1);
        EXPECT_EQ(MainDlg->Memo3->lines()->last(), QStringLiteral("WRA00000010075"));
        EXPECT_FALSE(Parameter_gelesen); // detected, not read
        EXPECT_TRUE(MainDlg->measurement->Timer_Refresh->isActive());
        EXPECT_FALSE(TransferJob::running());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace
