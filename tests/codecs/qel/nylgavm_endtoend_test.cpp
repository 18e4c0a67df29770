// nyl+ and gavm sensors read, changed on the main window, written, saved, reopened and
// a declined read, through the simulated sensor and the real serial path.
#include "link/simlink.h"

#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/webedgepanels.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/indicators.h"

#include <QSpinBox>
#include <QTemporaryDir>

namespace {

struct Family {
    const char *name;
    QSpinBox *(*spin)(); // the main-window control the user changes
    int value;
    int address;         // the register it writes
    int identityFirst, identityLast;
};

class DumpEndToEnd : public SimLinkTest {
protected:
    QString family() const override { return QLatin1String(m_family->name); }

    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        SimLinkTest::TearDown();
    }

    void pressWrite()
    {
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([] { return !transferBusy(); }, 30000)) << "the write never ended";
        EXPECT_TRUE(Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green));
    }

    QList<int> sensorBytes() { return sensor->image().values(0, 255); }

    void run()
    {
        const Family &f = *m_family;
        ASSERT_NO_FATAL_FAILURE(readFixtureBlock(tmp));
        EXPECT_EQ(Sensor_Typ, QLatin1String(f.name));

        // Changed on the main window and written: exactly that register changes.
        QList<int> expected = sensorBytes();
        f.spin()->setValue(f.value);
        expected[f.address] = f.value;
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        EXPECT_EQ(sensorBytes(), expected);

        // Saved and reopened: the same block.
        const QString file = tmp.filePath(QStringLiteral("sensor.QE1"));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        ASSERT_GE(saved.size(), 256);
        const QStringList block = saved.mid(0, 256);
        EXPECT_EQ(block.at(f.address + 1), QString::asprintf("%.3d:%.3d", f.address, f.value));
        ASSERT_TRUE(openCommandLineFile(file));
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), block);

        // Another sensor announces itself and its read is declined: the window keeps the
        // set, and a write gives this sensor that set with its own identity bytes.
        for (int a = f.identityFirst; a <= f.identityLast; ++a)
            sensor->image().set(a, (a * 11 + 3) & 0xFF);
        QList<int> other = sensorBytes();
        Abfrage_Sensor_einlesen = true;
        dialogs.answer(ui::Answer::No);
        Form_Kommunikation->ErkenneSensor();
        ASSERT_TRUE(eventually([this] { return dialogs.pending() == 0 && !transferBusy(); }, 30000));
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        const QList<int> after = sensorBytes();
        for (int a = 0; a < 255; ++a)
            if (a >= f.identityFirst && a <= f.identityLast) {
                EXPECT_EQ(after.at(a), other.at(a)) << "identity address " << a;
            } else {
                EXPECT_EQ(after.at(a), expected.at(a)) << "address " << a;
            }
    }

    const Family *m_family = nullptr;
    QTemporaryDir tmp;
};

const Family kNylplus = {"nyl+", [] { return static_cast<QSpinBox *>(MainDlg->webedge->SpinEdit_nylplus_Filter); },
                         7, 22, 52, 71};
const Family kGavm = {"gavm", [] { return static_cast<QSpinBox *>(MainDlg->labels->SpinEdit_gavm_AusVerzS1); },
                      33, 32, 0, 19};

class NylplusEndToEnd : public DumpEndToEnd {
protected:
    void SetUp() override
    {
        m_family = &kNylplus;
        DumpEndToEnd::SetUp();
    }
};
class GavmEndToEnd : public DumpEndToEnd {
protected:
    void SetUp() override
    {
        m_family = &kGavm;
        DumpEndToEnd::SetUp();
    }
};

TEST_F(NylplusEndToEnd, ReadChangeWriteSaveReopenAndADeclinedRead) { run(); }
TEST_F(GavmEndToEnd, ReadChangeWriteSaveReopenAndADeclinedRead) { run(); }

} // namespace
