// The kibo group's writers, display filler and window set-up at their edges: what a
// write makes of single fields, what the window shows of flag registers and type
// numbers, and that loading writes nothing while online programming is on.
#include "kibo_fixture.h"
#include "support/writerefusal.h"

#include "codecs/format.h"
#include "codecs/typenumber/kibo_writer.h"
#include "codecs/typenumber/state.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "model/expert/flageditor.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_prod.h"
#include "model/listsections.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/tempcomppanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <functional>

namespace {

class KiboEdit : public KiboCodecTest {
protected:
    static KiboPage *page() { return Form1->TabSheet_kibo; }
    static QString mainText(const char *name)
    {
        const auto *e = qobject_cast<QLineEdit *>(expert::mainControl(name));
        return e ? e->text() : QStringLiteral("<missing>");
    }
    static QCheckBox *flagBox(const char *editor, int bit) { return Form1->flagEditor(editor)->box(bit); }
    static void read(const char *fixtureName, const char *kind, const char *designation,
                     const std::function<void(QStringList &)> &change = {})
    {
        KiboCodecTest::read(fixtureName, kind, designation, change);
    }
};

// ---- the writers -------------------------------------------------------------------------

TEST_F(KiboEdit, WriterFieldsByCase)
{
    const struct {
        const char *name;
        const char *fixture, *kind, *designation;
        std::function<void()> edit;
        bool fromFile;
        QList<QPair<int, const char *>> expected;
    } cases[] = {
        // Out of window mode the near pair is "000" and the far pair carries the
        // switching and release points: 100 mm and 110 mm at 0.0686844 mm, offset 10.
        {"window off", "welo", "welo", "welo", [] { Wert_XA = 100; Wert_YA = 110; }, false,
         {{2, "000"}, {3, "000"}, {4, "000"}, {5, "000"}, {6, "186"}, {7, "005"}, {8, "076"}, {9, "006"}}},
        {"no number", "welo", "welo", "welo", [] { Form1->TabSheet_divs->Edit_SI->setText(QStringLiteral("abc")); },
         false, {{42, "012"}}},
        {"AST AB", "hovf", "hovf", "hovf", [] { page()->Edit_AST_hov->setText(QStringLiteral("AB")); }, false,
         {{0, "065"}, {1, "066"}, {2, "000"}, {31, "000"}}},
        {"AST empty", "hovf", "hovf", "hovf", [] { page()->Edit_AST_hov->clear(); }, false,
         {{0, "000"}, {1, "000"}, {31, "000"}}},
        // Flag register 1 bit 6 clear: the block holds half the on-delay.
        {"on-delay halved", "welo", "welo", "welo", [] { MainDlg->filter->ScrollBar_OnDelay->setValue(7); }, false,
         {{26, "003"}, {27, "000"}}},
        // From a file: hovf writes no serial and no version, fyrf no version, kibo both.
        {"file hovf", "hovf", "hovf", "hovf", {}, true, {{112, "000"}, {115, "000"}, {95, "000"}, {116, "089"}}},
        {"file fyrf", "fyrf", "fyrf", "fyrf", {}, true, {{112, "017"}, {115, "000"}, {95, "000"}}},
        {"file kibo", "kibo", "kibo", "kibo", {}, true, {{112, "017"}, {63, "031"}}},
        // Type 5 sends its repetition rate on its reader's scale, and its hovf values.
        {"type 5", "hovf_5", "hovf", "fyrf", [] { Wert_RR = 1; }, false,
         {{56, "250"}, {57, "000"}, {42, "174"}, {43, "008"}, {46, "085"}, {47, "241"}, {48, "251"}, {49, "009"}}},
        // A kibo block of type 3 has no repetition-rate scale: its bytes go back.
        {"kibo type 3", "kibo", "kibo", "kibo", [] { Wert_RR = 1; }, false, {{24, "250"}, {25, "000"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        read(c.fixture, c.kind, c.designation, [&c](QStringList &b) {
            if (QLatin1String(c.name) == QLatin1String("kibo type 3"))
                set(b, 0, 3);
        });
        if (c.edit)
            c.edit();
        const QScopedValueRollback<bool> file(aus_Datei, c.fromFile);
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        ASSERT_EQ(w->size(), 129);
        EXPECT_EQ(w->first(), QLatin1String(c.kind));
        for (const auto &[address, text] : c.expected)
            EXPECT_EQ(at(*w, address), QLatin1String(text)) << address;
        if (QLatin1String(c.name) == QLatin1String("on-delay halved")) {
            EXPECT_EQ(Haltezeit_kleiner, 3u) << "the write's halving stays";
        }
    }
}

// A value its byte cannot hold refuses the write, the save and the list, naming the
// field; MemoParams stays the set as it was.
TEST_F(KiboEdit, TypedValueBeyondItsByteIsRefused)
{
    read("fyrf", "fyrf", "fyrf");
    page()->Edit_TKF45->setText(QStringLiteral("300"));
    writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(),
                                            codecs::byteRefusalText(QStringLiteral("Edit_TKF45"), QStringLiteral("300")));
    const QStringList before = params()->list();
    bool refused = false;
    listtext::internalBlock(&refused);
    EXPECT_TRUE(refused);
    EXPECT_EQ(params()->list(), before);
}

// A file opened over a connected sensor and written: the sensor keeps its identity,
// calibration and temperature values; the file's settings arrive.
TEST_F(KiboEdit, FileOverConnectedSensorKeepsTheSensorsOwnValues)
{
    read("welo", "welo", "welo");
    QStringList file = fixture(QStringLiteral("welo"));
    const int sensorOwn[] = {36, 54, 56, 60, 63, 96, 99, 102, 110, 116, 121};
    for (int a : sensorOwn)
        set(file, a, 77);
    set(file, 42, 33); // transmit pulses: a setting of the file
    decodeAs("welo", file, true);
    // Before the write the write path refreshes the identity from the sensor's block.
    params()->setList(fixture(QStringLiteral("welo")));
    ASSERT_TRUE(runIdentity(Codec::kibo));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    const QStringList sensor = fixture(QStringLiteral("welo"));
    for (int a : sensorOwn)
        EXPECT_EQ(at(*w, a), at(sensor, a)) << a;
    for (int a = 112; a < 124; ++a)
        EXPECT_EQ(at(*w, a), at(sensor, a)) << a;
    EXPECT_EQ(at(*w, 42), QStringLiteral("033"));
}

// ---- the display filler and the window set-up ---------------------------------------------

TEST_F(KiboEdit, OutputConfigurationFromFlagRegister2)
{
    const struct {
        int f2;
        int configuration, item;
        bool limitsShown;
    } cases[] = {{4, 4, 2, true}, {0, 2, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f2);
        expert::setMainText("Edit_LO", QStringLiteral("untouched"));
        read("welo", "welo", "welo", [&c](QStringList &b) { set(b, 19, c.f2); });
        EXPECT_EQ(Ausgangskonfiguration, c.configuration);
        EXPECT_EQ(Form1->ComboBox_OT->currentIndex(), c.item);
        EXPECT_EQ(Form1->Edit_OT->text(), QString::number(c.configuration));
        EXPECT_EQ(mainText("Edit_LO") == QLatin1String("untouched"), !c.limitsShown);
    }
}

TEST_F(KiboEdit, NormallyClosedAndWindowModeFromFlagRegister1)
{
    // The filler alone: the set-up's NO/NC handler rebuilds the mode text after it.
    FamilyRoutines fillOnly = familyRoutines(Codec::kibo);
    fillOnly.setup = {};
    registerCodec(Codec::kibo, fillOnly);
    read("welo", "welo", "welo", [](QStringList &b) { set(b, 18, 5); });
    EXPECT_EQ(Wert_OM, QStringLiteral("00011"));
    EXPECT_EQ(Form1->Edit_OM->text(), QStringLiteral("00011"));
    EXPECT_EQ(flagBox("Set_kiboFlags1", 0)->text(), QStringLiteral("Schaltausgang 1: 0: Öffner / 1: Schließer"));
    read("welo", "welo", "welo");
    EXPECT_EQ(Wert_OM, QStringLiteral("00011"));
    EXPECT_EQ(flagBox("Set_kiboFlags1", 0)->text(), QStringLiteral("Schaltausgang 1: 0: Schließer / 1: Öffner"));
    resetCodecs();

    // The set-up puts D2 into the window mode of bit 2.
    read("welo", "welo", "welo", [](QStringList &b) { set(b, 18, 5); });
    EXPECT_TRUE(MainDlg->outputs->output(2).Fenster->isChecked());
    read("welo", "welo", "welo");
    EXPECT_FALSE(MainDlg->outputs->output(2).Fenster->isChecked());
}

TEST_F(KiboEdit, TouchKeyByTypeNumberAndKind)
{
    const struct {
        const char *fixture, *kind;
        int type;
        bool shown;
        const char *caption;
    } cases[] = {
        {"welo", "welo", 1, false, nullptr},
        {"welo_2", "welo", 2, true, "Teach-in"},
        {"fyrf", "fyrf", 3, true, "Teach-in"},
        {"hovf", "hovf", 4, true, "Ext.Teach"},
        {"hovf_5", "hovf", 5, true, "Teach-in"},
        {"kibo", "kibo", 13, false, nullptr},
        {"kibo", "kibo", 2, false, nullptr}, // a kibo sensor never shows it
    };
    QCheckBox *tap = MainDlg->tempcomp->CheckBox_TapSense;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const int base = QLatin1String(c.kind) == QLatin1String("fyrf") || QLatin1String(c.kind) == QLatin1String("hovf") ? 32 : 0;
        read(c.fixture, c.kind, c.kind, [&c, base](QStringList &b) { set(b, base, c.type); });
        EXPECT_EQ(Sensor_Typnummer, c.type);
        EXPECT_EQ(!tap->isHidden(), c.shown);
        if (c.caption) {
            EXPECT_EQ(tap->text(), QLatin1String(c.caption));
            EXPECT_EQ(tap->toolTip(), QStringLiteral("Teach-in EIN/AUS"));
        }
        // Bit 3 of flag register 1 locks the key: the fixtures leave it open.
        EXPECT_TRUE(tap->isChecked());
    }
}

TEST_F(KiboEdit, PointsOutOfWindowModeAreParked)
{
    // YB 120 mm and XB 150 mm at 0.0686844 mm a count, offset 10.
    read("welo", "welo", "welo", [](QStringList &b) {
        const int yb = qRound(120 / 0.0686844) + 10, xb = qRound(150 / 0.0686844) + 10;
        set(b, 6, yb & 0xFF);
        set(b, 7, yb >> 8);
        set(b, 8, xb & 0xFF);
        set(b, 9, xb >> 8);
    });
    EXPECT_NEAR(Wert_XA, 120, 0.05);
    EXPECT_NEAR(Wert_YA, 150, 0.05);
    EXPECT_NEAR(Hysterese_HA, 30, 0.1);
    EXPECT_EQ(Wert_YB, 9998);
    EXPECT_EQ(Wert_XB, 9999);
    EXPECT_EQ(Hysterese_HB, 1);
    EXPECT_EQ(mainText("Edit_XB"), QStringLiteral("9999"));
    EXPECT_EQ(mainText("Edit_HB"), QStringLiteral("1"));
}

TEST_F(KiboEdit, OutputModeTextGetsItsSecondCharacter)
{
    // The set-up mends what the filler left; run it alone over a typed text, without
    // the NO/NC handler that rebuilds the whole text after it.
    read("welo", "welo", "welo");
    expert::outside().Handle_D2nonc = [](QObject *) {};
    for (const auto &[typed, shown] : {std::pair{"1", "10"}, std::pair{"01", "01"}}) {
        Form1->Edit_OM->setText(QLatin1String(typed));
        ASSERT_TRUE(runRoutine(familyRoutines(Codec::kibo).setup));
        EXPECT_EQ(Form1->Edit_OM->text(), QLatin1String(shown));
    }
}

TEST_F(KiboEdit, FyrfFilterTypeZeroHidesTheStrength)
{
    FilterPanel *f = MainDlg->filter;
    read("fyrf", "fyrf", "fyrf", [](QStringList &b) { set(b, 32 + 52, 0); });
    EXPECT_EQ(f->ComboBox_Filtertyp->currentIndex(), 0);
    EXPECT_EQ(f->ComboBox_Filterparameter->currentIndex(), 0);
    EXPECT_TRUE(f->ComboBox_Filterparameter->isHidden());
    EXPECT_TRUE(f->Label6->isHidden());
    read("fyrf", "fyrf", "fyrf");
    EXPECT_EQ(f->ComboBox_Filtertyp->currentIndex(), 2);
    EXPECT_EQ(f->ComboBox_Filterparameter->currentIndex(), 5);
    EXPECT_FALSE(f->ComboBox_Filterparameter->isHidden());
}

// Online programming on: a read and a file open write nothing; a user's change one.
TEST_F(KiboEdit, LoadingWritesNothingAndAChangeOnce)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const char *f : {"welo", "fyrf", "hovf", "kibo"}) {
        read(f, f, f);
        decodeAs(f, fixture(QLatin1String(f)), true);
    }
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(MainDlg->onlineWritePending);
    flagBox("Set_kiboFlags8", 7)->click();
    EXPECT_EQ(writes, 1);
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
