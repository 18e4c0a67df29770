// The qelta codec over its fixture block: the reader, the writer and their round
// trip, the display filler's sensitivity and ramp, and the channel rules that set
// qelta apart from vrt+.
#include "vrtplus_fixture.h"

#include "codecs/typenumber/qelta.h"
#include "codecs/typenumber/state.h"
#include "editors/hooks.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "model/expert/page_qelta.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/vrtplusmainpage.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Decodes text blocks of address and value lines into the program's windows and global variables,
// then runs the codec's writer and compares the list it leaves with the expected lines. Tests
// start from the fixture block, change single bytes, decode, and look at edits, spins and globals
// or write the block back. Decoding has to come before a test changes an edit or a global, because
// it fills them from the block. Windows and globals are shared state, so tests that run several
// cases decode or set their inputs afresh for each one.
class QeltaTest : public VrtPlusTest {
protected:
    static void decodeQelta(const QStringList &block, bool fromFile = false) { decodeAs("q_ta", block, fromFile); }
    // Address n stands in line n + 1 of the list, and mid(4) drops the three digits and the colon:
    // "066:018" gives "018". An address past the end gives an empty text, which value() turns into
    // 0.
    static QString at(const QStringList &block, int address) { return block.value(address + 1).mid(4); }
    static int value(const QStringList &block, int address) { return at(block, address).toInt(); }
    // Writes the line in the form at() reads, so address 66 with 5 becomes "066:005". The list
    // must already reach this address, as the index operator does not grow it.
    static void set(QStringList &block, int address, int v) { block[address + 1] = QString::asprintf("%.3d:%.3d", address, v); }

    // The fixture; `mm`: the measurement flags select the 1 mm unit.
    static QStringList block(bool mm = false, int sensitivity = 3)
    {
        // Bit 1 of address 66 is cleared first and then set for the 1 mm unit, so the other flag
        // bits of the fixture stay. A byte of 3 becomes 1 for 0.1 mm and stays 3 for 1 mm.
        QStringList b = fixture(QStringLiteral("q_ta"));
        set(b, 66, (value(b, 66) & ~2) | (mm ? 2 : 0));
        set(b, 325, sensitivity);
        return b;
    }

    static std::optional<QStringList> write()
    {
        // A writer that reports failure gives nullopt, so a test cannot compare the list left from
        // the decode by mistake. Callers assert the result before they dereference it.
        if (!runRoutine(familyRoutines(Codec::qelta).writer))
            return std::nullopt;
        return params()->list();
    }

    static void expectSame(const QStringList &written, const QStringList &expected)
    {
        // Different sizes end this helper before at() could run past the shorter list. The
        // assertion returns from the helper alone; the calling test goes on.
        ASSERT_EQ(written.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(written.at(i).toStdString(), expected.at(i).toStdString()) << "line " << i;
    }

    static QeltaEmpfindlichkeitPage *page() { return Form1->TabSheet_qelta_Empfindlichkeit; }
    static SensitivityPanel *panel() { return MainDlg->addon->vrtplusMain->sensitivity; }
    static VrtplusMainPage *addon() { return MainDlg->addon->vrtplusMain; }
};

TEST_F(QeltaTest, ReaderFillsFieldsAndKeepsTheSensorsOwnBytesOfAFile)
{
    // This first decode stands for the sensor. The bytes it leaves behind are the ones the later
    // file decode must keep.
    decodeQelta(block());
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("20415"));
    EXPECT_EQ(formText("Edit_VH"), QStringLiteral("4012"));
    EXPECT_EQ(formText("Edit_VL"), QStringLiteral("815"));
    EXPECT_EQ(mainText("Edit_vrtplus_MD"), QStringLiteral("20")) << "a plain integer";
    EXPECT_EQ(mainText("Edit_IO_Link_AST"), QStringLiteral("Tank 3 Einlauf"));
    EXPECT_EQ(addon()->SpinEdit_RefTemp->value(), -5);
    EXPECT_EQ(Wert_Hold_hoch, 2);
    EXPECT_EQ(Wert_Value_mittel, 25);
    EXPECT_EQ(Wert_Value_gering, 18);
    EXPECT_EQ(Empfindlichkeit, 3);
    EXPECT_EQ(Wert_ST, 2620);
    EXPECT_TRUE(ST_Flag);
    EXPECT_EQ(page()->SpinEdit_qelta_Value_hoch->value(), 40);
    EXPECT_EQ(page()->SpinEdit_qelta_Strobetime->value(), 2620);

