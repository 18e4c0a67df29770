// The temperature compensation and touch-key links between the main window and the
// families' flag bits on the expert form, run through the real flag editors.
#include "support/fixtures.h"

#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_nyl113.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/tempcomppanel.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>

namespace {

// The boxes a temperature link may set.
const char *const kTemperatureBoxes[] = {
    "CheckBox_TC",        "F3_6",   "F3_7",   "F1_7",           "F2_1",
    "CheckBox_Temperaturkompensation", "CheckBox_qel_FR1_0", "CheckBox_zefaFlags029_0",
    "CheckBox_kiboFlags2_1", "CheckBox_Flags_fyr_0", "nylplus_F0_0_3",
};

class Links : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        expert::outside().PutPara = [this] { ++writes; };
        // The real links, counted.
        auto temp = expert::outside().Handle_TempComp;
        expert::outside().Handle_TempComp = [this, temp](QObject *s) { ++tempRuns; temp(s); };
        auto tap = expert::outside().Handle_TapSense;
        expert::outside().Handle_TapSense = [this, tap](QObject *s) { ++tapRuns; tap(s); };
        panel = MainDlg->tempcomp;
        sync = MainDlg->findChild<QWidget *>(QStringLiteral("Panel_Sync_Multiplex"));
        if (!sync) { // its own panel may not be built yet
            sync = new QWidget(MainDlg);
            sync->setObjectName(QStringLiteral("Panel_Sync_Multiplex"));
        }
    }
    void TearDown() override
    {
        expert::resetOutside();
        FormsTest::TearDown();
    }

    static void identity(const char *familie, const char *typ, const char *typcode = "", bool pic = false)
    {
        Sensor_Familie = QLatin1String(familie);
        Sensor_Typ = QLatin1String(typ);
        Typcode_vrt = QLatin1String(typcode);
        Flag_pic = pic;
    }
    static QAbstractButton *box(const char *name)
    {
        if (auto *b = Form1->findChild<QCheckBox *>(QLatin1String(name)))
            return b;
        return MainDlg->findChild<QAbstractButton *>(QLatin1String(name));
    }
    // A state set without running any handler, as a test's starting point.
    static void quietly(const char *name, bool on)
    {
        QAbstractButton *b = box(name);
        const QSignalBlocker quiet(b);
        b->setChecked(on);
    }
    static QSet<QString> ticked(const char *const (&names)[11])
    {
        QSet<QString> on;
        for (const char *n : names)
            if (box(n)->isChecked())
                on << QLatin1String(n);
        return on;
    }

    TempCompPanel *panel = nullptr;
    QWidget *sync = nullptr;
    int writes = 0;
    int tempRuns = 0;
    int tapRuns = 0;
};

