// The yqs (001, 002, 007) and yq4 (004) codecs: converters, writer rules, set-up,
// round trips, the mirrored outputs of the yqs and the faults they guard against.
#include "vrt_fixture.h"

#include "codecs/identity.h"
#include "codecs/typecode/typecode.h"
#include "codecs/typecode/vrtgroup.h"
#include "codecs/values.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_vrt.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/tempcomppanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace {

using Point = SwitchOutputs::Point;

// Same helper as in the 000 and ssi tests. The unnamed namespace keeps the two definitions apart
// when both files are linked into one program.
QString divs(QLineEdit *DivsPage::*edit) { return (Form1->TabSheet_divs->*edit)->text(); }

// Splits a word into two register changes, low byte first: word(50, 300) is {50: 44, 51: 1}. The
// high byte is not masked, so w has to stay within 0 to 65535.
std::map<int, int> word(int address, int w) { return {{address, w & 255}, {address + 1, w >> 8}}; }
// Merges change sets so that several words can go into one block() call. On an address that both
// hold, the right side wins; the left one is a copy, so the caller's map stays as it was.
std::map<int, int> operator+(std::map<int, int> a, const std::map<int, int> &b)
{
    for (const auto &[k, v] : b)
        a[k] = v;
    return a;
}

class YqsTest : public VrtTest {
protected:
    // The reverse of word(). An absent line or a "-" converts to 0 and so looks like a zero
    // register; where presence matters, the tests compare the text from valueAt instead.
    static int wordAt(const QStringList &lines, int address)
    {
        return valueAt(lines, address).toInt() + 256 * valueAt(lines, address + 1).toInt();
    }
};

TEST_F(YqsTest, DistanceAndBlindZoneConverters)
{
    // Distances both ways: a negative result is 0; 1000 counts and back.
    struct Dist {
        double (*raw)(quint8, quint8);
        const char *fixture;
        int drAddress;
        int zeroCount;
        double mm1000;
    };
    // Both sensors use 0.056152344 mm per count but differ in the offset. 1000 counts are
    // 56.152344 - 1.518 = 54.634344 on the yqs and 56.152344 - 1.011 = 55.141344 on the yq4. On
    // the yq4, 18 counts are still just below zero, at -0.0003.
    for (const Dist &d : {Dist{RawToMm_yqs, "yqs", 52, 20, 54.634344}, Dist{RawToMm_yq4, "yq4", 44, 18, 55.141344}}) {
        SCOPED_TRACE(d.fixture);
        EXPECT_EQ(d.raw(quint8(d.zeroCount), 0), 0.0);
        EXPECT_NEAR(d.raw(232, 3), d.mm1000, 1e-9);
        decode(d.fixture, block(d.fixture));
        // Setting the value straight after the decode tests the writer's conversion alone: it must
        // give 3 x 256 + 232 = 1000 again, at 52/53 or at 44/45.
        Wert_DR = d.mm1000;
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, d.drAddress), QStringLiteral("232"));
        EXPECT_EQ(valueAt(*w, d.drAddress + 1), QStringLiteral("003"));
    }

    // Blind-zone words through reader and writer: SI 8, the word 100 and one above 255.
    struct Bz {
        const char *fixture;
        int address;
        int w;
        double mm;
    };
    // The sum is 8 x SI + 6 x word + constant. The yqs has SI 8 and 18, so the word 100 makes 682
    // counts or 38.296 mm; the yqs24 has SI 3 and 19. The word 300 needs its high byte, so a
    // reader of one byte would fail on it.
    const Bz cases[] = {
        {"yqs", 50, 100, (64 + 600 + 18) * 0.0561523475},
        {"yqs", 50, 300, (64 + 1800 + 18) * 0.0561523475},
        {"yqs24", 50, 100, (24 + 600 + 19) * 0.0561523475},
        {"yq4", 42, 100, 38.296},
    };
    for (const Bz &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.w));
        decode(c.fixture, block(c.fixture, word(c.address, c.w)));
        // The tolerance allows for the yq4 figure, which is given to three decimals. The word
        // itself is compared exactly, on the label and again after the write.
        EXPECT_NEAR(Wert_BZ, c.mm, 5e-4);
        EXPECT_EQ(Form1->TabSheet_divs->Label_BZ->text(), QString::number(c.w));
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(wordAt(*w, c.address), c.w);
    }

    // ypz: the word is shown, the blind zone stays as it was.
    Wert_BZ = 77.5;
    decode("ypz", block("ypz", word(50, 120)));
    EXPECT_EQ(Form1->TabSheet_divs->Label_BZ->text(), QStringLiteral("120"));
    EXPECT_EQ(Wert_BZ, 77.5);
}