    // A file with other identity, calibration and compensation bytes: the sensor's stay.
    QStringList file = block();
    // Sample addresses from the three kept ranges that the loop at the end compares in full: 4 to
    // 15, 47 to 50 and 77 to 97.
    for (int a : {4, 8, 12, 47, 49, 80})
        set(file, a, 99);
    decodeQelta(file, true);
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("20415"));
    EXPECT_EQ(formText("Edit_VH"), QStringLiteral("4012"));
    for (int a : {4, 8, 12, 47, 49, 80})
        EXPECT_NE(Parameter_Abbild[size_t(a)], 99) << a;
    // Written after the file: the sensor's own identity, calibration and compensation.
    const auto w = write();
    ASSERT_TRUE(w);
    const QStringList sensor = block();
    // Both ends of a range count, hence the <= in the inner loop. The comparison is with a fresh
    // fixture block, not with the file, whose bytes at the sampled addresses are 99.
    for (const auto &[first, last] : {std::pair{4, 15}, std::pair{47, 50}, std::pair{77, 97}})
        for (int a = first; a <= last; ++a)
            EXPECT_EQ(at(*w, a), at(sensor, a)) << a;
}

TEST_F(QeltaTest, SerialNumbersAsSigned32)
{
    const struct {
        quint32 bytes;
        const char *shown;
    } cases[] = {{1234, "1234"}, {0xFFFFFFFF, "-1"}};
    for (const auto &c : cases) {
        QStringList b = block();
        // The number is spread over addresses 4 to 7 with the low byte first: 1234 is 4 * 256 +
        // 210, so the bytes are 210, 4, 0, 0. Four bytes of 255 read as -1 and must come back as
        // four times 255.
        for (int k = 0; k < 4; ++k)
            set(b, 4 + k, int((c.bytes >> (8 * k)) & 0xFF));
        decodeQelta(b);
        EXPECT_EQ(formText("Edit_serial"), QLatin1String(c.shown));
        const auto w = write();
        ASSERT_TRUE(w);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(value(*w, 4 + k), int((c.bytes >> (8 * k)) & 0xFF)) << c.shown;
    }
}

// Online programming on: a read or a file open writes nothing.
TEST_F(QeltaTest, LoadingStartsNoWrite)
{
    int writes = 0;
    // The hook counts writes instead of carrying them out. It is in place before online
    // programming is switched on, so a write started by either decode would be counted.
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    decodeQelta(block());
    // The second block differs in unit and sensitivity, so controls really change their values
    // during the file decode and their change handlers get a chance to start a write.
    decodeQelta(block(true, 2), true);
    EXPECT_EQ(writes, 0);
    // A write that was merely put off would not reach the counter, so the pending mark is checked
    // too.
    EXPECT_FALSE(MainDlg->onlineWritePending);
    Form1->AbColBitBtn_Online->setChecked(false);
}

TEST_F(QeltaTest, ReferenceTemperatureBytes)
{
    // The byte is a signed temperature: 251 is 251 - 256 = -5. 200 would be -56, is held at -25,
    // and goes back as 256 - 25 = 231, so this byte changes on the first write.
    const struct {
        int byte, shown, written;
    } cases[] = {{251, -5, 251}, {200, -25, 231}, {20, 20, 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.byte);
        QStringList b = block();
        set(b, 75, c.byte);
        decodeQelta(b);
        EXPECT_EQ(addon()->SpinEdit_RefTemp->value(), c.shown);
        const auto w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(value(*w, 75), c.written);
    }
}

