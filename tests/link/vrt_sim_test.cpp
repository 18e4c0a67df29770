// The short vrt, the pic and the ssi through the simulated sensor and the real codecs:
// detected, read, a switch point dragged and the detect range typed, written, saved and
// opened again.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "editors/beampanel.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/job.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class VrtSim : public ParameterSimTest {
protected:
    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible() || TransferJob::running();
    }

    QList<int> image() const { return sensor->image().values(0, 80); }
};

TEST_F(VrtSim, DetectReadEditWriteSaveAndReopen)
{
    struct Case {
        const char *personality;
        const char *code;
        const char *label;
        bool drag;        // D2's switch point (the ssi's points are not its to edit)
        QList<int> changed; // the registers of the changed values (the hysteresis point follows the switch point)
    };
    const Case cases[] = {
        {"vrt", "000", "kurzer vrt", true, {40, 41, 42, 43, 52, 53}},
        {"pic", "000", "langer vrt", true, {40, 41, 42, 43, 52, 53}},
        {"ssi", "003", "ssi", false, {52, 53}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.personality);
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(c.personality));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        ASSERT_EQ(Sensor_Familie, QStringLiteral("vrt"));
        ASSERT_EQ(Typcode_vrt, QLatin1String(c.code));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(c.label));

        const QList<int> before = image();
        if (c.drag) {
            OutputPages *pages = MainDlg->PageControl_Main;
            pages->setCurrentWidget(pages->TabSheet_D2);
            drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")), 250);
            ASSERT_LT(std::abs(Wert_XA - 250), 15.0) << Wert_XA;
        }
        MainDlg->beam->Edit_DR->clear();
        QTest::keyClicks(MainDlg->beam->Edit_DR, QStringLiteral("430"));
        QTest::keyClick(MainDlg->beam->Edit_DR, Qt::Key_Return);
        ASSERT_EQ(Wert_DR, 430.0);
        EXPECT_EQ(changedSince(before, image()), QList<int>{});

        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && !busy(); }, 30000))
            << "nothing was written: " << dialogs.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(changedSince(before, image()), c.changed);
        EXPECT_EQ(sensor->image().value(63), before.at(63));
        EXPECT_EQ(sensor->image().value(52) + 256 * sensor->image().value(53), std::lrint((430 + 1.518) / 0.0686844));

        // Saved and reopened: the same block under the codec's tag.
        const QString file = tmp.filePath(QStringLiteral("%1.QE1").arg(QLatin1String(c.personality)));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        EXPECT_EQ(saved.value(0), QLatin1String(c.personality));
        // 27 to 29 (and the 000's trim value 49) are not written outside production.
        for (int a = 30; a <= 71; ++a) {
            if (a != 49 || !c.drag) {
                EXPECT_EQ(saved.value(a - 26).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
            }
        }
        ASSERT_TRUE(openCommandLineFile(file));
        EXPECT_EQ(Typcode_vrt, QLatin1String(c.code));
        EXPECT_EQ(Flag_pic, QLatin1String(c.personality) == QLatin1String("pic"));
        Speichern_unter_aktiv = true;
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        Speichern_unter_aktiv = false;
        EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved);
    }
}

// A read with online programming on sends nothing to the sensor (short vrt, yqs, yq4).
TEST_F(VrtSim, ReadWithOnlineProgrammingWritesNothing)
{
    for (const char *family : {"vrt", "yqs", "yq4"}) {
        SCOPED_TRACE(family);
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(family));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
        Form1->AbColBitBtn_Online->setChecked(true);
        const QList<int> before = image();
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        ASSERT_TRUE(eventually([] { return !busy() && !MainDlg->Timer_Putpara->isActive(); }, 30000));
        for (const sim::Received &r : sensor->received())
            EXPECT_NE(r.rule, QStringLiteral("write"));
        EXPECT_EQ(image(), before);
        Form1->AbColBitBtn_Online->setChecked(false);
    }
}

} // namespace
