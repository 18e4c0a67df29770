// A sensor read and written back unedited through the serial line keeps its image:
// values the window shows otherwise than the sensor holds them go back as they were.
#include "simlink.h"

#include "link/job.h"
#include "measure/measurementpanel.h"
#include "shell/mainwindow.h"
#include "ui/indicators.h"

#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class UneditedWriteSim : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->Timer_Strobecolor,
                          MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible() || TransferJob::running();
    }

    void read() { pressReadUntil([] { return !busy(); }); }

    // The write button, answered Yes, up to the end of the job; `rule` is the
    // telegram that must have reached the sensor.
    void writeUnedited(const char *rule)
    {
        openInterlock();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        sensor->clearReceived();
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([this] { return !sensor->received().isEmpty() && !busy(); }, 30000)) << "the write never ended";
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
        EXPECT_TRUE(Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green));
        int sent = 0;
        for (const sim::Received &r : sensor->received())
            sent += r.rule == QLatin1String(rule);
        EXPECT_GT(sent, 0) << "no " << rule << " telegram reached the sensor";
    }

    QTemporaryDir tmp;
};

// A qelV3 V5 sensor holding the range variant 152, which the window shows as 0.
TEST_F(UneditedWriteSim, QelV3RangeVariantShownAsNoneGoesBack)
{
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("qelV3"));
    p.dumpCount = 255;
    ASSERT_NO_FATAL_FAILURE(plug(p));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3_V5"))));
    sensor->image().set(223, 152);
    ASSERT_NO_FATAL_FAILURE(read());
    ASSERT_TRUE(V5_Protokoll);
    ASSERT_EQ(Form1->findChild<QLineEdit *>(QStringLiteral("Edit_TY_hps"))->text(), QStringLiteral("0"));

    const QList<int> before = sensor->image().values(0, 255);
    ASSERT_NO_FATAL_FAILURE(writeUnedited("HW"));
    EXPECT_EQ(changedSince(before, sensor->image().values(0, 255)), QList<int>{});
    EXPECT_EQ(sensor->image().value(223), 152);
}

// A vrt+ sensor with both channels in the two-point mode and SP1 beyond SP2. Its
// first write settles what the window changes once (texts filled with blanks, the
// zones' defaults); read again and written, nothing changes.
TEST_F(UneditedWriteSim, VrtPlusTwoPointSetPointsKeepTheirOrder)
{
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
    ASSERT_NO_FATAL_FAILURE(plug(p));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
    ASSERT_NO_FATAL_FAILURE(read());
    ASSERT_NO_FATAL_FAILURE(writeUnedited("WR"));

    // SSC1: SP1 4000, SP2 2500 counts; SSC2: SP1 3000, SP2 1500; both in mode 3.
    const std::pair<int, int> held[] = {{20, 160}, {21, 15}, {22, 196}, {23, 9}, {30, 3},
                                        {31, 184}, {32, 11}, {33, 220}, {34, 5}, {41, 3}};
    for (const auto &[a, v] : held)
        sensor->image().set(a, v);
    ASSERT_NO_FATAL_FAILURE(read());
    const QList<int> before = sensor->image().values(0, 500);
    ASSERT_NO_FATAL_FAILURE(writeUnedited("WR"));
    EXPECT_EQ(changedSince(before, sensor->image().values(0, 500)), QList<int>{});
}

} // namespace
