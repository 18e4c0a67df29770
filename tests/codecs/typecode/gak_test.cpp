// The gak and gav codec over the shared fixture blocks gak (label sensor, 400 kHz) and
// gav (splice sensor with SwiftLearn): the map through reader and writer, the threshold
// in percent, the response time, the teach method group, the mounting distance, the
// start value of the pulses and the expert form's read-only registers.
#include "vrt_fixture.h"

#include "codecs/identity.h"
#include "codecs/typecode/gak.h"
#include "codecs/format.h"
#include "codecs/typecode/qrv.h"
#include "editors/outputpages.h"
#include "model/expert/page_gak.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/mounting.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// Sets the globals that detection would leave for a gak or gav and sends the block through the
// common dispatch, then gives the tests short access to the label panel, the expert page and the
// tab. Both sensors share one codec and one set of controls, so a load of one must replace
// everything the other left there.
class GakTest : public VrtTest {
protected:
    // A name other than gav is treated as gak. The family and type code must be set before the
    // dispatch, which picks the codec by them.
    static void decodeGak(const char *name, const QStringList &lines, bool fromFile = false)
    {
        const bool gav = qstrcmp(name, "gav") == 0;
        Sensor_Familie = QStringLiteral("vrt");
        Typcode_vrt = QLatin1String(gav ? "012" : "011");
        // A neutral start value; the decode itself has to replace it with the sensor's name, as
        // the round trip checks.
        Sensor_Typ = QStringLiteral("000");
        Sensor_Bezeichnung = QLatin1String(name);
        Flag_pic = false;
        params()->setList(lines);
        // Marks the source as a file for this one load and restores the flag on leaving the
        // function.
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }
    static LabelPanels *panel() { return MainDlg->labels; }
    static GakPage *expertPage() { return Form1->TabSheet_gak; }
    // Asks for the widget's own hide state, since isVisible() would also need every parent to be
    // on screen.
    static bool shown(const QWidget *w) { return !w->isHidden(); }
    static QString tabCaption()
    {
        OutputPages *p = MainDlg->PageControl_Main;
        // Looked up by page, not by caption, because the caption changes with the sensor.
        return p->tabText(p->indexOf(p->TabSheet_gak));
    }
};

TEST_F(GakTest, RoundTripsOfGakAndGav)
{
    for (const char *name : {"gak", "gav"}) {
        SCOPED_TRACE(name);
        const QStringList read = block(name);
        decodeGak(name, read);
        EXPECT_EQ(Sensor_Typ, QLatin1String(name));
        // The expert form's label reads gak for both sensors, unlike Sensor_Typ.
        EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("gak"));
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w) << dialogs.messages().join(QLatin1Char('|')).toStdString();
        // Addresses 27 to 71 are 45 registers; 63 and 71 are left out, which makes 43 besides the
        // header.
        EXPECT_EQ(w->size(), 1 + 43);
        for (int a = 27; a <= 71; ++a) {
            // A null string means that the address has no line at all. Addresses 27 to 29 do have
            // one, but with a dash in place of a value.
            if (a == 63 || a == 71)
                EXPECT_EQ(valueAt(*w, a), QString()) << a;
            else
                EXPECT_EQ(valueAt(*w, a), a <= 29 ? QStringLiteral("-") : valueAt(read, a)) << a;
        }
        setModusWort(ModusWort::Intern::Default);
        const std::optional<QStringList> d = write();
        ASSERT_TRUE(d);
        // The default write adds copies of the 31 registers 32 to 62.
        EXPECT_EQ(d->size(), 1 + 43 + 31);
        // Copies lie 48 higher: 32 goes to 80 and 62 to 110.
        for (int a = 32; a <= 62; ++a)
            EXPECT_EQ(valueAt(*d, a + 48), valueAt(*d, a)) << a;
        // 111 would be the copy of 63, which is not written either.
        EXPECT_EQ(valueAt(*d, 111), QString());
        EXPECT_EQ(valueAt(*d, 28), QStringLiteral("-"));
        // The next sensor's first write must be a plain one again, or its size would include the
        // copies.
        setModusWort(QString());
    }
}

