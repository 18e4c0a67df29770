// A qelV3 sensor read, saved, reopened and written through the simulated sensor,
// with the real codec.
#include "link/simlink.h"
#include "../../editors/markerdrag.h"

#include "codecs/qel/qelv3.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "model/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/open_dlg.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/state.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Joins the real main window to a simulated sensor. A test changes the sensor's registers or the
// window, lets the timers run until busy() is false, and then compares the sensor's image, the
// widgets and the block that written() produces.
class QelV3EndToEnd : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(family())));
    }

    // The main window's timers are stopped before the base class tears down, so that none fires
    // into a half-dismantled set-up or into the next test. Timer_Refresh is looked up by name and
    // may be absent.
    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Strobecolor->stop();
        if (QTimer *t = MainDlg->findChild<QTimer *>(QStringLiteral("Timer_Refresh")))
            t->stop();
        SimLinkTest::TearDown();
    }

    // True while a detection, a transfer or its window is still active. Timer_Putpara is not part
    // of it, so tests that must rule out a write still to come ask for that timer as well.
    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible();
    }

    // Opens the interlock by hand, because waiting for its timer would only slow the test.
    // Parameter_gelesen is cleared before the click, or the flag of an earlier read would end the
    // wait at once. A failed ASSERT leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void pressRead()
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        Parameter_gelesen = false;
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(eventually([] { return Parameter_gelesen && !busy(); }, 30000)) << "the read never ended";
    }

    // The block as lines, the family name first and address a at index a + 1. Empty items, such as
    // the one after a final line break, are removed because whole lists are compared.
    static QStringList fixture()
    {
        QStringList lines = sim::readBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3"))).split('\n');
        lines.removeAll(QString());
        return lines;
    }

    // Runs the family's writer on the present model and window state and returns the lines it
    // leaves in the memo. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    static QStringList written()
    {
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        return Form1->TabSheet_parameter->MemoParams->lines()->list();
    }

    QTemporaryDir tmp;
};

// A set opened from a file goes to the sensor with the sensor's own identity.
TEST_F(QelV3EndToEnd, OpenedFileIsWrittenWithTheSensorsOwnIdentity)
{
    sensor->loadBlock(QStringLiteral("qelV3\n004:090\n005:057\n")); // another serial number
    QStringList lines = fixture();
    // Index 20 is address 19. This is the value that must reach the sensor from the file.
    lines[20] = QStringLiteral("019:002");
    const QString file = tmp.filePath(QStringLiteral("changed.QE1"));
    ASSERT_TRUE(textfile::writeLines(file, lines));
    ASSERT_TRUE(openCommandLineFile(file));

    MainDlg->Timer_Set_Kommu->stop();
    MainDlg->Timer_Set_KommuTimer();
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_PutPara->click();
    ASSERT_TRUE(eventually([] { return !busy(); }, 30000)) << "the write never ended";

    // Address 19 comes from the file, while 4 and 5 keep the 90 and 57 loaded into the sensor
    // above; the file's own serial number must not overwrite them.
    EXPECT_EQ(sensor->image().value(19), 2);
    EXPECT_EQ(sensor->image().value(4), 90);
    EXPECT_EQ(sensor->image().value(5), 57);
    EXPECT_TRUE(Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green));
}

