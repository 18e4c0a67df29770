// The label, splice, web-edge and double-sheet panels: each control keeps its bits
// or register in step with the expert form, and a user's change writes once.
#include "support/fixtures.h"

#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_qrv.h"
#include "measure/measurement.h"
#include "model/state.h"
#include "service/form_etiketten.h"
#include "service/form_etiketten_m.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/mounting.h"
#include "shell/panels/panelrules.h"
#include "shell/panels/qrvsheet.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>

namespace {

// Sets the panels of the main window and reads the result back from the expert form, the parameter
// image or the widgets themselves. Most tests go from panel to form; a few put a form box into a
// state first, because the panel's handler reads it.
class FamilyPanels : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Thresholds and limits are typed and shown with a decimal comma, as in "55,5", and are
        // read by the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Counts parameter writes instead of carrying them out. The lambda holds this fixture, so
        // it must not outlive the test; TearDown puts the default back.
        expert::outside().PutPara = [this] { ++writes; };
        // Borrowed pointers: the panels belong to the main window, so they are fetched only after
        // the base set-up and are never deleted here.
        labels = MainDlg->labels;
        web = MainDlg->webedge;
        qrv = MainDlg->qrv;
    }
    // Tests hang lambdas with references to their own local variables into the qrv hooks. Both
    // sets of hooks are reset here, before a handler run by the next test could call into
    // variables that are gone.
    void TearDown() override
    {
        expert::resetOutside();
        panels::resetQrvHooks();
        FormsTest::TearDown();
    }
    // Acts like a user's choice. Qt emits activated only for user interaction, not for
    // setCurrentIndex, so the signal is sent by hand. It goes out even if the index was already
    // the same, which some tests use to run a handler again.
    static void choose(QComboBox *c, int index)
    {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    static bool box(const char *name) { return editors::formChecked(name); }
    // Puts a box of the expert form into a state without its signals, so that only the panel's
    // handler under test reacts to it later.
    static void quietly(const char *name, bool on)
    {
        QCheckBox *b = editors::formBox(name);
        const QSignalBlocker quiet(b);
        b->setChecked(on);
    }
    static SpinEdit *formSpin(const char *name) { return Form1->findChild<SpinEdit *>(QLatin1String(name)); }
    template <class T>
    static T *main(const char *name)
    {
        return MainDlg->findChild<T *>(QLatin1String(name));
    }

    // Number of parameter writes since the test began or since it was last set to 0.
    int writes = 0;
    LabelPanels *labels = nullptr;
    WebEdgePanels *web = nullptr;
    QrvSheet *qrv = nullptr;
};

