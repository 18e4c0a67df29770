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

class QeltaSim : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        const sim::Personality p = sim::Personality::forFamily(QStringLiteral("q_ta"));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
    }

    void TearDown() override
    {
        Form1->AbColBitBtn_Online->setChecked(false);
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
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

    QTemporaryDir tmp;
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
    const QString file = tmp.filePath(QStringLiteral("qelta.QE1"));
    dialogs.answerFile(file);
    SpeichernunterClick();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(file, &saved));
    ASSERT_GT(saved.size(), 500);
    EXPECT_EQ(saved.at(0), QStringLiteral("q_ta"));
    for (int a = 0; a < 500; ++a)
        EXPECT_EQ(saved.at(a + 1).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
    ASSERT_TRUE(openCommandLineFile(file));
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::qelta).writer));
    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved.mid(0, 501));
}

} // namespace