TEST_F(QelV3EndToEnd, ReadSaveReopenAndADeclinedRead)
{
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(Form1->Edit_VS->text(), "3.2 ");
    EXPECT_EQ(Form1->Edit_DI->text(), "1");
    EXPECT_EQ(Form1->Edit_FAN1->text(), "A12345");
    EXPECT_EQ(MainDlg->StatusBar1->text(0), "12001");
    EXPECT_EQ(MainDlg->StatusBar1->text(1), "qel V3 350 D");

    // Saved and reopened: the same block.
    const QString file = tmp.filePath(QStringLiteral("sensor.QE1"));
    // The file name is queued first, since the save below asks for it while it runs.
    dialogs.answerFile(file);
    SpeichernunterClick();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(file, &saved));
    EXPECT_EQ(saved, fixture());
    ASSERT_TRUE(openCommandLineFile(file));
    // Equality here shows that decoding the file and encoding it again loses nothing.
    EXPECT_EQ(written(), fixture());

    // Another sensor announces itself; "No" takes only its identity.
    sensor->loadBlock(QStringLiteral("qelV3\n004:090\n005:057\n019:002\n"));
    Abfrage_Sensor_einlesen = true;
    dialogs.answer(ui::Answer::No);
    Form_Kommunikation->ErkenneSensor();
    // Waiting for the queued answer to be used up matters: busy() alone could be false before the
    // detection has asked its question.
    ASSERT_TRUE(eventually([this] { return dialogs.pending() == 0 && !busy(); }, 30000));
    EXPECT_EQ(dialogs.messages().last(), "Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?");
    EXPECT_EQ(Form1->Edit_FAN1->text(), "Z92345");
    EXPECT_EQ(Form1->Edit_OT->text(), "1"); // the window keeps the earlier set
    // Only indexes 5 and 6, the addresses 4 and 5, take the new sensor's values. Its 002 at
    // address 19 must not appear, because the read was declined.
    QStringList expected = fixture();
    expected[5] = "004:090";
    expected[6] = "005:057";
    EXPECT_EQ(written(), expected);
}

// The sensitivity chosen in the main window, online: one dump write that changes
// the sensor's sensitivity register and nothing else.
TEST_F(QelV3EndToEnd, SensitivityIsWrittenOnlineAsOneDump)
{
    ASSERT_NO_FATAL_FAILURE(pressRead());
    // The steps below rely on this start value: item 0 writes 1, which is a change, and item 1
    // then restores 2.
    ASSERT_EQ(sensor->image().value(96), 2) << "the fixture's sensitivity is \"standard\"";
    auto dumpWrites = [this] {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("HW");
        return n;
    };

    Form1->AbColBitBtn_Online->setChecked(true);
    QComboBox *combo = MainDlg->addon->qel->sensitivity->ComboBox_Empfindlichkeit;
    const struct {
        int item;
        int value;
    } steps[] = {{0, 1}, {1, 2}}; // "hoch", then "standard" again
    for (const auto &s : steps) {
        SCOPED_TRACE(s.item);
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        sensor->clearReceived();
        const QList<int> before = sensor->image().values(0, 256);
        // setCurrentIndex does not emit activated, which QComboBox keeps for a choice by the user,
        // so the signal is emitted by hand.
        combo->setCurrentIndex(s.item);
        emit combo->activated(s.item);
        // The wait asks for a write first, since busy() may still be false just after the signal.
        ASSERT_TRUE(eventually([&] { return dumpWrites() > 0 && !busy(); }, 30000)) << "nothing was written";
        EXPECT_EQ(dumpWrites(), 1);
        const QList<int> after = sensor->image().values(0, 256);
        // The whole image is compared, so a dump that disturbed a neighbouring register would show
        // up here.
        QList<int> changed;
        for (int a = 0; a < after.size(); ++a)
            if (after.at(a) != before.at(a))
                changed << a;
        EXPECT_EQ(changed, QList<int>{96});
        EXPECT_EQ(sensor->image().value(96), s.value);
    }
}

// The temperature box with online programming on: one write that changes the
// compensation bit and nothing else, both ways.
TEST_F(QelV3EndToEnd, TemperatureBoxWritesItsBitOnline)
{
    // Register 29 starts at 4, with the compensation bit 0 clear and another bit set. Switching on
    // must give 5 and switching off 4 again, so the other bit has to survive both writes.
    sensor->loadBlock(QStringLiteral("qelV3\n029:004\n"));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    QCheckBox *tc = MainDlg->tempcomp->CheckBox_TC;
    EXPECT_FALSE(tc->isChecked());
    Form1->AbColBitBtn_Online->setChecked(true);

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        QList<int> expected = sensor->image().values(0, 256);
        expected[29] = on ? 5 : 4;
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        sensor->clearReceived();
        tc->setChecked(on);
        ASSERT_TRUE(eventually([&] {
            return sensor->image().values(0, 256) == expected && !busy() && !MainDlg->Timer_Putpara->isActive();
        }, 30000)) << "register 29 is " << sensor->image().value(29);
        int writes = 0;
        // All these write commands are counted together, so that a second write of another kind
        // also fails the test.
        for (const sim::Received &r : sensor->received())
            if (QStringList{"HW", "DW", "TK", "XW", "YW"}.contains(r.rule))
                ++writes;
        EXPECT_EQ(writes, 1);
        EXPECT_TRUE(Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green));
    }
}


