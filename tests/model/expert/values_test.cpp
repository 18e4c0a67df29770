/*
 * Drives the expert form's edits, lists and check boxes and checks the variables, labels and
 * partner controls that follow from them. The filter tests go both ways: type and strength are
 * turned into values, flag bits and direct controls, and values or bits are turned back into a
 * type, strength or method. The remaining tests cover number edits, derived labels, packed flags
 * and units. Results depend on globals such as Sensor_Typ, Sensor_Familie, Typcode_vrt and
 * Flag_pic, so these must be set before the edit or click that uses them.
 */
#include "expert_fixture.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_vrtfilter.h"
#include "model/expert/page_vrtplus.h"
#include "model/expert/page_zefa_plus.h"
#include "model/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The expert form with stand-ins for the main window's filter controls.
class FilterLinks : public ExpertForm {
protected:
    void SetUp() override
    {
        ExpertForm::SetUp();
        Filtertyp = mainStandIn<QComboBox>("ComboBox_Filtertyp");
        // The list index is the filter type itself. The two "---" entries hold places 3 and 4,
        // which have no rows in the table, so that F05 and F06 sit at 5 and 6.
        Filtertyp->addItems({"F00", "F01", "F02", "---", "---", "F05", "F06"});
        Filterparameter = mainStandIn<QComboBox>("ComboBox_Filterparameter");
        for (int i = 0; i < 10; ++i)
            Filterparameter->addItem(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
        EM = mainStandIn<QComboBox>("ComboBox_EM");
        // The index is the method number kept in FilterValues::EM: 0 none, 1 tolerance band, 2
        // standard, 3 mean value.
        EM->addItems({"kein", "Toleranzband", "Standard", "Mittelwert"});
        for (const char *name : {"ScrollBar_OffDelay", "ScrollBar_OnDelay", "ScrollBar_MW", "ScrollBar_TB"}) {
            QScrollBar *b = mainStandIn<QScrollBar>(name);
            // A QScrollBar ends at 99 by default and clamps larger values; the 1000 of F06/P09
            // would then be lost.
            b->setMaximum(2000);
            bars[QLatin1String(name)] = b;
        }
        // Records the call instead of acting on it, so a test can tell whether the fallback to the
        // direct controls was taken. The lambda captures this and is valid only as long as the
        // fixture.
        expert::outside().ComboBox_EMChange = [this] { calls << QStringLiteral("ComboBox_EMChange"); };
        page = Form1->TabSheet_vrtFilter;
    }
    // The name must exist in the form: callers use the pointer straight away, and findChild
    // returns null for an unknown name.
    QCheckBox *box(const char *name) const { return Form1->findChild<QCheckBox *>(QLatin1String(name)); }
    // setChecked() emits toggled but not clicked, so handlers tied to a user's click are not run
    // by this preparation.
    void setBoxes(std::initializer_list<std::pair<const char *, bool>> states) const
    {
        for (const auto &[name, on] : states)
            box(name)->setChecked(on);
    }
    static expert::FilterValues values() { return expert::currentFilterValues(); }
    static void setValues(const expert::FilterValues &v) { expert::setFilterValues(v); }

    QComboBox *Filtertyp = nullptr;
    QComboBox *Filterparameter = nullptr;
    QComboBox *EM = nullptr;
    // Keyed by object name, as passed to mainStandIn.
    QMap<QString, QScrollBar *> bars;
    VrtFilterPage *page = nullptr;
};

TEST_F(FilterLinks, TypeAndStrengthSetValuesBitsAndDirectControls)
{
    QWidget *oldPanel = expert::mainControl("Panel_ADDON_old_Filtersettings");
    // The expected boxes follow from the values. The filter box is on when the method is not 0,
    // and the band box only for method 1. The variant box goes on when the sixth value is 1, off
    // when the seventh is 1, and stays as it was when both are 0. With Flag_pic set it stays on
    // although the seventh value is 1.
    const struct {
        const char *name;
        const char *typ;
        const char *familie;
        bool pic;
        int type, strength;
        expert::FilterValues values;
        const char *variant, *filter, *band;
        bool variantBefore, variantAfter, filterAfter, bandAfter;
    } cases[] = {
        {"kibo F01/P05", "kibo", "qel", false, 1, 5, {2, 30, 0, 0, 0, 0, 1},
         "CheckBox_kiboFlags1_7", "CheckBox_kiboFlags1_5", "CheckBox_kiboFlags1_6", true, false, true, false},
        {"vrt F06/P09", "vrt", "vrt", false, 6, 9, {1, 1000, 4, 100, 10, 0, 1}, "F1_7", "F1_5", "F1_6", true, false, true, true},
        {"pic F06/P09 keeps F1_7", "vrt", "vrt", true, 6, 9, {1, 1000, 4, 100, 10, 0, 1}, "F1_7", "F1_5", "F1_6", true, true, true, true},
        {"vrt F02/P00", "vrt", "vrt", false, 2, 0, {3, 2, 0, 2, 0, 1, 0}, "F1_7", "F1_5", "F1_6", false, true, true, false},
        {"vrt F00/P00 leaves the variant", "vrt", "vrt", false, 0, 0, {0, 0, 0, 0, 0, 0, 0}, "F1_7", "F1_5", "F1_6", true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sensor_Typ = QLatin1String(c.typ);
        Sensor_Familie = QLatin1String(c.familie);
        Flag_pic = c.pic;
        // Every box starts the other way round, so each one is seen to be set.
        setBoxes({{c.variant, c.variantBefore}, {c.filter, !c.filterAfter}, {c.band, !c.bandAfter}});
        // Shown again in each pass, because the previous one left the panel hidden and the check
        // at the end would pass without any work done.
        oldPanel->show();
        Filtertyp->setCurrentIndex(c.type);
        Filterparameter->setCurrentIndex(c.strength);
        // Called once both lists are set, so the lookup sees the finished pair and not a new type
        // with an old strength.
        page->Change_vrt_Filter();

        EXPECT_EQ(values(), c.values);
        EXPECT_EQ(box(c.variant)->isChecked(), c.variantAfter);
        EXPECT_EQ(box(c.filter)->isChecked(), c.filterAfter);
        EXPECT_EQ(box(c.band)->isChecked(), c.bandAfter);
        EXPECT_EQ(EM->currentIndex(), c.values.EM);
        EXPECT_EQ(bars["ScrollBar_OffDelay"]->value(), c.values.groesser);
        EXPECT_EQ(bars["ScrollBar_OnDelay"]->value(), c.values.kleiner);
        EXPECT_EQ(bars["ScrollBar_MW"]->maximum(), 255);
        EXPECT_EQ(bars["ScrollBar_MW"]->value(), c.values.AT);
        EXPECT_EQ(bars["ScrollBar_TB"]->value(), c.values.TB);
        EXPECT_TRUE(oldPanel->isHidden());
    }
}

// F01/P05 turns all three boxes round, yet only one write may go out; a write per box would send
// half-changed flags to the sensor.
TEST_F(FilterLinks, OnlineTheKiboBitsAreWrittenAsOneSet)
{
    int writes = 0;
    // The hook refers to a local counter, so it must not be called after this test body has ended.
    expert::outside().PutPara = [&writes] { ++writes; };
    Sensor_Typ = QStringLiteral("kibo");
    setBoxes({{"CheckBox_kiboFlags1_7", true}, {"CheckBox_kiboFlags1_5", false}, {"CheckBox_kiboFlags1_6", true}});
    Form1->AbColBitBtn_Online->setChecked(true);
    Filtertyp->setCurrentIndex(1);
    Filterparameter->setCurrentIndex(5);
    page->Change_vrt_Filter();
    EXPECT_EQ(writes, 1);
    // The text starts with the highest bit: bit 7 off, bit 6 off, bit 5 on gives 001.
    EXPECT_EQ(Form1->findChild<QLineEdit *>(QStringLiteral("Edit_kiboFlags1"))->text().left(3), QStringLiteral("001"));
}

TEST_F(FilterLinks, ReadValuesChooseTypeAndStrengthOrTheDirectControls)
{
    Sensor_Typ = QStringLiteral("kibo");
    // Sets the values as a read would leave them, then lets the page look for the matching row.
    setValues({3, 2, 0, 8, 0, 1, 0}); // row (2, 3)
    page->Set_new_kibo_Filter();
    EXPECT_EQ(Filtertyp->currentIndex(), 2);
    EXPECT_EQ(Filterparameter->currentIndex(), 3);
    EXPECT_TRUE(expert::mainControl("Panel_ADDON_old_Filtersettings")->isHidden());
    // A row was found, so the direct controls' handler is not needed.
    EXPECT_TRUE(calls.isEmpty());

    // Type 0 hides the strength.
    setValues({0, 0, 0, 0, 0, 0, 0});
    page->Set_new_vrt_Filter();
    EXPECT_EQ(Filtertyp->currentIndex(), 0);
    EXPECT_TRUE(Filterparameter->isHidden());

    // No row has these values. The type list falls back to 0 and ComboBox_EMChange is called,
    // which hands over to the direct controls.
    setValues({2, 7, 0, 0, 0, 0, 1});
    page->Set_new_vrt_Filter();
    EXPECT_EQ(calls, QStringList{QStringLiteral("ComboBox_EMChange")});
    EXPECT_EQ(Filtertyp->currentIndex(), 0);
}

TEST_F(FilterLinks, FlagBitsGiveTheMethod)
{
    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("001");
    // One row per branch, in order of precedence. The band row also carries averaging 4 and hold
    // times 2 and 2, and still becomes method 1. Without band, averaging or hold times nothing is
    // left to filter, so the remaining 7 and the variant are cleared too.
    const struct {
        const char *name;
        bool band;
        expert::FilterValues before;
        expert::FilterValues after;
    } cases[] = {
        {"band", true, {0, 2, 2, 4, 10, 0, 0}, {1, 2, 2, 4, 10, 1, 0}},
        {"mean value", false, {0, 0, 0, 8, 0, 0, 0}, {3, 0, 0, 8, 0, 1, 0}},
        {"standard", false, {0, 0, 4, 0, 0, 0, 0}, {2, 0, 4, 0, 0, 1, 0}},
        {"none clears all", false, {2, 0, 0, 0, 7, 1, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // F1_7 checked selects the first variant, which is why the sixth value becomes 1 in the
        // rows that end with a method.
        setBoxes({{"F1_6", c.band}, {"F1_7", true}});
        setValues(c.before);
        // The user's click on the band bit drives the mapping through the form's hook.
        box("F1_6")->click();
        // A click toggles the box, so the second one brings it back to c.band. The first run works
        // with the opposite bit, and the values it leaves must not spoil the second.
        box("F1_6")->click();
        EXPECT_EQ(values(), c.after);
        EXPECT_EQ(EM->currentIndex(), c.after.EM);
        // Compared with the value before, not after: in the last row the stored value is cleared
        // to 0 while the bar still shows 7.
        EXPECT_EQ(bars["ScrollBar_TB"]->value(), c.before.TB);
    }

    // A pic controller of type 000 always filters with "a/2a".
    Typcode_vrt = QStringLiteral("000");
    // F1_7 is still checked and would select the first variant; with Flag_pic and type 000 the
    // seventh value is set instead.
    Flag_pic = true;
    setValues({0, 0, 0, 8, 0, 0, 0});
    page->Set_old_vrt_Filter(nullptr);
    EXPECT_EQ(values(), (expert::FilterValues{3, 0, 0, 8, 0, 0, 1}));

    // yq4 without band and filter bits: no method, variants 0, the hold times kept.
    setBoxes({{"F1_6", false}, {"F1_5", false}, {"F1_7", true}});
    // Unlike the vrt mapping, which clears everything when no method results, this one keeps 5, 6
    // and 3 and resets only the method and the variant, even with F1_7 checked.
    setValues({2, 5, 6, 3, 0, 1, 0});
    page->Set_YQ4_Filter(nullptr);
    EXPECT_EQ(values(), (expert::FilterValues{0, 5, 6, 3, 0, 0, 0}));
}

TEST_F(ExpertForm, ValueEditsKeepTheirVariables)
{
    KiboPage *kibo = Form1->TabSheet_kibo;
    kibo->Edit_kibo_LT->setText(QStringLiteral("300"));
    // The variable keeps the low byte: 300 - 256 = 44. In the same way 257 becomes 1 below.
    EXPECT_EQ(Wert_LT, 44);
    kibo->Edit_kibo_LT->setText(QStringLiteral("abc"));
    // Text that is no number leaves the last good value in place.
    EXPECT_EQ(Wert_LT, 44);
    kibo->Edit_kibo_poti->setText(QStringLiteral("257"));
    EXPECT_EQ(Wert_poti, 1);
    // Shared handlers read their own edit, whichever control fired.
    kibo->Edit_kibo_TM->setText(QStringLiteral("70000"));
    // Here 16 bits are kept, so 70000 becomes 4464.
    EXPECT_EQ(Wert_TM, 70000 - 65536);
    // Zeroed to show that the next edit runs the handler again. Edit_TKF45 gets 9, but the value
    // comes back from Edit_kibo_TM.
    Wert_TM = 0;
    Form1->findChild<QLineEdit *>(QStringLiteral("Edit_TKF45"))->setText(QStringLiteral("9"));
    EXPECT_EQ(Wert_TM, 70000 - 65536);
    kibo->Edit_kibo_HY->setText(QStringLiteral("12"));
    // Same check for the hysteresis: Edit_ASC_S2 fires with 400, and the 12 of Edit_kibo_HY is
    // what gets stored.
    Wert_HY = 0;
    Form1->TabSheet_vrtplus->Edit_ASC_S2->setText(QStringLiteral("400"));
    EXPECT_EQ(Wert_HY, 12);

    QComboBox *sno = Form1->TabSheet_qel_family->ComboBox_SNO;
    Sensor_Typ = QStringLiteral("zefa");
    // The same list entry means different numbers by kind: index 3 is stored as 4 for zefa and as
    // 3 for V3.
    choose(sno, 3);
    EXPECT_EQ(Wert_SNO, 4);
    Sensor_Typ = QStringLiteral("V3");
    choose(sno, 3);
    EXPECT_EQ(Wert_SNO, 3);
}

TEST_F(ExpertForm, DerivedLabelsByKind)
{
    QelFamilyPage *q = Form1->TabSheet_qel_family;
    VrtPage *vrt = Form1->TabSheet_vrt;
    // One edit can have several scales, chosen by kind or type code. A 9 in the vrt Edit_RM shows
    // 1,03 for type 000, 0,84 for 004 and 0,00 for 009. The two abc rows show 0,00 and raise no
    // report, unlike the edits of the qel page tested further down.
    const struct {
        const char *typ, *familie, *typcode;
        QLineEdit *edit;
        const char *text;
        QLabel *label;
        const char *shown;
    } cases[] = {
        {"V3", "qel", "000", q->Edit_TT, "650", q->Label_TT, "25,0"},
        {"zefa", "qel", "000", q->Edit_TT, "3750", q->Label_TT, "26,9"},
        {"fyr", "qel", "000", q->Edit_TM, "20", q->Label_TM, "1,3"},
        {"V3", "qel", "000", q->Edit_TM, "-25", q->Label_TM, "-2,5"},
        {"zefa", "qel", "000", q->Edit_RMfyr, "100", q->Label_RMfyr, "10,24"},
        {"vrt", "vrt", "000", vrt->Edit_RM, "9", vrt->Label_RM, "1,03"},
        {"vrt", "vrt", "004", vrt->Edit_RM, "9", vrt->Label_RM, "0,84"},
        {"vrt", "vrt", "009", vrt->Edit_RM, "9", vrt->Label_RM, "0,00"},
        {"vrt", "vrt", "004", vrt->Edit_NT, "abc", vrt->Label_NT, "0,00"},
        {"vrt", "vrt", "000", vrt->Edit_NT, "abc", vrt->Label_NT, "0,00"},
        {"vrt", "vrt", "000", vrt->Edit_NT, "100", vrt->Label_NT, "6,90"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.edit->objectName().toStdString() + " " + c.text);
        Sensor_Typ = QLatin1String(c.typ);
        Sensor_Familie = QLatin1String(c.familie);
        Typcode_vrt = QLatin1String(c.typcode);
        // A placeholder, since neighbouring rows can expect the same text: both abc rows want
        // 0,00, and a label that was not refreshed would pass.
        c.label->setText(QStringLiteral("-"));
        {
            // Clearing must not run the handler, but it is needed: QLineEdit emits textChanged
            // only on a real change, and three rows in a row set the same 9.
            const QSignalBlocker quiet(c.edit);
            c.edit->clear();
        }
        c.edit->setText(QLatin1String(c.text));
        EXPECT_EQ(c.label->text(), QLatin1String(c.shown));
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }

    // The zefa page's TKF9 edit shows the zefa offset of Edit_TM; other kinds keep the label.
    Sensor_Typ = QStringLiteral("zefa");
    q->Edit_TM->setText(QStringLiteral("25"));
    // The 1 typed here does not enter the result; 2,0 is worked out from the 25 in Edit_TM.
    Form1->TabSheet_zefa_plus->Edit_zefa_63_64->setText(QStringLiteral("1"));
    EXPECT_EQ(q->Label_TM->text(), QStringLiteral("2,0"));

    // A text that is no number: the general report, the label stays.
    Sensor_Typ = QStringLiteral("V3");
    // Queued first, because the report opens inside setText().
    dialogs.answer(ui::Answer::Ok);
    q->Edit_TT->setText(QStringLiteral("x"));
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("'x' ist kein gültiger Integerwert")});
    // 26,9 is what the zefa row of the table above left in this label.
    EXPECT_EQ(q->Label_TT->text(), QStringLiteral("26,9"));
    // An emptied edit is being typed into: no report.
    q->Edit_TT->clear();
    // Edit_TM and its label are both emptied before the zefa edit fires again. With nothing to
    // convert, the label has to stay empty.
    Sensor_Typ = QStringLiteral("zefa");
    q->Edit_TM->clear();
    q->Label_TM->clear();
    Form1->TabSheet_zefa_plus->Edit_zefa_63_64->setText(QStringLiteral("2"));
    EXPECT_TRUE(q->Label_TM->text().isEmpty());
    // Still the one report about x; neither emptied edit has added another.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(q->Label_TT->text(), QStringLiteral("26,9"));
}

// One number carries three groups of two bits and the mute bit. 77 is 64 + 8 + 4 + 1: schmal is 1,
// standard is 12 / 4 = 3, breit is 0, and the 64 checks the mute box. The link works both ways,
// from the edit to the groups and from a group back to the edit.
TEST_F(ExpertForm, StrobeFlagsAndTheirRadioGroups)
{
    VrtPlusPage *p = Form1->TabSheet_vrtplus;
    // This box belongs to the main window, not to the expert form, so the edit acts across both.
    QCheckBox *mute = MainDlg->findChild<QCheckBox *>(QStringLiteral("CheckBox_Mute"));
    ASSERT_NE(mute, nullptr);
    p->Edit_strobe_flags->setText(QStringLiteral("77"));
    EXPECT_EQ(p->RadioGroup_strobe_flags_schmal->itemIndex(), 1);
    EXPECT_EQ(p->RadioGroup_strobe_flags_standard->itemIndex(), 3);
    EXPECT_EQ(p->RadioGroup_strobe_flags_breit->itemIndex(), 0);
    EXPECT_TRUE(mute->isChecked());
    // Only the bits of this group may change: 2 * 16 = 32 is added to 77, giving 109. Setting
    // schmal to 0 then takes off 1, giving 108.
    p->RadioGroup_strobe_flags_breit->setItemIndex(2);
    EXPECT_EQ(p->Edit_strobe_flags->text(), QStringLiteral("109"));
    p->RadioGroup_strobe_flags_schmal->setItemIndex(0);
    EXPECT_EQ(p->Edit_strobe_flags->text(), QStringLiteral("108"));
    // 12 is 8 + 4, so the 64 and the breit bits are gone, and both controls must follow.
    p->Edit_strobe_flags->setText(QStringLiteral("12"));
    EXPECT_FALSE(mute->isChecked());
    EXPECT_EQ(p->RadioGroup_strobe_flags_breit->itemIndex(), 0);
}

// Blind zone and foreground distance are entered as counts whose unit depends on a check box, and
// each change must lead to values in millimetres.
TEST_F(ExpertForm, VrtPlusBlindZoneForegroundAndHysteresis)
{
    VrtPlusPage *p = Form1->TabSheet_vrtplus;
    // Edits outside the expert form that receive the hysteresis text; they have to exist before
    // Edit_SSC1_HY changes.
    auto *edit_HA = mainStandIn<QLineEdit>("Edit_HA");
    auto *edit_HB = mainStandIn<QLineEdit>("Edit_HB");
    QCheckBox *unit = Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_Messung_Flags_1"));
    ASSERT_NE(unit, nullptr);
    Nachkommastellen = 1;

    unit->setChecked(true); // counts of 1 mm
    p->Edit_vrtplus_FS->setText(QStringLiteral("250"));
    p->Edit_vrtplus_BZ->setText(QStringLiteral("125"));
    EXPECT_EQ(Label_bz_Wert->text(), QStringLiteral("125 mm"));
    EXPECT_DOUBLE_EQ(Wert_BZ, 125);
    EXPECT_DOUBLE_EQ(Wert_FS, 250);
    // The distance is shown with a decimal comma and one place, even for a whole number.
    EXPECT_EQ(Edit_FS->text(), QStringLiteral("250,0"));

    // The foreground suppression's own change, at 0.1 mm; the blind zone is a count of
    // that unit as well.
    unit->setChecked(false);
    // The edit already holds 125, and setting the same text again would emit nothing. Going
    // through 12 makes the next line a real change, so the value is worked out in the new unit.
    p->Edit_vrtplus_BZ->setText(QStringLiteral("12"));
    p->Edit_vrtplus_BZ->setText(QStringLiteral("125"));
    EXPECT_DOUBLE_EQ(Wert_BZ, 12.5);
    EXPECT_EQ(Label_bz_Wert->text(), QStringLiteral("12 mm")); // halves to even
    p->Edit_vrtplus_FS->setText(QStringLiteral("1205"));
    EXPECT_DOUBLE_EQ(Wert_FS, 120.5);
    EXPECT_EQ(Edit_FS->text(), QStringLiteral("120,5"));
    // A blind zone that is no number ends the block quietly.
    p->Edit_vrtplus_BZ->setText(QStringLiteral("x"));
    // In tenths 300 would give 30, but the unreadable blind zone stops the calculation before the
    // distance is stored, so 120.5 stays.
    p->Edit_vrtplus_FS->setText(QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(Wert_FS, 120.5);

    // One count feeds both hysteresis values and both edits: 85 tenths are 8.5, shown as 8,5.
    p->Edit_SSC1_HY->setText(QStringLiteral("85"));
    EXPECT_DOUBLE_EQ(Hysterese_HA, 8.5);
    EXPECT_DOUBLE_EQ(Hysterese_HB, 8.5);
    EXPECT_EQ(edit_HA->text(), QStringLiteral("8,5"));
    EXPECT_EQ(edit_HB->text(), QStringLiteral("8,5"));
    p->Edit_SSC1_HY->setText(QStringLiteral("8,5")); // no count: ignored
    EXPECT_DOUBLE_EQ(Hysterese_HA, 8.5);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Choosing an entry moves the partner lists to the same index, including ComboBox_VH_End, which is
// not reached through the page.
TEST_F(ExpertForm, GainRampValueListLeadsItsPartners)
{
    QelPlusPage *p = Form1->TabSheet_qel_plus;
    choose(p->ComboBox_Value, 5);
    EXPECT_EQ(p->ComboBox_Hold->currentIndex(), 5);
    EXPECT_EQ(p->ComboBox_VH_length->currentIndex(), 5);
    EXPECT_EQ(ComboBox_VH_End->currentIndex(), 5);
    // The spin box takes the number written in the chosen entry, not its index.
    EXPECT_EQ(p->SpinEdit_Value_gering->value(), p->ComboBox_Value->itemText(5).toInt());
}

} // namespace
