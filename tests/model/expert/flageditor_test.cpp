/*
 * Checks the flag editors of the expert form, each of which ties a text of binary digits to check
 * boxes, a label and mostly a stored value. A box click changes one character, and the value is
 * then taken from the whole text; fill() goes the other way, from a value to text, boxes and
 * label. Some editors also write to the sensor at once, but only while AbColBitBtn_Online is
 * ticked. The tests change global state such as Wert_EN, Flags_F1 and Parameter_Abbild, and read
 * the hooks' records in calls and writes.
 */
#include "expert_fixture.h"
#include "editors/state.h"
#include "link/state.h"
#include "measure/measurement.h"
#include "measure/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_nyl113.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qelv5_flags.h"
#include "model/state.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <optional>

namespace {

using expert::FlagByteEditor;

// The expert form with probes that record what the editors call outside it.
class FlagEditors : public ExpertForm {
protected:
    void SetUp() override
    {
        ExpertForm::SetUp();
        expert::OutsideHooks &o = expert::outside();
        // The value is taken at the moment of the call, so the list shows both how often something
        // was written and whether the register was finished by then.
        o.PutPara = [this] { writes << Wert_EN; };
        // Builds one hook per name. The inner lambda keeps only the pointer in what, which is fine
        // for the string literals passed below; a temporary string would dangle by the time the
        // hook runs.
        auto record = [this](const char *what) {
            return [this, what](QObject *sender) {
                calls << QStringLiteral("%1 %2").arg(QLatin1String(what), sender ? sender->objectName() : QString());
            };
        };
        o.Handle_TempComp = record("Handle_TempComp");
        o.Handle_TapSense = record("Handle_TapSense");
        o.Handle_D1nonc = record("Handle_D1nonc");
        o.Handle_D2nonc = record("Handle_D2nonc");
        o.Handle_D1Windowmode = record("Handle_D1Windowmode");
        o.Handle_D2Windowmode = record("Handle_D2Windowmode");
        o.Set_old_vrt_Filter = record("Set_old_vrt_Filter");
    }

