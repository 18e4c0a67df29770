// The fyr, pef, zefa and hub+ sensors through the simulated sensor and the real codecs:
// detected, read register by register (hub+ as a dump), one value changed, written,
// saved and opened again.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/job.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_zefa_plus.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class RegisterSim : public ParameterSimTest {
protected:
    QList<int> image(int count) const { return sensor->image().values(0, count); }

    // The write button, confirmed, until the sensor's image changed and the job ended.
    void write(const QList<int> &before, int count)
    {
        pressWriteUntilChanged(before, [this, count] { return image(count); });
    }

    // Saved as `name` and opened again: the file holds the sensor's first `count`
    // registers, and the reopened set writes the file's block again. The open shows
    // `openMessages` messages.
    void saveAndReopen(const QString &name, const char *tag, int count, int openMessages = 0)
    {
        QStringList saved;
        ASSERT_NO_FATAL_FAILURE(saveMatchingSensor(name, tag, count, &saved));
        for (int k = 0; k < openMessages; ++k)
            dialogs.answer(ui::Answer::Ok);
        ASSERT_TRUE(openCommandLineFile(tmp.filePath(name)));
        Speichern_unter_aktiv = true;
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        Speichern_unter_aktiv = false;
        EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved.mid(0, count + 1));
    }
};

class FyrSim : public RegisterSim {
protected:
    QString family() const override { return QStringLiteral("fyr"); }
};

TEST_F(FyrSim, DetectReadDragWriteSaveAndReopen)
{
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("fyr"));
    p.typeAnswer = "227"; // the other answer of the family
    ASSERT_NO_FATAL_FAILURE(plug(p));
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("fyr"))));
    Form1->AbColBitBtn_Online->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("fyr"));
    // Register 000 answers as the type query does: 48 + 227 gives the first character.
    EXPECT_EQ(Form1->Edit_VS->text(), QString(QChar(48 + 227)) + QStringLiteral(".12"));
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("fyr"));

    const QList<int> before = image(100);
    OutputPages *pages = MainDlg->PageControl_Main;
    pages->setCurrentWidget(pages->TabSheet_D3);
    drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XG")), 250);
    ASSERT_LT(std::abs(Wert_XG - 250), 15.0) << Wert_XG;
    ASSERT_NO_FATAL_FAILURE(write(before, 100));
    // XG (and YG, where the hysteresis point followed it), nothing else.
    const QList<int> changed = changedSince(before, image(100));
    EXPECT_TRUE(changed.contains(75)) << changed.size();
    for (int a : changed)
        EXPECT_TRUE(a >= 75 && a <= 78) << a;
    EXPECT_EQ(sensor->image().value(75) + 256 * sensor->image().value(76), std::lrint(Wert_XG * 5.822));
    EXPECT_EQ(sensor->image().value(77) + 256 * sensor->image().value(78), std::lrint(Wert_YG * 5.822));
    for (const sim::Received &r : sensor->received())
        EXPECT_FALSE(r.bytes.startsWith("wr")) << "the classic form: " << r.bytes.toStdString();

    ASSERT_NO_FATAL_FAILURE(saveAndReopen(QStringLiteral("fyr.QE1"), "fyr", 100));
}

class PefSim : public RegisterSim {
protected:
    QString family() const override { return QStringLiteral("pef"); }
};

TEST_F(PefSim, ReadOneEditWriteSaveAndReopen)
{
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("pef"))));
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    Parameter_gelesen = false;
    dialogs.answer(ui::Answer::Yes);
    // The tests' sensor list knows no device ID 1067.
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->BitBtn_GetPara->click();
    ASSERT_TRUE(eventually([] { return Parameter_gelesen && !busy(); }, 30000)) << "the read never ended";
    ASSERT_EQ(Sensor_Typ, QStringLiteral("pef"));
    QLineEdit *e = MainDlg->PageControl_Main->MaskEdit[3];
    EXPECT_EQ(e->text(), QStringLiteral("2000"));

    const QList<int> before = image(10);
    e->setText(QStringLiteral("2345"));
    ASSERT_NO_FATAL_FAILURE(write(before, 10));
    EXPECT_EQ(changedSince(before, image(10)), QList<int>{3});
    EXPECT_EQ(sensor->image().value(3), 2345);
    QList<QByteArray> writes;
    for (const sim::Received &r : sensor->received())
        if (r.rule == QLatin1String("write"))
            writes << r.bytes;
    EXPECT_TRUE(writes.contains("003:02345\r")) << writes.size();

    ASSERT_NO_FATAL_FAILURE(saveAndReopen(QStringLiteral("pef.QE1"), "pef", 10, 1));
}

