// A qelta sensor through the simulated sensor and the real serial path: detect, read,
// drag a switch point and choose another ramp row, write online and by the button,
// read back, save and reopen.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/job.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/vrtplusmainpage.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

class QeltaSim : public ParameterSimTest {
protected:
    void SetUp() override
    {
        ParameterSimTest::SetUp();
        const sim::Personality p = sim::Personality::forFamily(QStringLiteral("q_ta"));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
    }

    void TearDown() override
    {
        Form1->AbColBitBtn_Online->setChecked(false);
        ParameterSimTest::TearDown();
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible();
    }
    void pressRead() { pressReadUntil([] { return !busy(); }); }
    bool settled() const { return !busy() && !TransferJob::running() && !MainDlg->Timer_Putpara->isActive(); }

    QList<int> image() const { return sensor->image().values(0, 500); }
    int writes() const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("WR");
        return n;
    }

    static void dragD2(double mm)
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        pages->setCurrentWidget(pages->TabSheet_D2);
        drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")), mm);
    }

    // The user's choice of another ramp end.
    static void chooseRampEnd(int item)
    {
        QComboBox *end = MainDlg->addon->vrtplusMain->sensitivity->ComboBox_VH_End;
        end->setCurrentIndex(item);
        emit end->activated(item);
    }
};

TEST_F(QeltaSim, CommissioningEndToEnd)
{
    // A read with online programming on sends nothing.
    Form1->AbColBitBtn_Online->setChecked(true);
    sensor->clearReceived();
    const QList<int> read = image();
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_TRUE(eventually([&] { return settled(); }, 30000));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("q_ta"));
    EXPECT_EQ(writes(), 0);
    ASSERT_NEAR(Wert_XA, 250.0, 0.01); // counts of 0.1 mm

    // Online: the release of the drag writes once, at the set point's addresses.
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    sensor->clearReceived();
    dragD2(300);
    ASSERT_TRUE(eventually([&] { return writes() > 0 && settled(); }, 30000)) << "nothing was written";
    EXPECT_EQ(writes(), 1);
    for (int a : changedSince(read, image()))
        EXPECT_TRUE(a == 20 || a == 21) << "address " << a << ": " << read.at(a) << " -> " << image().at(a);

    // By the button: another ramp row changes the variable ramp's pair alone.
    Form1->AbColBitBtn_Online->setChecked(false);
    ASSERT_TRUE(eventually([&] { return settled(); }, 30000));
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    const QList<int> before = image();
    chooseRampEnd(5);
    EXPECT_EQ(changedSince(before, image()), QList<int>{});
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_PutPara->click();
    ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && settled(); }, 30000));
    for (int a : changedSince(before, image()))
        EXPECT_TRUE(a == 323 || a == 324) << "address " << a;

    // Read back and saved: the sensor's block; reopened and written: the same.
    ASSERT_NO_FATAL_FAILURE(pressRead());
    QStringList saved;
    ASSERT_NO_FATAL_FAILURE(saveMatchingSensor(QStringLiteral("qelta.QE1"), "q_ta", 500, &saved));
    ASSERT_TRUE(openCommandLineFile(tmp.filePath(QStringLiteral("qelta.QE1"))));
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::qelta).writer));
    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved.mid(0, 501));
}

} // namespace
