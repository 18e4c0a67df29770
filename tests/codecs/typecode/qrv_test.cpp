// The qrv codec over the shared fixture block qrv: its register map through reader and
// writer, the operating and trigger modes of F1, the outputs of F2, the variant with
// its mounting distance and the material rows the page shows.
#include "vrt_fixture.h"

#include "codecs/typecode/qrv.h"
#include "codecs/values.h"
#include "model/expert/page_qrv.h"
#include "shell/mainwindow.h"
#include "shell/panels/mounting.h"
#include "shell/panels/qrvmaterial.h"
#include "shell/panels/qrvsheet.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

class QrvTest : public VrtTest {
protected:
    static void decodeQrv(const QStringList &lines, bool fromFile = false)
    {
        Sensor_Familie = QStringLiteral("vrt");
        Typcode_vrt = QStringLiteral("009");
        Sensor_Typ = QStringLiteral("qrv");
        Sensor_Bezeichnung = QStringLiteral("qrv");
        Flag_pic = false;
        params()->setList(lines);
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }
    static QStringList qrvBlock(const std::map<int, int> &changes = {}) { return block("qrv", changes); }
    static QrvSheet *sheet() { return MainDlg->qrv; }
    static QString form(const char *edit) { return Form1->findChild<QLineEdit *>(QLatin1String(edit))->text(); }
    static QString mainText(const char *label) { return MainDlg->findChild<QLabel *>(QLatin1String(label))->text(); }
    static bool shown(QWidget *w) { return !w->isHidden(); }
};

TEST_F(QrvTest, ReaderAndWriterByAddress)
{
    struct Case {
        const char *name;
        QString mode; // "": none, "Default", else the typed word
        std::map<int, int> changes;
        QStringList serial; // 27, 28, 29
        std::map<int, QString> written;
        bool copies;
    };
    const QStringList dashes{"-", "-", "-"};
    const Case cases[] = {
        {"plain", QString(), {}, dashes, {{40, "010"}, {43, "007"}, {45, "000"}, {47, "002"}, {65, "005"}, {66, "250"}}, false},
        {"production", "tisk", {}, {"012", "034", "056"}, {}, true},
        {"Default", "Default", {}, dashes, {}, true},
        // The spin edits hold their ranges: 34 is 50..90, 37 to 39 0..5, 35 0..20, 36 0..5.
        {"clamped", QString(), {{34, 30}, {37, 7}, {35, 30}, {36, 9}}, dashes,
         {{34, "050"}, {37, "005"}, {35, "020"}, {36, "005"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        decodeQrv(qrvBlock(c.changes));
        EXPECT_EQ(FAN1_Text, QStringLiteral("123456"));
        EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("123456"));
        EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("23"));
        EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("21"));
        EXPECT_EQ(Sensor_Typ, QStringLiteral("qrv"));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("qrv"));
        if (c.mode == QLatin1String("Default"))
            setModusWort(ModusWort::Intern::Default);
        else
            setModusWort(c.mode);
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w) << dialogs.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w->value(0), QStringLiteral("vrt"));
        EXPECT_EQ((QStringList{valueAt(*w, 27), valueAt(*w, 28), valueAt(*w, 29)}), c.serial);
        EXPECT_EQ(valueAt(*w, 71), QString());
        for (const auto &[a, v] : c.written)
            EXPECT_EQ(valueAt(*w, a), v) << a;
        EXPECT_EQ(w->size(), 1 + 44 + (c.copies ? 39 : 0));
        for (int a = 32; a <= 70; ++a)
            EXPECT_EQ(valueAt(*w, a + 48), c.copies ? valueAt(*w, a) : QString()) << a;
        setModusWort(QString());
    }
}

// The identity of the write path: the firmware version at 71, not the group's type byte 63.
TEST_F(QrvTest, IdentityReaderTakesTheVersionAt71)
{
    decodeQrv(qrvBlock());
    params()->setList(qrvBlock({{71, 99}, {63, 7}, {27, 1}, {28, 2}, {29, 3}}));
    Get_NR_VS_DI_VH_qrv();
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("99"));
    EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("010203"));
    EXPECT_EQ(codecs::sensorIdentity().byte(QStringLiteral("vrt"), 71), std::optional<quint8>(99));
    EXPECT_EQ(codecs::sensorIdentity().byte(QStringLiteral("vrt"), 30), std::optional<quint8>(21));
    EXPECT_EQ(codecs::sensorIdentity().byte(QStringLiteral("vrt"), 63), std::nullopt);
}

// Read, shown, set up and written again, a set inside every range gives the block read
// but the serial number (not written outside production) and the version (never written).
TEST_F(QrvTest, RoundTrip)
{
    const QStringList read = qrvBlock();
    decodeQrv(read);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    for (int a = 27; a <= 70; ++a)
        EXPECT_EQ(valueAt(*w, a), a <= 29 ? QStringLiteral("-") : valueAt(read, a)) << a;
    // An opened file's notes: the lines after the block are not registers.
    QStringList file = *w;
    file << QStringLiteral("Notiz 1") << QStringLiteral("Notiz 2") << QStringLiteral("Notiz 3");
    decodeQrv(file, true);
    const std::optional<QStringList> again = write();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->mid(0, 45), w->mid(0, 45));
}

