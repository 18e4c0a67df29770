/*
 * Tests the line list alone and then as the model behind a memo: changes to the list show in the
 * widget without counting as user edits, while changes to the widget's text flow back into the
 * list and do count.
 */
#include "ui/memo.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace {

TEST(LinesModel, EditsAndText)
{
    Lines l;
    EXPECT_EQ(l.last(), QString());
    l.add(QStringLiteral("qelV3"));
    l.add(QStringLiteral("000:012"));
    l.add(QStringLiteral("001:-"));
    l.insert(1, QStringLiteral("x"));
    l.setLine(1, QStringLiteral("y"));
    l.del(1);
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l.last(), QLatin1String("001:-"));
    EXPECT_EQ(l.secondLast(), QLatin1String("000:012"));
    EXPECT_EQ(l.at(99), QString());
    EXPECT_EQ(l.text(), QLatin1String("qelV3\r\n000:012\r\n001:-\r\n"));
    // CR LF, LF and CR each end a line, and the closing CR adds no empty fourth line.
    l.setText(QStringLiteral("a\r\nb\nc\r"));
    EXPECT_EQ(l.list(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(MemoWidget, FollowsModelAndUserEditsFlowBack)
{
    Memo memo;
    QSignalSpy userSpy(&memo, &Memo::userChanged);
    for (int i = 0; i < 5; ++i)
        memo.lines()->add(QStringLiteral("line %1").arg(i));
    memo.lines()->del(0); // a log drops its oldest line
    memo.lines()->del(memo.lines()->count() - 1);
    EXPECT_EQ(memo.toPlainText(), QLatin1String("line 1\nline 2\nline 3"));
    EXPECT_EQ(userSpy.count(), 0);

    memo.setPlainText(QStringLiteral("edited\nby hand")); // stands in for typing
    EXPECT_EQ(userSpy.count(), 1);
    EXPECT_EQ(memo.lines()->list(), (QStringList{QStringLiteral("edited"), QStringLiteral("by hand")}));
    memo.lines()->clear();
    EXPECT_EQ(memo.toPlainText(), QString());
    // Deleting from an empty list must be harmless; getting past this call is the check.
    memo.lines()->del(0);
}

} // namespace