TEST_F(YqsTest, RateMaxDifferenceAndHoldTime)
{
    // Rate code 11 is 1.007 ms: 2,5 mm difference is 44.83 counts, written 45.
    decode("yqs", block("yqs", {{54, 11}}));
    EXPECT_EQ(divs(&DivsPage::Edit_RR), QStringLiteral("1,007"));
    // The difference is scaled by the rate: 2.5 x 1.007 / 0.056152344 = 44.83. The rate shown must
    // therefore be the one belonging to code 11, or the bytes below change.
    Form1->TabSheet_divs->Edit_MD->setText(QStringLiteral("2,5"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 54), QStringLiteral("011"));
    EXPECT_EQ(valueAt(*w, 60), QStringLiteral("045"));
    EXPECT_EQ(valueAt(*w, 61), QStringLiteral("000"));

    // F1 bit 6 clear: 7 is shown as 14; the scroll bar's 14 and 15 both go back as 7.
    struct Hold {
        const char *fixture;
        int f1Address, f1, holdAddress;
    };
    // Neither F1 value has bit 6 (0x40) set, so the shown time is twice the register. The yq4
    // keeps its flags and its hold time eight addresses lower than the yqs, and its 0x04 leaves
    // the window on.
    for (const Hold &h : {Hold{"yqs", 48, 0x00, 56}, Hold{"yq4", 40, 0x04, 48}}) {
        SCOPED_TRACE(h.fixture);
        decode(h.fixture, block(h.fixture, {{h.f1Address, h.f1}, {h.holdAddress, 7}}));
        EXPECT_EQ(divs(&DivsPage::Edit_HD), QStringLiteral("14"));
        EXPECT_EQ(MainDlg->filter->ScrollBar_OnDelay->value(), 14);
        // The halving drops the remainder, so 15 gives 7 just as 14 does. An odd position is hence
        // not kept: it comes back as the even one below it.
        for (int position : {14, 15}) {
            MainDlg->filter->ScrollBar_OnDelay->setValue(position);
            w = write();
            ASSERT_TRUE(w);
            EXPECT_EQ(valueAt(*w, h.holdAddress), QStringLiteral("007")) << position;
        }
    }
}

// The type byte decides what 32 to 39 mean. The parts below go through two switching outputs, a
// type byte without an entry, an analog output, and normal mode on both the yqs and the yq4.
TEST_F(YqsTest, OutputConfigurationAndPointsAt32To39)
{
    // 164: two switching outputs, D1 shows D2's points.
    decode("yqs24", block("yqs24", {{63, 164}}));
    EXPECT_EQ(Ausgangskonfiguration, 1);
    EXPECT_EQ(Wert_XC, Wert_XA);
    EXPECT_EQ(Wert_XD, Wert_XB);
    EXPECT_EQ(MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_XC"))->text(),
              MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_XA"))->text());

    // 0x50: the configuration stays, 32 to 39 are not read as analog values.
    Ausgangskonfiguration = 1;
    Wert_NT = 7;
    decode("yqs", block("yqs", {{63, 0x50}, {34, 10}, {35, 1}}));
    EXPECT_EQ(Ausgangskonfiguration, 1);
    EXPECT_EQ(Wert_NT, 7);

    // 0xE0: analog; NT 266 shown; written 000 at 32/33 and 34/35 from the blind zone.
    decode("yqs", block("yqs", {{63, 0xE0}, {34, 10}, {35, 1}}));
    EXPECT_EQ(Ausgangskonfiguration, 4);
    EXPECT_EQ(Wert_NT, 266);
    EXPECT_TRUE(Form1->TabSheet_vrt->Edit_NT->text().startsWith(QStringLiteral("266")));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 32), QStringLiteral("000"));
    EXPECT_EQ(valueAt(*w, 33), QStringLiteral("000"));
    // The 266 that was read lies below the blind zone of 682 counts, so the write raises it to
    // 682. The edit is compared as well, because the page has to show what was written.
    EXPECT_EQ(wordAt(*w, 34), 682); // 38.296 mm in timer counts
    EXPECT_EQ(Form1->TabSheet_vrt->Edit_NT->text(), QStringLiteral("682"));

    // Two outputs with D1 in normal mode: "000" at 32 to 39, D2's points at 44 to 47.
    decode("yqs", block("yqs"));
    w = write();
    ASSERT_TRUE(w);
    // With D1 in normal mode nothing but zeros stands at 32 to 43. D2's 2164 and 2253 counts are
    // about 120 and 125 mm with the offset of 1.518.
    for (int a = 32; a <= 43; ++a)
        EXPECT_EQ(valueAt(*w, a), QStringLiteral("000")) << a;
    EXPECT_EQ(wordAt(*w, 44), 2164);
    EXPECT_EQ(wordAt(*w, 46), 2253);

    // yq4 in normal mode: XA 1000, YA 1010 at 36 to 39, and back parked.
    const long xa = std::lrint((1000 + 1.011) / 0.056152344), ya = std::lrint((1010 + 1.011) / 0.056152344);
    decode("yq4", block("yq4"));
    // The decoded set has the window on. It is switched off and the points are set directly, and
    // DR is raised to 1100 so that both points lie within the range.
    MainDlg->outputs->output(2).Fenster->setChecked(false);
    Wert_XA = 1000;
    Wert_YA = 1010;
    Wert_DR = 1100;
    w = write();
    ASSERT_TRUE(w);
    for (int a = 32; a <= 35; ++a)
        EXPECT_EQ(valueAt(*w, a), QStringLiteral("000")) << a;
    EXPECT_EQ(wordAt(*w, 36), xa);
    EXPECT_EQ(wordAt(*w, 38), ya);
    // 0x40 has the window bit 2 clear, so 36 to 39 are read as normal-mode points and the other
    // pair is parked at 9999 and 9998. 19608 is DR, 1100 mm in counts. The tolerance of 0.03 mm is
    // just over half a count.
    decode("yq4", block("yq4", std::map<int, int>{{40, 0x40}} + word(36, int(xa)) + word(38, int(ya)) + word(44, 19608)));
    EXPECT_NEAR(Wert_XA, 1000, 0.03);
    EXPECT_NEAR(Wert_YA, 1010, 0.03);
    EXPECT_EQ(Wert_YB, 9998.0);
    EXPECT_EQ(Wert_XB, 9999.0);
}