// Every check box and radio group of the table reaches its own bit, both ways.
TEST_F(FamilyPanels, ControlsKeepTheirBits)
{
    // A control drives one or two bits; with one, the second pointer is null and is skipped.
    // Inverse means that a ticked box or item 1 clears the bit.
    struct Case {
        const char *control;
        const char *bits[2];
        bool inverse;
    };
    const Case cases[] = {
        {"RadioGroup_gav_D1_geschaltet_bei", {"F1gak_4"}, false},
        {"RadioGroup_gav_D2_geschaltet_bei", {"F1gak_5"}, false},
        {"RadioGroup_gav_Funktion_C2", {"F1gak_7"}, true},
        {"RadioGroup_gav_Funktion_D2", {"F1gak_6"}, true},
        {"CheckBox_gav_autnachfuehrung", {"F8gak_4"}, false},
        {"CheckBox_gavTastergesperrt", {"F1gak_2"}, false},
        {"CheckBox_gakSync", {"F1gak_1"}, false},
        {"RadioGroup_gavm_D2_geschaltet_bei", {"CheckBox_Flags0_gav_1"}, false},
        {"RadioGroup_gavm_D1_geschaltet_bei", {"CheckBox_Flags0_gav_0"}, false},
        {"CheckBox_gavm_Sync", {"CheckBox_Flags0_gav_10"}, false},
        {"CheckBox_gavm_Tastergesperrt", {"CheckBox_Flags0_gav_6"}, true},
        {"CheckBox_gavm_autNachfuehrung", {"CheckBox_Flags0_gav_9"}, false},
        {"CheckBox_nyl_AutoShutdown", {"F2_6"}, false},
        {"CheckBox_nyl_Linearisierung", {"F1_7", "F1_2"}, false},
        {"RadioGroup_nylplus_schalt", {"nylplus_F0_1_0"}, false},
        {"CheckBox_nylplus_autoshutdown", {"nylplus_F0_1_2"}, false},
        {"CheckBox_nylplus_Linearisierung", {"nylplus_F0_0_2"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        QObject *control = MainDlg->findChild<QObject *>(QLatin1String(c.control));
        ASSERT_TRUE(control);
        // Whatever state the control started in, at least one of the two settings is a real
        // change, and the bits are checked after both.
        for (const bool on : {true, false}) {
            if (auto *g = qobject_cast<RadioGroup *>(control))
                g->setItemIndex(on ? 1 : 0);
            else
                qobject_cast<QCheckBox *>(control)->setChecked(on);
            for (const char *bit : c.bits)
                if (bit) {
                    // For an inverse control that is on, true != true gives false, so the bit has
                    // to be clear; switched off, it has to be set.
                    EXPECT_EQ(box(bit), on != c.inverse) << bit;
                }
        }
    }
}

// While the gak/gav set-up fills the panel, C2 and the tracking box leave their bits.
TEST_F(FamilyPanels, GakFillLeavesGuardedBits)
{
    // This global flag marks the fill. It is read by the handlers of C2 and of the tracking box,
    // but the sync box below still passes its state on.
    gav_Anzeige_wird_gesetzt = true;
    // C2 works inversely, so item 0 would tick F1gak_7 without the flag. That makes the clear bit
    // below a real proof.
    labels->RadioGroup_gav_Funktion_C2->setItemIndex(0);
    labels->CheckBox_gav_autnachfuehrung->setChecked(true);
    labels->CheckBox_gakSync->setChecked(true);
    EXPECT_FALSE(box("F1gak_7"));
    EXPECT_FALSE(box("F8gak_4"));
    EXPECT_TRUE(box("F1gak_1"));
}

TEST_F(FamilyPanels, GakFunctionD2RenamesItsPartner)
{
    RadioGroup *d2 = labels->RadioGroup_gav_D2_geschaltet_bei;
    // The second item is chosen before the texts are swapped, because replacing the items of a
    // group could easily lose the selection.
    d2->setItemIndex(1);
    labels->RadioGroup_gav_Funktion_D2->setItemIndex(1);
    EXPECT_EQ(d2->items(), QStringList({"Teach-in erfolgreich", "Teach-in fehlgeschlagen"}));
    EXPECT_EQ(d2->itemIndex(), 1); // the choice stays
    labels->RadioGroup_gav_Funktion_D2->setItemIndex(0);
    EXPECT_EQ(d2->items(), QStringList({"Trägermaterial vorhanden", "Trägermaterial fehlt"}));
}

// Register 61 and the transmit-pulse spin edit by the response time; "für senkrechte
// Montage" keeps both and sets the fixed repetition rate.
TEST_F(FamilyPanels, ResponseTimeCombo)
{
    // The order of the rows matters. Index 1 has no register value of its own, so it must still
    // show the 3 that index 3 left. The last row returns to 0 and shows that the fixed rate is
    // taken back.
    const struct {
        int index;
        int register61;
        bool fixedRate;
    } cases[] = {{0, 15, false}, {2, 6, false}, {3, 3, false}, {1, 3, true}, {0, 15, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        choose(labels->ComboBox_Ansprechzeit, c.index);
        // Registers count from 1 and the image from 0, so register 61 is found at index 60.
        EXPECT_EQ(Parameter_Abbild[60], c.register61);
        EXPECT_EQ(formSpin("SpinEdit_AnzahlSendeimpulse")->value(), c.register61);
        EXPECT_EQ(box("F1gak_0"), c.fixedRate);
    }
}

TEST_F(FamilyPanels, GavmResponseTimeBits)
{
    // The index is split into two bits, the low one in flag 14 and the high one in flag 15. Index
    // 2, for example, clears 14 and sets 15.
    const bool bits[][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (int i : {3, 0, 2, 1}) {
        choose(labels->ComboBox_gavm_Ansprechzeit, i);
        EXPECT_EQ(box("CheckBox_Flags0_gav_14"), bits[i][0]) << i;
        EXPECT_EQ(box("CheckBox_Flags0_gav_15"), bits[i][1]) << i;
    }
}

// gak/gav: the clicked box is tested first; gavm: always the upper one, so clearing
// the only ticked lower box leaves it ticked.
TEST_F(FamilyPanels, SpliceLimitRules)
{
    // Each row gives the state before the click, the box that is cleared, and the boxes and form
    // bits expected afterwards. At least one limit stays ticked in each row.
    struct Case {
        bool gavm;
        bool upper, lower;
        bool clickUpper; // this box is cleared
        bool upperAfter, lowerAfter;
        const char *bits[2];
        bool bitsAfter[2];
    };
    const Case cases[] = {
        {false, true, false, true, false, true, {"F8gak_3", "F8gak_5"}, {false, false}},
        {false, false, true, false, true, false, {"F8gak_3", "F8gak_5"}, {false, true}},
        {false, true, true, true, false, true, {"F8gak_3", "F8gak_5"}, {false, false}},
        {true, true, false, true, false, true, {"CheckBox_Flags0_gav_16", "CheckBox_Flags0_gav_17"}, {false, true}},
        {true, false, true, false, false, true, {"CheckBox_Flags0_gav_16", "CheckBox_Flags0_gav_17"}, {false, true}},
        {true, true, true, false, true, false, {"CheckBox_Flags0_gav_16", "CheckBox_Flags0_gav_17"}, {true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.gavm << c.upper << c.lower << c.clickUpper);
        QCheckBox *upper = c.gavm ? labels->CheckBox_gavm_obererGW : MainDlg->tempcomp->CheckBox_obererGW;
        QCheckBox *lower = c.gavm ? labels->CheckBox_gavm_untererGW : MainDlg->tempcomp->CheckBox_untererGW;
        // The starting state is set with signals blocked. Otherwise the rule would already run
        // here, and clearing the first box could tick the second before the click under test.
        for (auto [b, on] : {std::pair{upper, c.upper}, std::pair{lower, c.lower}}) {
            const QSignalBlocker quiet(b);
            b->setChecked(on);
        }
        (c.clickUpper ? upper : lower)->setChecked(false);
        // With only the lower box ticked and then cleared, gak moves the tick to the upper box. In
        // gavm the upper one is tested first, found clear, and the lower one is ticked again.
        EXPECT_EQ(upper->isChecked(), c.upperAfter);
        EXPECT_EQ(lower->isChecked(), c.lowerAfter);
        // The two families code the result differently. In gavm, flag 16 follows the upper box and
        // flag 17 the lower. In gak, F8gak_5 is set when the upper box alone is left, and both
        // bits are clear for the lower one.
        EXPECT_EQ(box(c.bits[0]), c.bitsAfter[0]);
        EXPECT_EQ(box(c.bits[1]), c.bitsAfter[1]);
    }
    // The gak boxes live on the gak panel now.
    EXPECT_TRUE(MainDlg->addon->Panel_ADDON_gak->isAncestorOf(MainDlg->tempcomp->CheckBox_obererGW));
}

TEST_F(FamilyPanels, GavmFunctionOfOutputD)
{
    // The index is stored as two bits, flag 3 for the low one and flag 4 for the high one. Index 3
    // is accepted only while flag 18 is set; without it the combo falls back to 0 with the carrier
    // texts.
    struct Case {
        int index;
        bool bit18;
        bool radioVisible;
        bool bit3, bit4;
        QStringList items;
        int comboAfter;
    };
    const QStringList carrier{"Trägermaterial vorhanden", "Trägermaterial fehlt"};
    const Case cases[] = {
        {1, false, true, true, false, {"Teach-in erfolgreich", "Teach-in fehlgeschlagen"}, 1},
        {2, false, false, false, true, {"Teach-in erfolgreich", "Teach-in fehlgeschlagen"}, 2},
        {3, true, true, true, true, {"Fehletikett", "Etikett vorhanden"}, 3},
        {3, false, true, false, false, carrier, 0},
        {0, false, true, false, false, carrier, 0},
    };
    RadioGroup *radio = labels->RadioGroup_gavm_D2_geschaltet_bei;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << c.bit18);
        // Flag 18 is read by the handler of the combo, so it has to be in place before the choice
        // is made.
        quietly("CheckBox_Flags0_gav_18", c.bit18);
        choose(labels->ComboBox_gavm_Funktion_D2, c.index);
        // isHidden asks only whether the widget itself was hidden. isVisible would also be false
        // whenever a page or window around it is not showing.
        EXPECT_EQ(!radio->isHidden(), c.radioVisible);
        EXPECT_EQ(box("CheckBox_Flags0_gav_3"), c.bit3);
        EXPECT_EQ(box("CheckBox_Flags0_gav_4"), c.bit4);
        EXPECT_EQ(radio->items(), c.items);
        EXPECT_EQ(labels->ComboBox_gavm_Funktion_D2->currentIndex(), c.comboAfter);
    }
}

// Both teach-in layouts: the SwiftLearn combo of gak, the SwiftLearn box of gavm.
TEST_F(FamilyPanels, TeachInLayouts)
{
    // One row describes the layout for both families. Sizes and positions are checked only for
    // parts that are visible, so the zeros of hidden parts are mere fillers.
    struct Case {
        int gakIndex;     // gavm: 0 not ticked, 1 ticked with "Etikett", 2 with "Spleiss"
        bool labelVisible;
        int labelWidth;
        bool staticVisible;
        int dynLeft;
        bool spliceVisible;
        int spliceLeft, spliceWidth;
        bool f2_1, f2_0;
        const char *text;
    };
    const Case cases[] = {
        {1, true, 646, false, 9, false, 0, 0, true, true, "Der gak arbeitet als Etikettensensor mit SwiftLearn"},
        {2, false, 0, false, 0, true, 135, 646, true, false, "Der gak arbeitet als Spleißsensor mit SwiftLearn"},
        {0, true, 420, true, 211, true, 570, 212, false, false, "Der gak arbeitet als Spleißsensor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gakIndex);
        // Index 1 sets both bits, index 2 only F2gak_1, and index 0 clears both.
        choose(labels->ComboBox_gak_SwiftLearn, c.gakIndex);
        EXPECT_EQ(box("F2gak_1"), c.f2_1);
        EXPECT_EQ(box("F2gak_0"), c.f2_0);
        EXPECT_EQ(labels->Label_Eti_Spl->text(), QString::fromUtf8(c.text));
        const struct {
            QGroupBox *label, *splice;
            QPushButton *stat, *dyn;
        } pages[] = {
            {labels->GroupBox_TeachInEtikett, labels->GroupBox__TeachInSpleiss, labels->Button_Eti_stat, labels->Button_Eti_dyn},
            {labels->GroupBox_TeachInEtikett_m, labels->GroupBox__TeachInSpleiss_m, labels->Button_Eti_stat_m,
             labels->Button_Eti_dyn_m},
        };
        // Brings gavm to the same layout by its own controls: the box stands for any index but 0,
        // and the radio buttons then tell label from splice. With the box clear, the radio choice
        // must not set flag 12 or 13.
        labels->CheckBox_gavm_PlainLearn->setChecked(c.gakIndex != 0);
        (c.gakIndex == 2 ? labels->RadioButton_Spleiss_m : labels->RadioButton_Etikett_m)->setChecked(true);
        EXPECT_EQ(!labels->RadioButton_Etikett_m->isHidden(), c.gakIndex != 0);
        EXPECT_EQ(box("CheckBox_Flags0_gav_12"), c.gakIndex == 1);
        EXPECT_EQ(box("CheckBox_Flags0_gav_13"), c.gakIndex == 2);
        for (const auto &p : pages) {
            // Without SwiftLearn both groups stand side by side, 420 and 212 wide, and the dynamic
            // button makes room for the static one at 211. With it, one group takes 646 and the
            // other is hidden.
            EXPECT_EQ(!p.label->isHidden(), c.labelVisible);
            EXPECT_EQ(!p.splice->isHidden(), c.spliceVisible);
            if (c.labelVisible) {
                EXPECT_EQ(p.label->width(), c.labelWidth);
                EXPECT_EQ(!p.stat->isHidden(), c.staticVisible);
                EXPECT_EQ(p.dyn->x(), c.dynLeft);
            }
            if (c.spliceVisible) {
                EXPECT_EQ(p.splice->x(), c.spliceLeft);
                EXPECT_EQ(p.splice->width(), c.spliceWidth);
            }
        }
    }
    // The label sensor's text by F8gak_7 for the standard method.
    quietly("F8gak_7", true);
    // The combo already stands at 0 after the last row. The activated signal sent by choose still
    // runs the handler, which now finds F8gak_7 set and names the other sensor.
    choose(labels->ComboBox_gak_SwiftLearn, 0);
    EXPECT_EQ(labels->Label_Eti_Spl->text(), QStringLiteral("Der gak arbeitet als Etikettensensor"));
}

TEST_F(FamilyPanels, GavxThresholdsAndFeedback)
{
    QLineEdit *e = labels->Edit__gavx_SSC1_SP1;
    e->setText(QStringLiteral("55,5"));
    // The tag holds the value to go back to. It is set only on entering the edit, so it doesn't
    // follow texts that are accepted later.
    ui::setTag(e, panels::gavxThresholdTag(e->text())); // as on entering the edit
    e->setText(QStringLiteral("200"));
    EXPECT_EQ(e->text(), QStringLiteral("55,5"));
    // The restored text is selected as a whole, so the next key typed replaces it.
    EXPECT_EQ(e->selectedText(), QStringLiteral("55,5"));
    e->setText(QStringLiteral("102,3"));
    EXPECT_EQ(e->text(), QStringLiteral("102,3"));
    e->setText(QStringLiteral("abc"));
    // The text goes back to 55,5 and not to the accepted 102,3, because the tag still dates from
    // entering the edit.
    EXPECT_EQ(e->text(), QStringLiteral("55,5"));

    QComboBox *feedback = labels->ComboBox_gavxTeachIn_Feedback_Modus;
    // With output configuration 2 the choices 1 and 2 fall back to 0 while 3 stays; with
    // configuration 1 both stay.
    const struct {
        quint8 konfiguration;
        int choice, after;
    } cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 0}, {2, 2, 0}, {2, 3, 3}};
    for (const auto &c : cases) {
        Ausgangskonfiguration = c.konfiguration;
        choose(feedback, c.choice);
        EXPECT_EQ(feedback->currentIndex(), c.after) << int(c.konfiguration) << c.choice;
    }
}

TEST_F(FamilyPanels, PureRules)
{
    // Mounting distance: both formulas, half to even, low 8 bits.
    EXPECT_EQ(panels::mountingRegister(30, false), 70);
    EXPECT_EQ(panels::mountingRegister(30, true), 87);  // 87.48
    EXPECT_EQ(panels::mountingRegister(200, true), 224); // 735.58 → 736: the byte keeps the low bits
    EXPECT_EQ(panels::mountingRegister(7, false), 255);  // −0.845 → −1
    // The distance grows as the bar moves away from its maximum: 50 - 40 + 20 = 30.
    EXPECT_EQ(panels::mountingDistance(50, 20, 40), 30);
    // Response times: gak by register 57, gavm by the recipe word's text.
    const struct {
        int code;
        bool fixed;
        int us;
    } gak[] = {{0, false, 300}, {2, false, 300}, {3, false, 450}, {12, false, 1800}, {13, false, 1950},
               {15, false, 1950}, {16, false, 0}, {255, false, 0}, {16, true, 1950}, {3, true, 1950}};
    // The rows fit 150 µs a step, held between 300 and 1950: code 3 gives 450, code 13 gives 1950,
    // and so does 15. From 16 on the code gives 0, unless the fixed rate is on, which gives 1950
    // for any code tried here.
    for (const auto &c : gak)
        EXPECT_EQ(panels::responseTimeGak(c.code, c.fixed), c.us) << c.code;
    const struct {
        const char *text;
        int us;
    } gavm[] = {{"3", 450}, {"12", 1800}, {"14", 1950}, {"2", 300}, {"16", 1950}, {"19", 1950}, {"35", 450},
                {"", 300}, {"abc", 300}};
    // The rows fit a word whose low four bits are the step and whose bit of value 16 stands for
    // the fixed rate: 19 contains 16 and gives 1950, while 35 = 32 + 3 does not and gives 3 * 150
    // = 450. A text that is no number counts like 0 and gives 300.
    for (const auto &c : gavm)
        EXPECT_EQ(panels::responseTimeGavm(QLatin1String(c.text)), c.us) << c.text;
    // The wizards answer from the parameter image and the expert form.
    Parameter_Abbild[56] = 12;
    EXPECT_EQ(Form_Etiketten->Get_Ansprechzeit(), 1800);
    // F1gak_0 is the fixed-rate bit that the response time combo sets, so it overrules the 1800 of
    // register 57.
    quietly("F1gak_0", true);
    EXPECT_EQ(Form_Etiketten->Get_Ansprechzeit(), 1950);
    EXPECT_EQ(Form_Etiketten_m->Get_Ansprechzeit(), 300); // no recipe word yet
}

// One routine for gak and qrv: nothing unless the bar has the focus; then picture,
// distance and register 44 by the model bit's formula.
TEST_F(FamilyPanels, MountingDistance)
{
    // Added to the way of the bar from its maximum: 10 steps below it make the distance 30.
    Montageabstand_Offset = 20;
    const struct {
        MountingDistance *m;
        const char *model;
    } twins[] = {{labels->mounting, "F8gak_2"}, {qrv->mounting, "F4qrv_2"}};
    for (const auto &t : twins) {
        SCOPED_TRACE(t.model);
        Parameter_Abbild[43] = 0;
        // Stands in for the bar not having the focus: moving it then must leave register 44, index
        // 43 of the image, at 0.
        MainDlg->MontageabstandChange = false;
        t.m->scrollBar->setValue(t.m->scrollBar->maximum() - 10);
        EXPECT_EQ(Parameter_Abbild[43], 0);
        MainDlg->MontageabstandChange = true;
        quietly(t.model, false);
        // The bar already stands 10 below its maximum from the move above, and setting the same
        // value again would emit nothing. The detour over 9 makes the second call a real change.
        t.m->scrollBar->setValue(t.m->scrollBar->maximum() - 9); // d = 29
        t.m->scrollBar->setValue(t.m->scrollBar->maximum() - 10); // d = 30
        EXPECT_EQ(t.m->distance->text(), QStringLiteral("30"));
        EXPECT_EQ(Parameter_Abbild[43], 70);
        // The picture moves 0.8 pixels for each step of the bar, rounded, below a fixed top of 16.
        EXPECT_EQ(t.m->picture->y(), int(std::lrint((t.m->scrollBar->maximum() - 10) * 0.8)) + 16);
        quietly(t.model, true);
        t.m->scrollBar->setValue(t.m->scrollBar->maximum() - 9);
        t.m->scrollBar->setValue(t.m->scrollBar->maximum() - 10);
        EXPECT_EQ(Parameter_Abbild[43], 87);
    }
    // Switched off again, so that a later move of a bar doesn't write the register.
    MainDlg->MontageabstandChange = false;
}

TEST_F(FamilyPanels, NylOutputAndCharacteristic)
{
    // Item 0 is the current output and item 1 the voltage output. The kind of output decides the
    // texts and the rising or falling choice decides which label stands at the top, so both have
    // to be combined.
    web->RadioGroup_Analogausgang->setItemIndex(0);
    web->RadioGroup_nyl_Oeffner_Schliesser->setItemIndex(1);
    EXPECT_TRUE(box("F1_1"));
    EXPECT_EQ(web->Label_L->y(), 112);
    EXPECT_EQ(web->Label_R->y(), 24);
    EXPECT_EQ(web->Label_L->text(), QStringLiteral(" 4 mA"));
    web->RadioGroup_Analogausgang->setItemIndex(1);
    EXPECT_EQ(web->RadioGroup_nyl_Oeffner_Schliesser->items(),
              QStringList({"Spannung fällt bei höherer Abdeckung", "Spannung steigt bei höherer Abdeckung"}));
    EXPECT_FALSE(box("F1_0"));
    EXPECT_FALSE(box("F1_3"));
    EXPECT_EQ(web->Label_L->text(), QStringLiteral(" 0 V"));
    EXPECT_EQ(web->Label_R->text(), QStringLiteral("10 V"));
    web->RadioGroup_nyl_Oeffner_Schliesser->setItemIndex(0);
    EXPECT_FALSE(box("F1_1"));
    // For a falling characteristic the left label moves to the top at 24 and carries the high
    // value, here 10 V instead of 0 V.
    EXPECT_EQ(web->Label_L->y(), 24);
    EXPECT_EQ(web->Label_L->text(), QStringLiteral("10 V"));

    // The set-up runs the handlers as another caller: F1_3 and F1_1 stay.
    quietly("F1_3", true);
    // Set quietly to a state that a user's click would change, so that the calls with false below
    // can show that they leave it alone.
    quietly("F1_1", true);
    web->RadioGroup_Analogausgang->setItemIndex(0);
    // The argument tells the handler that no user clicked. It still sets F1_0 for the current
    // output.
    web->RadioGroup_AnalogausgangClick(false);
    EXPECT_TRUE(box("F1_0"));
    quietly("F1_3", false);
    web->RadioGroup_Analogausgang->setItemIndex(1);
    {
        // Moves the group back without a signal, so that the direct call below is the only one to
        // react to the new item.
        const QSignalBlocker quiet(web->RadioGroup_Analogausgang);
        web->RadioGroup_Analogausgang->setItemIndex(0);
    }
    web->RadioGroup_AnalogausgangClick(false);
    EXPECT_FALSE(box("F1_3"));
    EXPECT_EQ(web->RadioGroup_nyl_Oeffner_Schliesser->items().first(), QStringLiteral("Strom fällt bei höherer Abdeckung"));
    // Item 0 is still chosen here, and a user's change to it cleared F1_1 above. Called with
    // false, the handler leaves the bit ticked.
    web->RadioGroup_nyl_Oeffner_SchliesserClick(false);
    EXPECT_TRUE(box("F1_1"));
}

// D1 stays above D2; an edit's number goes to its bar, a text that is none does not.
TEST_F(FamilyPanels, NylForegroundLimits)
{
    QScrollBar *d1 = web->ScrollBar_D1, *d2 = web->ScrollBar_nyl_D2;
    // Sets both bars without their handlers, which would otherwise correct a starting pair before
    // the test moves one of them.
    auto quietBars = [&](int v1, int v2) {
        const QSignalBlocker a(d1), b(d2);
        d1->setValue(v1);
        d2->setValue(v2);
    };
    quietBars(5, 0);
    // D1 would meet D2 at 0, so it is pushed back to 1, shown as 0,1 because the bars count in
    // tenths. The lower bar is treated the same way below and ends at -1.
    d1->setValue(0);
    EXPECT_EQ(d1->value(), 1);
    EXPECT_EQ(web->Edit_D1->text(), QStringLiteral("0,1"));
    quietBars(0, -5);
    d2->setValue(0);
    EXPECT_EQ(d2->value(), -1);
    EXPECT_EQ(web->Edit_D2->text(), QStringLiteral("-0,1"));

    web->Edit_D1->setText(QStringLiteral("2,5"));
    // Leaving the edit takes its number over, so 2,5 becomes bar value 25. The handler is called
    // directly and needs no focus.
    web->Edit_D1Exit();
    EXPECT_EQ(d1->value(), 25);
    web->Edit_D1->setText(QStringLiteral("zwei"));
    web->Edit_D1Exit();
    EXPECT_EQ(d1->value(), 25);
    // A text without a number is replaced by the value of the bar, which did not move.
    EXPECT_EQ(web->Edit_D1->text(), QStringLiteral("2,5"));
}

// The web picture follows a drag within Left 11..71 and stops at the release.
TEST_F(FamilyPanels, WebPictureDrag)
{
    QLabel *sheet = MainDlg->PageControl_Main->Image_nyl_sheet;
    // The press position is the grip of the drag, so moving from 10 to 15 shifts the picture by 5.
    web->Image_nylplus_sheetMouseDown(10);
    web->Image_nylplus_sheetMouseMove(15);
    EXPECT_EQ(sheet->x(), 46);
    EXPECT_DOUBLE_EQ(Pos_nyl_Sheet, 500.0);
    // Far beyond either end, the picture stops at its limits 11 and 71 instead of leaving the
    // scale.
    web->Image_nylplus_sheetMouseMove(-1000);
    EXPECT_EQ(sheet->x(), 11);
    web->Image_nylplus_sheetMouseMove(1000);
    EXPECT_EQ(sheet->x(), 71);
    // Through the picture's own mouse events: the release ends the drag.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(10, 8), sheet->mapToGlobal(QPointF(10, 8)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sheet, &e);
    }
    // Without the release this would pull the picture to the left; it stays at 71 because the drag
    // is over.
    web->Image_nylplus_sheetMouseMove(-30);
    EXPECT_EQ(sheet->x(), 71);
}

TEST_F(FamilyPanels, NylplusWindowAndAnalog)
{
    // Each row gives the range setting, the step of the centre bar, the centre expected in the
    // form and the largest width that the bar then allows.
    struct Case {
        bool wide;
        int centre;
        int mitte, widthMax;
    };
    const Case cases[] = {{true, 0, 2048, 32}, {true, 15, 3802, 2}, {false, 4, 3412, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.centre);
        quietly("nylplus_F0_1_6", c.wide);
        {
            const QSignalBlocker quiet(web->ScrollBar_nylplus_Mittelpunkt);
            // A scroll bar emits nothing when it is set to the value it already has, so it is
            // first moved elsewhere in silence.
            web->ScrollBar_nylplus_Mittelpunkt->setValue(c.centre == 0 ? 1 : 0);
        }
        web->ScrollBar_nylplus_Mittelpunkt->setValue(c.centre);
        EXPECT_EQ(formSpin("SpinEdit_Fenstermitte")->value(), c.mitte);
        // The further the centre moves out, the less width is left: in the wide range 32 steps at
        // centre 0 but only 2 at 15.
        EXPECT_EQ(web->ScrollBar_nylplus_Breite->maximum(), c.widthMax);
        EXPECT_EQ(web->Label_nylplus_Mittelpunkt->text(), QString::number(c.centre));
    }
    quietly("nylplus_F0_1_6", true);
    web->ScrollBar_nylplus_Mittelpunkt->setValue(0);
    web->ScrollBar_nylplus_Breite->setValue(10);
    // Ten steps of the width bar become 1170 in the form, which is 117 for each step in the wide
    // range.
    EXPECT_EQ(formSpin("SpinEdit_Fensterbreite")->value(), 1170);
    // The lamps of a measured line take the window from there.
    const measure::LampContext lamps = measure::currentLampContext();
    // The lamps read the form's spin edits, so a change on the panel reaches them without a
    // further step.
    EXPECT_EQ(lamps.SpinEdit_Fenstermitte, 2048);
    EXPECT_EQ(lamps.SpinEdit_Fensterbreite, 1170);
    EXPECT_EQ(web->Label_nylplus_Breite->text(), QStringLiteral("10"));

    struct Analog {
        int nahTop;
        const char *nah;
        int fernTop;
        const char *fern;
        bool b5, b6, b7;
    };
    const Analog analog[] = {{54, " 0 V", 9, "10 V", true, true, false},
                             {9, "10 V", 54, " 0 V", true, true, true},
                             {54, " 4 mA", 9, "20 mA", false, true, false},
                             {9, "20 mA", 54, " 4 mA", false, true, true}};
    // This order makes each choice differ from the one before it, so the handler runs each time.
    // Odd items swap the near and far labels, and items 0 and 1 are the voltage output.
    for (int i : {3, 0, 2, 1}) {
        SCOPED_TRACE(i);
        web->RadioGroup_nylplus_analog->setItemIndex(i);
        EXPECT_EQ(web->Label_nylplus_sensornah->y(), analog[i].nahTop);
        EXPECT_EQ(web->Label_nylplus_sensornah->text(), QLatin1String(analog[i].nah));
        EXPECT_EQ(web->LabelLabel_nylplus_sensorfern->y(), analog[i].fernTop);
        EXPECT_EQ(web->LabelLabel_nylplus_sensorfern->text(), QLatin1String(analog[i].fern));
        EXPECT_EQ(box("nylplus_F0_0_5"), analog[i].b5);
        EXPECT_EQ(box("nylplus_F0_0_6"), analog[i].b6);
        EXPECT_EQ(box("nylplus_F0_0_7"), analog[i].b7);
    }

    web->SpinEdit_nylplus_Filtertyp->setValue(2);
    web->SpinEdit_nylplus_Filter->setValue(7);
    EXPECT_EQ(formSpin("SpinEdit_nylplus_Filtertyp")->value(), 2);
    EXPECT_EQ(formSpin("SpinEdit_nylplus_Filterstaerke")->value(), 7);
}

TEST_F(FamilyPanels, Nyl113Bits)
{
    SpinEdit *asc = formSpin("SpinEdit_ASC_flags");
    SpinEdit *leds = formSpin("SpinEdit_LEDs_aus_nyl113");
    // Starts at 6 with bits 1 and 2 set. The first group exchanges bits 0 and 1, the second
    // switches bit 2, and each has to leave the other's bits alone.
    asc->setValue(4 | 2);
    web->RadioGroup_nyl113_IU->setItemIndex(0);
    // Item 0 clears bit 1 and sets bit 0 while bit 2 stays: 6 becomes 5.
    EXPECT_EQ(asc->value(), 5);
    web->RadioGroup_nyl113_IU->setItemIndex(1);
    EXPECT_EQ(asc->value(), 6);
    web->RadioGroup_nyl113_charakteristik->setItemIndex(0);
    // Only the 4 goes away, so 6 becomes 2 and the choice of the first group is kept.
    EXPECT_EQ(asc->value(), 2);
    web->RadioGroup_nyl113_charakteristik->setItemIndex(1);
    EXPECT_EQ(asc->value(), 6);
    // The high bit belongs to something else and shows that the box changes bit 0 only.
    leds->setValue(0x80);
    web->CheckBox_LEDs->setChecked(true);
    EXPECT_EQ(leds->value(), 0x81);
    web->CheckBox_LEDs->setChecked(false);
    EXPECT_EQ(leds->value(), 0x80);
    web->SpinEdit_ASC_sp1->setValue(1000);
    web->SpinEdit_ASC_sp2->setValue(3000);
    EXPECT_EQ(Wert_LO, 1000);
    EXPECT_EQ(Wert_HI, 3000);
    // The nyl113 filter spin edits share the nyl+ handlers, which copy the nyl+ values.
    web->SpinEdit_nylplus_Filtertyp->setValue(1);
    // Set to 0 so that the copy can be seen: the result is the 1 of the nyl+ control and not the 2
    // entered on the nyl113 one.
    formSpin("SpinEdit_nylplus_Filtertyp")->setValue(0);
    web->SpinEdit_Filtertyp_nyl113->setValue(2);
    EXPECT_EQ(formSpin("SpinEdit_nylplus_Filtertyp")->value(), 1);
    // The add-on page holds the filter, LED, multiplex and measurement-flag controls.
    QWidget *page = MainDlg->addon->TabSheet_ADDON_nyl113;
    for (QWidget *w : std::initializer_list<QWidget *>{web->SpinEdit_Filtertyp_nyl113, web->CheckBox_LEDs,
                                                        web->ComboBox_MuxAdresse_nyl113, MainDlg->tempcomp->CheckBox_Tempkomp})
        EXPECT_TRUE(page->isAncestorOf(w)) << w->objectName().toStdString();
    choose(web->ComboBox_MuxAdresse_nyl113, 3);
    // The count is offered for address 3 but hidden again for address 1.
    EXPECT_FALSE(web->ComboBox_MuxAnzahl_nyl113->isHidden());
    choose(web->ComboBox_MuxAdresse_nyl113, 1);
    EXPECT_TRUE(web->ComboBox_MuxAnzahl_nyl113->isHidden());
}

TEST_F(FamilyPanels, QrvTriggerAndOutputs)
{
    // The text lists the bits from 7 down to 0, so f1[0] is bit 7 and f1[1] is bit 6. Items 2 and
    // 3 set bit 6. The polarity in F4qrv_1 flips bit 7: item 0 clears it with npn and sets it
    // without.
    struct Trigger {
        int index;
        bool npn;
        const char *f1;
    };
    const Trigger triggers[] = {{0, true, "00101010"}, {0, false, "10101010"}, {1, false, "00101010"},
                                {1, true, "10101010"}, {2, false, "11101010"}, {3, true, "11101010"},
                                {3, false, "01101010"}};
    for (const Trigger &t : triggers) {
        SCOPED_TRACE(testing::Message() << t.index << t.npn);
        // Every row starts from the same text, so the last six digits, 101010, show whether the
        // handler keeps the bits that are not its own.
        editors::formEdit("Edit_F1qrv")->setText(QStringLiteral("11101010"));
        quietly("F4qrv_1", t.npn);
        {
            const QSignalBlocker quiet(qrv->RadioGroup_Triggermode);
            // With no item selected, the choice below is a change even if the row before used the
            // same item.
            qrv->RadioGroup_Triggermode->setItemIndex(-1);
        }
        qrv->RadioGroup_Triggermode->setItemIndex(t.index);
        EXPECT_EQ(editors::formText("Edit_F1qrv"), QLatin1String(t.f1));
        EXPECT_EQ(box("F1qrv_7"), t.f1[0] == '1');
        EXPECT_EQ(box("F1qrv_6"), t.f1[1] == '1');
    }
    // The second trigger group sets bit 7 alone: it is set when item 1 and npn agree, so item 0
    // without npn sets it as well.
    const struct {
        int index;
        bool npn;
        bool bit7;
    } ptriggers[] = {{0, false, true}, {0, true, false}, {1, false, false}, {1, true, true}};
    for (const auto &t : ptriggers) {
        quietly("F4qrv_1", t.npn);
        {
            const QSignalBlocker quiet(qrv->RadioGroup_PTriggermode);
            qrv->RadioGroup_PTriggermode->setItemIndex(-1);
        }
        qrv->RadioGroup_PTriggermode->setItemIndex(t.index);
        EXPECT_EQ(box("F1qrv_7"), t.bit7) << t.index << t.npn;
    }

    int f2 = 0, f3 = 0;
    // The counters replace the step that copies the register text to the check boxes, so only the
    // text itself is compared below.
    panels::qrvHooks().F2qrvToCheckBoxes = [&] { ++f2; };
    panels::qrvHooks().F3qrvToCheckBoxes = [&] { ++f3; };
    const struct {
        int d1, d2;
        const char *f2, *f3;
    } outputs[] = {{3, 0, "11010100", "00111110"}, {0, 0, "11011110", "00011110"}, {0, 1, "10001011", "00011110"},
                   {2, 1, "00101011", "00111110"}, {1, 1, "00100011", "00011110"}};
    // The rows build on each other, as the texts are not reset between them. In F3 the choice of
    // D1 shows in bit 5, which is set for items 2 and 3 and clear for 0 and 1.
    for (const auto &o : outputs) {
        qrv->RadioGroup_D2->setItemIndex(o.d2);
        qrv->RadioGroup_D1->setItemIndex(o.d1);
        EXPECT_EQ(editors::formText("Edit_F2qrv"), QLatin1String(o.f2)) << o.d1 << o.d2;
        EXPECT_EQ(editors::formText("Edit_F3qrv"), QLatin1String(o.f3)) << o.d1 << o.d2;
    }
    // Each of the five rows changes D1 or D2 at least once: row three keeps D1 at 0 and moves D2
    // to 1. The equal counts show that both registers are passed on together.
    EXPECT_GE(f2, 5);
    EXPECT_EQ(f2, f3);
}

// Leaving "Free Run - 4 Teach-in" by the user asks first; a fill never asks.
TEST_F(FamilyPanels, OperatingModeQuestion)
{
    Form1->TabSheet_qrv->Set_Materialklasse_Tabelle_qrv();
    int layouts = 0;
    // Counts how often the layout for a mode is set up, which must not happen when the user
    // declines.
    panels::qrvHooks().Set_Betriebsart_qrv = [&] { ++layouts; };
    RadioGroup *mode = qrv->RadioGroup_Betriebsart;
    QLabel *id = qrv->findChild<QLabel *>(QStringLiteral("Label_ID_standard"));
    // Puts the group at a mode silently and then runs the enter handler, so that this mode is the
    // one to go back to. The marker text shows whether the material IDs were rewritten after that.
    auto enterAt = [&](int index) {
        {
            const QSignalBlocker quiet(mode);
            mode->setItemIndex(index);
        }
        qrv->RadioGroup_BetriebsartEnter();
        id->setText(QStringLiteral("unchanged"));
    };

    enterAt(1);
    dialogs.answer(ui::Answer::No);
    mode->setItemIndex(0);
    // After No the group returns to the remembered item 1, and neither the ID text nor the layout
    // is touched.
    EXPECT_EQ(mode->itemIndex(), 1);
    EXPECT_EQ(id->text(), QStringLiteral("unchanged"));
    EXPECT_EQ(layouts, 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().last().startsWith(QStringLiteral("Achtung, alle Material-IDs")));

    enterAt(1);
    dialogs.answer(ui::Answer::Yes);
    mode->setItemIndex(2);
    EXPECT_EQ(mode->itemIndex(), 2);
    // After Yes the mode stays and the IDs are filled anew, so the marker is gone.
    EXPECT_NE(id->text(), QStringLiteral("unchanged"));
    EXPECT_EQ(layouts, 1);

    enterAt(1);
    {
        const expert::FillScope fill;
        mode->setItemIndex(0);
    }
    // Still the two questions asked above: the messages add up over the test, and the fill added
    // none.
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(id->text(), QStringLiteral("unchanged"));
    // A fill does run the layout, unlike a declined change, but leaves the material IDs alone.
    EXPECT_EQ(layouts, 2);
}

// Online programming on: a fill writes nothing; each user change writes once.
TEST_F(FamilyPanels, WritesOncePerUserChangeNeverInAFill)
{
    Form1->AbColBitBtn_Online->setChecked(true);
    // Reset after switching online programming on, so that a write caused by the switch itself is
    // not counted.
    writes = 0;
    {
        const expert::FillScope fill;
        // Apart from proving that a fill is silent, these lines leave states that the changes
        // below can really alter, for example a ticked sync box to clear and a ticked upper limit
        // to move.
        labels->CheckBox_gakSync->setChecked(true);
        labels->RadioGroup_gav_Funktion_D2->setItemIndex(1);
        labels->CheckBox_gavm_PlainLearn->setChecked(true);
        web->RadioGroup_nylplus_analog->setItemIndex(1);
        web->CheckBox_nyl_Linearisierung->setChecked(true);
        qrv->RadioGroup_D1->setItemIndex(2);
        MainDlg->tempcomp->CheckBox_obererGW->setChecked(true);
    }
    EXPECT_EQ(writes, 0);
    const std::function<void()> changes[] = {
        [&] { labels->CheckBox_gakSync->setChecked(false); },
        [&] { labels->RadioGroup_gav_Funktion_D2->setItemIndex(0); },
        [&] { choose(labels->ComboBox_Ansprechzeit, 2); },
        [&] { choose(labels->ComboBox_gavm_Funktion_D2, 1); },
        [&] { labels->RadioButton_Spleiss_m->setChecked(true); },
        [&] { labels->CheckBox_gavm_untererGW->setChecked(true); },
        [&] { web->RadioGroup_nylplus_analog->setItemIndex(3); },
        [&] { web->CheckBox_nyl_Linearisierung->setChecked(false); },
        [&] { web->RadioGroup_Analogausgang->setItemIndex(1); },
        [&] { qrv->RadioGroup_D2->setItemIndex(1); },
        [&] { MainDlg->tempcomp->CheckBox_obererGW->setChecked(false); },
    };
    int n = 0;
    for (const auto &change : changes) {
        change();
        // The count is compared as a running total after each change. A handler that also sets
        // other controls, as the last change does when it moves the tick to the lower limit, may
        // still write only once.
        EXPECT_EQ(writes, ++n) << "change " << n;
    }
}

} // namespace