// Ticking a box reaches the family's bit, and the bits' own editors mirror it back;
// the links end once no box changes any more.
TEST_F(Links, TemperatureByFamily)
{
    struct Case {
        const char *what;
        const char *familie, *typ, *typcode;
        bool pic;
        const char *sender; // ticked; a form box is ticked as a codec does, then linked
        QSet<QString> on;   // every temperature box ticked afterwards
        int runs;
    };
    using S = QSet<QString>;
    const S classic{"CheckBox_TC", "CheckBox_Temperaturkompensation", "CheckBox_qel_FR1_0"};
    const Case cases[] = {
        {"vrt 005", "vrt", "000", "005", false, "CheckBox_TC", {"CheckBox_TC", "F3_6", "F3_7"}, 1},
        {"long vrt", "vrt", "000", "000", true, "CheckBox_TC", {"CheckBox_TC", "F1_7"}, 1},
        {"short vrt", "vrt", "000", "000", false, "CheckBox_TC", {"CheckBox_TC", "F2_1"}, 1},
        {"zefa", "qel", "zefa", "", false, "CheckBox_TC", classic + S{"CheckBox_zefaFlags029_0"}, 4},
        {"welo", "qel", "welo", "", false, "CheckBox_TC", {"CheckBox_TC", "CheckBox_kiboFlags2_1"}, 1},
        {"fyr: its own bit", "qel", "fyr", "", false, "CheckBox_TC", classic + S{"CheckBox_Flags_fyr_0"}, 4},
        {"kibo: its own bit", "qel", "kibo", "", false, "CheckBox_TC", {"CheckBox_TC", "CheckBox_kiboFlags2_1"}, 1},
        {"hovf: its own bit", "qel", "hovf", "", false, "CheckBox_TC", {"CheckBox_TC", "CheckBox_kiboFlags2_1"}, 1},
        {"nyl+", "qel", "nyl+", "", false, "CheckBox_TC", {"CheckBox_TC", "nylplus_F0_0_3"}, 1},
        {"V3", "qel", "V3", "", false, "CheckBox_TC", classic, 2},
        {"classic qel", "qel", "1.4 ", "", false, "CheckBox_TC", classic, 3},
        {"nothing read", "", "", "", false, "CheckBox_TC", classic + S{"CheckBox_Flags_fyr_0", "nylplus_F0_0_3"}, 4},
        {"vrt 005 from F3_6", "vrt", "000", "005", false, "F3_6", {"CheckBox_TC", "F3_6", "F3_7", "CheckBox_Temperaturkompensation"}, 3},
        {"long vrt from F1_7", "vrt", "000", "000", true, "F1_7", {"CheckBox_TC", "F1_7", "CheckBox_Temperaturkompensation", "CheckBox_qel_FR1_0"}, 4},
        {"kibo from its bit", "qel", "kibo", "", false, "CheckBox_kiboFlags2_1", {"CheckBox_TC", "CheckBox_kiboFlags2_1"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *n : kTemperatureBoxes)
            quietly(n, false);
        identity(c.familie, c.typ, c.typcode, c.pic);
        tempRuns = 0;
        if (qstrcmp(c.sender, "CheckBox_TC") == 0) {
            panel->CheckBox_TC->setChecked(true);
        } else {
            quietly(c.sender, true);
            expert::call(expert::outside().Handle_TempComp, box(c.sender));
        }
        EXPECT_EQ(ticked(kTemperatureBoxes), c.on);
        EXPECT_EQ(Form1->TabSheet_divs->Edit_TC->text(), "1");
        EXPECT_EQ(tempRuns, c.runs);
    }

    // Off again on the expert form: the main window follows.
    identity("vrt", "000", "005");
    quietly("F3_6", false);
    expert::call(expert::outside().Handle_TempComp, box("F3_6"));
    EXPECT_FALSE(panel->CheckBox_TC->isChecked());
    EXPECT_FALSE(box("CheckBox_Temperaturkompensation")->isChecked());
    EXPECT_EQ(Form1->TabSheet_divs->Edit_TC->text(), "0");
    EXPECT_EQ(writes, 0);
}

// The adjustment button only for a V3 sensor with the compensation on; online the
// click writes once, with the bit it set.
TEST_F(Links, TemperatureBoxEnablesTheAdjustmentAndWritesOnce)
{
    for (const char *typ : {"V3", "zefa", "1.4 "}) {
        identity("qel", typ);
        panel->CheckBox_TC->setChecked(true);
        EXPECT_EQ(MainDlg->BitBtn_Temp->isEnabled(), qstrcmp(typ, "V3") == 0) << typ;
        panel->CheckBox_TC->setChecked(false);
        EXPECT_FALSE(MainDlg->BitBtn_Temp->isEnabled()) << typ;
    }
    EXPECT_EQ(writes, 0);

    identity("qel", "fyr");
    Form1->AbColBitBtn_Online->setChecked(true);
    panel->CheckBox_TC->setChecked(true);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Wert_EN & 1, 1);
}

// The touch key to each family's bit, some inverted, both ways of the box.
TEST_F(Links, TouchKeyToTheFamilyBits)
{
    enum Take { Same, Inverse, Off };
    struct Bit {
        const char *box;
        Take take;
    };
    struct Case {
        const char *what;
        const char *familie, *typ, *typcode;
        std::vector<Bit> bits;
    };
    const Case cases[] = {
        {"V3", "qel", "V3", "", {{"CheckBox_qel_FR1_1", Same}}},
        {"classic qel", "qel", "1.4 ", "", {{"CheckBox_Tapsense", Same}}},
        {"vrt", "vrt", "000", "000", {{"F3_6", Inverse}}},
        {"yqs", "vrt", "000", "001", {{"F1_4", Inverse}}},
        {"yq4", "vrt", "000", "004", {{"F3_6", Inverse}, {"F1_3", Inverse}}},
        {"nyl", "vrt", "000", "005", {{"F3_5", Inverse}}},
        {"fyr", "qel", "fyr", "", {{"CheckBox_Flags_fyr_1", Same}}},
        {"zefa", "qel", "zefa", "", {{"CheckBox_zefaFlags029_4", Inverse}, {"CheckBox_zefaFlags029_5", Off}}},
        {"kibo", "qel", "kibo", "", {{"CheckBox_kiboFlags1_3", Inverse}}},
        {"nyl+", "qel", "nyl+", "", {{"nylplus_F0_0_0", Inverse}}},
    };
    QCheckBox *tap = panel->CheckBox_TapSense;
    for (const Case &c : cases) {
        identity(c.familie, c.typ, c.typcode);
        for (const bool state : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (state ? " on" : " off"));
            quietly("CheckBox_TapSense", !state);
            for (const Bit &b : c.bits)
                quietly(b.box, true);
            quietly("CheckBox_zefaFlags029_5", true);
            tapRuns = 0;
            tap->setChecked(state);
            for (const Bit &b : c.bits)
                EXPECT_EQ(box(b.box)->isChecked(), b.take == Same ? state : b.take == Inverse && !state) << b.box;
            EXPECT_EQ(tap->isChecked(), state);
            EXPECT_EQ(Form1->TabSheet_divs->Edit_KY->text(), state ? "1" : "0");
            EXPECT_LE(tapRuns, 3);
        }
    }
    EXPECT_EQ(writes, 0); // the touch key itself never writes
}

