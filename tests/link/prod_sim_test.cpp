// The production tab end to end: a new sensor written from its default file with
// its identity and calibration values, through the serial line, in the production mode.
#include "simlink.h"

#include "link/job.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/textfile.h"
#include "shell/state.h"
#include "ui/indicators.h"

#include <QLineEdit>
#include <QMap>

namespace {

class ProdSim : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        setModusWort(QStringLiteral("tisk"));
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu})
            t->stop();
        SimLinkTest::TearDown();
    }

    // The file's register values by address.
    static QMap<int, int> fileValues(const char *name)
    {
        QStringList lines;
        EXPECT_TRUE(textfile::readLines(QStringLiteral(QB_SUPPORT_DIR "/params/") + QLatin1String(name), &lines));
        QMap<int, int> values;
        for (const QString &l : lines.mid(1)) {
            bool a = false, v = false;
            const int address = l.left(3).toInt(&a);
            const int value = l.mid(4).toInt(&v);
            if (a && v && l.at(3) == QLatin1Char(':'))
                values.insert(address, value);
        }
        return values;
    }

    // A sensor of `family` holding its fixture block.
    void plugWithBlock(sim::Personality p, const QString &block)
    {
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(block)));
    }

    // The new sensor read as it announces itself, then LADEN and SENDEN with the
    // article `article`, the confirmation answered Yes. Between read and write every
    // register below `count` changes, so that each one the write leaves differs.
    void loadAndSend(const char *article, int count)
    {
        pressReadUntil([] {
            const TForm_Kommunikation *k = Form_Kommunikation;
            return !TransferJob::running() && !k->detectionPending() && !k->Timer_Get->isActive()
                   && !k->Timer_send_HR->isActive() && !FormGetPut->isVisible();
        });
        dialogs.clearShown();
        for (int a = 0; a < count; ++a)
            sensor->image().set(a, (sensor->image().value(a) + 1) & 0xFF);
        // The operator types the FAN and the article number.
        ProdPage *page = Form1->TabSheet_Prod;
        page->Edit_FAN->setText(QStringLiteral("123456"));
        page->Edit_FANKeyUp();
        Form1->Edit_serial->setText(QStringLiteral("305419896")); // 0x12345678
        Form1->Edit_FAN2->setText(QStringLiteral("1000"));
        Form1->Edit_VS->setText(QStringLiteral("258"));
        page->Edit_ArtNr->setText(QLatin1String(article));
        page->BitBtn_loadfile->click();
        ASSERT_EQ(Form1->prodCycle(), ProdCycle::Loaded);
        openInterlock();
        sensor->clearReceived();
        dialogs.answer(ui::Answer::Yes);
        page->BitBtn_directSend->click();
        ASSERT_TRUE(eventually([] { return !TransferJob::running() && !FormGetPut->isVisible(); }, 60000));
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
        // The interlock opens again and no job flag is left.
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Set_KommuTimer();
        EXPECT_TRUE(Kommu);
        EXPECT_FALSE(Senden);
        EXPECT_FALSE(DW_send);
    }

    // The image from `base` on holds the file's values at their addresses, with
    // `patched` in their place.
    void expectWritten(int base, const QMap<int, int> &file, const QMap<int, int> &patched)
    {
        QMap<int, int> want = file;
        for (auto it = patched.begin(); it != patched.end(); ++it)
            want.insert(it.key(), it.value());
        QStringList wrong;
        for (auto it = want.begin(); it != want.end(); ++it)
            if (sensor->image().value(base + it.key()) != it.value())
                wrong << QStringLiteral("%1: %2 not %3").arg(it.key()).arg(sensor->image().value(base + it.key())).arg(it.value());
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral(", ")).toStdString();
    }

    static bool lampIs(const QColor &on, bool flashing)
    {
        const LedLamp *l = Form1->AbLED1;
        return l->isOn() && l->onColour() == on && l->isFlashing() == flashing;
    }

    QTemporaryDir tmp;
};

