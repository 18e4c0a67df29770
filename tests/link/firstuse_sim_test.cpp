// What a technician meets around the read, write and measuring paths, through the
// simulated sensor and the real codecs: no stale sensor on screen, a dead line shown
// as dead, no write without a change, a result after every write, and a late reply
// that answers nothing.
#include "simlink.h"

#include "editors/beampanel.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "link/job.h"
#include "link/statuslamp.h"
#include "measure/measurementpanel.h"
#include "measure/numericdlg.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/panels/startscreen.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const char *const kQuestionWrite = "Parameter in Sensor schreiben?";
const char *const kResetText = "Betätigen Sie die RESET-Taste am Quillbridge-Adapter.";

class FirstUse : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(family())));
    }

    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->measurement->Timer_Refresh->stop();
        if (sensor)
            sensor->stopMeasurements();
        NumericDlg->hide();
        resetCodecs();
        SimLinkTest::TearDown();
    }

    // A sensor of `name` with its shared fixture block, or with distinct register
    // values when the family has none.
    void plugKind(const QString &name)
    {
        const sim::Personality p = sim::Personality::forFamily(name);
        ASSERT_FALSE(p.name.isEmpty()) << name.toStdString();
        plug(p);
        if (!sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())))
            fillDistinct(p, 500);
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return TransferJob::running() || k->detectionPending() || k->Timer_Get->isActive()
               || k->Timer_send_HR->isActive() || MainDlg->Timer_GetParams->isActive()
               || k->Timer_ProgressBar_Max->isActive() || FormGetPut->isVisible();
    }

    // The read button, answered Yes (and `then`), up to the end of the read.
    void read(std::initializer_list<ui::Answer> then = {})
    {
        openInterlock();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        for (ui::Answer a : then)
            dialogs.answer(a);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(eventually([] { return !busy(); }, 30000)) << "the read never ended";
    }

    // The write button, answered Yes (and `then`), up to the end of the job.
    void write(std::initializer_list<ui::Answer> then = {})
    {
        openInterlock();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        for (ui::Answer a : then)
            dialogs.answer(a);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([] { return !busy(); }, 30000)) << "the write never ended";
    }

    static bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }

    // The commands the sensor received whose rule is `rule`.
    int commands(const char *rule) const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String(rule);
        return n;
    }

    QTemporaryDir tmp;
};

// After a qelV3 sensor, one of a kind that no codec decodes, and one whose block its
// codec refuses: nothing of the qelV3 stays on screen or can be written or saved.
TEST_F(FirstUse, UndecodedKindAfterAQelV3Read)
{
    ASSERT_NO_FATAL_FAILURE(read());
    ASSERT_TRUE(MainDlg->startScreen->isHidden());
    ASSERT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
    ASSERT_FALSE(MainDlg->beam->Edit_DR->text().isEmpty());

    const struct {
        const char *family;
        Codec codec;
        bool refuses; // the codec is there and refuses the block; else there is none
        const char *shownName;
    } cases[] = {
        {"ssi", Codec::ssi, false, "ssi (003)"},
        {"gavx", Codec::gavx, true, "gavx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        FamilyRoutines refusing;
        refusing.reader = [] { throw CodecError(QStringLiteral("Block unlesbar")); };
        registerCodec(c.codec, c.refuses ? refusing : FamilyRoutines{});
        showStatusLamp(Qt::green); // the last sensor's write
        ASSERT_NO_FATAL_FAILURE(plugKind(QLatin1String(c.family)));
        ASSERT_NO_FATAL_FAILURE(read(c.refuses ? std::initializer_list<ui::Answer>{ui::Answer::Ok}
                                               : std::initializer_list<ui::Answer>{}));

        QStringList shown{QStringLiteral("Parameter aus Sensor lesen?")};
        if (c.refuses)
            shown << QStringLiteral("Block unlesbar");
        EXPECT_EQ(dialogs.messages(), shown);
        EXPECT_TRUE(MainDlg->startScreen->isVisible());
        const QLabel *note = MainDlg->startScreen->Label_nichtDekodiert;
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), QStringLiteral("Gefundener Sensor: %1\nDiese Sensorart wird nicht dekodiert: "
                                               "Schreiben, Speichern, Parameterliste und Default sind gesperrt.")
                                    .arg(QLatin1String(c.shownName)));
        EXPECT_EQ(MainDlg->StatusBar1->text(1), QLatin1String(c.shownName));
        EXPECT_TRUE(MainDlg->StatusBar1->text(0).isEmpty());
        for (QPushButton *b : {MainDlg->BitBtn_PutPara, MainDlg->BitBtn_Save, MainDlg->BitBtn_Print, MainDlg->BitBtn_DF})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(Form1->AbLED1->isOn());

        // A write that comes another way (online programming, a timer) sends nothing.
        sensor->clearReceived();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        openInterlock();
        MainDlg->PutPara();
        EXPECT_EQ(dialogs.messages(), QStringList{"Diese Sensorart wird nicht dekodiert, es wird nichts geschrieben."});
        EXPECT_TRUE(drain().isEmpty());
        EXPECT_FALSE(lampGreen());
    }

    // The qelV3 again: its set is shown and can be written.
    ASSERT_NO_FATAL_FAILURE(plugKind(QStringLiteral("qelV3")));
    ASSERT_NO_FATAL_FAILURE(read());
    EXPECT_TRUE(MainDlg->startScreen->isHidden());
    EXPECT_TRUE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_FALSE(undecodedSet);
}