// Read, filled, set up and written: the block comes back byte for byte at both units
// and every sensitivity level, but for the one-time clamps listed.
TEST_F(QeltaTest, RoundTripAtBothUnitsAndEachSensitivity)
{
    for (bool mm : {false, true})
        for (int sensitivity : {1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("%1 mm, sensitivity %2").arg(mm ? "1" : "0.1").arg(sensitivity).toStdString());
            const QStringList read = block(mm, sensitivity);
            decodeQelta(read);
            const auto first = write();
            ASSERT_TRUE(first);
            expectSame(*first, read);
            // Decoding the written list once more shows that the result is stable: a second pass
            // must not shift a value that the first one rounded or limited.
            decodeQelta(*first);
            const auto second = write();
            ASSERT_TRUE(second);
            expectSame(*second, *first);
        }

    // The clamps: offset 0 → 2, sensitivity byte 0 → 1.
    QStringList b = block();
    set(b, 28, 0);
    set(b, 320, 0);
    // After the write the same list b is turned into the expected result. Comparing it as a whole
    // also proves that the two clamps touch no other address.
    decodeQelta(b);
    const auto w = write();
    ASSERT_TRUE(w);
    set(b, 28, 2);
    set(b, 320, 1);
    expectSame(*w, b);
}

TEST_F(QeltaTest, WriterTextsMultiplexAndImageOnlyAddresses)
{
    decodeQelta(block());
    // The text field covers the 32 addresses 149 to 180, so 40 characters must be cut at 32
    // without running into the next field. The empty product name must overwrite its old text with
    // zeros over the full 32 addresses.
    form<QLineEdit>("Edit_IO_Link_VendorName")->setText(QString(40, QLatin1Char('x')));
    form<QLineEdit>("Edit_IO_Link_ProductName")->setText(QString());
    addon()->ComboBox_MuxAdresse->setCurrentIndex(12);
    addon()->ComboBox_MuxAnzahl->setCurrentIndex(8);
    auto w = write();
    ASSERT_TRUE(w);
    for (int a = 149; a < 181; ++a)
        EXPECT_EQ(value(*w, a), 'x') << a;
    for (int a = 245; a < 277; ++a)
        EXPECT_EQ(value(*w, a), 0) << a;
    // List item 12 is written as address 128, and the participant count is the item plus 2, so
    // item 8 gives 10. Bit 0 of address 104 marks the synchronisation as switched on.
    EXPECT_EQ(value(*w, 102), 128);
    EXPECT_EQ(value(*w, 103), 10);
    EXPECT_TRUE(value(*w, 104) & 1);
    const QStringList read = block();
    // These addresses must equal what was read, although the texts and the multiplex setting were
    // changed in between.
    for (int a = 315; a < 319; ++a)
        EXPECT_EQ(at(*w, a), at(read, a)) << a;
    for (int a = 328; a < 500; ++a)
        EXPECT_EQ(at(*w, a), at(read, a)) << a;

    // Item 0 switches synchronisation off: the address byte goes to 0 and the flag bit set by the
    // write before is cleared again.
    addon()->ComboBox_MuxAdresse->setCurrentIndex(0);
    w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(value(*w, 102), 0);
    EXPECT_FALSE(value(*w, 104) & 1);
}

TEST_F(QeltaTest, SscOneModeFourWritesTheSetPointAtThisUnit)
{
    QStringList b = block();
    set(b, 30, 128);
    decodeQelta(b);
    // Set after the decode, which would otherwise overwrite it. Code 128 at address 30 selects
    // mode 4, where the writer takes the set point from this variable: 123.4 mm at 0.1 mm is the
    // count 1234, or 4 * 256 + 210.
    SSC1_SP1 = 123.4;
    const auto w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("1234"));
    EXPECT_EQ(value(*w, 20), 210);
    EXPECT_EQ(value(*w, 21), 4);
    EXPECT_EQ(value(*w, 30), 128);
}