// FAN 123456 as the V3 writes it, and VH 3160, VL 0, CH 3850, CL 750.
const QMap<int, int> kV3Patched{{4, 49},  {5, 50},  {6, 51},  {7, 52}, {8, 53},   {9, 54},
                                {10, 88}, {11, 12}, {12, 0},  {13, 0}, {14, 10},  {15, 15},
                                {16, 238}, {17, 2}};

TEST_F(ProdSim, V3WritesTheDefaultAreaThenTheWorkArea)
{
    ASSERT_NO_FATAL_FAILURE(plugWithBlock(sim::Personality::forFamily(QStringLiteral("qelV3")), QStringLiteral("qelV3")));
    ASSERT_NO_FATAL_FAILURE(loadAndSend("12001", 100));

    QStringList rules;
    for (const sim::Received &r : sensor->received())
        if (r.rule == QLatin1String("DW") || r.rule == QLatin1String("HW"))
            rules << r.rule;
    EXPECT_EQ(rules, (QStringList{"DW", "HW"}));
    const QMap<int, int> file = fileValues("12001.QEL");
    expectWritten(0, file, kV3Patched);
    expectWritten(sim::DefaultArea, file, kV3Patched);
    EXPECT_TRUE(lampIs(Qt::green, false));
}

TEST_F(ProdSim, RegisterKindWritesAndVerifiesEveryLine)
{
    // This simulated vrt answers a read of 078 with its variant, so a written 078
    // could never be verified: here it is an ordinary register.
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt"));
    p.rules.removeIf([](const sim::Rule &r) { return r.name == QLatin1String("variant"); });
    ASSERT_NO_FATAL_FAILURE(plugWithBlock(p, QStringLiteral("vrt")));
    QList<int> before = sensor->image().values(0, 128);
    for (int &v : before)
        v = (v + 1) & 0xFF;
    ASSERT_NO_FATAL_FAILURE(loadAndSend("14001", 128));

    // Registers 027..071 and their copies at 075..119; the FAN pairs go into 027..029
    // and 075..077, and the file's "-" lines are the patched ones.
    QMap<int, int> want;
    const QMap<int, int> file = fileValues("14001.QEL");
    for (auto it = file.begin(); it != file.end(); ++it) {
        want.insert(it.key(), it.value());
        want.insert(it.key() + 48, it.value());
    }
    for (const auto &[a, v] : {std::pair{27, 12}, {28, 34}, {29, 56}, {75, 12}, {76, 34}, {77, 56}})
        want.insert(a, v);
    const QList<int> after = sensor->image().values(0, 128);
    for (int a = 0; a < 128; ++a)
        EXPECT_EQ(after.at(a), want.value(a, before.at(a))) << "address " << a;
    int writes = 0;
    for (const sim::Received &r : sensor->received())
        writes += r.rule == QLatin1String("write");
    EXPECT_EQ(writes, 2 * 45);
    EXPECT_TRUE(lampIs(Qt::green, false));
}

TEST_F(ProdSim, VrtPlusWritesBothAreasWithItsIdentity)
{
    sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
    p.typeNumber = 6;
    ASSERT_NO_FATAL_FAILURE(plugWithBlock(p, p.fixtureName()));
    ASSERT_NO_FATAL_FAILURE(loadAndSend("61001", 500));

    // Serial 0x12345678, FAN 123456, FAN2 1000, firmware 258; CH, CL and (type 6) VH, VL.
    const QMap<int, int> patched{{4, 120}, {5, 86},   {6, 52},  {7, 18},  {8, 64},   {9, 226},  {10, 1},
                                 {11, 0},  {12, 232}, {13, 3},  {14, 0},  {15, 0},   {16, 2},   {17, 1},
                                 {18, 0},  {19, 0},   {47, 10}, {48, 15}, {49, 238}, {50, 2},   {351, 88},
                                 {352, 12}, {353, 0}, {354, 0}};
    const QMap<int, int> file = fileValues("61001.QEL");
    expectWritten(0, file, patched);
    expectWritten(0x2000, file, patched);
    EXPECT_TRUE(lampIs(Qt::green, false));
}

} // namespace