// The register counts 128 as 100 percent: 115 is 89.8, shown as 90, and 90 percent goes back as
// 115.2, cut to 115. The panel holds 50 to 95, so 255 becomes 95 and is written as 122, and 0
// becomes 50 and is written as 064.
TEST_F(GakTest, ThresholdInPercent)
{
    struct Case {
        int raw;
        int shown;     // SpinEdit_gak_Schaltschwelle
        const char *written;
    };
    const Case cases[] = {{115, 90, "115"}, {255, 95, "122"}, {64, 50, "064"}, {0, 50, "064"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raw);
        decodeGak("gak", block("gak", {{34, c.raw}}));
        EXPECT_EQ(panel()->SpinEdit_gak_Schaltschwelle->value(), c.shown);
        // The image index is one less than the address, and this entry holds the percent, not the
        // raw register.
        EXPECT_EQ(codecs::Abbild(33), c.shown);
        EXPECT_EQ(valueAt(*write(), 34), QLatin1String(c.written));
    }
    // The user's percent reaches the block.
    panel()->SpinEdit_gak_Schaltschwelle->setValue(80);
    // 80 * 1.28 = 102.4, rounded to 102.
    EXPECT_EQ(valueAt(*write(), 34), QStringLiteral("102"));
    panel()->SpinEdit_gav_AusVerz->setValue(77);
    // The delay at address 35 is written as it stands, without the percent scale.
    EXPECT_EQ(valueAt(*write(), 35), QStringLiteral("077"));
}

