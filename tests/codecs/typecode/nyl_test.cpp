// The nyl codec over the shared fixture block nyl (switching output, kind 160): its
// register map through reader and writer, the analog and switching page, the kind
// number the write gives back and the calibration a file leaves alone.
#include "vrt_fixture.h"

#include "codecs/typecode/nyl.h"
#include "codecs/typecode/vrtgroup.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_prod.h"
#include "model/workflow.h"
#include "shell/mainwindow.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// Feeds parameter blocks to the reader through decodeNyl, then checks the globals, the page
// controls and the lines that write() gives back. nylBlock supplies the fixture block with single
// bytes replaced by address, so a test states just the bytes it is about. The parameter list, the
// sensor globals and the forms are shared state: a write goes out from whatever the last decode
// and the edits after it left there, so a block has to be decoded before anything is checked or
// written.
class NylTest : public VrtTest {
protected:
    void SetUp() override
    {
        // The German default locale matters to the expected texts, which use a decimal comma such
        // as "3,0".
        VrtTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    static void decodeNyl(const QStringList &lines, bool fromFile = false)
    {
        // The globals that name the sensor and the parameter list have to be set before
        // Handle_Parameter runs. Sensor_Typ starts as "000" and is replaced from the kind byte at
        // address 32, as the test with kind 164 shows.
        Sensor_Familie = QStringLiteral("vrt");
        Typcode_vrt = QStringLiteral("005");
        Sensor_Typ = QStringLiteral("000");
        Sensor_Bezeichnung = QStringLiteral("nyl");
        Flag_pic = false;
        params()->setList(lines);
        // aus_Datei holds fromFile for this one call and then gets its old value back, so a write
        // after the decode does not run with the flag of the load.
        const QScopedValueRollback<bool> file(aus_Datei, fromFile);
        Handle_Parameter();
    }
    static QStringList nylBlock(const std::map<int, int> &changes = {}) { return block("nyl", changes); }
    static WebEdgePanels *page() { return MainDlg->webedge; }
    // isHidden() does not depend on the parents being shown, while isVisible() does, so panels can
    // be checked without the main window on screen.
    static bool shown(const QWidget *w) { return !w->isHidden(); }
    static QStringList items(const RadioGroup *g) { return g->items(); }

    // Every address the writer sends carries the byte read, but the serial number.
    void expectRoundTrip(const QStringList &read)
    {
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w) << dialogs.messages().join(QLatin1Char('|')).toStdString();
        // Three groups: 27 to 29 go out as "-", 52 to 59 get no line, and the rest must equal the
        // byte read. That makes 35 - 8 = 27 lines.
        for (int a = 27; a <= 61; ++a) {
            if (a >= 52 && a <= 59)
                EXPECT_EQ(valueAt(*w, a), QString()) << a;
            else
                EXPECT_EQ(valueAt(*w, a), a <= 29 ? QStringLiteral("-") : valueAt(read, a)) << a;
        }
    }
};

TEST_F(NylTest, RoundTripsOfTheSwitchingAndTheAnalogOutput)
{
    struct Case {
        const char *name;
        std::map<int, int> changes;
    };
    const Case cases[] = {
        {"switching, closer", {}},
        {"switching, opener", {{37, 0x40}}},
        {"analog current, rising", {{37, 0x23}}},
        {"analog voltage, falling", {{37, 0x28}}},
        {"temperature compensation", {{60, 0xC0}}},
        {"tc only", {{60, 0x80}}},
        {"tc at teach-in only", {{60, 0x40}}},
        {"linearisation alone", {{37, 0xC2}}},
    };
    // The cases run one after another on the same controls, so a setting left over from the case
    // before would show up as a wrong byte here.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList read = nylBlock(c.changes);
        decodeNyl(read);
        EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("nyl"));
        expectRoundTrip(read);
    }
}

TEST_F(NylTest, WrittenLinesAndDefaultCopies)
{
    decodeNyl(nylBlock());
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->value(0), QStringLiteral("vrt"));
    // The family line "vrt" plus the 27 parameter lines.
    EXPECT_EQ(w->size(), 1 + 27);
    for (int a : {62, 63, 71})
        EXPECT_EQ(valueAt(*w, a), QString()) << a;
    setModusWort(ModusWort::Intern::Default);
    w = write();
    ASSERT_TRUE(w);
    // Default mode adds a copy of each line sent from 32 to 61, at its address plus 48: 30
    // addresses less the 8 of 52 to 59 give 22 copies. In the loop below, those 8 compare a
    // missing line with a missing line.
    EXPECT_EQ(w->size(), 1 + 27 + 22);
    for (int a = 32; a <= 61; ++a)
        EXPECT_EQ(valueAt(*w, a + 48), valueAt(*w, a)) << a;
    EXPECT_EQ(valueAt(*w, 27), QStringLiteral("-"));
}