// Unplugged while the values stream, every display goes blank and grey at once;
// with the adapter back, ticking "AB" opens the port and the values come again.
TEST_F(FirstUse, UnplugAndReplugDuringTheStream)
{
    const ui::TimeScaleGuard fast(0.5);
    ASSERT_NO_FATAL_FAILURE(read());
    MeasurementPanel *m = MainDlg->measurement;
    NumericDlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(NumericDlg));
    m->CheckBox_Messwerte->setChecked(true);
    ui::startTimer(m->Timer_Refresh, 1500);
    sensor->startMeasurements(20);
    ASSERT_TRUE(eventually([] { return !NumericDlg->Label_Wert->text().isEmpty(); })) << "no value shown";
    const QList<LedLamp *> lamps{NumericDlg->LUMI1, NumericDlg->LUMI2, MainDlg->LUMI1, MainDlg->LUMI2};

    const QString lost = QStringLiteral("Die Verbindung zu COM7 ist unterbrochen.\rIst der Quillbridge Adapter "
                                        "abgezogen worden?");
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    sensor->hangUp();
    ASSERT_TRUE(eventually([&] { return dialogs.messages().contains(lost); })) << "the loss was not reported";
    auto blank = [&] {
        EXPECT_TRUE(NumericDlg->Label_Wert->text().isEmpty());
        EXPECT_EQ(NumericDlg->Gauge1->value(), 0);
        for (const LedLamp *l : lamps)
            EXPECT_EQ(l->shownColour(), QApplication::palette().color(QPalette::Button)) << l->objectName().toStdString();
        EXPECT_FALSE(m->CheckBox_Messwerte->isChecked());
        EXPECT_TRUE(m->Panel_Messung->isHidden());
        EXPECT_TRUE(m->Panel_Alert->isVisible());
    };
    blank();
    QCoreApplication::processEvents(); // a value asked for before the loss does not come back
    blank();

    // The adapter is back; the sensor streams again once the port is open.
    ASSERT_NO_FATAL_FAILURE(plugKind(QStringLiteral("qelV3")));
    sensor->startMeasurements(20);
    ASSERT_FALSE(Form_Comm->Comm->isConnected());
    m->CheckBox_Messwerte->click();
    EXPECT_TRUE(Form_Comm->Comm->isConnected());
    ASSERT_TRUE(eventually([] { return !NumericDlg->Label_Wert->text().isEmpty(); })) << "no value after the replug";
    // Two ticks of the watchdog later the switch is still on.
    QSignalSpy ticks(m->Timer_Refresh, &QTimer::timeout);
    ASSERT_TRUE(eventually([&] { return ticks.count() >= 2; }));
    EXPECT_TRUE(m->CheckBox_Messwerte->isChecked());
    EXPECT_TRUE(m->Panel_Alert->isHidden());
}