    static FlagByteEditor *editor(const char *name)
    {
        // EXPECT and not ASSERT, since ASSERT can only be used in functions returning void. A
        // missing editor is therefore reported and null is still returned, so a caller that goes
        // on uses a null pointer.
        FlagByteEditor *e = Form1->flagEditor(name);
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    template <class T = QCheckBox>
    static T *control(const char *name)
    {
        // Matches the class as well as the name: a control that exists under this name but is not
        // a T also gives null.
        T *w = Form1->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QLineEdit *edit(const char *name) { return control<QLineEdit>(name); }
    static QString label(const char *name) { return control<QLabel>(name)->text(); }

    QList<int> writes; // Wert_EN at each write
};

const QString kZeros = QStringLiteral("00000000");

// Every editor: a box click on a given text, then a display filler's fill.
TEST_F(FlagEditors, EveryEditorTakesTheClickAndTheFill)
{
    struct Row {
        const char *editor;
        const char *edit;
        const char *box;    // the clicked box
        const char *label;
        // The variable wins when it is set; element is looked at only for a null variable.
        quint8 *variable;   // target, or
        int element;        // image element; -1 with no variable: label only
        // The leftmost character is the highest bit. The text before the click already holds bit
        // 5, so the result shows that a click sets its own character and leaves the others alone.
        const char *text;   // after the click on "00100000"
        // The value of the whole text. A click on box 7 gives 128 + 32 = 160, on box DP1 2 + 32 =
        // 34, and on box 18 of the wide editor 262144 + 32 = 262176.
        quint32 value;
        bool writes;        // at once
    };
    // clang-format off
    const Row rows[] = {
        {"nylplus_F0_0_Click", "Edit_nylplus_F0_0", "nylplus_F0_0_7", "Label_nylplus_F0_0", nullptr, -1, "10100000", 160, false},
        {"nylplus_F0_1_Click", "Edit_nylplus_F0_1", "nylplus_F0_1_7", "Label_nylplus_F0_1", nullptr, -1, "10100000", 160, false},
        {"Set_EN", "Edit_EN", "CheckBox_IUSelect", "Label_EN", &Wert_EN, -1, "10100000", 160, false},
        {"Set_qel_FR1", "Edit_qel_FR1", "CheckBox_qel_FR1_7", "Label_qel_FR1", nullptr, 28, "10100000", 160, false},
        {"Set_qel_FR2", "Edit_qel_FR2", "CheckBox_qel_FR2_7", "Label_qel_FR2", nullptr, 129, "10100000", 160, false},
        {"Set_qel_FR3", "Edit_qel_FR3", "CheckBox_qel_FR3_7", "Label_qel_FR3", nullptr, 130, "10100000", 160, false},
        {"Set_qel_FR4", "Edit_qel_FR4", "CheckBox_qel_FR4_7", "Label_qel_FR4", nullptr, 142, "10100000", 160, false},
        {"Set_qel_FR5", "Edit_qel_FR5", "CheckBox_qel_FR5_7", "Label_qel_FR5", &Wert_PC, -1, "10100000", 160, false},
        // Bound to its bit 0 box only.
        {"Set_qel_FR6", "Edit_qel_FR6", "CheckBox_qel_FR6_0", "Label_qel_FR6", nullptr, 253, "00100001", 33, true},
        {"Set_DP", "Edit_DP", "CheckBox_DP1", "Label_DP", &Wert_DP, -1, "00100010", 34, true},
        {"Set_PCfyr", "Edit_PCfyr", "CheckBox_PCfyr_7", "Label_PCfyr", &Wert_PC, -1, "10100000", 160, true},
        {"Set_Flagsfyr", "Edit_Flagsfyr", "CheckBox_Flags_fyr_7", "Label_Flagsfyr", &Wert_EN, -1, "10100000", 160, true},
        {"Set_F1", "Edit_F1", "F1_7", "Label_F1", &Flags_F1, -1, "10100000", 160, false},
        {"Set_F2", "Edit_F2", "F2_7", "Label_F2", &Flags_F2, -1, "10100000", 160, false},
        {"Set_F3", "Edit_F3", "F3_7", "Label_F3", &Flags_F3, -1, "10100000", 160, false},
        {"Set_F1qrv", "Edit_F1qrv", "F1qrv_7", "Label_F1qrv", &Flags_F1, -1, "10100000", 160, false},
        {"Set_F2qrv", "Edit_F2qrv", "F2qrv_7", "Label_F2qrv", &Flags_F2, -1, "10100000", 160, false},
        {"Set_F3qrv", "Edit_F3qrv", "F3qrv_7", "Label_F3qrv", &Flags_F3, -1, "10100000", 160, false},
        {"Set_F4qrv", "Edit_F4qrv", "F4qrv_7", "Label_F4qrv", &Flags_F4, -1, "10100000", 160, false},
        {"Set_F1gak", "Edit_F1gak", "F1gak_7", "Label_F1gak", &Flags_F1, -1, "10100000", 160, false},
        {"Set_F2gak", "Edit_F2gak", "F2gak_7", "Label_F2gak", &Flags_F2, -1, "10100000", 160, false},
        {"Set_F8gak", "Edit_F8gak", "F8gak_7", "Label_F8gak", &Flags_F8, -1, "10100000", 160, false},
        {"Set_F0gav", "MaskEdit_Flags0_gav", "CheckBox_Flags0_gav_18", "Label_Flags0_gav", nullptr, -1,
         "00000000000001000000000000100000", 262176, false},
        {"Set_zefaFlags023", "Edit_zefaFlags023", "CheckBox_zefaFlags023_7", "Label_zefaFlags023", &Wert_PC, -1, "10100000", 160, true},
        {"Set_zefaFlags029", "Edit_zefaFlags029", "CheckBox_zefaFlags029_7", "Label_zefaFlags029", nullptr, 29, "10100000", 160, true},
        {"Set_zefaFlags065", "Edit_zefaFlags065", "CheckBox_zefaFlags065_7", "Label_zefaFlags065", nullptr, 65, "10100000", 160, true},
        {"Set_zefaFlags090", "Edit_zefaFlags090", "CheckBox_zefaFlags090_7", "Label_zefaFlags090", nullptr, 90, "10100000", 160, true},
        {"Set_zefaFlags091", "Edit_zefaFlags091", "CheckBox_zefaFlags091_7", "Label_zefaFlags091", nullptr, 91, "10100000", 160, true},
        {"Set_kiboFlags1", "Edit_kiboFlags1", "CheckBox_kiboFlags1_7", "Label_kiboFlags1", &Flags_F1, -1, "10100000", 160, true},
        {"Set_kiboFlags2", "Edit_kiboFlags2", "CheckBox_kiboFlags2_7", "Label_kiboFlags2", &Flags_F2, -1, "10100000", 160, true},
        {"Set_kiboFlags8", "Edit_kiboFlags8", "CheckBox_kiboFlags8_7", "Label_kiboFlags8", &Flags_F8, -1, "10100000", 160, true},
        // Bound to none of its boxes: a click changes nothing.
        {"Set_kiboFlagsA", "Edit_kiboFlagsA", "CheckBox_kiboFlagsA_7", "Label_kiboFlagsA", &Flags_FA, -1, "00100000", 0, false},
        {"Set_SSC1_Flags", "MaskEdit_SSC1_Flags", "CheckBox_SSC1_Flags_7", "Label_SSC1_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_SSC2_Flags", "MaskEdit_SSC2_Flags", "CheckBox_SSC2_Flags_7", "Label_SSC2_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_ASC1_Flags", "MaskEdit_ASC1_Flags", "CheckBox_ASC1_Flags_7", "Label_ASC1_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_MAX14827_Flags", "MaskEdit_MAX14827_Flags", "CheckBox_MAX14827_Flags_7", "Label_MAX14827_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_Anzeige_Flags", "MaskEdit_Anzeige_Flags", "CheckBox_Anzeige_Flags_7", "Label_Anzeige_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_Messung_Flags", "MaskEdit_Messung_Flags", "CheckBox_Messung_Flags_7", "Label_Messung_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_TK_Flags", "MaskEdit_TK_Flags", "CheckBox_TK_Flags_7", "Label_TK_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_MFSE_Flags", "MaskEdit_MFSE_Flags", "CheckBox_MFSE_Flags_7", "Label_MFSE_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_TeachIn_Flags", "MaskEdit_TeachIn_Flags", "CheckBox_TeachIn_Flags_7", "Label_TeachIn_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_gavx_SSC1_Flags", "MaskEdit_gavx_SSC1_Flags", "CheckBox_gavx_SSC1_Flags_7", "Label_gavx_SSC1_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_gavx_SSC2_Flags", "MaskEdit_gavx_SSC2_Flags", "CheckBox_gavx_SSC2_Flags_7", "Label_gavx_SSC2_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_gavx_TK_Flags", "MaskEdit_gavx_TK_Flags", "CheckBox_gavx_TK_Flags_7", "Label_gavx_TK_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_gavx_TeachIN_Flags", "Edit_gavx_TeachIN_Flags", "CheckBox_gavx_TeachIN_Flags_7", "Label_gavx_TeachIN_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_gavx_Anzeige_Flags", "MaskEdit_gavx_Anzeige_Flags", "CheckBox_gavx_Anzeige_Flags_7", "Label_gavx_Anzeige_Flags", nullptr, -1, "10100000", 160, true},
        {"Set_gavx_MFSE_Flags", "MaskEdit_gavx__MFSE_Flags", "CheckBox_gavx_MFSE_Flags_7", "Label_gavx_MFSE_Flags", nullptr, -1, "10100000", 160, true},
        {"CheckBox_BK000Click", "Edit_BK000", "CheckBox_BK000_7", "Label_BK000", nullptr, 56, "10100000", 160, false},
        {"CheckBox_BK010Click", "Edit_BK010", "CheckBox_BK010_7", "Label_BK010", nullptr, 57, "10100000", 160, false},
        {"CheckBox_BK100Click", "Edit_BK100", "CheckBox_BK100_7", "Label_BK100", nullptr, 58, "10100000", 160, false},
        {"CheckBox_BK110Click", "Edit_BK110", "CheckBox_BK110_7", "Label_BK110", nullptr, 59, "10100000", 160, false},
    };
    // clang-format on
    auto target = [](const Row &r) -> std::optional<quint32> {
        // An empty result means that the row has nothing but a label, and the checks of the stored
        // value are then skipped.
        if (r.variable)
            return *r.variable;
        if (r.element >= 0)
            return Parameter_Abbild[size_t(r.element)];
        return std::nullopt;
    };
    auto clearTarget = [](const Row &r) {
        if (r.variable)
            *r.variable = 0;
        if (r.element >= 0)
            Parameter_Abbild[size_t(r.element)] = 0;
    };

    // Ticked for the whole table, as otherwise no editor would write and the writes column would
    // prove nothing.
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.editor);
        FlagByteEditor *e = editor(r.editor);
        ASSERT_NE(e, nullptr);
        // The one editor with 32 characters; the others have eight.
        const bool wide = qstrcmp(r.editor, "Set_F0gav") == 0;
        // Several rows share a variable, for example Wert_PC in Set_qel_FR5, Set_PCfyr and
        // Set_zefaFlags023. Without the reset a value left by an earlier row could make a later
        // one pass.
        clearTarget(r);
        writes.clear();
        // Changes the text only; the box of bit 5 does not follow. The count below also covers
        // this step, so setting the text must not write either.
        edit(r.edit)->setText(wide ? QStringLiteral("00000000000000000000000000100000") : QStringLiteral("00100000"));
        // Works through the change of state, so the box must still be unticked here. It is,
        // because each row uses boxes of its own.
        control(r.box)->setChecked(true);
        EXPECT_EQ(edit(r.edit)->text(), QLatin1String(r.text));
        if (target(r)) {
            EXPECT_EQ(*target(r), r.value);
        }
        EXPECT_EQ(label(r.label), QString::number(r.value));
        EXPECT_EQ(writes.size(), r.writes ? 1 : 0);

        // The reverse: a codec fills the editor from a value, and shows what the
        // sensor holds without writing it, online programming or not.
        clearTarget(r);
        writes.clear();
        // 262145 is bit 18 plus bit 0, and 193 is 128 + 64 + 1. Neither holds bit 5, so the
        // character set by hand above has to vanish, which shows that fill replaces the text and
        // does not add to it.
        const quint32 v = wide ? 262145 : (qstrcmp(r.editor, "Set_DP") == 0 ? 2 : 193);
        e->fill(v);
        EXPECT_TRUE(writes.isEmpty());
        EXPECT_EQ(edit(r.edit)->text(), wide                                  ? QStringLiteral("00000000000001000000000000000001")
                                        : qstrcmp(r.editor, "Set_DP") == 0 ? QStringLiteral("00000010")
                                                                           : QStringLiteral("11000001"));
        // Box number n stands for bit n counted from the right of the text. The loop runs over the
        // boxes the editor has, so after the fill they agree with the value even where the click
        // had left them apart.
        for (int bit = 0; bit < e->boxCount(); ++bit)
            EXPECT_EQ(e->box(bit)->isChecked(), bool((v >> bit) & 1u)) << bit;
        EXPECT_EQ(label(r.label), QString::number(v));
        if (target(r)) {
            EXPECT_EQ(*target(r), v);
        }
    }
}

// Ticking the temperature bit of zefa register 2: one character, the image byte, the
// label and the link to the main window; a link that sets the box back (unchanged)
// runs nothing more.
TEST_F(FlagEditors, ZefaTemperatureBit)
{
    QCheckBox *tc = control("CheckBox_zefaFlags029_0");
    int links = 0;
    expert::outside().Handle_TempComp = [&](QObject *sender) {
        ++links;
        EXPECT_EQ(sender, tc);
        // A button emits toggled only when its state really changes, so setting the same state
        // again does not come back here. If it did, links would rise above one.
        tc->setChecked(tc->isChecked());
    };
    ASSERT_EQ(edit("Edit_zefaFlags029")->text(), kZeros);
    tc->setChecked(true);
    EXPECT_EQ(edit("Edit_zefaFlags029")->text(), QStringLiteral("00000001"));
    // Bit 0 has the value 1, stored in the image element 29 that the table above names for this
    // editor.
    EXPECT_EQ(Parameter_Abbild[29], 1);
    EXPECT_EQ(label("Label_zefaFlags029"), QStringLiteral("1"));
    EXPECT_EQ(links, 1);
    // Without online programming an "at once" editor writes nothing.
    EXPECT_TRUE(writes.isEmpty());
}

// A main-window handler that writes at once inside a side effect (the temperature
// box's own handler, run by the link) writes after the bit is in, once.
TEST_F(FlagEditors, WriteFromALinkWaitsForTheBit)
{
    QList<int> written;
    // Takes the place of the fixture's PutPara hook and records the image byte in place of
    // Wert_EN. A write that came before the bit was stored would leave a 0 in the list.
    expert::outside().PutPara = [&] { written << Parameter_Abbild[29]; };
    // The link asks for a write while the editor is still at work on the click. This editor also
    // writes at once by itself, so there are two requests for one click.
    expert::outside().Handle_TempComp = [](QObject *) { expert::writeAtOnce(); };
    Form1->AbColBitBtn_Online->setChecked(true);
    control("CheckBox_zefaFlags029_0")->setChecked(true);
    // One entry with the value 1: both requests became a single write, made after the byte was
    // stored.
    EXPECT_EQ(written, QList<int>{1});
    // Outside an editor it writes there and then.
    expert::writeAtOnce();
    EXPECT_EQ(written.size(), 2);
    // A fill from a decoded set runs the same link and writes nothing.
    editor("Set_zefaFlags029")->fill(0);
    // The fill with 0 comes first to untick the box; only then is the fill with 1 a change that
    // runs the link again. The link calls writeAtOnce in both fills, and neither may reach
    // PutPara.
    editor("Set_zefaFlags029")->fill(1);
    EXPECT_EQ(written.size(), 2);
}

// Typed ones stay where the boxes say otherwise; only binary digits can be typed.
TEST_F(FlagEditors, ClickKeepsTypedCharacters)
{
    QLineEdit *fr1 = edit("Edit_qel_FR1");
    fr1->clear();
    // Real key strokes are needed, because setText does not pass through a validator. The field is
    // cleared first so that the eight digits fit.
    QTest::keyClicks(fr1, QStringLiteral("00000011"));
    ASSERT_EQ(fr1->text(), QStringLiteral("00000011"));
    control("CheckBox_qel_FR1_7")->setChecked(true);
    EXPECT_EQ(fr1->text(), QStringLiteral("10000011"));
    // 128 + 2 + 1 = 131. The value comes from the text and not from the boxes: box 0 is still
    // unticked although its bit counts.
    EXPECT_EQ(Parameter_Abbild[28], 131);
    EXPECT_EQ(label("Label_qel_FR1"), QStringLiteral("131"));
    EXPECT_FALSE(control("CheckBox_qel_FR1_0")->isChecked());

    // A typed 2 would have counted as 2 x 4: it is refused.
    QLineEdit *fyr = edit("Edit_Flagsfyr");
    fyr->clear();
    QTest::keyClicks(fyr, QStringLiteral("00000200"));
    // Eight keys, seven characters: the 2 is dropped and the digits after it move up, so the text
    // is one short.
    EXPECT_EQ(fyr->text(), QStringLiteral("0000000"));
    control("CheckBox_Flags_fyr_7")->setChecked(true);
    // The click brings the short text back to eight characters before the bit counts. Setting the
    // first of the seven would have given 64 and not 128.
    EXPECT_EQ(fyr->text(), QStringLiteral("10000000"));
    EXPECT_EQ(Wert_EN, 128);
    EXPECT_EQ(label("Label_Flagsfyr"), QStringLiteral("128"));

    // Editors only the boxes change.
    EXPECT_FALSE(edit("Edit_EN")->isEnabled());
    EXPECT_FALSE(edit("MaskEdit_Flags0_gav")->isEnabled());
    EXPECT_FALSE(edit("MaskEdit_TK_Flags")->isEnabled());
}

TEST_F(FlagEditors, RegisterEnRestsOnV3)
{
    // With this type a tick moves only the box. Text, value and label stay at zero, and the hooks
    // that these boxes otherwise run are not called.
    Sensor_Typ = QStringLiteral("V3");
    control("CheckBox_IUSelect")->setChecked(true);
    control("CheckBox_Temperaturkompensation")->setChecked(true);
    EXPECT_EQ(edit("Edit_EN")->text(), kZeros);
    EXPECT_EQ(Wert_EN, 0);
    EXPECT_EQ(label("Label_EN"), QStringLiteral("0"));
    EXPECT_TRUE(calls.isEmpty());

    Sensor_Typ = QStringLiteral("1.4 ");
    control("CheckBox_Tapsense")->setChecked(true);
    // Only bit 3 is set. The two boxes ticked under V3 are still ticked but do not turn up in the
    // text, since a click changes no character but its own.
    EXPECT_EQ(edit("Edit_EN")->text(), QStringLiteral("00001000"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("Handle_TapSense CheckBox_Tapsense")});
}

TEST_F(FlagEditors, DisplayUnitWritesForPercentOnly)
{
    Form1->AbColBitBtn_Online->setChecked(true);
    // Bit 0 is stored but not written, even with online programming on, so the rule for writing
    // belongs to the box and not to the whole editor.
    control("CheckBox_DP0")->setChecked(true);
    EXPECT_EQ(Wert_DP, 1);
    EXPECT_TRUE(writes.isEmpty());
    control("CheckBox_DP1")->setChecked(true);
    // Bits 1 and 0 together, 2 + 1 = 3; the earlier bit is kept, and the one write comes from this
    // second box.
    EXPECT_EQ(Wert_DP, 3);
    EXPECT_EQ(writes.size(), 1);
}

TEST_F(FlagEditors, VrtBaudRateBits)
{
    const struct {
        const char *box;
        bool tick;
        // A pointer to member lets the table name a menu item without an object; it is joined with
        // MainDlg only when the step runs.
        QAction *TMainDlg::*item;
        int baud;
    } steps[] = {
        {"F2_4", true, &TMainDlg::Menu_BD7, 9600},
        {"F2_5", true, &TMainDlg::Menu_BD9, 38400},
        {"F2_4", false, &TMainDlg::Menu_BD8, 19200},
        {"F2_5", false, &TMainDlg::Menu_BD5, 2400},
    };
    // Each step builds on the state left by the one before, so their order matters. Bit 4 alone
    // gives 9600, bits 4 and 5 together 38400, bit 5 alone 19200 and neither 2400.
    for (const auto &s : steps) {
        control(s.box)->setChecked(s.tick);
        EXPECT_TRUE((MainDlg->*s.item)->isChecked()) << s.box << s.tick;
        EXPECT_EQ(Baudrate, s.baud) << s.box << s.tick;
    }
    // The steps end with both bits off, so the register is back where it began.
    EXPECT_EQ(edit("Edit_F2")->text(), kZeros);
}

TEST_F(FlagEditors, GavRegisterIsUnsigned32Bit)
{
    control("CheckBox_Flags0_gav_18")->setChecked(true);
    EXPECT_EQ(label("Label_Flags0_gav"), QStringLiteral("262144"));
    // Unticks box 18 and empties the text, so the next value starts from nothing.
    editor("Set_F0gav")->fill(0);
    // Puts bit 31 into the text without its box. The click on bit 0 then makes the editor work out
    // the whole text: 2147483648 + 1 = 2147483649, which is above the largest signed 32-bit value
    // and would show as negative if the number were signed.
    edit("MaskEdit_Flags0_gav")->setText(QStringLiteral("10000000000000000000000000000000"));
    control("CheckBox_Flags0_gav_0")->setChecked(true);
    EXPECT_EQ(label("Label_Flags0_gav"), QStringLiteral("2147483649"));
}

// The bits that main-window and hidden boxes follow, and what runs after the store.
TEST_F(FlagEditors, MirrorsAndFollowUps)
{
    QCheckBox *noise = mainStandIn<QCheckBox>("CheckBox_noise_supression");
    QCheckBox *tc = mainStandIn<QCheckBox>("CheckBox_TC");
    const struct {
        const char *box;
        QCheckBox *mirror;
        const char *formMirror;
    } rows[] = {
        {"CheckBox_qel_FR3_0", noise, nullptr},
        {"CheckBox_zefaFlags091_6", noise, nullptr},
        {"CheckBox_kiboFlags2_6", noise, nullptr},
        {"F2_1", tc, nullptr},
        {"F1qrv_5", nullptr, "CheckBox_AGC"},
        {"F4qrv_0", nullptr, "CheckBox_MWAusgabe"},
    };
    // Any carried-over type code could change what F2_1 does, as the check with 005 below shows,
    // so it is fixed for the loop.
    Typcode_vrt = QStringLiteral("000");
    for (const auto &r : rows) {
        QCheckBox *mirror = r.mirror ? r.mirror : control(r.formMirror);
        for (bool on : {true, false}) {
            control(r.box)->setChecked(on);
            EXPECT_EQ(mirror->isChecked(), on) << r.box;
        }
    }
    // The web-edge vrt type keeps its temperature bit elsewhere.
    Typcode_vrt = QStringLiteral("005");
    control("F2_1")->setChecked(true);
    EXPECT_FALSE(tc->isChecked());

    calls.clear();
    control("CheckBox_qel_FR5_0")->setChecked(true);
    // The value of the bit also appears in an edit on another page, so the store reaches further
    // than the editor's own controls.
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_PC->text(), QStringLiteral("1"));
    control("F3_2")->setChecked(true);
    // Bit 2 has the value 4. Set_F3 and Set_F3qrv keep the same variable, Flags_F3, so a change
    // through one has to update the label of the other.
    EXPECT_EQ(label("Label_F3"), QStringLiteral("4"));
    EXPECT_EQ(label("Label_F3qrv"), QStringLiteral("4"));
    // One call for both clicks.
    EXPECT_EQ(calls, QStringList{QStringLiteral("Berechne_Zykluszeit")});
}