// Adds dragging of the XA marker and the full commissioning run to the end-to-end fixture.
class QelV3Commissioning : public QelV3EndToEnd {
protected:
    static MarkerShape *shapeXA() { return MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")); }

    // Drags D2's switch point with its hysteresis point left in place.
    static void dragXA(double mm)
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        pages->setCurrentWidget(pages->TabSheet_D2);
        MainDlg->outputs->output(2).Hysterese->setChecked(false);
        drag(shapeXA(), mm);
    }

    // Stops the interlock's timer and calls its handler directly, so the opening happens at a
    // point the test chooses.
    void openInterlock()
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
    }

    // Detect, read, drag, write online and by the button, read back, save and reopen.
    // `changed`: the registers the drag changes (XA's two; the V5 layout also keeps
    // D2's hysteresis, which follows the point).
    void commission(const QList<int> &changed)
    {
        // Low byte first, in steps of 1 / 5.822 mm: 1000 mm is 5822, stored as 190 and 22, and 900
        // mm is 5240, stored as 120 and 20. Both bytes differ, which is why both appear in the
        // list of changes.
        const int kLo = 45, kHi = 46; // Wert_XA
        ASSERT_NO_FATAL_FAILURE(pressRead());
        const double read = Wert_XA;
        ASSERT_NEAR(read, 1000.0, 0.5);

        // Online: the release writes.
        Form1->AbColBitBtn_Online->setChecked(true);
        openInterlock();
        QList<int> before = sensor->image().values(0, 256);
        dragXA(900);
        // The drag need only land within 10 mm of its target, so the later checks compare with
        // Wert_XA and not with 900.
        ASSERT_LT(std::abs(Wert_XA - 900), 10.0) << Wert_XA;
        // The wait looks at the number of changed registers only; the check after it compares
        // which ones they are. On a timeout the message lists those that did change.
        ASSERT_TRUE(eventually([&] { return changedSince(before, sensor->image().values(0, 256)).size() == changed.size() && !busy(); }, 30000))
            << "changed: " << QStringList([&] {
                   QStringList l;
                   for (int a : changedSince(before, sensor->image().values(0, 256)))
                       l << QString::number(a);
                   return l;
               }()).join(' ').toStdString();
        EXPECT_EQ(changedSince(before, sensor->image().values(0, 256)), changed);
        const auto mmOf = [this] { return (sensor->image().value(kLo) + 256 * sensor->image().value(kHi)) / 5.822; };
        EXPECT_NEAR(mmOf(), Wert_XA, 0.5);

        // By the button.
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_TRUE(eventually([] { return !busy(); }, 30000));
        openInterlock();
        before = sensor->image().values(0, 256);
        dragXA(800);
        const double dragged = Wert_XA;
        // With online programming off the drag stays in the window, and the sensor changes only
        // after the button.
        EXPECT_EQ(changedSince(before, sensor->image().values(0, 256)), QList<int>{});
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !changedSince(before, sensor->image().values(0, 256)).isEmpty() && !busy(); }, 30000));
        EXPECT_EQ(changedSince(before, sensor->image().values(0, 256)), changed);
        EXPECT_NEAR(mmOf(), dragged, 0.5);

        // Read back: the window shows the sensor's new value.
        Wert_XA = 0;
        // Model value and edit are both spoilt first, so the right numbers afterwards can only
        // come from the read.
        MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_XA"))->setText(QStringLiteral("1"));
        ASSERT_NO_FATAL_FAILURE(pressRead());
        EXPECT_NEAR(Wert_XA, mmOf(), 0.01);
        EXPECT_EQ(MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_XA"))->text(), QString::number(std::lrint(mmOf())));

        // Saved and reopened: the same block, the sensor's.
        const QString file = tmp.filePath(QStringLiteral("commissioned.QE1"));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        // Guards the indexing below, which reaches up to line Anzahl_Adressen.
        ASSERT_GT(saved.size(), Anzahl_Adressen);
        // Line a + 1 is address a, and mid(4) skips the three address digits and the colon.
        for (int a = 18; a < Anzahl_Adressen; ++a) // the identity bytes of a file are its own
            EXPECT_EQ(saved.at(a + 1).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
        ASSERT_TRUE(openCommandLineFile(file));
        // The saved file may hold more lines than the writer produces, so only the family name and
        // the addresses are compared.
        EXPECT_EQ(written(), saved.mid(0, Anzahl_Adressen + 1));
    }
};

