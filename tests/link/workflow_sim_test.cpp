// The read and write workflow from the main window's buttons through the simulated
// sensor to the family codecs, which are recording fakes here.
#include "simlink.h"

#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "shell/mainwindow.h"
#include "ui/indicators.h"

#include <QTemporaryDir>

namespace {

class WorkflowSim : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        for (int i = 0; i <= int(Codec::gavx); ++i) {
            const QString n = codecName(Codec(i));
            registerCodec(Codec(i), {[this, n] { calls << "reader:" + n; }, [this, n] { calls << "filler:" + n; },
                                     [this, n] { calls << "setup:" + n; },
                                     [this, n] {
                                         calls << "writer:" + n;
                                         if (edit)
                                             edit(Form1->TabSheet_parameter->MemoParams->lines());
                                     },
                                     [this, n] { calls << "identity:" + n; }});
        }
    }

    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        if (QTimer *t = MainDlg->findChild<QTimer *>(QStringLiteral("Timer_Refresh")))
            t->stop();
        resetCodecs();
        SimLinkTest::TearDown();
    }

    // A sensor of `family` whose registers are all distinct from their neighbours;
    // a block sensor's type word (addresses 2/3) names its own type number.
    void plugFilled(const QString &family, int count)
    {
        const sim::Personality p = sim::Personality::forFamily(family);
        ASSERT_FALSE(p.name.isEmpty()) << family.toStdString();
        plug(p);
        for (int a = 0; a < count; ++a)
            sensor->image().set(a, (a * 37 + 11) & 0xFF);
        if (p.protocol == sim::Protocol::Block) {
            sensor->image().set(2, p.typeNumber & 0xFF);
            sensor->image().set(3, p.typeNumber >> 8);
        }
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || k->Timer_ProgressBar_Max->isActive() || FormGetPut->isVisible();
    }

    // The read button, answered Yes, up to the end of the read.
    void pressRead()
    {
        openInterlock();
        calls.clear();
        dialogs.clearShown();
        Parameter_gelesen = false;
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_GetPara->click();
        ASSERT_TRUE(WaitUntil([] { return Parameter_gelesen && !busy(); }, 30000)) << "the read never ended";
    }

    // The write button, answered Yes, up to the end of the job.
    void pressWrite()
    {
        openInterlock();
        calls.clear();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(WaitUntil([] { return !busy(); }, 30000)) << "the write never ended";
    }

    // Timer_Set_Kommu fires now instead of two seconds after the last job.
    static void openInterlock()
    {
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        ASSERT_TRUE(Kommu);
    }

    static bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }

    static QStringList three(const QString &codec) { return {"reader:" + codec, "filler:" + codec, "setup:" + codec}; }

    QStringList calls;
    std::function<void(Lines *)> edit; // what the fake writers change in MemoParams
};

TEST_F(WorkflowSim, ReadButtonHandsTheSetToItsFamilyCodec)
{
    const struct {
        const char *family;
        int count; // registers filled
        QStringList expected;
    } cases[] = {
        // block kinds
        {"welo", 128, three("kibo")},
        {"vrt+", 500, three("vrtplus")},
        {"nyl113", 500, three("nyl113")},
        {"q_ta", 500, three("qelta")},
        {"gavx", 500, three("gavx")},
        {"vqe", 1280, three("qrvplus")},
        // dump kinds
        {"qelV3", 100, QStringList{"identity:qelV3"} + three("qelV3")},
        {"nyl+", 255, three("nylplus")},
        {"hub+", 128, three("zefa")},
        {"gavm", 255, three("gavm")},
        // register kinds
        {"qel", 100, three("qel14")},
        {"vrt", 120, QStringList{"identity:vrt"} + three("vrt000")},
        {"qrv", 120, QStringList{"identity:vrt"} + three("qrv")},
        {"pef", 100, three("pef")},
        {"fyr", 120, three("fyr")},
        {"zefa", 120, three("zefa")},
        {"kibo", 120, three("kibo")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        plugFilled(QLatin1String(c.family), c.count);
        pressRead();
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    }
}

// After a nyl113 sensor the type number is 22; a vrt+ file's own type word decides
// its codec, and only a file without one falls back to that number.
TEST_F(WorkflowSim, VrtPlusFileAfterANyl113Sensor)
{
    plugFilled(QStringLiteral("nyl113"), 500);
    pressRead();
    ASSERT_EQ(calls, three("nyl113"));
    ASSERT_EQ(Sensor_Typnummer, 22);

    QTemporaryDir dir;
    const struct {
        QStringList block;
        QString codec;
    } cases[] = {
        {{"vrt+", "000:011", "001:048"}, "nyl113"},
        {{"vrt+", "000:011", "001:048", "002:007", "003:000", "004:122"}, "vrtplus"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codec.toStdString());
        const QString path = dir.filePath(QStringLiteral("sensor.QE1"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.block.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        f.close();
        calls.clear();
        ASSERT_TRUE(openCommandLineFile(path));
        EXPECT_EQ(calls, three(c.codec));
    }
}

// Read through the simulator, written back through the write button: the sensor's
// image afterwards differs from before exactly where the writer changed the block.
class WriteBack : public WorkflowSim {
protected:
    struct Case {
        const char *family;
        int count;        // registers the read returns
        int address = -1; // the register the writer changes; -1: none
    };

    void writeBack(const Case &c)
    {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.address));
        plugFilled(QLatin1String(c.family), c.count);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        const QList<int> before = sensor->image().values(0, 0x4000);
        const int newValue = (sensor->image().value(c.address) + 100) & 0xFF;
        edit = [&](Lines *params) {
            if (c.address < 0)
                return;
            const QString key = QString::asprintf("%.3d:", c.address);
            for (int i = 1; i < params->count(); ++i)
                if (params->at(i).startsWith(key))
                    params->setLine(i, key + QString::asprintf("%.3d", newValue));
        };
        sensor->clearReceived();
        Form1->AbLED1->setOn(false);
        ASSERT_NO_FATAL_FAILURE(pressWrite());
        edit = nullptr;

        const QList<int> after = sensor->image().values(0, 0x4000);
        QList<int> changed;
        for (int a = 0; a < after.size(); ++a)
            if (after.at(a) != before.at(a))
                changed << a;
        EXPECT_EQ(changed, c.address < 0 ? QList<int>() : QList<int>{c.address});
        if (c.address >= 0) {
            EXPECT_EQ(after.at(c.address), newValue);
        }
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
        EXPECT_TRUE(lampGreen());
        EXPECT_FALSE(Senden);
    }
};

TEST_F(WriteBack, BlockAndDumpKinds)
{
    const Case cases[] = {
        {"welo", 128},
        {"welo", 128, 10},
        {"vrt+", 500, 300},
        {"hub+", 128, 17},
    };
    for (const Case &c : cases)
        writeBack(c);
}

TEST_F(WriteBack, RegisterKinds)
{
    const Case cases[] = {
        {"vrt", 120},
        {"vrt", 120, 40},
    };
    for (const Case &c : cases) {
        writeBack(c);
        if (c.address < 0) { // a register sensor receives no write at all
            for (const sim::Received &r : sensor->received())
                EXPECT_NE(r.rule, QStringLiteral("write")) << r.bytes.toStdString();
        }
    }
}

} // namespace