// The user's click on a vrt register 1 box drives the output editors; a state set by
// code does not.
TEST_F(FlagEditors, VrtRegisterOneClicks)
{
    Typcode_vrt = QStringLiteral("001");
    // click() acts like the user and emits clicked as well as toggled, while setChecked emits only
    // toggled. All eight boxes end up ticked.
    for (const char *box : {"F1_0", "F1_1", "F1_2", "F1_3", "F1_4", "F1_5", "F1_6", "F1_7"})
        control(box)->click();
    // Eight clicks give four calls in the order of the boxes. With type code 001 the box F1_3
    // calls nothing, and F1_6 runs the filter routine.
    EXPECT_EQ(calls, (QStringList{"Handle_D1nonc F1_0", "Handle_D2nonc F1_1", "Handle_D1Windowmode F1_2",
                                  "Set_old_vrt_Filter F1_6"}));
    calls.clear();
    Typcode_vrt = QStringLiteral("000");
    // The box was ticked above, so this click unticks it. Under type code 000 it now has a handler
    // to call.
    control("F1_3")->click();
    // The change made by code calls no handler but is still stored, as the value of Flags_F1 below
    // shows.
    control("F1_0")->setChecked(false);
    EXPECT_EQ(calls, QStringList{QStringLiteral("Handle_D2Windowmode F1_3")});
    EXPECT_EQ(Flags_F1, 0xF6); // bits 7..4, 2 and 1 still ticked
}

