// The qrv double-sheet sensor through the simulated sensor and the real codec: detected
// with its notice, read, its operating mode and mounting distance changed on the main
// window, written, saved and opened again.
#include "simlink.h"

#include "link/job.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "shell/panels/mounting.h"
#include "shell/panels/qrvsheet.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

class QrvSim : public ParameterSimTest {
protected:
    QList<int> image() const { return sensor->image().values(0, 80); }

    // The write button pressed; the registers that changed since `before`.
    QList<int> writeChanges(const QList<int> &before)
    {
        pressWriteUntilChanged(before, [this] { return image(); });
        return changedSince(before, image());
    }
};

TEST_F(QrvSim, DetectReadChangeModeAndDistanceWriteSaveAndReopen)
{
    const sim::Personality p = sim::Personality::forFamily(QStringLiteral("qrv"));
    ASSERT_NO_FATAL_FAILURE(plug(p));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
    Form1->AbColBitBtn_Online->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
    ASSERT_EQ(Sensor_Familie, QStringLiteral("vrt"));
    ASSERT_EQ(Typcode_vrt, QStringLiteral("009"));
    EXPECT_FALSE(MainDlg->findChild<QWidget *>(QStringLiteral("Panel_Achtung_qrv"))->isHidden());
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("qrv"));
    QrvSheet *qrv = MainDlg->qrv;
    ASSERT_EQ(qrv->RadioGroup_Betriebsart->itemIndex(), 0);

    // Free run to trigger, as the user clicks it: F1 only.
    QList<int> before = image();
    qrv->RadioGroup_Betriebsart->button(2)->click();
    ASSERT_EQ(qrv->RadioGroup_Betriebsart->itemIndex(), 2);
    EXPECT_EQ(writeChanges(before), QList<int>{48});
    EXPECT_EQ(sensor->image().value(48), 0xA1);

    // The mounting distance from 40 to 50 mm: register 44 only.
    before = image();
    MountingDistance *m = qrv->mounting;
    {
        // What entering the scroll bar sets.
        const QScopedValueRollback<bool> entered(MainDlg->MontageabstandChange, true);
        m->scrollBar->setValue(m->scrollBar->maximum() + 20 - 50);
    }
    EXPECT_EQ(m->distance->text(), QStringLiteral("50"));
    EXPECT_EQ(writeChanges(before), QList<int>{44});
    EXPECT_EQ(sensor->image().value(44), 131);

    // Saved and reopened: the same block, found as a qrv by its device ID.
    const QString file = tmp.filePath(QStringLiteral("qrv.QE1"));
    dialogs.answerFile(file);
    SpeichernunterClick();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(file, &saved));
    EXPECT_EQ(saved.value(0), QStringLiteral("vrt"));
    for (int a = 30; a <= 70; ++a)
        EXPECT_EQ(saved.value(a - 26).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
    ASSERT_TRUE(openCommandLineFile(file));
    EXPECT_EQ(Typcode_vrt, QStringLiteral("009"));
    EXPECT_EQ(qrv->RadioGroup_Betriebsart->itemIndex(), 2);
    EXPECT_EQ(m->distance->text(), QStringLiteral("50"));
    Speichern_unter_aktiv = true;
    EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
    Speichern_unter_aktiv = false;
    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved);
}

} // namespace
