// A gavx sensor commissioned through the simulated sensor and the real serial path:
// detect, read, set a threshold and the LED on the panel, write online (a flag box's
// click) and by the button, read back, save and reopen.
#include "simlink.h"

#include "link/job.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

class GavxSim : public ParameterSimTest {
protected:
    QString family() const override { return QStringLiteral("gavx"); }

    QList<int> image() const { return sensor->image().values(0, 500); }
    int writes() const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("WR");
        return n;
    }
    static LabelPanels *panel() { return MainDlg->labels; }
    static QStringList written()
    {
        EXPECT_TRUE(runRoutine(familyRoutines(Codec::gavx).writer));
        return Form1->TabSheet_parameter->MemoParams->lines()->list();
    }
    // The write button, "Parameter in Sensor schreiben?" answered Yes.
    void pressWrite()
    {
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return writes() > 0 && !transferBusy() && !TransferJob::running(); }, 30000))
            << "the write never ended";
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
    }
};

TEST_F(GavxSim, CommissioningEndToEnd)
{
    ASSERT_NO_FATAL_FAILURE(plugWithFixture(sim::Personality::forFamily(QStringLiteral("gavx"))));
    Form1->AbColBitBtn_Online->setChecked(true);
    const QList<int> fixture = image();
    sensor->clearReceived();
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(writes(), 0) << "a read writes nothing, online programming on or not";
    ASSERT_EQ(Sensor_Typ, QStringLiteral("gavx"));
    ASSERT_EQ(Sensor_Typnummer, 9);
    EXPECT_EQ(panel()->Edit__gavx_SSC1_SP1->text(), QStringLiteral("45"));
    EXPECT_EQ(panel()->ComboBox_gavx_LED->currentIndex(), 1);
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("gav IO-Link"));

    // Online: a click on a box of the display flags writes the whole set at once,
    // the panel's threshold and LED mode with it.
    panel()->Edit__gavx_SSC1_SP1->setText(QStringLiteral("51,2"));
    panel()->ComboBox_gavx_LED->setCurrentIndex(2);
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    sensor->clearReceived();
    Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_gavx_Anzeige_Flags_3"))->click();
    ASSERT_TRUE(eventually([&] { return writes() > 0 && !transferBusy() && !MainDlg->Timer_Putpara->isActive(); }, 30000))
        << "nothing was written";
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(changedSince(fixture, image()), (QList<int>{20, 21, 106}));
    EXPECT_EQ(sensor->image().value(20), 0);
    EXPECT_EQ(sensor->image().value(21), 2);
    EXPECT_EQ(sensor->image().value(106), 0x0C);

    // By the button, confirmed.
    ASSERT_TRUE(eventually([] { return !transferBusy(); }, 30000));
    const QList<int> online = image();
    panel()->ComboBox_gavx_LED->setCurrentIndex(0);
    ASSERT_NO_FATAL_FAILURE(pressWrite());
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isChecked()) << "the button ends online programming";
    EXPECT_EQ(changedSince(online, image()), QList<int>{106});
    EXPECT_EQ(sensor->image().value(106), 0x08);
    EXPECT_EQ(changedSince(fixture, image()), (QList<int>{20, 21, 106}));

    // Read back: the panel shows the sensor's values.
    panel()->Edit__gavx_SSC1_SP1->setText(QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(panel()->Edit__gavx_SSC1_SP1->text(), QStringLiteral("51,2"));
    EXPECT_EQ(panel()->ComboBox_gavx_LED->currentIndex(), 0);

    // Saved and reopened: the same block, the sensor's.
    QStringList saved;
    ASSERT_NO_FATAL_FAILURE(saveMatchingSensor(QStringLiteral("gavx.QE1"), "gavx", 500, &saved));
    ASSERT_TRUE(openCommandLineFile(tmp.filePath(QStringLiteral("gavx.QE1"))));
    EXPECT_EQ(written(), saved.mid(0, 501));
}

} // namespace
