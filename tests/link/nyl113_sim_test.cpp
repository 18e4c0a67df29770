// An nyl113 web-edge sensor and a vqe double-sheet sensor through the simulated
// sensor and the real serial path. nyl113: detect, read, change set point 1 on the
// main window, write online and by the button, read back, save and reopen. vqe:
// detect, read and write the 1280-byte block back unchanged.
#include "simlink.h"

#include "editors/sscchannels.h"
#include "link/job.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "ui/indicators.h"

#include <QColor>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class BlockSim : public ParameterSimTest {
protected:
    void plugKind(const char *family)
    {
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(family));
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
    static bool settled() { return !busy() && !TransferJob::running() && !MainDlg->Timer_Putpara->isActive(); }

    QList<int> image(int count) const { return sensor->image().values(0, count); }
    int writes() const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("WR");
        return n;
    }
    static bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }
};

TEST_F(BlockSim, Nyl113CommissioningEndToEnd)
{
    ASSERT_NO_FATAL_FAILURE(plugKind("nyl113"));
    // A read with online programming on sends nothing.
    Form1->AbColBitBtn_Online->setChecked(true);
    sensor->clearReceived();
    const QList<int> read = image(500);
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_TRUE(eventually([] { return settled(); }, 30000));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("vrt+"));
    ASSERT_EQ(Sensor_Typnummer, 22);
    EXPECT_EQ(writes(), 0);
    SpinEdit *sp1 = MainDlg->ssc->SpinEdit_SSC_sp1;
    ASSERT_EQ(sp1->value(), 1200);

    // Online: one user change, one write, at set point 1's addresses alone.
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    sensor->clearReceived();
    sp1->setValue(1300);
    ASSERT_TRUE(eventually([&] { return writes() > 0 && settled(); }, 30000)) << "nothing was written";
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(changedSince(read, image(500)), (QList<int>{26, 27}));
    EXPECT_EQ(sensor->image().value(26) + 256 * sensor->image().value(27), 1300);

    // By the write button.
    Form1->AbColBitBtn_Online->setChecked(false);
    ASSERT_TRUE(eventually([] { return settled(); }, 30000));
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    sp1->setValue(1444);
    EXPECT_EQ(sensor->image().value(26), 1300 % 256) << "nothing is written before the button";
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_PutPara->click();
    ASSERT_TRUE(eventually([&] { return sensor->image().value(26) != 1300 % 256 && settled(); }, 30000));
    EXPECT_EQ(changedSince(read, image(500)), (QList<int>{26, 27}));
    EXPECT_EQ(sensor->image().value(26) + 256 * sensor->image().value(27), 1444);

    // Read back, saved and reopened: the sensor's block.
    sp1->setValue(0);
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(sp1->value(), 1444);
    QStringList saved;
    ASSERT_NO_FATAL_FAILURE(saveMatchingSensor(QStringLiteral("nyl113.QE1"), "vrt+", 500, &saved));
    // Opened with online programming on: nothing is sent.
    Form1->AbColBitBtn_Online->setChecked(true);
    sensor->clearReceived();
    ASSERT_TRUE(openCommandLineFile(tmp.filePath(QStringLiteral("nyl113.QE1"))));
    ASSERT_TRUE(eventually([] { return settled(); }, 30000));
    EXPECT_EQ(writes(), 0);
    Form1->AbColBitBtn_Online->setChecked(false);
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::nyl113).writer));
    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved.mid(0, 501));
}

// The 1280-byte block goes back as read: green, the sensor unchanged. The status
// reply's wait starts once the telegram is out (at 38400 baud most of a second,
// longer than the shortened reply wait of this test).
TEST_F(BlockSim, VqeBlockIsWrittenBackUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(plugKind("vqe"));
    const QList<int> read = image(1280);
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_TRUE(eventually([] { return settled(); }, 30000));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("vqe"));
    EXPECT_EQ(Form1->Edit_serial->text(), QStringLiteral("11070001"));
    const QStringList block = Form1->TabSheet_parameter->MemoParams->lines()->list();
    ASSERT_GT(block.size(), 1280);
    EXPECT_EQ(block.at(1001), QStringLiteral("1000:123"));

    ASSERT_NO_FATAL_FAILURE(openInterlock());
    sensor->clearReceived();
    Form1->AbLED1->setOn(false);
    sensor->setFullSpeed(false); // the echo of the telegram takes its line time
    {
        const ui::TimeScaleGuard fast(0.2); // the reply wait: 400 ms
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return writes() > 0 && settled(); }, 30000));
    }
    EXPECT_EQ(writes(), 1);
    EXPECT_TRUE(lampGreen());
    EXPECT_EQ(image(1280), read);
    for (const sim::Received &r : sensor->received())
        if (r.rule == QLatin1String("WR")) {
            EXPECT_GT(r.bytes.size(), 2 * 1280);
        }
}

} // namespace
