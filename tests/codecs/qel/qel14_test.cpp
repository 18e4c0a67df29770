#include "qel14_fixture.h"

#include "codecs/format.h"
#include "link/helpers.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_14.h"
#include "model/paramfiles.h"
#include "model/paramlist.h"
#include "model/textfile.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/tempcomppanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using Qel14Codec = Qel14Test;

QLineEdit *mainEdit(const char *name) { return MainDlg->findChild<QLineEdit *>(QLatin1String(name)); }

// Read, shown, written: the block comes back but for the documented changes (KP is
// always 128, bits 3 to 7 of the output mode are written 0), and a second trip
// changes nothing more. With no decimals a distance off the millimetre grid moves
// once to the grid.
TEST_F(Qel14Codec, RoundTripWithZeroAndTwoDecimals)
{
    const struct {
        int decimals;
        const char *ml; // written ML, low byte, for 584 counts read
    } cases[] = {{2, "072"}, {0, "070"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.decimals);
        Nachkommastellen = c.decimals;
        const QStringList read = block({{27, 77}, {35, 27}, {84, 72}, {85, 2}});
        QStringList expected = block({{27, 128}, {35, 3}, {84, 72}, {85, 2}});
        expected[85] = QStringLiteral("084:") + QLatin1String(c.ml);
        decode(read);
        const std::optional<QStringList> first = write();
        ASSERT_TRUE(first);
        ASSERT_EQ(first->size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(first->at(i), expected.at(i)) << "line " << i;
        decode(*first);
        EXPECT_EQ(write(), first);
    }
}

TEST_F(Qel14Codec, RegisterCases)
{
    const struct {
        const char *name;
        std::map<int, int> read;
        const char *om;
        int ai;
        const char *edit;   // TForm1 edit looked at
        const char *shown;  // what it shows
        int address;        // written register
        const char *written;
    } cases[] = {
        {"modes 027", {{35, 27}}, "11011", 0, "Edit_AI", "0", 35, "003"},
        {"modes 004", {{35, 4}}, "00000", 1, "Edit_AI", "1", 35, "004"},
        {"hold time", {{94, 5}, {95, 0}}, "00011", 0, "Edit_HU", "10", 94, "005"},
        {"hold time high", {{94, 5}, {95, 0}}, "00011", 0, "Edit_HU", "10", 95, "000"},
        {"KP", {{27, 3}}, "00011", 0, "Edit_KP", "128", 27, "128"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        decode(block(c.read));
        EXPECT_EQ(Wert_OM, QLatin1String(c.om));
        EXPECT_EQ(Wert_AI, c.ai);
        EXPECT_EQ(Form1->findChild<QLineEdit *>(QLatin1String(c.edit))->text(), QLatin1String(c.shown));
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(at(*w, c.address), QLatin1String(c.written));
    }
}

TEST_F(Qel14Codec, OddHoldTimeIsHalvedAndReadsBackEven)
{
    decode(block());
    Form1->TabSheet_divs->Edit_HU->setText(QStringLiteral("7"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(at(*w, 94), "003");
    decode(*w);
    EXPECT_EQ(Form1->TabSheet_divs->Edit_HU->text(), "6");
}

// A hold time register keeps its whole doubled value, also an erased one (65535):
// written back from the edit it is the same register.
TEST_F(Qel14Codec, LargestHoldTimeIsKeptWhole)
{
    params()->setList(block({{96, 255}, {97, 255}}));
    MemoToVars_qel14();
    EXPECT_EQ(Haltezeit_kleiner, 131070u);

    decode(block());
    Form1->TabSheet_divs->Edit_HD->setText(QStringLiteral("131070"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(at(*w, 96), "255");
    EXPECT_EQ(at(*w, 97), "255");
}

// The foreground suppression is stored relative to the blind zone: 50 mm are 291
// counts (50 x 5.822 = 291.1).
TEST_F(Qel14Codec, ForegroundSuppressionRelativeToBlindZone)
{
    decode(block());
    Form1->TabSheet_divs->Edit_BZ->setText(QStringLiteral("100"));
    mainEdit("Edit_FS")->setText(QStringLiteral("150"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(at(*w, 58), "035");
    EXPECT_EQ(at(*w, 59), "001");
}

TEST_F(Qel14Codec, WrittenBlockHoldsExactlyTheAddressesOfTheFamily)
{
    decode(block());
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 101);
    EXPECT_EQ(w->first(), "qel");
    for (int a = 0; a < 100; ++a)
        EXPECT_EQ(w->at(a + 1).left(4), QStringLiteral("%1:").arg(a, 3, 10, QLatin1Char('0')));
    EXPECT_FALSE(w->join('\n').contains('-'));
    EXPECT_EQ(w->mid(1, 4), QStringList({"000:049", "001:046", "002:052", "003:032"}));
}

// A file's calibration values are not the connected sensor's: they change nothing.
TEST_F(Qel14Codec, FileKeepsTheSensorsCalibration)
{
    decode(block());
    EXPECT_EQ(Form1->TabSheet_Prod->Edit_VH->text(), "1124");
    decode(block({{12, 7}, {13, 0}}), true);
    EXPECT_EQ(Wert_VH, 1124);
    EXPECT_EQ(Form1->TabSheet_Prod->Edit_VH->text(), "1124");
}

// What does not convert leaves its lines out; a hold time that is no integer ends
// the writer with the tag line alone, and the write or save refuses.
TEST_F(Qel14Codec, WriterLeavesOutWhatDoesNotConvert)
{
    const struct {
        const char *name;
        std::function<void()> spoil;
        QList<int> missing;
    } cases[] = {
        {"empty blind zone", [] { Form1->TabSheet_divs->Edit_BZ->clear(); }, {52, 53, 58, 59}},
        {"letter in OM", [] { Form1->Edit_OM->setText(QStringLiteral("000x1")); }, {35}},
        {"letter in a byte", [] { Form1->TabSheet_qel_14->Edit_DA->setText(QStringLiteral("x")); }, {46}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        decode(block());
        c.spoil();
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->size(), 101 - c.missing.size());
        for (int a : c.missing)
            EXPECT_TRUE(at(*w, a).isEmpty()) << a;
    }

    decode(block());
    Form1->TabSheet_divs->Edit_HD->setText(QStringLiteral("1,5"));
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(params()->list(), QStringList{"qel"});
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().msgKind, ui::MsgKind::Error);
}

// A number a one-byte register cannot hold refuses the write and the save, naming
// its field; the set to write stays as it was.
TEST_F(Qel14Codec, ByteBeyondItsRangeRefusesWriteAndSave)
{
    const struct {
        QLineEdit *edit;
        const char *typed;
        const char *field;
    } cases[] = {
        {Form1->TabSheet_qel_14->Edit_DA, "300", "DA"},
        {Form1->TabSheet_qel_14->Edit_KP, "-1", "KP"},
        {Form1->Edit_OT, "256", "OT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        decode(block());
        const QStringList before = params()->list();
        c.edit->setText(QLatin1String(c.typed));
        const QString message = codecs::byteRefusalText(QLatin1String(c.field), QLatin1String(c.typed));

        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        EXPECT_FALSE(write());
        EXPECT_EQ(dialogs.messages(), QStringList{message});
        EXPECT_EQ(params()->list(), before);

        const QString file = path(QStringLiteral("refused.QE1"));
        dialogs.answerFile(file);
        dialogs.answer(ui::Answer::Ok);
        SpeichernunterClick();
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(dialogs.messages().last(), message);
    }
}

// A range class the list does not name leaves the list without a choice: the class
// the block holds is written back.
TEST_F(Qel14Codec, RangeClassWithoutAnItemIsWrittenAsRead)
{
    const int beyond = Form1->ComboBox_TY->count();
    decode(block({{20, beyond}}));
    ASSERT_EQ(Form1->ComboBox_TY->currentIndex(), -1);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(at(*w, 20), fmt3(beyond));
}

TEST_F(Qel14Codec, ConvertersDoNotClamp)
{
    const struct {
        const char *mm;
        const char *lo;
        const char *hi;
    } cases[] = {{"-1", "250", "255"}, {"100", "070", "002"}, {"0,5", "003", "000"}, {"11256", "252", "255"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mm);
        EXPECT_EQ(MmToLo_qel14(QLatin1String(c.mm)), QLatin1String(c.lo));
        EXPECT_EQ(MmToHi_qel14(QLatin1String(c.mm)), QLatin1String(c.hi));
    }
    EXPECT_THROW(MmToLo_qel14(QStringLiteral("abc")), ConversionError);
    EXPECT_DOUBLE_EQ(RawToMm_qel14(70, 2), 582 / 5.822);
}

TEST_F(Qel14Codec, StandardHysteresisFollowsTheRangeClass)
{
    const struct {
        int rangeClass;
        double hysteresis;
    } cases[] = {{0, 3}, {1, 5}, {2, 20}, {3, 50}, {4, 100}, {5, 20}, {6, 2}, {7, 42}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rangeClass);
        Hysterese_Standard = 42;
        decode(block({{20, c.rangeClass}}));
        EXPECT_EQ(Hysterese_Standard, c.hysteresis);
    }
}

// A pym device is handled as family qel with its flag set, without the touch key.
TEST_F(Qel14Codec, PymDeviceDisablesTheTouchKey)
{
    Form1->ComboBox_DI->setItemText(1, QStringLiteral("pym 100"));
    decode(block());
    EXPECT_EQ(Sensor_Familie, "qel");
    EXPECT_TRUE(Flag_pym);
    EXPECT_TRUE(Form1->CheckBox_pym->isChecked());
    EXPECT_FALSE(MainDlg->tempcomp->CheckBox_TapSense->isEnabled());

    Form1->ComboBox_DI->setItemText(1, QStringLiteral("qel 100"));
    decode(block());
    EXPECT_FALSE(Flag_pym);
    EXPECT_TRUE(MainDlg->tempcomp->CheckBox_TapSense->isEnabled());
}

} // namespace

namespace {

// Saved through the save command: the block the writer builds, then the notes; the
// file opens again to the same block.
TEST_F(Qel14Codec, SavedFileOpensToTheSameBlock)
{
    decode(block());
    ParamList->Memo_Head->lines()->setList({QStringLiteral("Halle 3")});
    const QString file = path(QStringLiteral("classic.QE1"));
    dialogs.answerFile(file);
    SpeichernunterClick();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(file, &saved));
    EXPECT_EQ(saved, block() + QStringList{"Halle 3"});

    ASSERT_TRUE(openCommandLineFile(file));
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"Halle 3"});
    EXPECT_EQ(write(), block());
}

// The identity reader takes the connected sensor's generation, serial number,
// device ID and calibration values, and nothing else.
TEST_F(Qel14Codec, IdentityReaderTakesTheSensorsIdentity)
{
    decode(block());
    Softwarestand_Text = QStringLiteral("1.4 ");
    params()->setList(block({{4, 90}, {12, 7}, {13, 0}, {28, 2}, {54, 0}, {55, 0}}));
    ASSERT_TRUE(runIdentity(Codec::qel14));
    EXPECT_EQ(Form1->Edit_FAN1->text(), "Z12345");
    EXPECT_EQ(Form1->TabSheet_Prod->Edit_VH->text(), "7");
    EXPECT_EQ(Form1->Edit_DI->text(), "2");
    EXPECT_EQ(Form1->Edit_VS->text(), "1.4 ");
    EXPECT_DOUBLE_EQ(Wert_DR, 7569 / 5.822); // not an identity register

    // A generation and a serial number that do not convert.
    QStringList spoilt = block();
    spoilt[3] = QStringLiteral("002:x");
    spoilt[5] = QStringLiteral("004:-");
    params()->setList(spoilt);
    ASSERT_TRUE(runIdentity(Codec::qel14));
    EXPECT_EQ(Sensor_Typ, "1.4 ");
    EXPECT_EQ(Form1->Edit_FAN1->text(), "-");
}

} // namespace