TEST_F(QeltaTest, RampStartAndRowMatch)
{
    // The time is stored with its low byte at address 326, so 291 is split into 35 and 1. It shows
    // as a ramp start of 50, and 29 as 5.
    const struct {
        int st, start;
    } starts[] = {{291, 50}, {29, 5}};
    for (const auto &c : starts) {
        // Sensitivity 1: no ramp shown, so the foreground limit does not move the start.
        QStringList b = block(false, 1);
        set(b, 326, c.st & 0xFF);
        set(b, 327, c.st >> 8);
        decodeQelta(b);
        EXPECT_EQ(panel()->SpinEdit_StrobeWay->value(), c.start) << c.st;
    }

    // Ramp start 50 mm, beyond the foreground suppression (40 mm at 0.1 mm).
    QStringList b = block();
    set(b, 326, 291 & 0xFF);
    set(b, 327, 291 >> 8);
    decodeQelta(b);
    // At sensitivity 3 the ramp is shown, and the list item is the level minus 1, hence item 2
    // below.
    EXPECT_EQ(page()->ComboBox_qelta_Value->currentIndex(), 1);
    EXPECT_EQ(panel()->ComboBox_VH_End->currentText(), QStringLiteral("127"));
    EXPECT_EQ(panel()->ComboBox_Empfindlichkeit->currentIndex(), 2);
    EXPECT_TRUE(panel()->SpinEdit_StrobeWay->isVisibleTo(panel()));

    // Levels outside 1 to 3 show the middle item and hide the ramp start. isVisibleTo asks about
    // the panel alone, so the test does not depend on the window being open.
    for (int sensitivity : {0, 9}) {
        decodeQelta(block(false, sensitivity));
        EXPECT_EQ(panel()->ComboBox_Empfindlichkeit->currentIndex(), 1) << sensitivity;
        EXPECT_FALSE(panel()->SpinEdit_StrobeWay->isVisibleTo(panel())) << sensitivity;
    }
}

// A (value, hold) pair the ramp table does not hold: no row shows, the pair goes back.
TEST_F(QeltaTest, UnmatchedRampPairIsWrittenBackUnchanged)
{
    QStringList b = block();
    set(b, 323, 77);
    set(b, 324, 66);
    decodeQelta(b);
    // With no item selected the lists cannot supply the pair, so the writer has to use the values
    // kept from the read. Falling back to a first row would change the sensor's ramp unnoticed.
    for (QComboBox *c : {page()->ComboBox_qelta_Value, page()->ComboBox_qelta_Hold, page()->ComboBox_qelta_VH_length,
                         panel()->ComboBox_VH_End})
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    const auto w = write();
    ASSERT_TRUE(w);
    expectSame(*w, b);
}

TEST_F(QeltaTest, SetUpSpinsAndRepetitionRate)
{
    // The spin shows whole millimetres: 25 counts are 2.5 mm at the 0.1 mm unit and show as 2, but
    // 25 mm at the 1 mm unit.
    const struct {
        bool mm;
        int hy, spin;
    } cases[] = {{false, 25, 2}, {true, 25, 25}};
    for (const auto &c : cases) {
        QStringList b = block(c.mm);
        set(b, 24, c.hy);
        decodeQelta(b);
        EXPECT_EQ(MainDlg->ssc->channel(1).SpinEdit_Hy->value(), c.spin) << c.mm;
    }
    decodeQelta(block());
    // Halves go to the even neighbour: 2.5 becomes 2 here, while 3.5 becomes 4 in the next line.
    // Cutting off or rounding halves up would fail one of the two.
    EXPECT_EQ(MainDlg->ssc->channel(1).SpinEdit_OnDelay->value(), 2);  // 25 tenths
    EXPECT_EQ(MainDlg->ssc->channel(1).SpinEdit_OFFDelay->value(), 4); // 35 tenths
    EXPECT_EQ(mainText("Label_RR1"), QStringLiteral("2,5 ms"));
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("vrt+"));
}