TEST_F(QelV3Commissioning, V3SensorEndToEnd)
{
    ASSERT_NO_FATAL_FAILURE(commission({45, 46}));
}

TEST_F(QelV3Commissioning, V5SensorEndToEnd)
{
    // The V5 layout has registers above 99, among them 228, so the simulated sensor gets a larger
    // dump count. The block is loaded after plug(), so that it lies in the sensor now connected.
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("qelV3"));
    p.dumpCount = 255;
    ASSERT_NO_FATAL_FAILURE(plug(p));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3_V5"))));
    ASSERT_NO_FATAL_FAILURE(commission({45, 46, 228}));
    EXPECT_TRUE(V5_Protokoll);
    // Register 228 holds the distance between the two D2 points in whole millimetres. YA stays in
    // place during the drag, so this distance changes with XA.
    EXPECT_EQ(sensor->image().value(228), std::lrint(Wert_YA - Wert_XA));
}

// A load with online programming on sends nothing to the sensor.
TEST_F(QelV3Commissioning, ReadWithOnlineProgrammingWritesNothing)
{
    Form1->AbColBitBtn_Online->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(pressRead());
    const QList<int> image = sensor->image().values(0, 256);
    // The first read only brings window and sensor into step. The record is cleared here so that
    // the second read alone is judged.
    sensor->clearReceived();
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_TRUE(eventually([] { return !busy() && !MainDlg->Timer_Putpara->isActive(); }, 30000));
    for (const sim::Received &r : sensor->received())
        EXPECT_FALSE(QStringList({"HW", "DW", "TK", "XW", "YW", "WR"}).contains(r.rule)) << r.rule.toStdString();
    EXPECT_EQ(sensor->image().values(0, 256), image);
}

// An online change while the interlock is closed reaches the sensor when it opens.
TEST_F(QelV3Commissioning, ChangeDuringTheInterlockIsWrittenAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(pressRead());
    Form1->AbColBitBtn_Online->setChecked(true);
    MainDlg->closeKommu();
    // The interlock opens when the test says, not when its timer runs out.
    MainDlg->Timer_Set_Kommu->stop();
    const QList<int> before = sensor->image().values(0, 256);
    dragXA(900);
    // The change is remembered, not sent: the flag is set while the sensor's image is still the
    // old one.
    EXPECT_TRUE(MainDlg->onlineWritePending);
    EXPECT_EQ(changedSince(before, sensor->image().values(0, 256)), QList<int>{});
    openInterlock();
    ASSERT_TRUE(eventually([&] { return changedSince(before, sensor->image().values(0, 256)).size() == 2 && !busy(); }, 30000));
    EXPECT_EQ(changedSince(before, sensor->image().values(0, 256)), (QList<int>{45, 46}));
    EXPECT_FALSE(MainDlg->onlineWritePending);
}

