// What the nyl+ and gavm window set-ups leave in the main window, the expert form
// and the recorder, the comparison tables, and the writes of a load and of a change.
#include "nylgavm_fixture.h"

#include "codecs/qel/form_gavm.h"
#include "codecs/qel/form_nylplus.h"
#include "codecs/sidetable.h"
#include "editors/hooks.h"
#include "editors/widgets.h"
#include "measure/schreibdlg.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include "model/expert/page_snyl.h"
#include "shell/panels/addonpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using NylGavmSetup = NylGavmTest;

WebEdgePanels *nyl() { return MainDlg->webedge; }
LabelPanels *gav() { return MainDlg->labels; }
bool shown(const QWidget *w) { return !w->isHidden(); }

int flags0(std::initializer_list<int> bits)
{
    int v = 0;
    for (int b : bits)
        v |= 1 << b;
    return v;
}

// The gavm fixture with flag word 0 (addresses 20 to 22) replaced.
QStringList gavmWith(int flags, std::initializer_list<std::pair<int, int>> more = {})
{
    QStringList lines = NylGavmTest::with("gavm", {{20, flags & 255}, {21, (flags >> 8) & 255}, {22, (flags >> 16) & 255}});
    for (const auto &[a, v] : more)
        lines[a + 1] = QString::asprintf("%.3d:%.3d", a, v);
    return lines;
}

// The analog mode from bits 5 to 7 of F0_0; a combination the list lacks leaves the
// group and the sensor's bits as they were.
TEST_F(NylGavmSetup, NylplusAnalogModeFromItsBits)
{
    const struct {
        int bits; // 7, 6, 5 in bits 2, 1, 0
        int item;
    } cases[] = {{0b011, 0}, {0b111, 1}, {0b010, 2}, {0b110, 3}, {0b000, 3}, {0b101, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bits);
        const int f00 = (0x6E & 0x1F) | (c.bits << 5);
        const QStringList block = with("nyl+", {{100, f00}});
        decode("nyl+", block);
        EXPECT_EQ(nyl()->RadioGroup_nylplus_analog->itemIndex(), c.item);
        EXPECT_EQ(at(*write(), 100), at(block, 100));
    }
}

// Switching logic, touch key and temperature compensation follow their bits.
TEST_F(NylGavmSetup, NylplusSwitchingTouchKeyAndTemperature)
{
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        decode("nyl+", with("nyl+", {{100, on ? 0x6E | 0x09 : 0x6E & ~0x09}, {101, on ? 33 : 32}}));
        EXPECT_EQ(nyl()->RadioGroup_nylplus_schalt->itemIndex(), on ? 1 : 0);
        EXPECT_EQ(MainDlg->tempcomp->CheckBox_TapSense->isChecked(), !on) << "bit 0 is \"Taste inaktiv\"";
        EXPECT_EQ(MainDlg->tempcomp->CheckBox_TC->isChecked(), on);
    }
    EXPECT_EQ(nyl()->SpinEdit_nylplus_Filter->value(), 4);
    EXPECT_TRUE(shown(MainDlg->addon->Panel_ADDON_nylplus));
    EXPECT_EQ(Form1->Label_gelSensor->text(), "nyl+");
    EXPECT_EQ(Form1->Edit_serial->text(), "20512345");
    EXPECT_EQ(Form1->Edit_FAN1->text(), "5123456");
    EXPECT_EQ(Form1->TabSheet_snyl->findChild<QLineEdit *>("Edit_Product_ID")->text(), "nyl+ 3/30 webedge   ");
}

