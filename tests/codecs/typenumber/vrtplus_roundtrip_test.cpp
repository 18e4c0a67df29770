// A vrt+ set read (reader, filler, set-up, as the dispatch runs them) and written
// again gives its block back, byte for byte, but for the changes the window makes
// once and for all; a second write, and a save in between, change nothing more.
#include "vrtplus_fixture.h"

#include "model/paramfiles.h"
#include "model/textfile.h"

#include <QTemporaryDir>

namespace {

class VrtPlusRoundTrip : public VrtPlusTest {
protected:
    static QString at(const QStringList &block, int address) { return block.value(address + 1).mid(4); }
    static int value(const QStringList &block, int address) { return at(block, address).toInt(); }
    static void set(QStringList &block, int address, int v) { block[address + 1] = QString::asprintf("%.3d:%.3d", address, v); }

    static std::optional<QStringList> write()
    {
        if (!runRoutine(familyRoutines(Codec::vrtplus).writer))
            return std::nullopt;
        return params()->list();
    }

    // The fixture of a type number; types 8 and 10 are the type-6 block with their
    // own type word. `mm`: the measurement flags select the 1 mm unit.
    static QStringList block(int type, bool mm)
    {
        QStringList b = fixture(type == 7 ? "vrt+_7" : type == 20 ? "vrt+_20" : type == 21 ? "vrt+_21" : "vrt+");
        set(b, 2, type);
        if (type != 20)
            set(b, 66, (value(b, 66) & ~2) | (mm ? 2 : 0));
        return b;
    }

    // What the window changes once: a text field comes back without its zero bytes,
    // filled up with blanks; the bytes of `once` (see the table of the test).
    static QStringList onceChanged(QStringList b, int type, const QList<QPair<int, int>> &once = {})
    {
        for (const auto &[address, v] : once)
            set(b, address, v);
        if (type == 20)
            return b;
        const int texts[][2] = {{111, 32}, {149, 32}, {181, 32}, {213, 32}, {245, 32}, {277, 32}, {372, 32}, {404, 32}};
        for (const auto &t : texts) {
            QList<int> bytes;
            for (int a = t[0]; a < t[0] + t[1]; ++a)
                if (value(b, a) != 0)
                    bytes << value(b, a);
            for (int k = 0; k < t[1]; ++k)
                set(b, t[0] + k, k < bytes.size() ? bytes.at(k) : 32);
        }
        return b;
    }

    static void expectSame(const QStringList &written, const QStringList &expected)
    {
        ASSERT_EQ(written.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(written.at(i).toStdString(), expected.at(i).toStdString()) << "line " << i;
    }
};

TEST_F(VrtPlusRoundTrip, EveryTypeAtBothUnitsComesBack)
{
    // The fixtures' zones 2 and 3 are off (start 0): the window gives them their
    // default start (range end - 30 mm, kept below the next zone) and width 30 mm,
    // which the first write sends; type 8 sends its zones from the image. Read at
    // 0.1 mm, the type-7 and type-21 blocks hold a hysteresis of 0.5 mm and a zone 1
    // of 3 mm width, which the editors raise to their least values, 1 mm and 10 mm.
    const QList<QPair<int, int>> zones01 = {{360, 24}, {361, 21}, {362, 44}, {363, 1},
                                            {365, 68}, {366, 22}, {367, 44}, {368, 1}};
    const QList<QPair<int, int>> zones1 = {{360, 52}, {361, 23}, {362, 30}, {363, 0},
                                           {365, 82}, {366, 23}, {367, 30}, {368, 0}};
    const QList<QPair<int, int>> short01 = {{24, 10},  {35, 10},  {357, 100}, {360, 200}, {361, 0}, {362, 100},
                                            {363, 0},  {365, 44}, {366, 1},   {367, 44},  {368, 1}};
    const QList<QPair<int, int>> short1 = {{360, 28}, {361, 2}, {362, 30}, {365, 58}, {366, 2}, {367, 30}};
    const struct {
        int type;
        bool mm;
        QList<QPair<int, int>> once;
    } cases[] = {
        {6, false, zones01}, {6, true, zones1}, {7, false, short01}, {7, true, short1},
        {8, false, {}},      {8, true, {}},     {10, false, zones01}, {10, true, zones1},
        {20, false, {}},     {21, false, short01}, {21, true, short1},
    };
    for (const auto &c : cases) {
        const int type = c.type;
        const bool mm = c.mm;
        SCOPED_TRACE(QStringLiteral("type %1, %2 mm").arg(type).arg(mm ? "1" : "0.1").toStdString());
        const QStringList read = block(type, mm);
        decode(read);
        const std::optional<QStringList> first = write();
        ASSERT_TRUE(first);
        expectSame(*first, onceChanged(read, type, c.once));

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
        decode(*first);
        const std::optional<QStringList> third = write();
        ASSERT_TRUE(third);
        expectSame(*third, *first);
    }
}

// An undefined filter of the three-filter types goes back as F01 and a zero-filled
// text as blanks, once; read again, the set stays as written.
TEST_F(VrtPlusRoundTrip, OneTimeChangesSettle)
{
    for (int type : {7, 21}) {
        SCOPED_TRACE(type);
        QStringList read = block(type, true);
        set(read, 69, 4);
        set(read, 149, 65);
        set(read, 150, 0);
        set(read, 151, 66);
        for (int a = 152; a < 181; ++a)
            set(read, a, 0);
        dialogs.answer(ui::Answer::Ok); // the undefined filter's message
        decode(read);
        const std::optional<QStringList> first = write();
        ASSERT_TRUE(first);
        EXPECT_EQ(at(*first, 69), QStringLiteral("001"));
        EXPECT_EQ(at(*first, 149), QStringLiteral("065"));
        EXPECT_EQ(at(*first, 150), QStringLiteral("066"));
        EXPECT_EQ(at(*first, 151), QStringLiteral("032"));
        EXPECT_EQ(at(*first, 180), QStringLiteral("032"));
        decode(*first);
        const std::optional<QStringList> second = write();
        ASSERT_TRUE(second);
        expectSame(*second, *first);
    }
}

// A set of the old kind "zyq" opens as type 6 and is saved as a vrt+ set.
TEST_F(VrtPlusRoundTrip, ZyqSetIsSavedAsVrtPlus)
{
    // The sensor the set is for, read first: an opened file keeps its identity bytes.
    // Its own set written is what the opened one must give.
    decode(fixture("vrt+"));
    const std::optional<QStringList> expected = write();
    ASSERT_TRUE(expected);
    QStringList old = fixture("vrt+");
    old[0] = QStringLiteral("zyq");
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("alt.QE1"));
    ASSERT_TRUE(textfile::writeLines(in, old));
    ASSERT_TRUE(openCommandLineFile(in));
    EXPECT_EQ(Sensor_Typnummer, 6);

    const QString out = dir.filePath(QStringLiteral("neu.QE1"));
    dialogs.answerFile(out);
    SpeichernunterClick();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(out, &saved));
    ASSERT_GT(saved.size(), 500);
    EXPECT_EQ(saved.at(0), QStringLiteral("vrt+"));
    expectSame(saved.mid(0, 501), *expected);
}

} // namespace