// A change held back by the interlock belongs to the sensor and set the window
// showed, with online programming on: when any of these changes meanwhile, the
// opening interlock writes nothing.
TEST_F(QelV3Commissioning, HeldBackChangeIsDroppedWhenItNoLongerApplies)
{
    struct Case {
        const char *name;
        std::function<void()> change;
    };
    // Each entry makes the held-back change obsolete in its own way between the drag and the
    // opening of the interlock. The entries may use ASSERT because they return nothing; the loop
    // picks up their failures.
    const Case cases[] = {
        {"port closed and opened again",
         [] {
             Form_Comm->CommClose();
             ASSERT_TRUE(Form_Comm->CommOpen());
         }},
        {"port lost", [this] { dialogs.answer(ui::Answer::Ok); emit Form_Comm->Comm->connectionLost(); }},
        {"another sensor announced and its read declined",
         [this] {
             sensor->loadBlock(QStringLiteral("qelV3\n004:090\n005:057\n019:002\n"));
             Abfrage_Sensor_einlesen = true;
             dialogs.answer(ui::Answer::No);
             Form_Kommunikation->ErkenneSensor();
             ASSERT_TRUE(eventually([this] { return dialogs.pending() == 0 && !busy(); }, 30000));
         }},
        {"online programming switched off", [] { Form1->AbColBitBtn_Online->setChecked(false); }},
        {"a parameter file opened",
         [this] {
             const QString file = tmp.filePath(QStringLiteral("held.QE1"));
             ASSERT_TRUE(textfile::writeLines(file, fixture()));
             ASSERT_TRUE(openCommandLineFile(file));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases leave traces, such as another sensor's block, a closed port or online
        // programming switched off. Block, port and switch are therefore put back before each
        // read.
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(family())));
        Form1->AbColBitBtn_Online->setChecked(false);
        if (!Form_Comm->Comm->isConnected()) {
            ASSERT_TRUE(Form_Comm->CommOpen());
        }
        ASSERT_NO_FATAL_FAILURE(pressRead());
        Form1->AbColBitBtn_Online->setChecked(true);
        MainDlg->closeKommu();
        MainDlg->Timer_Set_Kommu->stop();
        dragXA(900);
        // Without this the case would prove nothing, since there would be no held-back change to
        // drop.
        ASSERT_TRUE(MainDlg->onlineWritePending);
        sensor->clearReceived();
        ASSERT_NO_FATAL_FAILURE(c.change());
        openInterlock();
        // A write would start from an event the opening posts.
        QCoreApplication::processEvents();
        ASSERT_TRUE(eventually([] { return !busy(); }, 30000));
        // The change must be forgotten and not merely delayed, or a later opening could still send
        // it.
        EXPECT_FALSE(MainDlg->onlineWritePending);
        for (const sim::Received &r : sensor->received())
            EXPECT_FALSE(QStringList({"HW", "DW", "TK", "XW", "YW", "WR"}).contains(r.rule)) << r.rule.toStdString();
        dialogs.clearShown();
    }
}

// After a read, and after a parameter file was opened, the status bar shows the
// hint of the control under the mouse.
class StatusBarHints : public QelV3Commissioning {
protected:
    // Sends the enter and leave events straight to the widget, so the result does not depend on
    // the real mouse pointer. The message is taken between the two, and leaving must clear it
    // again.
    static QString hoverHint(QWidget *w)
    {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &enter);
        const QString shown = MainDlg->StatusBar1->currentMessage();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
        EXPECT_TRUE(MainDlg->StatusBar1->currentMessage().isEmpty());
        return shown;
    }
    static QComboBox *combo() { return MainDlg->addon->qel->sensitivity->ComboBox_Empfindlichkeit; }
};

TEST_F(StatusBarHints, AfterARead)
{
    // An empty tooltip would make the last comparison pass even if no hint were shown.
    ASSERT_FALSE(combo()->toolTip().isEmpty());
    EXPECT_EQ(hoverHint(combo()), QString()) << "not before";
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(hoverHint(combo()), combo()->toolTip());
}

TEST_F(StatusBarHints, AfterAnOpenedFile)
{
    const QString file = tmp.filePath(QStringLiteral("opened.QE1"));
    ASSERT_TRUE(textfile::writeLines(file, fixture()));
    ASSERT_TRUE(openCommandLineFile(file));
    EXPECT_EQ(hoverHint(combo()), combo()->toolTip());
}

// A read changes nothing it shows: every fixture written back as read, with the
// output pages laid out and the set-up run.
TEST_F(QelV3Commissioning, ReadAltersNothing)
{
    for (const char *f : {"qelV3", "qelV3_V5", "qelV3_kzr"}) {
        SCOPED_TRACE(f);
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("qelV3"));
        // The plain V3 fixture is read with a dump count of 100, the other two with 255.
        p.dumpCount = qstrcmp(f, "qelV3") == 0 ? 100 : 255;
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QLatin1String(f))));
        ASSERT_NO_FATAL_FAILURE(pressRead());
        QStringList expected = sim::readBlockFile(sim::fixtureBlockPath(QLatin1String(f))).split('\n');
        expected.removeAll(QString());
        const QStringList shown = written();
        // Stops on a different length, because the loop below indexes both lists. Comparing line
        // by line then names each address that changed: line i is address i - 1.
        ASSERT_EQ(shown.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(shown.at(i), expected.at(i)) << "line " << i;
    }
}

} // namespace