TEST_F(GakTest, ResponseTime)
{
    struct Case {
        int pulses, f1, code;
        int item;
        const char *panel;
    };
    // The first and last rows differ only in bit 0 of address 48: with it set, the same six pulses
    // and code 5 give item 1 and 1950 µs instead of item 2 and 750 µs.
    const Case cases[] = {
        {6, 0x50, 5, 2, "Die Ansprechzeit des Sensors beträgt 750 µs"},
        {3, 0x50, 1, 3, "Die Ansprechzeit des Sensors beträgt 300 µs"},
        {5, 0x50, 14, 0, "Die Ansprechzeit des Sensors beträgt 1950 µs"},
        {6, 0x51, 5, 1, "Die Ansprechzeit des Sensors beträgt 1950 µs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // A start value of 1 stays below every pulse count used here, so the load does not have to
        // correct it.
        decodeGak("gak", block("gak", {{61, c.pulses}, {48, c.f1}, {57, c.code}, {62, 1}}));
        EXPECT_EQ(panel()->ComboBox_Ansprechzeit->currentIndex(), c.item);
        // The texts contain characters beyond ASCII, which a Latin-1 comparison would garble.
        EXPECT_EQ(panel()->Panel16->text(), QString::fromUtf8(c.panel));
    }
    // The lookup on its own, without a load. With the flag set, three pulses give item 1, where
    // the table's three-pulse row gives item 3.
    EXPECT_EQ(gak::responseItem(6, false), 2);
    EXPECT_EQ(gak::responseItem(3, true), 1);
}

TEST_F(GakTest, VariantsAndTheirTeachMethodGroup)
{
    struct Case {
        const char *name;
        int type; // 63
        const char *caption, *d2, *d2Switched, *d1Switched;
        bool swiftLearn, c2, gavBoxes, mounting;
    };
    // SwiftLearn depends on the type byte, not just the sensor: 169 has it and 168 does not. The
    // gav row must stay last, because the checks after the loop read the controls it leaves.
    const Case cases[] = {
        {"gak", 169, "gak", "Funktion D2", "D2 geschaltet bei", "D1 geschaltet bei", true, true, false, true},
        {"gak", 168, "gak", "Funktion D2", "D2 geschaltet bei", "D1 geschaltet bei", false, true, false, true},
        {"gav", 12, "gav", "Funktion D", "D geschaltet bei", "F geschaltet bei", true, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        decodeGak(c.name, block(c.name, {{63, c.type}}));
        LabelPanels *p = panel();
        EXPECT_EQ(tabCaption(), QLatin1String(c.caption));
        EXPECT_EQ(p->RadioGroup_gav_Funktion_D2->title(), QLatin1String(c.d2));
        EXPECT_EQ(p->RadioGroup_gav_D2_geschaltet_bei->title(), QLatin1String(c.d2Switched));
        EXPECT_EQ(p->RadioGroup_gav_D1_geschaltet_bei->title(), QLatin1String(c.d1Switched));
        EXPECT_EQ(shown(MainDlg->findChild<QGroupBox *>(QStringLiteral("GroupBox_SwiftLearnMethode"))), c.swiftLearn);
        EXPECT_EQ(shown(p->RadioGroup_gav_Funktion_C2), c.c2);
        EXPECT_EQ(shown(p->CheckBox_gavTastergesperrt), c.gavBoxes);
        EXPECT_EQ(shown(p->CheckBox_gav_autnachfuehrung), c.gavBoxes);
        EXPECT_EQ(shown(p->mounting), c.mounting);
        EXPECT_EQ(Form1->Edit_VS->text(), QString::number(c.type));
    }
    // The gav block: F1 bits 5 and 2, SwiftLearn for labels, both splice limits.
    LabelPanels *p = panel();
    EXPECT_EQ(p->RadioGroup_gav_D2_geschaltet_bei->itemIndex(), 1);
    EXPECT_EQ(p->RadioGroup_gav_Funktion_D2->itemIndex(), 1);
    EXPECT_EQ(p->RadioGroup_gav_D2_geschaltet_bei->items(),
              (QStringList{QStringLiteral("Teach-in erfolgreich"), QStringLiteral("Teach-in fehlgeschlagen")}));
    EXPECT_TRUE(p->CheckBox_gavTastergesperrt->isChecked());
    EXPECT_EQ(p->ComboBox_gak_SwiftLearn->currentIndex(), 1);
    EXPECT_TRUE(MainDlg->tempcomp->CheckBox_obererGW->isChecked());
    EXPECT_TRUE(MainDlg->tempcomp->CheckBox_untererGW->isChecked());
    EXPECT_EQ(p->Label_Eti_Spl->text(), QStringLiteral("Der gav arbeitet als Etikettensensor mit SwiftLearn"));
}

TEST_F(GakTest, MountingDistanceBy500kHz)
{
    struct Case {
        int f8, b;
        int maximum;
        const char *shown;
        int stored;
    };
    // 0x84 has bit 2 set and 0x80 has not. With it the bar ends at 10 instead of 20, and the
    // longest distance is 30 mm instead of 40 mm.
    const Case cases[] = {
        {0x84, 100, 10, "30", 87}, // 33.28 mm beyond 30 mm: the bar stops at 30
        {0x80, 70, 20, "30", 70},
        {0x80, 100, 20, "40", 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b);
        decodeGak("gak", block("gak", {{51, c.f8}, {44, c.b}}));
        MountingDistance *m = panel()->mounting;
        EXPECT_EQ(m->scrollBar->maximum(), c.maximum);
        EXPECT_EQ(m->distance->text(), QLatin1String(c.shown));
        // When the bar stops short, the image follows the bar: 100 turns into 87 and is written
        // so. A distance within the range keeps its register.
        EXPECT_EQ(codecs::Abbild(43), c.stored);
        EXPECT_EQ(valueAt(*write(), 44), QString::asprintf("%.3d", c.stored));
    }
}

// The limit is the pulse count less one: 5 pulses turn 7 into 4, and 3 pulses turn 4 into 2. The
// second load matters because a spin box signals only a changed value, so a check tied to that
// signal alone would miss an equal one.
TEST_F(GakTest, StartValueStaysBelowThePulseCount)
{
    decodeGak("gak", block("gak", {{61, 5}, {62, 7}}));
    EXPECT_EQ(expertPage()->SpinEdit_startwert_sendeimpulse->value(), 4);
    EXPECT_EQ(valueAt(*write(), 62), QStringLiteral("004"));
    // Kept at 4 by the spin edit, the next set with the same value is checked again.
    decodeGak("gak", block("gak", {{61, 3}, {62, 4}}));
    EXPECT_EQ(valueAt(*write(), 62), QStringLiteral("002"));
}

// The writer takes 54, 55 and 61 from the image: their spin edits only show it.
TEST_F(GakTest, ExpertRegistersAreReadOnly)
{
    decodeGak("gak", block("gak"));
    GakPage *g = expertPage();
    struct Row {
        SpinEdit *spin;
        int address;
        int value;
    };
    const Row rows[] = {
        {g->SpinEdit_Schaltschwelle, 54, 100},
        {g->SpinEdit_obereSchaltschwelle, 55, 150},
        {g->SpinEdit_AnzahlSendeimpulse, 61, 6},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.address);
        EXPECT_TRUE(r.spin->isReadOnly());
        // Checked before the keys as well, so that the equal value afterwards shows that they had
        // no effect.
        EXPECT_EQ(r.spin->value(), r.value);
        r.spin->setFocus();
        // The arrow key and typed digits are separate ways into a spin edit; read-only has to stop
        // both.
        QTest::keyClick(r.spin, Qt::Key_Up);
        QTest::keyClicks(r.spin, QStringLiteral("9"));
        EXPECT_EQ(r.spin->value(), r.value);
        EXPECT_EQ(valueAt(*write(), r.address), QString::asprintf("%.3d", r.value));
    }
}

// A file's firmware byte never reaches the sensor: 71 is not written.
TEST_F(GakTest, FirmwareAndTypeByteAreNeverWritten)
{
    // The sensor's own block comes first, so that there is an identity the file's 99 could wrongly
    // replace.
    decodeGak("gak", block("gak"));
    decodeGak("gak", block("gak", {{71, 99}, {63, 169}}), true);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 71), QString());
    EXPECT_EQ(valueAt(*w, 63), QString());
    // A fresh identity read from the sensor's block must give its firmware byte, 21, and not the
    // file's.
    params()->setList(block("gak"));
    Get_NR_VS_DI_VH_qrv();
    EXPECT_EQ(codecs::sensorIdentity().byte(QStringLiteral("vrt"), 71), std::optional<quint8>(21));
}