// With online programming on, tabbing through the main window writes nothing; a
// changed value is written once when it is left.
TEST_F(FirstUse, OnlineTabbingWritesOnlyAChange)
{
    ASSERT_NO_FATAL_FAILURE(read());
    Form1->AbColBitBtn_Online->setChecked(true);
    openInterlock();
    sensor->clearReceived();
    MainDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
    MainDlg->beam->Edit_DR->setFocus();
    // Twice round the window's focus chain, through the edits of the distances, the
    // switch points, hysteresis and the setting controls.
    QStringList visited;
    for (int i = 0; i < 60; ++i) {
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "the focus left the window after " << visited.join(' ').toStdString();
        visited << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    ASSERT_TRUE(visited.contains("Edit_XC") && visited.contains("Edit_HC") && visited.contains("Edit_FS"))
        << visited.join(' ').toStdString();
    EXPECT_TRUE(eventually([] { return !busy(); }));
    EXPECT_FALSE(MainDlg->onlineWritePending);
    EXPECT_EQ(commands("HW"), 0) << drain().toStdString();

    // One value changed and left with Tab: one write.
    QLineEdit *xc = MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_XC"));
    ASSERT_TRUE(xc);
    xc->setFocus();
    ASSERT_TRUE(xc->hasFocus());
    xc->setText(QString::number(qRound(Wert_XC) + 10));
    QTest::keyClick(xc, Qt::Key_Tab);
    EXPECT_TRUE(eventually([] { return !busy(); }));
    EXPECT_EQ(commands("HW"), 1);
    // Back into it and out again: nothing more.
    MainDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
    xc->setFocus();
    QTest::keyClick(xc, Qt::Key_Tab);
    EXPECT_TRUE(eventually([] { return !busy(); }));
    EXPECT_EQ(commands("HW"), 1);
}

class FirstUseVrtPlus : public FirstUse {
protected:
    QString family() const override { return QStringLiteral("vrt+"); }
};

// The vrt+ page has no status lamp: the status bar tells how the write ended.
TEST_F(FirstUseVrtPlus, WriteEndsWithAVisibleResult)
{
    ASSERT_NO_FATAL_FAILURE(read());
    ASSERT_FALSE(Form1->isVisible());
    ASSERT_NO_FATAL_FAILURE(write());
    EXPECT_EQ(dialogs.messages(), QStringList{kQuestionWrite});
    EXPECT_EQ(MainDlg->StatusBar1->currentMessage(), "Parameter geschrieben");
    // A hint that comes and goes gives the result back.
    MainDlg->ShowHint(QStringLiteral("ein Hinweis"));
    MainDlg->ShowHint(QString());
    EXPECT_EQ(MainDlg->StatusBar1->currentMessage(), "Parameter geschrieben");

    sensor->personality().forcedStatus = 3;
    ASSERT_NO_FATAL_FAILURE(write({ui::Answer::Ok}));
    EXPECT_EQ(dialogs.messages().value(1), "Fehler:  0003\rDer Parameterdatensatz wurde vom Sensor abgelehnt.");
    EXPECT_EQ(MainDlg->StatusBar1->currentMessage(), "Parameter nicht geschrieben");
    sensor->personality().forcedStatus = -1;
}

// The status reply of a write comes after its time-out: the next write runs as if it
// had never come, whether it arrives while the line is idle or while the next write
// waits for the sensor's type reply.
TEST_F(FirstUseVrtPlus, LateStatusReplyThenACleanWrite)
{
    const ui::TimeScaleGuard fast(0.25);
    ASSERT_NO_FATAL_FAILURE(read());
    for (const bool duringProbe : {false, true}) {
        SCOPED_TRACE(duringProbe ? "arrives after the next probe" : "arrives while idle");
        sensor->addFault(sim::Fault::late(QStringLiteral("WR"), 600000).once());
        ASSERT_NO_FATAL_FAILURE(write({ui::Answer::Ok}));
        ASSERT_EQ(dialogs.messages(), (QStringList{kQuestionWrite, "timeout, keine Antwort vom Sensor"}));
        ASSERT_EQ(sensor->heldAnswers(), 1);
        if (!duringProbe) {
            const qint64 mark = comm()->mark();
            sensor->releaseHeld();
            ASSERT_TRUE(eventually([&] { return !comm()->linesSince(mark).isEmpty(); }));
        } else {
            QObject::connect(sensor.get(), &sim::Sensor::commandReceived, sensor.get(),
                             [this](const sim::Received &r) {
                                 if (r.rule == QLatin1String("probe"))
                                     sensor->releaseHeld();
                             });
        }
        ASSERT_NO_FATAL_FAILURE(write());
        EXPECT_EQ(dialogs.messages(), QStringList{kQuestionWrite});
        EXPECT_NE(FormGetPut->Label_Warn->text(), kResetText);
        EXPECT_TRUE(lampGreen());
    }
}

} // namespace