// The one-way barrier unticks bits of its own register: edit, value and boxes agree
// afterwards, and the sensor gets the finished set once.
TEST_F(FlagEditors, OneWayBarrierOfFyr)
{
    QCheckBox *tc = mainStandIn<QCheckBox>("CheckBox_TC");
    QCheckBox *tap = mainStandIn<QCheckBox>("CheckBox_TapSense");
    auto *filter = mainStandIn<QComboBox>("ComboBox_Filtertyp");
    filter->addItems({"0", "1", "2"});
    filter->setCurrentIndex(2);
    tc->setChecked(true);
    tap->setChecked(true);
    // 0x83 is bits 7, 1 and 0, the three that the barrier has to clear later.
    editor("Set_Flagsfyr")->fill(0x83);
    ASSERT_EQ(edit("Edit_Flagsfyr")->text(), QStringLiteral("10000011"));

    // Bit 3 without the barrier bit: the pages are shown, nothing is cleared.
    calls.clear();
    control("CheckBox_Flags_fyr_3")->setChecked(true);
    EXPECT_EQ(calls, QStringList{QStringLiteral("Handle_IU_D1_D2")});
    // 0x83 + 0x08 = 0x8B: the new bit is added and the rest stays.
    EXPECT_EQ(Wert_EN, 0x8B);

    // Switched on only now, so the click on bit 3 above has left no write in the list.
    Form1->AbColBitBtn_Online->setChecked(true);
    calls.clear();
    // Bit 2 completes the pair with bit 3. The register goes from 0x8B to 0x8F by the click, then
    // loses bits 7, 1 and 0 and ends at 0x0C, which is 8 + 4 = 12.
    control("CheckBox_Flags_fyr_2")->setChecked(true);
    EXPECT_EQ(edit("Edit_Flagsfyr")->text(), QStringLiteral("00001100"));
    EXPECT_EQ(Wert_EN, 0x0C);
    EXPECT_EQ(label("Label_Flagsfyr"), QStringLiteral("12"));
    for (const char *box : {"CheckBox_Flags_fyr_0", "CheckBox_Flags_fyr_1", "CheckBox_Flags_fyr_7"})
        EXPECT_FALSE(control(box)->isChecked()) << box;
    EXPECT_FALSE(tc->isChecked());
    EXPECT_FALSE(tap->isChecked());
    EXPECT_EQ(filter->currentIndex(), 0);
    EXPECT_EQ(Wert_SI, 8);
    EXPECT_EQ(Form1->TabSheet_divs->Edit_SI->text(), QStringLiteral("8"));
    // Compared as text, so the decimal comma and the number of digits are pinned as well as the
    // value.
    EXPECT_EQ(Form1->TabSheet_divs->Edit_RR->text(), QStringLiteral("59,9808061420346"));
    EXPECT_EQ(Wert_DR, 1204);
    EXPECT_EQ(Edit_DR->text(), QStringLiteral("1204"));
    EXPECT_EQ(Wert_XA, 1202);
    EXPECT_EQ(Wert_YD, 9998);
    // Two calls within this one click, since the list was cleared just before it.
    EXPECT_EQ(calls.count(QStringLiteral("Handle_IU_D1_D2")), 2);
    EXPECT_EQ(calls.count(QStringLiteral("Berechne_Zykluszeit")), 1);
    // The hook notes Wert_EN as it writes. A write for each cleared bit would give more entries,
    // and one made too early would show a value such as 0x8F.
    EXPECT_EQ(writes, QList<int>{0x0C});
}

