// Typed values beyond the 16-bit and one-byte fields of the qelV3 and classic qel
// writers: refused with the field's name on the write and on Save As, never wrapped
// into another value.
#include "qel14_fixture.h"
#include "qelv3_fixture.h"
#include "support/writerefusal.h"

#include "codecs/format.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qelv5.h"
#include "shell/state.h"

#include <QLineEdit>

namespace {

enum class Message { Word, Byte };

struct TypedCase {
    const char *field;
    QLineEdit *(*edit)();
    const char *typed;
    Message message;
    bool production; // outside it, the write takes the identity the sensor gave
};

QString refusalOf(const TypedCase &c)
{
    const QString field = QLatin1String(c.field);
    const QString typed = QLatin1String(c.typed);
    return c.message == Message::Word ? codecs::wordRefusalText(field, typed) : codecs::byteRefusalText(field, typed);
}

#define QB_EDIT(expr) []() -> QLineEdit * { return Form1->expr; }

using QelV3Refusal = QelV3Test;

TEST_F(QelV3Refusal, TypedValuesBeyondTheirFieldsAreRefused)
{
    const TypedCase cases[] = {
        {"VH", QB_EDIT(TabSheet_Prod->Edit_VH), "70000", Message::Word, true},
        {"VL", QB_EDIT(TabSheet_Prod->Edit_VL), "-32769", Message::Word, true},
        {"CH", QB_EDIT(TabSheet_Prod->Edit_CH), "65536", Message::Word, true},
        {"CL", QB_EDIT(TabSheet_Prod->Edit_CL), "100000", Message::Word, true},
        {"DI", QB_EDIT(Edit_DI), "65536", Message::Word, false},
        {"SI", QB_EDIT(TabSheet_divs->Edit_SI), "70000", Message::Word, false},
        {"RR", QB_EDIT(TabSheet_divs->Edit_RR), "65535,5", Message::Word, false},
        {"TT", QB_EDIT(TabSheet_qel_family->Edit_TT), "65536", Message::Word, false},
        {"TM", QB_EDIT(TabSheet_qel_family->Edit_TM), "-40000", Message::Word, false},
        {"LT", QB_EDIT(TabSheet_qel_family->Edit_LT), "300", Message::Byte, false},
        {"LT", QB_EDIT(TabSheet_qel_family->Edit_LT), "-1", Message::Byte, false},
        {"OT", QB_EDIT(Edit_OT), "256", Message::Byte, false},
        {"BD", QB_EDIT(TabSheet_divs->Edit_BD), "-1", Message::Byte, false},
    };
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        decode(fixture("qelV3"));
        setModusWort(c.production ? QStringLiteral("tisk") : QString());
        if (QLatin1String(c.field) == QLatin1String("DI"))
            dialogs.answer(ui::Answer::Ok); // "unbekannte Device ID" while typing
        c.edit()->setText(QLatin1String(c.typed));
        writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(), refusalOf(c));
        setModusWort(QString());
    }
}

// The end values of the analog output are shown in millimetres; their counts would
// pass 16 bits long before the spin edit's limit.
TEST_F(QelV3Refusal, EndValuesWhoseCountsPassSixteenBitsAreRefused)
{
    decode(fixture("qelV3_V5"));
    QelV5Page *v5 = Form1->TabSheet_qelV5;
    v5->SpinEdit_ObEnf_Endwert->setValue(11257); // 65538 counts
    writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(),
                                            codecs::wordRefusalText(QStringLiteral("ObEnf_Endwert"), QStringLiteral("11257")));
    v5->SpinEdit_ObEnf_Endwert->setValue(11256); // 65532 counts: written
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(at(*written, 156), "252");
    EXPECT_EQ(at(*written, 157), "255");
}

// A blind zone typed beyond what its counts can hold (11257 mm are 65538 counts).
TEST_F(QelV3Refusal, DistanceWhoseCountPassesSixteenBitsIsRefused)
{
    Nachkommastellen = 0;
    decode(fixture("qelV3"));
    Form1->TabSheet_divs->Edit_BZ->setText("11257");
    ASSERT_EQ(Wert_BZ, 11257);
    writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(),
                                            codecs::wordRefusalText(QStringLiteral("BZ"), QStringLiteral("11257")));
}

// What the register holds goes as it was typed: the largest and smallest values of the
// fields, and LT with decimals, are written without a word.
TEST_F(QelV3Refusal, ValuesAtTheEdgesOfTheirFieldsAreWritten)
{
    decode(fixture("qelV3"));
    Form1->TabSheet_divs->Edit_SI->setText("65535");
    Form1->TabSheet_qel_family->Edit_TM->setText("-1");
    Form1->TabSheet_qel_family->Edit_LT->setText("254,6");
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(at(*written, 31), "255");
    EXPECT_EQ(at(*written, 32), "255");
    EXPECT_EQ(at(*written, 63), "255");
    EXPECT_EQ(at(*written, 64), "255");
    EXPECT_EQ(at(*written, 66), "255");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

using ClassicRefusal = Qel14Test;

TEST_F(ClassicRefusal, TypedValuesBeyondTheirFieldsAreRefused)
{
    const TypedCase cases[] = {
        {"VH", QB_EDIT(TabSheet_Prod->Edit_VH), "70000", Message::Word, false},
        {"VL", QB_EDIT(TabSheet_Prod->Edit_VL), "65536", Message::Word, false},
        {"CH", QB_EDIT(TabSheet_Prod->Edit_CH), "-32769", Message::Word, false},
        {"CL", QB_EDIT(TabSheet_Prod->Edit_CL), "1e6", Message::Word, false},
        {"SI", QB_EDIT(TabSheet_divs->Edit_SI), "70000", Message::Word, false},
        {"RR", QB_EDIT(TabSheet_divs->Edit_RR), "65536", Message::Word, false},
        {"MD", QB_EDIT(TabSheet_divs->Edit_MD), "70000", Message::Word, false},
        {"HU", QB_EDIT(TabSheet_divs->Edit_HU), "200000", Message::Word, false},
        {"BZ", QB_EDIT(TabSheet_divs->Edit_BZ), "12000", Message::Word, false}, // 69864 counts
        {"DA", QB_EDIT(TabSheet_qel_14->Edit_DA), "256", Message::Byte, false},
        {"PC", QB_EDIT(TabSheet_qel_14->Edit_PC), "-1", Message::Byte, false},
    };
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        decode(block());
        c.edit()->setText(QLatin1String(c.typed));
        writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(), refusalOf(c));
    }
}

// Within their fields the words go whole, a negative distance as its two's complement.
TEST_F(ClassicRefusal, ValuesWithinTheirFieldsAreWritten)
{
    decode(block());
    Form1->TabSheet_divs->Edit_SI->setText("65535");
    Form1->TabSheet_divs->Edit_MD->setText("-1");
    Form1->TabSheet_qel_14->Edit_SU->setText("-1"); // -6 counts
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(at(*written, 50), "255");
    EXPECT_EQ(at(*written, 51), "255");
    EXPECT_EQ(at(*written, 98), "255");
    EXPECT_EQ(at(*written, 99), "255");
    EXPECT_EQ(at(*written, 90), "250");
    EXPECT_EQ(at(*written, 91), "255");
}

#undef QB_EDIT

} // namespace
