// A kibo-group set read (reader, filler, set-up, as the dispatch runs them) and written
// again gives its block back, byte for byte, but for the changes the window makes once;
// a second write, and a save in between, change nothing more.
#include "kibo_fixture.h"

#include "model/dispatch.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "ui/dialogs.h"

#include <QTemporaryDir>

namespace {

class KiboRoundTrip : public KiboCodecTest {
protected:
    static void expectSame(const QStringList &written, const QStringList &expected)
    {
        ASSERT_EQ(written.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(written.at(i).toStdString(), expected.at(i).toStdString()) << "line " << i;
    }
};

struct Once {
    int address;
    int value;
};

// What the window changes once, with the rule of each.
// Out of window mode the writers put the switching and release points in the far pair
// and "000" in the near pair (output 1 at relative 2..5, output 2 at 10..13).
const QList<Once> kNearPairs0 = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}};
const QList<Once> kNearPair32 = {{34, 0}, {35, 0}, {36, 0}, {37, 0}};
const QList<Once> kNearPairs32 = kNearPair32 + QList<Once>{{42, 0}, {43, 0}, {44, 0}, {45, 0}};
// The largest teachable value read above the detect range (8746 counts) comes back as it.
const QList<Once> kGt0 = {{48, 42}, {49, 34}};
const QList<Once> kGt32 = {{80, 42}, {81, 34}};
// The older filter panel: a mean value (AT) has neither hold times nor a tolerance band.
const QList<Once> kMeanOnly = {{26, 0}, {28, 0}, {34, 0}};
// Its kibo list has no tolerance band: the filter is shown and written as "kein".
const QList<Once> kNoFilter = kMeanOnly + QList<Once>{{32, 0}};
// Type 4 writes the hysteresis the window takes from output 1's points (146 counts).
const QList<Once> kHysteresisFromPoints = {{72, 146}};

TEST_F(KiboRoundTrip, EveryTypeWithWindowModeOffAndOnComesBack)
{
    const struct {
        const char *fixture, *kind, *designation;
        int base;
        bool window;
        QList<Once> once;
    } cases[] = {
        {"welo", "welo", "welo", 0, false, kNearPairs0 + kMeanOnly + kGt0},
        {"welo", "welo", "welo", 0, true, kMeanOnly + kGt0},
        {"welo_2", "welo", "welo", 0, false, kNearPairs0 + kNoFilter + kGt0},
        {"welo_2", "welo", "welo", 0, true, kNoFilter + kGt0},
        {"fyrf", "fyrf", "fyrf", 32, false, kNearPairs32},
        {"fyrf", "fyrf", "fyrf", 32, true, {}},
        // Relative 10..17 hold the hovf values and the product id.
        {"hovf", "hovf", "hovf", 32, false, kNearPair32 + kHysteresisFromPoints + kGt32},
        {"hovf", "hovf", "hovf", 32, true, kHysteresisFromPoints + kGt32},
        {"hovf_5", "hovf", "fyrf", 32, false, kNearPair32 + kGt32},
        {"hovf_5", "hovf", "fyrf", 32, true, kGt32},
        {"kibo", "kibo", "kibo", 0, false, kNearPairs0 + kMeanOnly + kGt0},
        {"kibo", "kibo", "kibo", 0, true, kMeanOnly + kGt0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, window %2").arg(QLatin1String(c.fixture)).arg(c.window).toStdString());
        QStringList block = fixture(QLatin1String(c.fixture));
        if (c.window)
            set(block, c.base + 18, value(block, c.base + 18) | 0x04);
        read(c.kind, c.designation, block);
        const std::optional<QStringList> first = write();
        ASSERT_TRUE(first);
        QStringList expected = block;
        for (const Once &o : c.once)
            set(expected, o.address, o.value);
        expectSame(*first, expected);

        // Saved and written again: the same block; the file holds it.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("set.QE1"));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        expectSame(saved.mid(0, first->size()), *first);
        const std::optional<QStringList> second = write();
        ASSERT_TRUE(second);
        expectSame(*second, *first);

        // Read again from what was written: nothing changes any more.
        read(c.kind, c.designation, *first);
        const std::optional<QStringList> third = write();
        ASSERT_TRUE(third);
        expectSame(*third, *first);
    }
}

} // namespace
