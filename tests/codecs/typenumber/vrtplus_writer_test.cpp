// The vrt+ writer: the writer column of the address map, over decoded fixture blocks.
// The cases edit controls the writer's first step (the main window's editors into the
// count edits and flag bytes) leaves alone, so they hold whatever that step copies.
#include "vrtplus_fixture.h"

#include "codecs/typenumber/state.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/state.h"
#include "model/expert/flageditor.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <functional>

namespace {

using vrtplus::MapRow;
using vrtplus::Put;

constexpr int kImage = -1; // the expected value is the image byte

// One expected line of a written block. With kImage the expectation is the byte the block was read
// with, so such a line shows that the writer left the address alone.
struct Line {
    int address;
    int value;          // or kImage
    int imageFlips = 0; // bits of the image byte that flip
};

class VrtPlusWriter : public VrtPlusTest {
protected:
    // The block the writer makes of the controls as they stand, as the write, the
    // save and the list run it; always the tag and 500 lines "ddd:ddd" in order.
    static QStringList write()
    {
        // The writer is called directly, so a CodecError reaches the calling test, which the
        // refusal cases rely on.
        familyRoutines(Codec::vrtplus).writer();
        const QStringList block = params()->list();
        // EXPECT is used here because an ASSERT cannot stand in a function that returns a value.
        // The loop below therefore checks the block's size itself before it reads a line.
        EXPECT_EQ(block.size(), 501);
        EXPECT_EQ(block.value(0), QStringLiteral("vrt+"));
        const QRegularExpression form(QStringLiteral("^\\d{3}:\\d{3}$"));
        for (int a = 0; a < 500 && a + 1 < block.size(); ++a)
            if (!form.match(block[a + 1]).hasMatch() || block[a + 1].left(3).toInt() != a) {
                ADD_FAILURE() << "line " << a + 1 << ": " << block[a + 1].toStdString();
                // One wrong line usually shifts those after it, so the first failure is enough.
                break;
            }
        EXPECT_EQ(Anzahl_Adressen, 500);
        return block;
    }
    // Address 0 is element 1, behind the tag, and mid(4) skips the three digits and the colon. A
    // line that is not there gives 0.
    static int valueAt(const QStringList &block, int address) { return block.value(address + 1).mid(4).toInt(); }

    static void expectLines(const QStringList &block, const QList<Line> &lines)
    {
        for (const Line &l : lines) {
            // The flips are XORed into the image byte, so an expectation can say that one bit
            // changed without knowing the byte: with imageFlips 8, an image byte of 5 is expected
            // as 13.
            const int expected = l.value == kImage ? Parameter_Abbild[l.address] ^ l.imageFlips : l.value;
            EXPECT_EQ(valueAt(block, l.address), expected) << "address " << l.address;
        }
    }