TEST_F(QrvTest, OperatingModes)
{
    struct Case {
        const char *name;
        int f1;                // read
        int npn;               // F4 bit 1
        int mode;              // the selector's item afterwards
        bool trigger, ptrigger; // selectors shown
        bool c2;               // column C2 and row M2
        const char *m1;        // name of row M1
        bool factory;          // LbButton_1 .. 3
        const char *c1Column;  // C1 states of M1..M4
        int written;           // F1 written back
        int triggerItem;       // RadioGroup_Triggermode
    };
    const Case cases[] = {
        {"free run", 0x04, 0, 0, false, false, true, "Standard", false, "0011", 0x04, 1},
        {"free run, 4 teach-in", 0x0C, 0, 1, false, false, true, "Teach-in 1", true, "0011", 0x0C, 1},
        // edge (bit 6 clear), bit 7 clear, pnp: "Zustandswechsel von 1 auf 0"
        {"trigger", 0x01, 0, 2, true, false, false, "Standard", false, "0-01", 0x01, 1},
        {"trigger, high rate", 0x02, 0, 3, false, true, false, "Standard", false, "0-01", 0x42, 3},
        {"bits 0 and 2: free run wins", 0x05, 0, 0, false, false, true, "Standard", false, "0011", 0x04, 1},
        // No test holds: the selector keeps the last set's item, F1 goes back as read.
        {"no mode", 0x80, 0, 0, false, false, false, "Standard", false, "0011", 0x80, 0},
        {"level, high, npn", 0xC1, 2, 2, true, false, false, "Standard", false, "0-01", 0xC1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        decodeQrv(qrvBlock({{48, c.f1}, {51, 1 | c.npn}}));
        QrvSheet *s = sheet();
        EXPECT_EQ(s->RadioGroup_Betriebsart->itemIndex(), c.mode);
        EXPECT_EQ(shown(s->RadioGroup_Triggermode), c.trigger);
        EXPECT_EQ(shown(s->RadioGroup_PTriggermode), c.ptrigger);
        EXPECT_EQ(s->Label_C2->isEnabled(), c.c2);
        EXPECT_EQ(shown(s->Label_M2), c.c2);
        EXPECT_EQ(shown(s->Label_M3C2), c.c2);
        EXPECT_EQ(shown(s->Visualisierung->LbButton_Grammatur2), c.c2);
        EXPECT_EQ(s->Label_M1->text(), QString::fromUtf8(c.m1));
        EXPECT_EQ(s->Visualisierung->LbButton_Standard->text(), QString::fromUtf8(c.m1));
        EXPECT_EQ(shown(s->Visualisierung->LbButton_1), c.factory);
        EXPECT_EQ(shown(s->Visualisierung->LbButton_2), c.factory);
        EXPECT_EQ(shown(s->Label_factorysetting), c.factory);
        EXPECT_EQ(QString(s->Label_M1C1->text() + s->Label_M2C1->text() + s->Label_M3C1->text() + s->Label_M4C1->text()),
                  QLatin1String(c.c1Column));
        EXPECT_EQ(s->RadioGroup_Triggermode->itemIndex(), c.triggerItem);
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, 48), QString::asprintf("%.3d", c.written));
    }
    EXPECT_EQ(sheet()->Label_M4->text(), QStringLiteral("Teach-in-Wert"));
}

TEST_F(QrvTest, TriggerSelectorsFromF1)
{
    struct Case {
        int f1;
        bool npn;
        int trigger, ptrigger; // -1: unchanged
    };
    const Case cases[] = {
        {0x40 | 0x80, false, 2, 0}, {0x40, false, 3, 1}, {0x40 | 0x80, true, 3, 1}, {0x40, true, 2, 0},
        {0x80, false, 0, -1},       {0x00, false, 1, -1}, {0x80, true, 1, -1},       {0x00, true, 0, -1},
    };
    for (const Case &c : cases) {
        const qrv::TriggerItems t = qrv::triggerItems(quint8(c.f1), c.npn);
        EXPECT_EQ(t.trigger, c.trigger) << c.f1 << c.npn;
        EXPECT_EQ(t.ptrigger, c.ptrigger) << c.f1 << c.npn;
    }
}