// Both modes copy the block, but the serial number separates them: production writes it, Default
// leaves "-". The copy starts at 32 + 48 = 80 and ends at 119 on the yqs and at 113 on the yq4.
TEST_F(YqsTest, DefaultBankCopies)
{
    struct Case {
        const char *fixture;
        int last; // of the block written, copied to + 48
    };
    for (const Case &c : {Case{"yqs", 71}, Case{"yq4", 65}}) {
        SCOPED_TRACE(c.fixture);
        for (const char *mode : {"tisk", "Default"}) {
            decode(c.fixture, block(c.fixture));
            const bool production = qstrcmp(mode, "tisk") == 0;
            if (production)
                setModusWort(QLatin1String(mode));
            else
                setModusWort(ModusWort::Intern::Default);
            const std::optional<QStringList> w = write();
            ASSERT_TRUE(w);
            EXPECT_EQ(valueAt(*w, 27), production ? QStringLiteral("012") : QStringLiteral("-"));
            for (int a = 32; a <= c.last; ++a)
                EXPECT_EQ(valueAt(*w, a + 48), valueAt(*w, a)) << a;
            // One past the copy, so 120 or 114. A writer that used the yqs length for the shorter
            // yq4 block would leave a line here.
            EXPECT_EQ(valueAt(*w, c.last + 49), QString());
            setModusWort(QString());
        }
    }
}