TEST_F(Links, TouchKeyFromTheFamilyBits)
{
    QCheckBox *tap = panel->CheckBox_TapSense;
    auto link = [](const char *name, bool on) {
        quietly(name, on);
        expert::call(expert::outside().Handle_TapSense, box(name));
    };

    // yqs after a read with the key locked.
    identity("vrt", "000", "001");
    quietly("CheckBox_TapSense", true);
    link("F1_4", true);
    EXPECT_FALSE(tap->isChecked());
    EXPECT_TRUE(box("F1_4")->isChecked()); // the read's bit stays

    // nyl+ with the key inactive.
    identity("qel", "nyl+");
    quietly("CheckBox_TapSense", true);
    link("nylplus_F0_0_0", true);
    EXPECT_FALSE(tap->isChecked());

    // zefa: the use of the control input; the sync panel shows without teach-in.
    identity("qel", "zefa");
    quietly("CheckBox_zefaFlags029_5", false);
    link("CheckBox_zefaFlags029_4", false);
    EXPECT_TRUE(tap->isChecked());
    EXPECT_TRUE(sync->isHidden());
    link("CheckBox_zefaFlags029_4", true);
    EXPECT_FALSE(tap->isChecked());
    EXPECT_FALSE(sync->isHidden());
    link("CheckBox_zefaFlags029_5", true);
    EXPECT_FALSE(tap->isChecked()); // bit 5: choice of D1/D2, the box stays
    EXPECT_EQ(Form1->TabSheet_divs->Edit_KY->text(), "0");
}

TEST_F(Links, TouchKeyLockedOrMissing)
{
    QCheckBox *tap = panel->CheckBox_TapSense;

    // A pym sensor handled as qel: off and disabled after any run.
    identity("qel", "1.4 ");
    Flag_pym = true;
    quietly("CheckBox_TapSense", true);
    expert::call(expert::outside().Handle_TapSense, tap);
    EXPECT_FALSE(tap->isChecked());
    EXPECT_FALSE(tap->isEnabled());
    Flag_pym = false;

    // A classic qel with D1 in window mode keeps it but cannot change it.
    tap->setEnabled(true);
    quietly("CheckBox_D1Fenster", true);
    quietly("CheckBox_TapSense", true);
    expert::call(expert::outside().Handle_TapSense, box("CheckBox_Tapsense"));
    EXPECT_FALSE(tap->isEnabled());
    quietly("CheckBox_D1Fenster", false);

    // qel-M before firmware 50 has no sync panel beside the key.
    tap->setEnabled(true);
    identity("qel", "V3");
    Modellvariante = QStringLiteral("qel-M");
    for (const int version : {50, 49}) {
        sync->show();
        VS_Nummer = version;
        tap->setChecked(!tap->isChecked());
        EXPECT_EQ(sync->isHidden(), version < 50) << version;
    }

    // gavm has no touch-key bit.
    identity("qel", "gavm");
    dialogs.answer(ui::Answer::Ok);
    tap->setChecked(!tap->isChecked());
    EXPECT_EQ(dialogs.messages(), QStringList{"fehlt in beiden Richtungen"});
}

TEST_F(Links, Nyl113AndSpliceBoxes)
{
    SpinEdit *flags = Form1->TabSheet_nyl113->SpinEdit_Messung_flags;
    flags->setValue(4);
    panel->CheckBox_Tempkomp->setChecked(true);
    EXPECT_EQ(flags->value(), 5);
    panel->CheckBox_Tempkomp->setChecked(false);
    EXPECT_EQ(flags->value(), 4);
    flags->setValue(1);
    panel->CheckBox_Linearisierung->setChecked(true);
    EXPECT_EQ(flags->value(), 5);
    panel->CheckBox_Linearisierung->setChecked(false);
    EXPECT_EQ(flags->value(), 1);

    // One limit always stays ticked; flag register 8 follows the pair.
    struct Case {
        const char *what;
        bool upper, lower;  // before
        bool clickUpper;    // which box the user changes
        bool upperAfter, lowerAfter, bit3, bit5;
    };
    const Case cases[] = {
        {"upper off while the lower is off", true, false, true, false, true, false, false},
        {"lower off while the upper is off", false, true, false, true, false, false, true},
        {"lower off of both", true, true, false, true, false, false, true},
        {"upper on beside the lower", false, true, true, true, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        quietly("CheckBox_obererGW", c.upper);
        quietly("CheckBox_untererGW", c.lower);
        QCheckBox *clicked = c.clickUpper ? panel->CheckBox_obererGW : panel->CheckBox_untererGW;
        clicked->setChecked(!clicked->isChecked());
        EXPECT_EQ(panel->CheckBox_obererGW->isChecked(), c.upperAfter);
        EXPECT_EQ(panel->CheckBox_untererGW->isChecked(), c.lowerAfter);
        EXPECT_EQ(box("F8gak_3")->isChecked(), c.bit3);
        EXPECT_EQ(box("F8gak_5")->isChecked(), c.bit5);
    }
}

} // namespace
