// The pef codec: ten five-digit values between the block and the pef page's edits.
#include "support/codecfixture.h"

#include "codecs/typecode/pef.h"
#include "editors/outputpages.h"
#include "model/paramlist.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/dialogs.h"

#include <QLineEdit>

namespace {

class PefTest : public CodecTest {
protected:
    static QLineEdit *edit(int n) { return MainDlg->PageControl_Main->MaskEdit[n]; }

    // Decoded after a read; the list of the tests knows no device ID 1067, which the
    // edit keeps all the same.
    void decode(const QStringList &lines)
    {
        dialogs.answer(ui::Answer::Ok); // "unbekannte Device ID"
        dialogs.answer(ui::Answer::Ok); // "Sensor unbekannt ..."
        decodeAs("pef", lines, false);
    }

    static std::optional<QStringList> write()
    {
        if (!runRoutine(familyRoutines(Codec::pef).writer))
            return std::nullopt;
        return params()->list();
    }
};

TEST_F(PefTest, ReadAndWrittenBack)
{
    const QStringList read = fixture(QStringLiteral("pef"));
    decode(read);
    EXPECT_EQ(edit(3)->text(), QStringLiteral("2000"));
    EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("1067"));
    EXPECT_EQ(dialogs.messages().value(0), QStringLiteral("unbekannte Device ID"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(*w, read);
}

TEST_F(PefTest, ReaderTakesSixteenBitsOfAddressesZeroToNine)
{
    QStringList lines = fixture(QStringLiteral("pef"));
    lines[1] = QStringLiteral("000:70000");
    lines[2] = QStringLiteral("010:00077"); // no register of the family
    lines << QStringLiteral("erste Notiz") << QStringLiteral("zweite Notiz");
    edit(1)->setText(QStringLiteral("55"));
    decode(lines);
    EXPECT_EQ(edit(0)->text(), QStringLiteral("4464"));
    EXPECT_EQ(edit(1)->text(), QStringLiteral("55"));
    // The notes after the block, the first one too.
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), (QStringList{"erste Notiz", "zweite Notiz"}));
}

TEST_F(PefTest, WriterTakesFiveDigitsAndRefusesMoreThanSixteenBits)
{
    decode(fixture(QStringLiteral("pef")));
    edit(2)->setText(QStringLiteral("123"));
    edit(5)->clear();
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->value(3), QStringLiteral("002:00123"));
    EXPECT_EQ(w->size(), 10); // no line for 005
    EXPECT_FALSE(w->join(QLatin1Char('|')).contains(QLatin1String("005:")));

    const QStringList before = params()->list();
    edit(7)->setText(QStringLiteral("70000"));
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(params()->list(), before);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QLatin1String("MaskEdit7")));
}

} // namespace