TEST_F(YqsTest, SetUpPerSensor)
{
    struct Case {
        const char *fixture;
        const char *label;
        const char *f1_3, *f1_1;
        bool tapChecked;
    };
    // F1 bit 3 means the window on the yqs sensors and the disabled touch key on the yq4, where
    // bit 2 is the window instead. The captions have to follow the sensor, and the yq4's bit 1 has
    // an empty one.
    const Case cases[] = {
        {"yqs", "yqs-15", "1=Fensterbetrieb", "0=D2-Schließer | 1=D2-Öffner", true},
        {"yqs24", "yqs-24", "1=Fensterbetrieb", "0=D2-Schließer | 1=D2-Öffner", true},
        {"ypz", "-", "1=Fensterbetrieb", "0=D2-Schließer | 1=D2-Öffner", true},
        {"yq4", "yq4", "TapSense deaktiviert", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        decode(c.fixture, block(c.fixture));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(c.label));
        EXPECT_EQ(vrt::flagBox(1, 3)->text(), QString::fromUtf8(c.f1_3));
        EXPECT_EQ(vrt::flagBox(1, 1)->text(), QString::fromUtf8(c.f1_1));
        const QCheckBox *tap = MainDlg->tempcomp->CheckBox_TapSense;
        EXPECT_FALSE(tap->isHidden());
        EXPECT_EQ(tap->text(), QStringLiteral("Teach-in"));
        EXPECT_EQ(tap->isChecked(), c.tapChecked);
        EXPECT_TRUE(Form1->findChild<QWidget *>(QStringLiteral("GroupBoxF3"))->isHidden());
        EXPECT_EQ(Hysterese_Standard, 2.0);
        EXPECT_EQ(Form1->ComboBox_OT->currentIndex(), QLatin1String(c.fixture) == QLatin1String("yq4") ? 0 : 1);
    }
    // The yq4's touch key is off while F1 bit 3 is set; the yqs's while bit 4 is.
    decode("yq4", block("yq4", {{40, 0x4C}}));
    EXPECT_FALSE(MainDlg->tempcomp->CheckBox_TapSense->isChecked());
    decode("yqs", block("yqs", {{48, 0x70}}));
    EXPECT_FALSE(MainDlg->tempcomp->CheckBox_TapSense->isChecked());
}

// The yqs has one pair of outputs: D1's page edits the same points as D2's, with NO and NC
// swapped. The edits reach D2 when D1's page is left, or when a write starts while it is in front.
TEST_F(YqsTest, D1PageReachesD2InverselyAndTheWriterTakesThePageInFront)
{
    decode("yqs", block("yqs"));
    OutputPages *pages = MainDlg->PageControl_Main;
    SwitchOutputs *outputs = MainDlg->outputs;
    // D1 has to be the current page before the values change, since the write runs the exit of the
    // page in front.
    pages->setCurrentWidget(pages->TabSheet_D1);
    ASSERT_TRUE(outputs->output(2).Schliesser->isChecked());
    outputs->output(1).Schliesser->setChecked(true);
    outputs->output(1).Oeffner->setChecked(true);
    // setChecked() does not count as a mouse click, so the handler is called by hand, as releasing
    // the button would do.
    outputs->RadioButtonMouseUp(1, outputs->output(1).Oeffner);
    outputs->value(1, Point::X) = 100;
    outputs->value(1, Point::Y) = 104;

    // The writer runs D1's exit first: D2 carries the new points and the inverse setting.
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(Wert_XA, 100.0);
    EXPECT_TRUE(outputs->output(2).Schliesser->isChecked());
    // D1's points 100 and 104 mm land in D2's registers: 101.518 / 0.056152344 = 1807.9 gives
    // 1808, and 105.518 gives 1879.
    EXPECT_EQ(wordAt(*w, 44), std::lrint((100 + 1.518) / 0.056152344));
    EXPECT_EQ(wordAt(*w, 46), std::lrint((104 + 1.518) / 0.056152344));

    // Leaving the page does the same.
    outputs->value(1, Point::X) = 90;
    // The opposite setting this time, so the swap is seen in both directions: D1 as Schliesser
    // must make D2 an Oeffner once the page changes.
    outputs->output(1).Schliesser->setChecked(true);
    pages->setCurrentWidget(pages->TabSheet_D2);
    EXPECT_EQ(Wert_XA, 90.0);
    EXPECT_TRUE(outputs->output(2).Oeffner->isChecked());
}

// ---- faults guarded against ---------------------------------------------------------

// NO/NC and the window bits go back as read, whichever page the user left: the pair's
// one NO/NC bit (F1 bit 1) must not flip, nor D1's mirror set F1 bits 0 and 2.
TEST_F(YqsTest, PageExitsKeepTheFlagBitsRead)
{
    OutputPages *pages = MainDlg->PageControl_Main;
    // Each combination of NO/NC (bit 1) and window (bits 2 and 3 together), with bits 5 and 6 set
    // throughout. A swap applied once too often would turn 0x60 into 0x62.
    for (const int f1 : {0x60, 0x62, 0x6C, 0x6E}) {
        for (QWidget *left : {static_cast<QWidget *>(pages->TabSheet_D1), static_cast<QWidget *>(pages->TabSheet_D2)}) {
            SCOPED_TRACE(f1);
            decode("yqs", block("yqs", {{48, f1}}));
            // Bringing the page to the front and then switching to the other runs its exit without
            // any edit in between. An exit with nothing changed must not alter the flags.
            pages->setCurrentWidget(left);
            pages->setCurrentWidget(left == pages->TabSheet_D1 ? pages->TabSheet_D2 : pages->TabSheet_D1);
            const std::optional<QStringList> w = write();
            ASSERT_TRUE(w);
            EXPECT_EQ(valueAt(*w, 48).toInt(), f1);
        }
    }
}