class ZefaSim : public RegisterSim {
protected:
    QString family() const override { return m_kind; }
    QString m_kind = QStringLiteral("zefa");
};

TEST_F(ZefaSim, DetectReadDragWriteSaveAndReopen)
{
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("zefa"))));
    Form1->AbColBitBtn_Online->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("zefa"));
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("8.1.3.0"));
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("zefa"));
    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list().mid(0, 129),
              [this] {
                  QStringList block{QStringLiteral("zefa")};
                  for (int a = 0; a < 128; ++a)
                      block << QString::asprintf("%.3d:%.3d", a, sensor->image().value(a));
                  return block;
              }());

    const QList<int> before = image(128);
    OutputPages *pages = MainDlg->PageControl_Main;
    pages->setCurrentWidget(pages->TabSheet_D1);
    drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XC")), 500);
    ASSERT_LT(std::abs(Wert_XC - 500), 15.0) << Wert_XC;
    ASSERT_NO_FATAL_FAILURE(write(before, 128));
    // XC (and YC, where the hysteresis point followed it), nothing else.
    const QList<int> changed = changedSince(before, image(128));
    EXPECT_TRUE(changed.contains(53)) << changed.size();
    for (int a : changed)
        EXPECT_TRUE(a >= 53 && a <= 56) << a;
    EXPECT_EQ(sensor->image().value(53) + 256 * sensor->image().value(54), std::lrint(Wert_XC * 14.555));

    ASSERT_NO_FATAL_FAILURE(saveAndReopen(QStringLiteral("zefa.QE1"), "zefa", 128));
}

class HubSim : public ZefaSim {
protected:
    void SetUp() override
    {
        m_kind = QStringLiteral("hub+");
        ZefaSim::SetUp();
    }
};

TEST_F(HubSim, DumpReadWriteDeclinedReadSaveAndReopen)
{
    ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("hub+"))));
    ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("hub+"));
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("8.2.1.4"));

    // One device value changed and the dump written: only its register changes.
    QList<int> expected = image(128);
    Form1->TabSheet_zefa_plus->Edit_zefa_69->setText(QStringLiteral("77"));
    expected[69] = 77;
    ASSERT_NO_FATAL_FAILURE(write(image(128), 128));
    EXPECT_EQ(image(128), expected);

    // Another hub+ announces itself and its read is declined: only its identity is
    // taken, and a write gives it the set with its own identity and device values.
    const double xa = Wert_XA;
    const QString di = Form1->Edit_DI->text();
    for (int a = 1; a <= 17; ++a)
        sensor->image().set(a, (a * 11 + 3) & 0xFF);
    sensor->image().set(116, 42);
    const QList<int> other = image(128);
    ASSERT_NO_FATAL_FAILURE(declineNewSensor());
    EXPECT_EQ(Form1->Edit_FAN1->text(), QString(QChar(47)) + QChar(58) + QChar(69) + QChar(80) + QChar(91) + QChar(102));
    EXPECT_EQ(Form1->TabSheet_zefa_plus->Edit_zefa_116->text(), QStringLiteral("42"));
    EXPECT_EQ(Wert_XA, xa);
    EXPECT_EQ(Form1->Edit_DI->text(), di);
    Form1->TabSheet_zefa_plus->Edit_zefa_69->setText(QStringLiteral("78"));
    expected[69] = 78;
    ASSERT_NO_FATAL_FAILURE(write(other, 128));
    const QList<int> after = image(128);
    for (int a = 0; a < 128; ++a)
        EXPECT_EQ(after.at(a), a <= 17 || a == 116 ? other.at(a) : expected.at(a)) << "address " << a;

    ASSERT_NO_FATAL_FAILURE(saveAndReopen(QStringLiteral("hub.QE1"), "hub+", 128));
}

} // namespace
