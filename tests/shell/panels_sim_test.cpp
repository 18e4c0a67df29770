// A sensitivity chosen in the main window reaches a simulated qelV3 sensor online.
#include "link/simlink.h"

#include "model/dispatch.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/qeladdonpanel.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

class PanelsSim : public SimLinkTest {
protected:
    // Also selects the block file that SetUp() loads into the simulated sensor.
    QString family() const override { return QStringLiteral("qelV3"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        // A fatal failure inside a helper ends only the helper; the macro makes it end this set-up
        // too.
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(family())));
    }

    void TearDown() override
    {
        // The timers are stopped before the base class takes the link down, so none of them can
        // start another job during or after that.
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Strobecolor->stop();
        // Looked up by name and tested for null, because this timer need not exist.
        if (QTimer *t = MainDlg->findChild<QTimer *>(QStringLiteral("Timer_Refresh")))
            t->stop();
        SimLinkTest::TearDown();
    }

    // True while any stage of a job is still pending: detection, the two sending timers, the
    // parameter timer or the progress form. A finished flag alone would let a test go on too
    // early.
    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible();
    }

    // The interlock a finished job leaves closed for two seconds, open now.
    static void openInterlock()
    {
        // The timer is stopped before its handler is called by hand, otherwise the handler would
        // run a second time later.
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
    }

    int dumpWrites() const
    {
        int n = 0;
        // The comparison adds 1 for each received telegram that matched the "HW" rule and 0 for
        // the others.
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("HW");
        return n;
    }

    // A member, so that the folder still exists while TearDown() runs.
    QTemporaryDir tmp;
};

TEST_F(PanelsSim, SensitivityChangeIsWrittenOnlineAsOneDump)
{
    openInterlock();
    // Cleared first, so that the wait below cannot be satisfied by an earlier read.
    Parameter_gelesen = false;
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_GetPara->click();
    ASSERT_TRUE(eventually([] { return Parameter_gelesen && !busy(); }, 30000)) << "the read never ended";
    ASSERT_EQ(sensor->image().value(96), 2) << "the fixture's sensitivity is \"standard\"";

    Form1->AbColBitBtn_Online->setChecked(true);
    QComboBox *combo = MainDlg->addon->qel->sensitivity->ComboBox_Empfindlichkeit;
    const struct {
        int item;
        // The stored value is the item index plus one. The sensor starts at 2, so item 0 has to
        // come first: choosing item 1 at once would change nothing.
        int value;
    } steps[] = {{0, 1}, {1, 2}}; // "hoch", then "standard" again
    for (const auto &s : steps) {
        SCOPED_TRACE(s.item);
        // Each finished job closes the interlock again, so it is opened in every round.
        openInterlock();
        sensor->clearReceived();
        const QList<int> before = sensor->image().values(0, 256);
        // Setting the index in code does not emit activated(), so the user's choice is completed
        // by emitting it by hand.
        combo->setCurrentIndex(s.item);
        emit combo->activated(s.item);
        ASSERT_TRUE(eventually([this] { return dumpWrites() > 0 && !busy(); }, 30000)) << "nothing was written";
        EXPECT_EQ(dumpWrites(), 1);
        const QList<int> after = sensor->image().values(0, 256);
        // Collects each address that differs between the two images of 256 values, so a dump that
        // changes a neighbouring value is caught as well.
        QList<int> changed;
        for (int a = 0; a < after.size(); ++a)
            if (after.at(a) != before.at(a))
                changed << a;
        EXPECT_EQ(changed, QList<int>{96});
        EXPECT_EQ(sensor->image().value(96), s.value);
    }
}

} // namespace