TEST_F(YqsTest, ChangedSiMovesTheBlindZoneWord)
{
    decode("yqs", block("yqs"));
    const double bz = Wert_BZ;
    Form1->TabSheet_divs->Edit_SI->setText(QStringLiteral("4"));
    // Setting the text does not leave the field, so the exit handler that recalculates the word is
    // called here. The blind zone was saved beforehand, because it is the quantity that must stay
    // the same.
    Form1->TabSheet_divs->Edit_SIExit();
    // The same blind zone with SI 4: (8 x 8 - 8 x 4) / 6 words more.
    const int expected = int(std::lrint((bz / 0.0561523475 - 32 - 18) / 6));
    EXPECT_EQ(Form1->TabSheet_divs->Label_BZ->text(), QString::number(expected));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 62), QStringLiteral("004"));
    EXPECT_EQ(wordAt(*w, 50), expected);
}

TEST_F(YqsTest, Yq4WindowBitFollowsTheMainWindow)
{
    // Window on the main window: F1 bit 2 (not the touch key's bit 3) is written and read back.
    decode("yq4", block("yq4", {{40, 0x40}}));
    SwitchOutputs::Output &d2 = MainDlg->outputs->output(2);
    ASSERT_FALSE(d2.Fenster->isChecked());
    d2.Fenster->setChecked(true);
    // The check box is set by code, so its mouse handler has to be called for the change to count
    // as the user's.
    MainDlg->outputs->CheckBox_FensterMouseUp(2);
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    const int f1 = valueAt(*w, 40).toInt();
    // Both bits are compared, because on the yqs the window flag is bit 3. Setting that one on the
    // yq4 would switch off the touch key instead of turning the window on.
    EXPECT_EQ(f1 & 0x04, 0x04);
    EXPECT_EQ(f1 & 0x08, 0);
    // Decodes the writer's own output, so the flag has to survive the full way: main window,
    // register, flag box and main window again.
    decode("yq4", *w);
    EXPECT_TRUE(vrt::flagBox(1, 2)->isChecked());
    EXPECT_TRUE(MainDlg->outputs->output(2).Fenster->isChecked());

    // Off again.
    MainDlg->outputs->output(2).Fenster->setChecked(false);
    MainDlg->outputs->CheckBox_FensterMouseUp(2);
    w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 40).toInt() & 0x04, 0);
}

TEST_F(YqsTest, Yq4TrIsOneByte)
{
    // If the 7 at 61 counted as a high byte, TR would show 128 + 7 x 256 = 1920. It belongs to
    // another register, which the writer hands back untouched.
    decode("yq4", block("yq4", {{61, 7}}));
    EXPECT_EQ(divs(&DivsPage::Edit_TR), QStringLiteral("128"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 61), QStringLiteral("007")); // as read
    // Taken after the successful write, so the refusal is compared with that block. 300 does not
    // fit one byte, and it must not spill its upper part into address 61.
    const QStringList before = params()->list();
    Form1->TabSheet_divs->Edit_TR->setText(QStringLiteral("300"));
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(params()->list(), before);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("im Feld TR ")));
}

TEST_F(YqsTest, FileOfAnotherTypeKeepsTheSensorsTypeByte)
{
    struct Case {
        const char *fixture;
        int typeAddress;
    };
    // The yq4 keeps its type byte at 55, not 63. The identity record must be looked up by the
    // sensor's own address, or the file's 0xE0 would go out.
    for (const Case &c : {Case{"yqs", 63}, Case{"yq4", 55}}) {
        SCOPED_TRACE(c.fixture);
        const QStringList sensor = block(c.fixture);
        decode(c.fixture, sensor);
        decode(c.fixture, block(c.fixture, {{c.typeAddress, 0xE0}}), true);
        // The file's device ID names its type code: keep the sensor's.
        identify(c.fixture);
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, c.typeAddress), valueAt(sensor, c.typeAddress));
    }
}

TEST_F(YqsTest, LoadWithOnlineProgrammingWritesNothing)
{
    int writes = 0;
    // Counts in place of sending. The four sets take different branches of the set-up, and each
    // fills edits, boxes and scroll bars while Online is on; none of that may be taken for a
    // user's edit.
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const char *f : {"yqs", "yqs24", "ypz", "yq4"})
        decode(f, block(f));
    EXPECT_EQ(writes, 0);
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