    static void setForm(const char *name, const char *text) { form<QLineEdit>(name)->setText(QString::fromUtf8(text)); }
    static void setMain(const char *name, const char *text) { main<QLineEdit>(name)->setText(QString::fromUtf8(text)); }
    // A text the edit's own check would not let a user type.
    static void setByCode(const char *name, const char *text)
    {
        // The scope marks the change as a fill for as long as the object lives, so it has to be a
        // named local that outlasts the setText() call.
        const expert::FillScope filling;
        setMain(name, text);
    }
    // Selects `index` of a main-window list; items the filler would offer are added.
    static void selectMain(const char *name, int index)
    {
        auto *c = main<QComboBox>(name);
        // A combo box can select only an item it has. A list of three items asked for index 5
        // therefore gets three more first.
        while (c->count() <= index)
            c->addItem(QStringLiteral("item %1").arg(c->count()));
        c->setCurrentIndex(index);
    }
    static void setUnit(bool oneMm) { form<QCheckBox>("CheckBox_Messung_Flags_1")->setChecked(oneMm); }
};

// A writer row whose source is misspelt would send the image byte without a word; two
// rows on one address for one type number would leave one of them unsent.
TEST_F(VrtPlusWriter, WriterColumnReadsControlsThatExist)
{
    for (auto layout : {vrtplus::headLayout(), vrtplus::fullLayout(), vrtplus::type20Layout()})
        for (const MapRow &r : layout) {
            SCOPED_TRACE(r.first);
            // A row without a source of its own is written from the control it is read into; name
            // and window have to be taken from the same side.
            const char *name = r.write.source ? r.write.source : r.target;
            const vrtplus::Window window = r.write.source ? r.write.window : r.window;
            // The first four kinds are settled without a widget lookup: an image row sends the
            // byte as read, two kinds take their value from a variable the row points to, and flag
            // bytes come from a flag editor. The continue statements go on to the next row of the
            // layout.
            switch (r.write.put) {
            case Put::Image: continue;
            case Put::Millimetres: EXPECT_TRUE(r.number); continue;
            case Put::Variable: EXPECT_TRUE(r.byte || r.word || r.number); continue;
            case Put::FlagByte: EXPECT_TRUE(Form1->flagEditor(name)); continue;
            default: break;
            }
            ASSERT_TRUE(name);
            SCOPED_TRACE(name);
            const QWidget *frame = window == vrtplus::Window::Main ? static_cast<QWidget *>(MainDlg) : Form1;
            const QList<QWidget *> found = frame->findChildren<QWidget *>(QLatin1String(name));
            ASSERT_EQ(found.size(), 1);
            const QWidget *w = found.first();
            switch (r.write.put) {
            case Put::Value:
            case Put::SignedValue: EXPECT_TRUE(qobject_cast<const QSpinBox *>(w)); break;
            case Put::Item:
            case Put::ModeCode: EXPECT_TRUE(qobject_cast<const QComboBox *>(w)); break;
            case Put::MemoLines: EXPECT_TRUE(qobject_cast<const Memo *>(w)); break;
            default: EXPECT_TRUE(qobject_cast<const QLineEdit *>(w));
            }
        }

    // Rows may share an address as long as they are for different type numbers, so the count
    // starts afresh for each type and takes in only the rows written for it.
    for (int type : {6, 7, 8, 10, 20, 21}) {
        SCOPED_TRACE(type);
        QList<int> rows(500);
        for (auto layout : {vrtplus::headLayout(), vrtplus::layoutFor(type)})
            for (const MapRow &r : layout)
                if (r.write.put != Put::Image && vrtplus::writtenFor(r.write.types, type)) {
                    // A row reaching past address 499 would make the loop below index beyond the
                    // list, hence ASSERT.
                    ASSERT_LE(r.first + r.bytes, 500);
                    for (int a = r.first; a < r.first + r.bytes; ++a)
                        EXPECT_EQ(++rows[a], 1) << "address " << a;
                }
    }
}

TEST_F(VrtPlusWriter, ControlsGiveTheirLines)
{
    // The mode lists send a code, not the item's index: items 4, 5 and 6 give 128, 129 and 144,
    // while item 3 gives 3. No selection, an empty edit or a text that is no number leaves the
    // image byte, and a serial number of 4294967296, one more than 32 bits can hold, leaves all
    // four of its bytes.
    const struct {
        const char *what;
        int type;
        std::function<void()> edit;
        // Negative numbers go out as two's complement, low byte first: -5 in one byte is 251, and
        // -2 in four bytes is 254, 255, 255, 255. Distances depend on the unit: 12,3 mm at 0.1 mm
        // is 123 counts, while 300 mm at 1 mm is 300, which is 44 + 1 * 256.
        QList<Line> lines;
    } cases[] = {
        {"SSC1 item 4", 6, [] { selectMain("ComboBox_SSC1_Modus", 4); }, {{30, 128}}},
        {"SSC1 item 5", 6, [] { selectMain("ComboBox_SSC1_Modus", 5); }, {{30, 129}}},
        {"SSC1 item 3", 6, [] { selectMain("ComboBox_SSC1_Modus", 3); }, {{30, 3}}},
        {"SSC2 antivalent", 10, [] { selectMain("ComboBox_SSC2_Modus", 6); }, {{41, 144}}},
        {"SSC2 no selection", 6, [] { main<QComboBox>("ComboBox_SSC2_Modus")->setCurrentIndex(-1); }, {{41, kImage}}},
        {"reference temperature -5", 6, [] { main<QSpinBox>("SpinEdit_RefTemp")->setValue(-5); }, {{75, 251}}},
        {"speed 1,5 m/s", 6, [] { setMain("Edit_vrtplus_MD", "1,5"); }, {{71, 15}}},
        {"speed no number", 6, [] { setByCode("Edit_vrtplus_MD", "schnell"); }, {{71, kImage}}},
        {"empty serial", 6, [] { setForm("Edit_serial", ""); }, {{4, kImage}, {5, kImage}, {6, kImage}, {7, kImage}}},
        {"serial -2", 6, [] { setForm("Edit_serial", "-2"); }, {{4, 254}, {5, 255}, {6, 255}, {7, 255}}},
        {"serial beyond 32 bits", 6, [] { setForm("Edit_serial", "4294967296"); },
         {{4, kImage}, {5, kImage}, {6, kImage}, {7, kImage}}},
        {"device ID", 6, [] { setForm("Edit_IO_Link_Device_ID", "16777215"); }, {{145, 255}, {146, 255}, {147, 255}}},
        {"filter type", 6, [] { main<QComboBox>("ComboBox_vrtplus_Filtertyp")->setCurrentIndex(2); }, {{69, 2}}},
        {"no filter strength", 6, [] { main<QComboBox>("ComboBox_vrtplus_Filterstaerke")->setCurrentIndex(-1); }, {{70, kImage}}},
        {"byte with blanks", 6, [] { setForm("Edit_vrtplus_SL", " 42 "); }, {{52, 42}}},
        {"byte no number", 6, [] { setForm("Edit_vrtplus_SL", "abc"); }, {{52, kImage}}},
        {"word no number", 6, [] { setForm("Edit_vrtplus_DR", "abc"); }, {{62, kImage}, {63, kImage}}},
        {"word -1", 6, [] { setForm("Edit_vrtplus_DR", "-1"); }, {{62, 255}, {63, 255}}},
        {"strobe points, three lines", 6,
         [] { form<Memo>("Memo_strobe_stuetzpunkte_X")->lines()->setList({"1", "2", "x"}); },
         {{324, 1}, {325, 2}, {326, kImage}, {327, kImage}, {335, kImage}}},
        {"display flag bit 3", 6,
         [] {
             QCheckBox *box = Form1->flagEditor("Set_Anzeige_Flags")->box(3);
             // Toggling works from either state of the box, which fits the expectation of 8, the
             // value of bit 3, as a flip of the image byte.
             box->setChecked(!box->isChecked());
         },
         {{106, kImage, 8}}},
        {"zone 1 at 0.1 mm", 6, [] { setMain("Edit_FZA_1a", "12,3"); setMain("Edit_FZA_1b", "1000"); },
         {{355, 123}, {356, 0}, {357, 16}, {358, 39}}},
        {"zone 1 at 1 mm", 6, [] { setUnit(true); setMain("Edit_FZA_1a", "300"); }, {{355, 44}, {356, 1}}},
        {"zone strength and output configuration", 6, [] { FZA2_Staerke = 7; Ausgangskonfiguration = 8; },
         {{364, 7}, {314, 8}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Decoding afresh undoes the edits of the case before, including the unit box and the
        // variables. It has to come before the edit, because it fills the same controls.
        decode(with(fixture(QStringLiteral("vrt+")), 2, c.type));
        c.edit();
        expectLines(write(), c.lines);
    }
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(VrtPlusWriter, TextsAreFilledWithBlanks)
{
    // Texts on Form1 send one byte for each character; those in the main window send Ä as the two
    // UTF-8 bytes 0xC3 and 0x84. In both, a character beyond Latin-1 becomes "?". A text longer
    // than 32 bytes is cut, so the forty digits end with the second "1" of the last group sent.
    const struct {
        vrtplus::Window window;
        const char *edit;
        const char *text; // null: as read (zeros after the text)
        int first;
        // In the last case 31 letters leave one byte free, but Ä needs two, so the place gets a
        // blank and not half a character.
        QList<int> bytes; // then blanks up to 32
    } cases[] = {
        {vrtplus::Window::Form1, "Edit_IO_Link_VendorName", "AB", 149, {65, 66}},
        {vrtplus::Window::Form1, "Edit_IO_Link_VendorName", "A\u20acB", 149, {65, '?', 66}},
        {vrtplus::Window::Form1, "Edit_IO_Link_ProductName", "0123456789012345678901234567890123456789", 245,
         {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
          48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 49}},
        {vrtplus::Window::Main, "Edit_IO_Link_FunctionTag", nullptr, 372, {'T', 'a', 'n', 'k', ' ', '1'}},
        {vrtplus::Window::Main, "Edit_IO_Link_AST", "Ä", 111, {0xC3, 0x84}},
        {vrtplus::Window::Main, "Edit_IO_Link_AST", "", 111, {}},
        {vrtplus::Window::Main, "Edit_IO_Link_LocationTag", "\u03a9 1", 404, {'?', ' ', '1'}},
        // Cut before a character that would not fit whole.
        {vrtplus::Window::Main, "Edit_IO_Link_LocationTag", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaÄ", 404,
         QList<int>(31, 'a')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + (c.text ? c.text : "as read"));
        decode(fixture(QStringLiteral("vrt+")));
        if (c.text)
            (c.window == vrtplus::Window::Main ? setMain : setForm)(c.edit, c.text);
        const QStringList block = write();
        for (int k = 0; k < 32; ++k) {
            // The blanks are expected for the "as read" case too, although the sensor's block has
            // zeros behind that text.
            const int expected = k < c.bytes.size() ? c.bytes[k] : ' ';
            const int a = c.first + k;
            EXPECT_EQ(valueAt(block, a), expected == kImage ? Parameter_Abbild[a] : expected) << "address " << a;
        }
    }
}

// A value its bytes cannot hold is refused, naming the field; the block in work stays.
TEST_F(VrtPlusWriter, ValuesBeyondTheirBytesAreRefused)
{
    // A word is accepted in its signed and its unsigned form, which gives the range -32768 to
    // 65535. Scaled values are judged by their count, not by the text: 25,6 is 256 tenths, and
    // 6553,6 mm at 0.1 mm is 65536, each one too many.
    const struct {
        const char *field;
        std::function<void()> edit;
        const char *range;
    } cases[] = {
        {"Edit_vrtplus_SL", [] { setForm("Edit_vrtplus_SL", "300"); }, "0 bis 255"},
        {"Edit_vrtplus_SL", [] { setForm("Edit_vrtplus_SL", "-1"); }, "0 bis 255"},
        {"Edit_vrtplus_MD", [] { setByCode("Edit_vrtplus_MD", "25,6"); }, "0 bis 255"},
        {"Edit_vrtplus_DR", [] { setForm("Edit_vrtplus_DR", "65536"); }, "-32768 bis 65535"},
        {"Edit_vrtplus_DR", [] { setForm("Edit_vrtplus_DR", "-32769"); }, "-32768 bis 65535"},
        {"Edit_FZA_1a", [] { setMain("Edit_FZA_1a", "6553,6"); }, "-32768 bis 65535"},
        {"Memo_strobe_stuetzpunkte_Y", [] { form<Memo>("Memo_strobe_stuetzpunkte_Y")->lines()->setList({"256"}); },
         "0 bis 255"},
        {"Edit_IO_Link_UploadFlag", [] { setForm("Edit_IO_Link_UploadFlag", "1000"); }, "0 bis 255"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        decode(fixture(QStringLiteral("vrt+")));
        const QStringList before = {QStringLiteral("earlier")};
        // The marker replaces the decoded block, so it can be seen that a refused write has put
        // nothing in its place, not even the lines before the bad value.
        params()->setList(before);
        c.edit();
        // If the writer does not throw, this stays empty and both checks of the message fail.
        QString refusal;
        try {
            familyRoutines(Codec::vrtplus).writer();
        } catch (const CodecError &e) {
            refusal = e.message();
        }
        // The blanks round the name are part of the comparison, so a field whose name merely
        // begins the same way is not accepted.
        EXPECT_TRUE(refusal.contains(QStringLiteral(" im Feld %1 ").arg(QLatin1String(c.field)))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QLatin1String(c.range))) << refusal.toStdString();
        EXPECT_EQ(params()->list(), before);
    }
}

// Type 21: the main window shows the shortened blind zone; its writer sends what is
// shown to 436..441 and the normal values kept aside to 54..59, and changes no edit.
TEST_F(VrtPlusWriter, TypeTwentyOneSendsTheShortenedBlindZoneApart)
{
    // For type 21 the shown 61 goes to 436 and the 121 of Edit_BZ_ret to 54. For type 6 the shown
    // 61 goes to 54, and the addresses from 436 on keep the image's bytes.
    const struct {
        const char *fixture;
        QList<Line> lines;
    } cases[] = {
        {"vrt+_21", {{54, 121}, {56, 41}, {58, 33}, {436, 61}, {438, 13}, {440, 21}, {441, 0},
                     {442, kImage}, {443, kImage}}},
        {"vrt+", {{54, 61}, {56, 13}, {58, 99}, {436, kImage}, {438, kImage}, {440, kImage}, {442, kImage}}},
    };
    // The numbers all differ, so a byte taken from the wrong edit is recognised by its value. The
    // 7 and the 8 occur in no expected line.
    const std::pair<const char *, const char *> edits[] = {
        {"Edit_vrtplus_BZ", "61"}, {"Edit_vrtplus_KT", "99"}, {"Edit_BZ_ret", "121"}, {"Edit_VGA_ret", "41"},
        {"Edit_KTW_ret", "33"}, {"Edit_Umschaltpunkt_in_BZ", "21"}, {"Edit_Blindzone_in_BZ", "7"},
        {"Edit_KTW_in_BZ", "8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        decode(fixture(QLatin1String(c.fixture)));
        for (const auto &[edit, text] : edits)
            setForm(edit, text);
        // Wert_FS is in millimetres. Thirteen times the unit makes the writer arrive at 13 counts
        // whichever unit the block sets, so this has to follow decode().
        Wert_FS = 13 * codecs::distanceUnit_vrtplus();
        const QStringList first = write();
        expectLines(first, c.lines);
        for (const auto &[edit, text] : edits)
            EXPECT_EQ(formText(edit), QLatin1String(text)) << edit;
        // A writer that moved the shortened values into the edits would send them to 54 to 59 the
        // second time.
        EXPECT_EQ(write(), first) << "a second write (a save, a list) sends the same block";
    }
}

// Type numbers other than 6, 7, 10 and 21 send 350..370 as read.
TEST_F(VrtPlusWriter, SensitivityCalibrationAndZonesByTypeNumber)
{
    // Type 8 stands for the numbers that leave these addresses alone. It gets the same edits as
    // the others, so an image byte in its block shows that they were ignored.
    for (int type : {6, 7, 8, 10, 21}) {
        SCOPED_TRACE(type);
        decode(with(fixture(QStringLiteral("vrt+")), 2, type));
        form<QSpinBox>("SpinEdit_strobe_empfindlichkeithystereseStaerke")->setValue(77);
        setForm("Edit_VH", "1234");
        setForm("Edit_VL", "5");
        setMain("Edit_FZA_3b", "5");
        FZA1_Staerke = 9;
        setForm("Edit_Guetefilter", "6");
        const bool written = type != 8;
        // 1234 is 210 + 4 * 256, hence the bytes at 351 and 352. The 5 in Edit_FZA_3b is in
        // millimetres and becomes 50 counts of 0.1 mm, while the 5 in Edit_VL goes out unchanged.
        expectLines(write(), {{350, written ? 77 : kImage}, {351, written ? 210 : kImage}, {352, written ? 4 : kImage},
                              {353, written ? 5 : kImage}, {359, written ? 9 : kImage}, {367, written ? 50 : kImage},
                              {370, written ? 6 : kImage}});
    }
}

// Type 20 sends its short map; everything else, and what only the reader shows, goes
// back as read.
TEST_F(VrtPlusWriter, TypeTwentySendsItsShortMap)
{
    const QStringList block = fixture(QStringLiteral("vrt+_20"));
    decode(block);
    // This comparison has to come before the edits. It covers the tag and all 500 lines, so a row
    // that changes its value between reading and writing is found here.
    EXPECT_EQ(write(), block) << "unedited, the block comes back as read";

    // The range type list, Edit_SSC1_SP1, Edit_VH and Edit_IO_Link_AST belong to addresses the
    // full layout writes. They are changed to show that type 20 sends none of them.
    Form1->ComboBox_TY->setCurrentIndex(1);
    main<QComboBox>("ComboBox_Buzzer")->setCurrentIndex(3);
    setMain("Edit_MessungWiederholrateECHO", "1000");
    setMain("Edit_FS", "12,6");
    setForm("Edit_SSC1_SP1", "999");
    setForm("Edit_VH", "1");
    setMain("Edit_IO_Link_AST", "x");
    const QStringList written = write();
    // 1000 is 232 + 3 * 256. The 12,6 is rounded to 13, as one count is 1 mm in this block.
    expectLines(written, {{25, 232}, {26, 3}, {35, 13}, {36, 0}});
    for (int a = 0; a < 500; ++a) {
        // Addresses 25 to 46 are left out because edited values may stand there; outside them the
        // lines must be the same text as read.
        if (a < 25 || a > 46) {
            EXPECT_EQ(written[a + 1], block[a + 1]);
        }
    }
}

} // namespace
