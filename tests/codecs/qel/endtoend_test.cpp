// A qelV3 sensor read, saved, reopened and written through the simulated sensor,
// with the real codec.
#include "link/simlink.h"

#include "codecs/qel/qelv3.h"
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

class QelV3EndToEnd : public SimLinkTest {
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
        MainDlg->Timer_Strobecolor->stop();
        if (QTimer *t = MainDlg->findChild<QTimer *>(QStringLiteral("Timer_Refresh")))
            t->stop();
        SimLinkTest::TearDown();
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible();
    }

    void pressRead()
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        Parameter_gelesen = false;
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(eventually([] { return Parameter_gelesen && !busy(); }, 30000)) << "the read never ended";
    }

    static QStringList fixture()
    {
        QStringList lines = sim::readBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3"))).split('\n');
        lines.removeAll(QString());
        return lines;
    }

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
    lines[20] = QStringLiteral("019:002");
    const QString file = tmp.filePath(QStringLiteral("changed.QE1"));
    ASSERT_TRUE(textfile::writeLines(file, lines));
    ASSERT_TRUE(openCommandLineFile(file));

    MainDlg->Timer_Set_Kommu->stop();
    MainDlg->Timer_Set_KommuTimer();
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_PutPara->click();
    ASSERT_TRUE(eventually([] { return !busy(); }, 30000)) << "the write never ended";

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
    dialogs.answerFile(file);
    SpeichernunterClick();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(file, &saved));
    EXPECT_EQ(saved, fixture());
    ASSERT_TRUE(openCommandLineFile(file));
    EXPECT_EQ(written(), fixture());

    // Another sensor announces itself; "No" takes only its identity.
    sensor->loadBlock(QStringLiteral("qelV3\n004:090\n005:057\n019:002\n"));
    Abfrage_Sensor_einlesen = true;
    dialogs.answer(ui::Answer::No);
    Form_Kommunikation->ErkenneSensor();
    ASSERT_TRUE(eventually([this] { return dialogs.pending() == 0 && !busy(); }, 30000));
    EXPECT_EQ(dialogs.messages().last(), "Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?");
    EXPECT_EQ(Form1->Edit_FAN1->text(), "Z92345");
    EXPECT_EQ(Form1->Edit_OT->text(), "1"); // the window keeps the earlier set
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
        combo->setCurrentIndex(s.item);
        emit combo->activated(s.item);
        ASSERT_TRUE(eventually([&] { return dumpWrites() > 0 && !busy(); }, 30000)) << "nothing was written";
        EXPECT_EQ(dumpWrites(), 1);
        const QList<int> after = sensor->image().values(0, 256);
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
        for (const sim::Received &r : sensor->received())
            if (QStringList{"HW", "DW", "TK", "XW", "YW"}.contains(r.rule))
                ++writes;
        EXPECT_EQ(writes, 1);
        EXPECT_TRUE(Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green));
    }
}

} // namespace