TEST_F(NylTest, ForegroundLimitsAndRepetitionRateBySteps)
{
    struct Case {
        int address, byte;
        int position;        // ScrollBar_D1 or ScrollBar_nyl_D2
        const char *shown;   // Edit_D1 or Edit_D2
        const char *written;
    };
    // The pairs fit byte = 128 + position * 127 / 30, rounded, with a position of 10 shown as
    // "1,0". Position 10 gives 170.33, so 170; position -30 gives 1.
    const Case cases[] = {
        {49, 255, 30, "3,0", "255"},
        {49, 128, 0, "0,0", "128"},
        {49, 170, 10, "1,0", "170"},
        {50, 1, -30, "-3,0", "001"},
        {50, 128, 0, "0,0", "128"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address * 1000 + c.byte);
        decodeNyl(nylBlock({{c.address, c.byte}}));
        const bool d1 = c.address == 49;
        EXPECT_EQ((d1 ? page()->ScrollBar_D1 : page()->ScrollBar_nyl_D2)->value(), c.position);
        EXPECT_EQ((d1 ? page()->Edit_D1 : page()->Edit_D2)->text(), QLatin1String(c.shown));
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, c.address), QLatin1String(c.written));
    }
    decodeNyl(nylBlock({{33, 64}}));
    EXPECT_DOUBLE_EQ(Wert_RR, 2.5);
    EXPECT_EQ(valueAt(*write(), 33), QStringLiteral("064"));

    // A limit typed on the page: the next step down, written as its byte.
    page()->Edit_D1->setText(QStringLiteral("2,0"));
    // setText() does not emit editingFinished, so the exit handler is called directly. "2,0"
    // becomes position 20, and 128 + 20 * 127 / 30 = 212.67 is written as 213.
    page()->Edit_D1Exit();
    EXPECT_EQ(page()->ScrollBar_D1->value(), 20);
    EXPECT_EQ(valueAt(*write(), 49), QStringLiteral("213"));
}

TEST_F(NylTest, OutputKindByF1Bit5)
{
    struct Case {
        int f1;
        bool analog;
        const char *title;
        QStringList items;
        int selected;
    };
    // Bit 5 (0x20) decides: 0x23 and 0x20 have it and show the analog controls, 0x42 and 0x40 lack
    // it and show the switching ones. The same radio group serves both kinds, so its title and
    // items must change with each decode. The blank at the end of "Schaltausgang " is part of the
    // comparison.
    const Case cases[] = {
        {0x23, true, "Analogausgang", {"Strom fällt bei höherer Abdeckung", "Strom steigt bei höherer Abdeckung"}, 1},
        {0x20, true, "Analogausgang", {"Spannung fällt bei höherer Abdeckung", "Spannung steigt bei höherer Abdeckung"}, 0},
        {0x42, false, "Schaltausgang ", {"Öffner", "Schließer"}, 1},
        {0x40, false, "Schaltausgang ", {"Öffner", "Schließer"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f1);
        decodeNyl(nylBlock({{37, c.f1}}));
        WebEdgePanels *p = page();
        EXPECT_EQ(shown(p->Panel_nyl_IU), c.analog);
        EXPECT_EQ(shown(p->RadioGroup_Analogausgang), c.analog);
        EXPECT_EQ(shown(p->Panel_nyl_D), !c.analog);
        EXPECT_EQ(p->RadioGroup_nyl_Oeffner_Schliesser->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(items(p->RadioGroup_nyl_Oeffner_Schliesser), c.items);
        EXPECT_EQ(p->RadioGroup_nyl_Oeffner_Schliesser->itemIndex(), c.selected);
    }
    // The expert form's captions are the nyl's.
    EXPECT_EQ(vrt::flagBox(1, 5)->text(), QStringLiteral("0=Analogausgang aus | 1=Analogausgang ein"));
    EXPECT_EQ(vrt::flagBox(2, 3)->text(), QStringLiteral("00=2400 bd  | 01=9600 bd Parametrisierung"));
    EXPECT_EQ(vrt::flagBox(3, 0)->text(), QStringLiteral("-"));
}

TEST_F(NylTest, Kind164HasNoTouchKey)
{
    // Bit 5 of address 60 is set in the block, but for kind 164 it is dropped: its flag box stays
    // clear and the byte goes back as 000.
    decodeNyl(nylBlock({{32, 164}, {60, 0x20}}));
    EXPECT_EQ(Sensor_Typ, QStringLiteral("164"));
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("164"));
    EXPECT_FALSE(shown(MainDlg->tempcomp->CheckBox_TapSense));
    EXPECT_FALSE(vrt::flagBox(3, 5)->isChecked());
    EXPECT_EQ(valueAt(*write(), 60), QStringLiteral("000"));

    // The same byte with the fixture's kind 160 brings the hidden box back and keeps the bit,
    // written as 032. The box is unchecked while the bit is set.
    decodeNyl(nylBlock({{60, 0x20}}));
    QCheckBox *tap = MainDlg->tempcomp->CheckBox_TapSense;
    EXPECT_TRUE(shown(tap));
    EXPECT_EQ(tap->text(), QStringLiteral("Taster aktiv"));
    EXPECT_FALSE(tap->isChecked());
    EXPECT_EQ(valueAt(*write(), 60), QStringLiteral("032"));
}

// The write path puts Softwarestand_Text into Edit_VS: the kind number still goes back
// as read from the sensor, whatever a file opened since says.
TEST_F(NylTest, KindNumberIsTheSensorsOwn)
{
    decodeNyl(nylBlock());
    // Loaded as a file, kind 99 reaches the edit but does not replace the 160 remembered from the
    // sensor read before it.
    decodeNyl(nylBlock({{32, 99}}), true);
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("99"));
    Softwarestand_Text = QStringLiteral("V1.23");
    params()->setList(nylBlock());
    Get_NR_VS_DI_VH_nyl();
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("V1.23"));
    // Now the edit holds "V1.23" and the list holds 99, so a 160 in the written line can come from
    // neither of them.
    params()->setList(nylBlock({{32, 99}}));
    EXPECT_EQ(valueAt(*write(), 32), QStringLiteral("160"));
    Softwarestand_Text.clear();
}