TEST_F(FlagEditors, SenderBitAndRangeClass)
{
    SpinEdit *flags = Form1->TabSheet_nyl113->SpinEdit_Messung_flags;
    QCheckBox *sender = Form1->TabSheet_nyl113->CheckBox_Sender;
    sender->setChecked(true);
    // The box stands for bit 3 of the number in the spin box, value 8.
    EXPECT_EQ(flags->value(), 8);
    flags->setValue(255);
    sender->setChecked(false);
    // 255 - 8 = 247: unticking removes this one bit and keeps the other seven.
    EXPECT_EQ(flags->value(), 247);

    const struct {
        int item;
        int range;
    } classes[] = {{7, 255}, {8, 8}, {2, 2}};
    // Item 7 gives 255, while items 8 and 2 give their own index. It takes choose(), which also
    // emits activated as a user's choice does.
    for (const auto &c : classes) {
        choose(Form1->ComboBox_TY, c.item);
        EXPECT_EQ(Reichweitentyp, c.range) << c.item;
    }
}

// The user's click on the shown form, with online programming on.
TEST_F(FlagEditors, ClicksOnTheShownForm)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    V5_Protokoll = true;
    Form1->AbColBitBtn_Online->setChecked(true);
    Form1->show();
    // A mouse click needs a window that is really on the screen, so the test stops here if it does
    // not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    auto click = [](QCheckBox *box) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        // initFrom copies only the general widget state. The click area depends on the caption, so
        // the text has to be added by hand.
        opt.text = box->text();
        // A check box reacts only within its indicator and caption. The middle of a wide widget
        // can lie outside them, and a click there would do nothing.
        const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opt, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, r.center());
    };

    // The page must be the current one, or the box is not visible and cannot be clicked.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet_qelV5_Flags);
    click(control("CheckBox_qel_FR6_0"));
    EXPECT_EQ(edit("Edit_qel_FR6")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(label("Label_qel_FR6"), QStringLiteral("1"));
    EXPECT_EQ(Parameter_Abbild[253], 1); // register 254
    EXPECT_EQ(writes.size(), 1);

    // Measured values of a V3 sensor (V3 line form) in units of 125 ns.
    V5_Protokoll = false;
    // Needed only as output arguments; the test looks at the global measured values.
    QString s1, s2, s3, s4, s5;
    QChar sign;
    measure::encrypt_zeile(QStringLiteral("05822 11644 +25"), s1, s2, s3, s4, s5, sign);
    EXPECT_DOUBLE_EQ(Messwert_ungefiltert, 1000);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet_qel_plus);
    click(control("CheckBox_qel_FR1_7"));
    ASSERT_TRUE(control("CheckBox_qel_FR1_7")->isChecked());
    measure::encrypt_zeile(QStringLiteral("05822 11644 +25"), s1, s2, s3, s4, s5, sign);
    EXPECT_DOUBLE_EQ(Messwert, 250);
    // The same line gave 1000 before the tick and now gives an eighth of it. Messwert is twice as
    // large, just as 11644 is twice 05822 in the line.
    EXPECT_DOUBLE_EQ(Messwert_ungefiltert, 125);
    EXPECT_EQ(writes.size(), 1); // register 1 is not written at once
    Form1->hide();
}

} // namespace