TEST_F(GakTest, UnknownTypeCodeShowsItsMessageAndKeepsTheLocks)
{
    decodeGak("gak", block("gak"));
    // A lock the set-up must still apply: the detect range locked.
    QCheckBox *lock = Sperren->findChild<QCheckBox *>(QStringLiteral("_Tastweite"));
    ASSERT_TRUE(lock);
    // An unchecked box means that the control is locked.
    lock->setChecked(false);
    QWidget *range = MainDlg->findChild<QWidget *>(QStringLiteral("Edit_DR"));
    ASSERT_TRUE(range);
    // Enabled on purpose, so that a disabled edit at the end can only come from the set-up.
    range->setEnabled(true);
    Typcode_vrt = QStringLiteral("013");
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    // Called directly, since decodeGak would set the type code back to a known one.
    DoSettings4gak();
    EXPECT_TRUE(dialogs.messages().join(QLatin1Char('|')).contains(QStringLiteral("Error: neither gak nor gav")));
    // The locks must be applied even on the path that ends in the message.
    EXPECT_FALSE(range->isEnabled());
    // The lock box and the type code are shared state and would otherwise carry over into later
    // tests.
    lock->setChecked(true);
    Typcode_vrt = QStringLiteral("011");
}

TEST_F(GakTest, NoWriteDuringALoadWithOnlineProgramming)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    decodeGak("gav", block("gav"));
    // 255 and 9 lie beyond what the controls accept, so this load also makes the set-up correct
    // values, and those corrections must not trigger a write.
    decodeGak("gak", block("gak", {{34, 255}, {51, 0x84}, {62, 9}}));
    decodeGak("gak", block("gak"));
    EXPECT_EQ(writes, 0);
    panel()->SpinEdit_gak_Schaltschwelle->setValue(70);
    // Shows that the counter is connected: one change after the loads gives exactly one write, so
    // the zero above is a real result.
    EXPECT_EQ(writes, 1);
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