// The same count edits through the qelta and the vrt+ rules.
TEST_F(QeltaTest, ChannelRulesDifferFromVrtplus)
{
    decodeQelta(block(true));
    auto run = [](const char *kind, int mode1, int mode2) {
        // The type text picks the rule set, so it is set before the common hook runs. The edits
        // are filled anew in each run, because an exchange of SP1 and SP2 in one run would
        // otherwise carry over into the next.
        Sensor_Typ = QLatin1String(kind);
        MainDlg->ssc->channel(1).ComboBox_Modus->setCurrentIndex(mode1);
        MainDlg->ssc->channel(2).ComboBox_Modus->setCurrentIndex(mode2);
        form<QLineEdit>("Edit_SSC1_SP1")->setText(QStringLiteral("800"));
        form<QLineEdit>("Edit_SSC1_SP2")->setText(QStringLiteral("300"));
        form<QLineEdit>("Edit_SSC2_SP1")->setText(QStringLiteral("1000"));
        form<QLineEdit>("Edit_SSC1_HY")->setText(QStringLiteral("20"));
        form<QLineEdit>("Edit_vrtplus_MBE")->setText(QStringLiteral("6000"));
        MainDlg->ssc->channel(1).SpinEdit_Offset->setValue(10);
        // Ones in all five places show whether a rule clears the first three characters or leaves
        // them.
        Wert_OM = QStringLiteral("11111");
        editors::hooks().Handle_SSC_Modus_vrtplus(); // as a window click runs it
    };
    // Mode 1: qelta orders SP1/SP2, vrt+ only in the window mode.
    run("q_ta", 1, 1);
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("300"));
    EXPECT_EQ(Wert_OM.left(3), QStringLiteral("000")) << "Wert_OM starts afresh";
    run("vrt+", 1, 1);
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("800"));
    EXPECT_EQ(Wert_OM.left(3), QStringLiteral("111"));
    // Mode 4: SSC1's far point 9998 for qelta, the range end + 1 for vrt+ and SSC2.
    run("q_ta", 4, 4);
    // The range is 6000 mm, so the far point of the other rule is 6001. The fixed 9998 for SSC1
    // does not depend on the range.
    EXPECT_EQ(Wert_XB, 9998);
    EXPECT_EQ(Wert_XD, 6001);
    run("vrt+", 4, 4);
    EXPECT_EQ(Wert_XB, 6001);
    // The last run left the other type in this global, so it is set back to the one the block was
    // decoded with.
    Sensor_Typ = QStringLiteral("q_ta");
}

TEST_F(QeltaTest, OutputModeAndMuxList)
{
    QStringList b = block();
    set(b, 29, 1);
    set(b, 40, 0);
    decodeQelta(b);
    // Bit 0 of address 29 shows up as the fourth character, not the first. The zero at address 40
    // goes with the 0 in fifth place.
    EXPECT_EQ(Wert_OM, QStringLiteral("00010"));
    QComboBox *mux = addon()->ComboBox_MuxAdresse;
    const struct {
        int configuration, items;
    } steps[] = {{4, 12}, {4, 12}, {1, 13}};
    // Configuration 4 runs twice to show that the thirteenth item is removed once and that a
    // second pass takes nothing more. Configuration 1 then brings it back.
    for (const auto &s : steps) {
        Ausgangskonfiguration = quint8(s.configuration);
        Handle_SSC_Modus_qelta();
        EXPECT_EQ(mux->count(), s.items) << s.configuration;
    }
}

} // namespace