TEST_F(QrvTest, VariantAndMountingDistance)
{
    struct Case {
        int f4;
        int b;
        const char *label;
        int smallest, largest;
        QString shown;
        int stored;
    };
    const Case cases[] = {
        {0x04, 100, "qrv+2", 20, 40, "33", 99},
        {0x00, 100, "qrv+", 20, 70, "40", 100},
        {0x00, 0, "qrv+", 20, 70, "20", 39}, // 7 mm lies below the range
        {0x08, 100, "qrv+4", 20, 60, "40", 100},
        {0x10, 100, "qrv+5", 30, 70, "40", 100},
        {0x0C, 100, "qrv+", 20, 70, "40", 100}, // two variant bits: none of them
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        decodeQrv(qrvBlock({{51, c.f4}, {44, c.b}}));
        EXPECT_EQ(Form1->Label_angSensor->text(), QLatin1String(c.label));
        EXPECT_EQ(Montageabstand_Offset, c.smallest);
        EXPECT_EQ(Montageabstand_Ende, c.largest);
        const MountingDistance *m = sheet()->mounting;
        EXPECT_EQ(m->scrollBar->maximum(), c.largest - c.smallest);
        EXPECT_EQ(m->distance->text(), c.shown);
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, 44), QString::asprintf("%.3d", c.stored));
    }
    EXPECT_NEAR(qrv::mountingDistanceMm(qrv::variantOf(0x04), 100), 33.28, 0.005);
    EXPECT_NEAR(qrv::mountingDistanceMm(qrv::variantOf(0x00), 100), 39.89, 0.005);
}

TEST_F(QrvTest, OutputFunctions)
{
    struct Case {
        const char *f2;
        int d1, d2; // afterwards; the unknown pattern keeps the last
    };
    const Case cases[] = {
        {"11011110", 0, 0}, {"01110110", 1, 0}, {"01111110", 2, 0}, {"11010100", 3, 0},
        {"10001001", 0, 1}, {"00100001", 1, 1}, {"00101011", 2, 1}, {"10000001", 3, 1},
        {"10001011", 0, 1}, {"00100011", 1, 1}, {"11111111", 1, 1},
    };
    for (const Case &c : cases) {
        const int f2 = QString::fromLatin1(c.f2).toInt(nullptr, 2);
        decodeQrv(qrvBlock({{49, f2}}));
        EXPECT_EQ(sheet()->RadioGroup_D1->itemIndex(), c.d1) << c.f2;
        EXPECT_EQ(sheet()->RadioGroup_D2->itemIndex(), c.d2) << c.f2;
        // Showing the outputs leaves F2 as the sensor has it.
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, 49), QString::asprintf("%.3d", f2)) << c.f2;
    }
}

TEST_F(QrvTest, MaterialRows)
{
    // M1 .. M3 of the fixture are the built-in classes 1 .. 3; M4 is none of them.
    decodeQrv(qrvBlock());
    QrvMaterialPanel *p = sheet()->Visualisierung;
    EXPECT_EQ(p->Label_ID_standard->text(), QStringLiteral("V100S10I10"));
    EXPECT_EQ(p->Label_ID_G2->text(), QStringLiteral("V200S12I15"));
    EXPECT_EQ(p->Label_ID_G3->text(), QStringLiteral("V20S8I7"));
    EXPECT_EQ(p->Label_ID_TW->text(), QStringLiteral("V60S30I3"));
    const SpinEdit *selectors[] = {sheet()->SpinEdit_standard, sheet()->SpinEdit_G2, sheet()->SpinEdit_G3,
                                   sheet()->SpinEdit_TW};
    const int classes[] = {1, 2, 3, 0};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(selectors[r]->value(), classes[r]) << r;
        EXPECT_EQ(selectors[r]->maximum(), 3) << r;
    }
    // Filter bit 7 of the class bytes 57 (137) and 60 (129).
    EXPECT_TRUE(p->CheckBox_DBF_standard->isChecked());
    EXPECT_FALSE(p->CheckBox_DBF_G2->isChecked());
    EXPECT_FALSE(p->CheckBox_DBF_G3->isChecked());
    EXPECT_TRUE(p->CheckBox_DBF_TW->isChecked());

    // The last matching row; a cell that is no integer makes its row match nothing.
    const expert::MaterialTable t = expert::MaterialTable::fromLines(
        {QStringLiteral("h"), QStringLiteral("1\t5\t6\t7\t0\t0\t0\t0\t0\t0"), QStringLiteral("2\t5\t6\t7\t0\t0\t0\t0\t0\t0"),
         QStringLiteral("3\t5\tx\t7\t0\t0\t0\t0\t0\t0"), QStringLiteral("4\t8\t9\t1\t0\t0\t0\t0\t0\t0")});
    EXPECT_EQ(t.rowOf(5, 6, 7), 2);
    EXPECT_EQ(t.rowOf(8, 9, 1), 4);
    EXPECT_EQ(t.rowOf(5, 6, 8), 0);
}

TEST_F(QrvTest, OnlineProgramming)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    decodeQrv(qrvBlock({{48, 0x0C}}));
    decodeQrv(qrvBlock());
    EXPECT_EQ(writes, 0);

    // The user's change from free run to trigger: F1 and its boxes, one write.
    sheet()->RadioGroup_Betriebsart->setItemIndex(2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(form("Edit_F1qrv"), QStringLiteral("10100001"));
    EXPECT_TRUE(Form1->findChild<QCheckBox *>(QStringLiteral("F1qrv_0"))->isChecked());
    EXPECT_FALSE(Form1->findChild<QCheckBox *>(QStringLiteral("F1qrv_2"))->isChecked());
    EXPECT_FALSE(shown(sheet()->Label_M2));
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