TEST_F(NylTest, TypedValuesThatDoNotConvertOrDoNotFit)
{
    decodeNyl(nylBlock());
    // Text that is no number drops just its own line, address 34, and the write still succeeds
    // with 26 parameter lines.
    Form1->TabSheet_divs->Edit_SI->setText(QStringLiteral("zehn"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 34), QString());
    EXPECT_EQ(w->size(), 1 + 26);

    Form1->TabSheet_divs->Edit_SI->setText(QStringLiteral("300"));
    // 300 does not fit a byte and refuses the whole write. The marker line shows that the list is
    // left untouched, and the answer has to be queued before write() because the refusal opens a
    // dialog.
    params()->setList({QStringLiteral("unchanged")});
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_TRUE(dialogs.messages().join(QLatin1Char('|')).contains(QStringLiteral("SI")));
    EXPECT_EQ(params()->list(), QStringList{QStringLiteral("unchanged")});
}

TEST_F(NylTest, AFileLeavesTheCalibrationAlone)
{
    decodeNyl(nylBlock());
    // Each calibration value is made of two bytes: 20 + 256 * 1 = 276 and 240 + 256 * 10 = 2800.
    // The file below carries other bytes at 52, 53, 58 and 59, so unchanged values prove that they
    // were not taken over.
    EXPECT_EQ(Wert_CL, 20 + 256 * 1);
    EXPECT_EQ(Wert_VH, 240 + 256 * 10);
    decodeNyl(nylBlock({{52, 1}, {53, 0}, {58, 2}, {59, 0}}), true);
    EXPECT_EQ(Wert_CL, 276);
    EXPECT_EQ(Wert_VH, 2800);
    EXPECT_EQ(Form1->TabSheet_Prod->Edit_CL_->text(), QStringLiteral("276"));
    EXPECT_EQ(Form1->TabSheet_Prod->Edit_VH->text(), QStringLiteral("2800"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    for (int a = 52; a <= 59; ++a)
        EXPECT_EQ(valueAt(*w, a), QString()) << a;
}

TEST_F(NylTest, NoWriteDuringALoadWithOnlineProgramming)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    // Two different blocks in a row make the load itself move the controls, with online
    // programming already on. None of these changes may count as an edit by the user; the scroll
    // bar move afterwards must cause exactly one write.
    decodeNyl(nylBlock({{37, 0x23}, {49, 200}}));
    decodeNyl(nylBlock());
    EXPECT_EQ(writes, 0);
    page()->ScrollBar_D1->setValue(25);
    EXPECT_EQ(writes, 1);
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