// The D function by bits 3 and 4 (item 3 named by bit 18), its texts and bit 1.
TEST_F(NylGavmSetup, GavmDFunction)
{
    const struct {
        std::initializer_list<int> bits;
        int item;
        bool radio;
        const char *first, *second, *item3;
    } cases[] = {
        {{}, 0, true, "Trägermaterial vorhanden", "Trägermaterial fehlt", "-"},
        {{3, 1}, 1, true, "Teach-in erfolgreich", "Teach-in fehlgeschlagen", "-"},
        {{4}, 2, false, nullptr, nullptr, "-"},
        {{3, 4, 18}, 3, true, "Fehletikett", "Etikett vorhanden", "Anzeige Fehletikett"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        decode("gavm", gavmWith(flags0(c.bits)));
        QComboBox *combo = gav()->ComboBox_gavm_Funktion_D2;
        EXPECT_EQ(combo->currentIndex(), c.item);
        EXPECT_EQ(combo->itemText(3), QString::fromUtf8(c.item3));
        RadioGroup *g = gav()->RadioGroup_gavm_D2_geschaltet_bei;
        EXPECT_EQ(shown(g), c.radio);
        if (c.first) {
            EXPECT_EQ(g->button(0)->text(), QString::fromUtf8(c.first));
            EXPECT_EQ(g->button(1)->text(), QString::fromUtf8(c.second));
        }
        EXPECT_EQ(g->itemIndex(), std::find(c.bits.begin(), c.bits.end(), 1) != c.bits.end() ? 1 : 0);
        EXPECT_EQ(*write(), gavmWith(flags0(c.bits)));
    }
}

// Teach mode by bits 12 and 13 (both set changes nothing), response time by bits 14
// and 15, splice limits by bits 16 and 17 (both clear keep the boxes).
TEST_F(NylGavmSetup, GavmTeachModeResponseTimeAndSpliceLimits)
{
    decode("gavm", gavmWith(flags0({13, 15, 17})));
    EXPECT_TRUE(gav()->CheckBox_gavm_PlainLearn->isChecked());
    EXPECT_TRUE(gav()->RadioButton_Spleiss_m->isChecked());
    EXPECT_EQ(gav()->ComboBox_gavm_Ansprechzeit->currentIndex(), 2);
    EXPECT_FALSE(gav()->CheckBox_gavm_obererGW->isChecked());
    EXPECT_TRUE(gav()->CheckBox_gavm_untererGW->isChecked());

    const QStringList both = gavmWith(flags0({12, 13, 14}));
    decode("gavm", both);
    EXPECT_TRUE(gav()->CheckBox_gavm_PlainLearn->isChecked()) << "as before";
    EXPECT_TRUE(gav()->RadioButton_Spleiss_m->isChecked()) << "as before";
    EXPECT_EQ(gav()->ComboBox_gavm_Ansprechzeit->currentIndex(), 1);
    EXPECT_TRUE(gav()->CheckBox_gavm_untererGW->isChecked()) << "both clear: as before";
    EXPECT_EQ(*write(), both);

    decode("gavm", gavmWith(flags0({12, 16})));
    EXPECT_TRUE(gav()->CheckBox_gavm_PlainLearn->isChecked());
    EXPECT_TRUE(gav()->RadioButton_Etikett_m->isChecked());
    EXPECT_EQ(gav()->ComboBox_gavm_Ansprechzeit->currentIndex(), 0);
    EXPECT_TRUE(gav()->CheckBox_gavm_obererGW->isChecked());
    EXPECT_FALSE(gav()->CheckBox_gavm_untererGW->isChecked());

    decode("gavm", gavmWith(flags0({})));
    EXPECT_FALSE(gav()->CheckBox_gavm_PlainLearn->isChecked());
    EXPECT_FALSE(shown(gav()->RadioButton_Etikett_m));
    EXPECT_TRUE(gav()->RadioButton_Etikett_m->isChecked());
}

// Recipe memory 0: 37 is five pulses and the splice sensor, 165 also the lower splice
// limit, which shows the recorder's lower threshold box.
TEST_F(NylGavmSetup, GavmRecipeMemoryZero)
{
    decode("gavm", gavmWith(flags0({}), {{38, 37}}));
    EXPECT_EQ(Form_gavm->Sendeimpulse, 5);
    EXPECT_EQ(Schaltschwellen_Modus, 1);
    EXPECT_EQ(Form_gavm->SpleissLimitBot, 0);
    EXPECT_EQ(Form_gavm->Trigger_SPH, 180);
    EXPECT_EQ(Form_gavm->Trigger_SPL, 60);
    EXPECT_EQ(gav()->Label_Eti_Spl_m->text(), "Der gav arbeitet als Spleißsensor");
    EXPECT_EQ(gav()->Panel15->text(), "Materialabhängige Ansprechzeit = 750 µs, Achtung! mit Quillbridge fest auf 10 ms.");
    EXPECT_EQ(Form1->Label_gelSensor->text(), "gav-neu");
    ui::setTag(SchreibDlg->Sensor, 1);
    SchreibDlg->FormShow();
    EXPECT_TRUE(SchreibDlg->Checkbox_tempo->isHidden());

    decode("gavm", gavmWith(flags0({18}), {{38, 165}}));
    EXPECT_EQ(Form_gavm->SpleissLimitBot, 1);
    EXPECT_EQ(Form_gavm->SpleissLimitTop, 0);
    EXPECT_TRUE(gav()->Panel15->text().endsWith("fest auf 2 ms."));
    SchreibDlg->FormShow();
    EXPECT_FALSE(SchreibDlg->Checkbox_tempo->isHidden());

    decode("gavm", gavmWith(flags0({}), {{38, 5}}));
    EXPECT_EQ(Schaltschwellen_Modus, 0);
    EXPECT_EQ(gav()->Label_Eti_Spl_m->text(), "Der gav arbeitet als Etikettensensor");
    SchreibDlg->hide();
}

// The comparison table pairs the sensor's and the file's lines by position: a line
// missing on one side is a yellow "x"; the clipboard gets the table once.
TEST_F(NylGavmSetup, ComparisonTableAndItsCopy)
{
    QStringList file = fixture("gavm");
    file[34] = QStringLiteral("033:016");
    file.removeLast();
    Form1->TabSheet_parameter->MemoSensor->lines()->setList(fixture("gavm"));
    Form1->TabSheet_parameter->MemoDatei->lines()->setList(file);
    decode("gavm", fixture("gavm"));
    codecs::SideTable *t = Form_gavm->Parameter_Tabelle_gavm;
    ASSERT_EQ(t->rowCount(), 256);
    EXPECT_EQ(F2_Formular, 3);
    EXPECT_EQ(t->item(34, 0)->text(), "S2_ausschaltverzoegerung");
    EXPECT_EQ(t->item(34, 4)->text(), "x");
    EXPECT_EQ(t->item(34, 4)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(t->item(33, 4)->text(), "");
    EXPECT_EQ(t->item(255, 3)->text(), "");
    EXPECT_EQ(t->item(255, 4)->text(), "x");
    Form_gavm->Button_Copy_gavm->click();
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(copied.size(), 256);
    EXPECT_EQ(copied.at(0), "Adresse\tSensor\tDatei\tungleich");
    EXPECT_EQ(copied.at(34), "033\t015\t016\tx");
    EXPECT_EQ(copied.at(1), "000\t007\t007\t");

    decode("nyl+", fixture("nyl+"));
    EXPECT_EQ(F2_Formular, 1);
    codecs::SideTable *n = Form_nylplus->Parameter_Tabelle;
    EXPECT_EQ(n->item(4, 0)->text(), "discharge aus [high]\t");
    EXPECT_EQ(n->item(5, 0)->text(), "discharge aus [low]\t");
    EXPECT_EQ(n->item(106, 0)->text(), "Stützpunkt X 1 [high]\t");
    EXPECT_EQ(n->item(225, 0)->text(), "Stützpunkt Y 30 [low]\t");
}

// Reads and opened files write nothing with online programming on; a change on the
// main window writes once.
TEST_F(NylGavmSetup, LoadWritesNothingAndAChangeWritesOnce)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const char *kind : {"nyl+", "gavm"}) {
        decode(kind, fixture(QLatin1String(kind)));
        decode(kind, fixture(QLatin1String(kind)), true);
    }
    EXPECT_EQ(writes, 0);
    decode("nyl+", fixture("nyl+"));
    nyl()->SpinEdit_nylplus_Filter->setValue(6);
    EXPECT_EQ(writes, 1);
    decode("gavm", fixture("gavm"));
    gav()->SpinEdit_gavm_AusVerzS1->setValue(20);
    EXPECT_EQ(writes, 2);
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
