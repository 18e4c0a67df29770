// The guarded entries of the vrt+ add-on page: the maximum object speed and the
// application-specific IO-Link tag.
#include "support/fixtures.h"

#include "codecs/qel/qel14.h"
#include "model/expert/flageditor.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/filterpanel.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

namespace {

class EntryLimits : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The tests type and expect a decimal comma. Under the C locale, which TearDown puts back,
        // "2,5" would not read as a number.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        FormsTest::TearDown();
    }
    QLineEdit *tag(const char *name) const
    {
        return MainDlg->addon->Panel_vrtplus_Tags->findChild<QLineEdit *>(QLatin1String(name));
    }
};

TEST_F(EntryLimits, SpeedOutsideOneToTwoAndAHalfIsRefused)
{
    QLineEdit *md = MainDlg->filter->Edit_vrtplus_MD;
    const QString message = QStringLiteral("Der Wert muss zwischen 1,0 und 2,5 liegen, setzte Wert zurück");
    struct Case {
        const char *typed;
        const char *shown;
        bool refused;
    };
    const Case cases[] = {
        {"3", "1,5", true}, {"", "1,5", true}, {"0,9", "1,5", true}, {"abc", "1,5", true},
        {"1", "1", false},  {"2,5", "2,5", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        md->setText(QStringLiteral("1,5"));
        // Entering the field stores its number in Wert_MD, and a refused text is replaced by that
        // stored value. The handler is called directly, so the test needs no real focus change.
        MainDlg->filter->Edit_vrtplus_MDEnter();
        EXPECT_EQ(Wert_MD, 1.5);
        dialogs.clearShown();
        // Only refused rows get an answer, since accepted ones must not open a message at all.
        if (c.refused)
            dialogs.answer(ui::Answer::Ok);
        // Both limits belong to the range: "1" and "2,5" stay as typed, while "0,9" and "3" go
        // back to "1,5", as do an empty text and letters.
        md->setText(QLatin1String(c.typed));
        EXPECT_EQ(md->text(), QLatin1String(c.shown));
        EXPECT_EQ(dialogs.messages(), c.refused ? QStringList{message} : QStringList());
    }
}

TEST_F(EntryLimits, SpeedRestoresARememberedValueOutsideTheRangeOnce)
{
    // A remembered speed that is itself out of range is restored, not checked again.
    QLineEdit *md = MainDlg->filter->Edit_vrtplus_MD;
    // Zero lies below the lower limit of 1,0. Writing it back changes the text again, and a second
    // check of that change would show up as a second message.
    Wert_MD = 0;
    dialogs.answer(ui::Answer::Ok);
    md->setText(QStringLiteral("7"));
    EXPECT_EQ(md->text(), QStringLiteral("0"));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(EntryLimits, SpeedOfADecodedSetIsShownAsItCame)
{
    QLineEdit *md = MainDlg->filter->Edit_vrtplus_MD;
    Wert_MD = 2;
    {
        // While this scope lives, changes count as filling by the program, so 7,7 stays although
        // it is above 2,5.
        const expert::FillScope filling;
        md->setText(QStringLiteral("7,7"));
    }
    EXPECT_EQ(md->text(), QStringLiteral("7,7"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(EntryLimits, ApplicationTagKeepsItsFirst32Characters)
{
    QLineEdit *ast = tag("Edit_IO_Link_AST");
    ASSERT_NE(ast, nullptr);
    const QString forty = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    dialogs.answer(ui::Answer::Ok);
    // All 40 characters arrive in one change; the last 8 are cut and one message appears.
    ast->insert(forty); // as a paste does
    EXPECT_EQ(ast->text(), forty.left(32));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Die max. Anzeichen für das anwendungsspezifische Kenzeichen beträgt 32")});

    // 32 characters stay; a change of the function or location tag measures the application tag too.
    dialogs.clearShown();
    ast->setText(forty.left(32));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    {
        // The blocker lets 33 characters in unchecked, so the cut seen below can only come from
        // the handler of the location tag.
        const QSignalBlocker quiet(ast);
        ast->setText(forty.left(33));
    }
    dialogs.answer(ui::Answer::Ok);
    tag("Edit_IO_Link_LocationTag")->setText(QStringLiteral("Halle 3"));
    EXPECT_EQ(ast->text(), forty.left(32));
    EXPECT_EQ(dialogs.messages().size(), 1);
    // The other two tags have no limit of their own here.
    tag("Edit_IO_Link_FunctionTag")->setText(forty);
    EXPECT_EQ(tag("Edit_IO_Link_FunctionTag")->text(), forty);
}

} // namespace
