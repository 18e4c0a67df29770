/*
 * Calls the limit functions of the sensor editors directly, without a widget: foreground
 * suppression, detect range, strobe start and cycle time. Each gets the sensor's state as an input
 * struct or plain numbers and returns its result. The tables of changed inputs start from v3() or
 * qelV3(), a row alters what it is about, and a loop compares numbers and message texts. Several
 * limits act in turn on one value, so the rows pick numbers that show which limit came last.
 */
#include "editors/limits.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using editors::DrInput;
using editors::FsInput;

// The texts are compared verbatim with what limitFs returns, so a change of wording has to be made
// on both sides.
const QString k3x = QStringLiteral("Die Vordergrundausblendung wurde 3 x kleinster teachbarer Wert begrenzt.");
const QString kD1 = QStringLiteral("Die Vordergrundausblendung wurde auf den sensornahen Schaltpunkt von D1 begrenzt.");
const QString kD2 = QStringLiteral("Die Vordergrundausblendung wurde auf den sensornahen Schaltpunkt von D2 begrenzt.");
const QString kSsc1 = QStringLiteral("Die Vordergrundausblendung wurde auf SSC1 begrenzt.");
const QString kKnee =
    QStringLiteral("Die Vordergrundausblendung wurde auf den sensornahe Kennlinien-Knickpunkt begrenzt.");
// Follows each refusal text of checkDr, leading newline included.
const QString kReset = QStringLiteral("\nSetze Tastweite zurück");

// A qel V3 sensor (not V5) of range class 2 with D2 only; KT 100, DR 1000, XA 400.
FsInput v3()
{
    FsInput in;
    in.typ = QStringLiteral("V3");
    in.reichweitentyp = 2;
    in.bz = 100;
    in.dr = 1000;
    // Three times KT is 300 and lies below XA, so KT limits this sensor first. The V3 rows that
    // test another upper limit raise KT to 1000 or 5000.
    in.kt = 100;
    in.config = 2;
    in.xa = 400;
    in.ssc1Modus = 1;
    return in;
}

TEST(ForegroundSuppression, LimitsInTheirOrder)
{
    struct Case {
        const char *what;
        FsInput in;
        double fs;
        double expected;
        QString message;
    };
    // Hands each row its own copy of v3(), so no change reaches the next row.
    auto with = [](std::function<void(FsInput &)> change) {
        FsInput in = v3();
        change(in);
        return in;
    };
    // The classic qel row shows the order: 990 is cut to DR - 100 = 900, which still touches XA at
    // 900, so the result is 899 with the text of D2. In the hub+ row 1000 - 100 + 100 gives 1000.
    // An empty expected text means that no message may come, also where the value was changed.
    const Case cases[] = {
        {"V3: three times KT", v3(), 500, 300, k3x},
        {"V3 without V5 stops on XA", with([](FsInput &i) { i.kt = 1000; }), 450, 400, kD2},
        {"V5 stops 1 mm before XA", with([](FsInput &i) { i.kt = 1000; i.v5 = true; }), 450, 399, kD2},
        {"a hidden SSC1 combo on aus does not switch XA off",
         with([](FsInput &i) { i.kt = 1000; i.v5 = true; i.ssc1Modus = 0; }), 450, 399, kD2},
        {"V3 class 0 at most 999", with([](FsInput &i) { i.kt = 5000; i.dr = 5000; i.reichweitentyp = 0; i.config = 0; }),
         3000, 999, QString()},
        {"not nearer than the expert form's blind zone", with([](FsInput &i) { i.formBz = 150.0; }), 120, 150, QString()},
        {"an unconverted blind zone changes nothing", with([](FsInput &i) { i.formBz.reset(); }), 120, 120, QString()},
        {"never nearer than the blind zone", v3(), 50, 100, QString()},
        {"fyr: DR - 50 without a message",
         with([](FsInput &i) { i.typ = QStringLiteral("fyr"); i.config = 0; }), 980, 950, QString()},
        {"zefa: three times KT", with([](FsInput &i) { i.typ = QStringLiteral("zefa"); i.config = 0; }), 500, 300, k3x},
        {"zefa 1 ms repetition: DR - 100 + BZ",
         with([](FsInput &i) {
             i.typ = QStringLiteral("hub+");
             i.config = 0;
             i.kt = 1000;
             i.reichweitentyp = 4;
             i.zefaWr1ms = true;
         }),
         1500, 1000, QString()},
        {"classic qel: DR - 100, then 1 mm before XA",
         with([](FsInput &i) { i.typ = QStringLiteral("qel"); i.xa = 900; }), 990, 899, kD2},
        {"analog only: the knee", with([](FsInput &i) { i.kt = 1000; i.config = 4; i.lo = 250; }), 300, 250, kKnee},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const editors::FsResult r = editors::limitFs(c.fs, c.in);
        EXPECT_DOUBLE_EQ(r.fs, c.expected);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(ForegroundSuppression, SwitchingChannelsOfVrtPlus)
{
    FsInput in;
    in.typ = QStringLiteral("vrt+");
    in.bz = 50;
    in.dr = 2000;
    // Three times KT is 600, so an entry of 500 reaches the channel limits unchanged.
    in.kt = 200;
    in.config = 2;
    // XA lies nearer than ssc1Sp1, so a result of 300 shows that XA was not tested.
    in.xa = 250;
    in.ssc1Sp1 = 300;

    in.ssc1Modus = 4; // "Einzelp.+ Offset": the set point limits, XA is not tested
    editors::FsResult r = editors::limitFs(500, in);
    EXPECT_DOUBLE_EQ(r.fs, 300);
    EXPECT_EQ(r.message, kSsc1);

    in.ssc1Modus = 0; // "aus": neither limits
    r = editors::limitFs(500, in);
    EXPECT_DOUBLE_EQ(r.fs, 500);
    EXPECT_TRUE(r.message.isEmpty());

    in.ssc1Modus = 1; // XA, without a margin
    EXPECT_DOUBLE_EQ(editors::limitFs(500, in).fs, 250);

    // BZ is 50 here, so the raise to 200 can only come from KT. In the next check 900 becomes 600
    // and then 250.
    EXPECT_DOUBLE_EQ(editors::limitFs(100, in).fs, 200) << "KT is the lower limit";
    EXPECT_DOUBLE_EQ(editors::limitFs(900, in).fs, 250) << "three times KT first, then XA";

    // Configuration 16 tests XC a second time, also with SSC2 on "aus".
    in.config = 16;
    in.ssc1Modus = 0;
    in.ssc2Modus = 0;
    in.xc = 350;
    // The knee is put far beyond 500 so that XC is the limit that answers.
    in.lo = 2000;
    r = editors::limitFs(500, in);
    EXPECT_DOUBLE_EQ(r.fs, 350);
    EXPECT_EQ(r.message, kD1);
}

// The base sensor for drRange and checkDr. The argument becomes the third member of d2, the near
// hysteresis point, which checkDr compares while the first member, window mode, is false.
DrInput qelV3(double entryPointsFar = 100)
{
    DrInput in;
    in.familie = QStringLiteral("qel");
    in.typ = QStringLiteral("V3");
    in.vsNummer = 36;
    in.reichweitentyp = 2;
    in.bz = 100;
    in.config = 2;
    in.d2 = {false, 0, entryPointsFar};
    return in;
}

TEST(DetectRange, RangeByFamily)
{
    struct Case {
        const char *what;
        DrInput in;
        double lower, upper;
    };
    auto with = [](std::function<void(DrInput &)> change) {
        DrInput in = qelV3();
        change(in);
        return in;
    };
    // Range class, version and tyHps decide for V3 and V5, while kibo, hovf and vrt+ take their
    // lower end from gt. tyHps overrules the class: 104 starts at 1500 although class 2 alone
    // starts at 200.
    const Case cases[] = {
        {"qel, version 36", qelV3(), 200, 9990},
        {"qel, version 35", with([](DrInput &i) { i.vsNummer = 35; }), 200, 8800},
        {"qel, range class 1", with([](DrInput &i) { i.reichweitentyp = 1; }), 200, 999},
        {"V5, range class 3", with([](DrInput &i) { i.v5 = true; i.reichweitentyp = 3; }), 5000, 9990},
        {"V5, range class 6", with([](DrInput &i) { i.v5 = true; i.reichweitentyp = 6; }), 250, 999},
        {"range variant 100", with([](DrInput &i) { i.tyHps = 100; }), 990, 999},
        {"range variant 104", with([](DrInput &i) { i.tyHps = 104; }), 1500, 9990},
        {"vrt group", with([](DrInput &i) { i.familie = QStringLiteral("vrt"); i.typ = QStringLiteral("000"); }), 200, 500},
        {"fyr", with([](DrInput &i) { i.typ = QStringLiteral("fyr"); }), 179, 500},
        {"kibo", with([](DrInput &i) { i.typ = QStringLiteral("kibo"); i.gt = 120; }), 120, 2000},
        {"hovf", with([](DrInput &i) { i.typ = QStringLiteral("hovf"); i.gt = 300; }), 300, 500},
        {"vrt+", with([](DrInput &i) { i.typ = QStringLiteral("vrt+"); i.gt = 80; }), 80, 9990},
        {"zefa, range class 3", with([](DrInput &i) { i.typ = QStringLiteral("zefa"); i.reichweitentyp = 3; }), 1300, 2000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const editors::DrRange r = editors::drRange(c.in);
        EXPECT_DOUBLE_EQ(r.lower, c.lower);
        EXPECT_DOUBLE_EQ(r.upper, c.upper);
    }
}

TEST(DetectRange, ARefusedEntryRestoresTheValueOnEntryAndTheLaterChecksUseIt)
{
    DrInput in = qelV3();
    // The arguments are the new entry, the value on entry and the sensor. 10000 is over 9990, so
    // 1000 comes back; the D2 point at 100 does not object, hence one message.
    editors::DrOutcome o = editors::checkDr(10000, 1000, in);
    EXPECT_DOUBLE_EQ(o.value, 1000);
    EXPECT_EQ(o.messages, QStringList{QStringLiteral("gewählte Tastweite>9990 mm") + kReset});

    o = editors::checkDr(150, 1000, in);
    EXPECT_EQ(o.messages, QStringList{QStringLiteral("gewählte Tastweite<200 mm") + kReset});

    // D2 in window mode with its far switch point at 1200: the restored 1000 is refused too.
    in.d2 = {true, 1200, 0};
    o = editors::checkDr(10000, 1000, in);
    EXPECT_DOUBLE_EQ(o.value, 1000);
    EXPECT_EQ(o.messages, QStringList({QStringLiteral("gewählte Tastweite>9990 mm") + kReset,
                                       QStringLiteral("Tastweite <= sensorferner Schaltpunkt D2") + kReset}));

    // 1500 is beyond the far switch point at 1200 and inside 200 to 9990, so it passes.
    o = editors::checkDr(1500, 1000, in);
    EXPECT_DOUBLE_EQ(o.value, 1500);
    EXPECT_TRUE(o.messages.isEmpty());
}

TEST(DetectRange, PointsBeyondTheRange)
{
    struct Case {
        const char *what;
        std::function<void(DrInput &)> change;
        QString message; // empty: accepted
    };
    // Each row enters 800 over an old value of 700. The refused rows put their point at exactly
    // 800, since equality already counts as too short. In the last row neither mp at 800 nor hi at
    // 900 stops the entry: with mpOn set, hi is not compared for such a sensor either.
    const Case cases[] = {
        {"D2 near hysteresis point", [](DrInput &i) { i.d2 = {false, 0, 800}; },
         QStringLiteral("Tastweite <= sensornaher Hysteresepunkt D2")},
        {"D1 far switch point", [](DrInput &i) { i.config = 1; i.d1 = {true, 800, 0}; },
         QStringLiteral("Tastweite <= sensorferner Schaltpunkt D1")},
        {"D1 does not exist with configuration 2", [](DrInput &i) { i.d1 = {true, 800, 0}; }, QString()},
        {"D4 far switch point", [](DrInput &i) { i.config = 32; i.d4 = {true, 800, 0}; },
         QStringLiteral("Tastweite <= sensorferner Schaltpunkt D4")},
        {"analog: the far window limit", [](DrInput &i) { i.config = 4; i.hi = 800; },
         QStringLiteral("Tastweite <= sensorferne Fenstergrenze")},
        {"analog: end-value limit of a classic qel sensor",
         [](DrInput &i) { i.config = 4; i.mpOn = true; i.mp = 800; i.classicQel = true; },
         QStringLiteral("Tastweite <= Endwertbegrenzung")},
        {"analog: the end-value limit of others is not checked",
         [](DrInput &i) { i.config = 4; i.mpOn = true; i.mp = 800; i.hi = 900; }, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DrInput in = qelV3();
        c.change(in);
        const editors::DrOutcome o = editors::checkDr(800, 700, in);
        if (c.message.isEmpty()) {
            EXPECT_DOUBLE_EQ(o.value, 800);
            EXPECT_TRUE(o.messages.isEmpty());
        } else {
            EXPECT_DOUBLE_EQ(o.value, 700);
            EXPECT_EQ(o.messages, QStringList{c.message + kReset});
        }
    }
}

TEST(StrobeStart, AtLeast34UnitsBeyondTheForegroundSuppression)
{
    // shown is the first argument, raised to lower where needed: 50 becomes 106, while 200 stays
    // below.
    editors::StrobeStart s = editors::strobeStart(50, 100, 1000);
    EXPECT_EQ(s.st, 616); // Round(582.2) + 34
    EXPECT_EQ(s.lower, 106);
    EXPECT_EQ(s.upper, 1000);
    EXPECT_EQ(s.shown, 106);

    s = editors::strobeStart(200, 100, 1000);
    EXPECT_EQ(s.st, 1164);
    EXPECT_EQ(s.shown, 200);
}

TEST(CycleTime, PerFamilyGroup)
{
    // us is in microseconds, and the label rounds it to whole milliseconds: 7822 gives 8. The welo
    // row holds the tie: 500 gives 0 and not 1, so a rounding away from zero such as qRound would
    // fail here.
    const struct {
        const char *familie, *typ;
        double rr, dr;
        int us;
        const char *label;
    } cases[] = {
        {"qel", "qel", 2000, 1000, 7822, "8 ms"}, // classic qel
        {"vrt", "000", 2, 1000, 2000, "2 ms"},
        {"qel", "fyr", 10, 1000, 834, "1 ms"},
        {"qel", "zefa", 10, 1000, 1024, "1 ms"},
        {"qel", "welo", 500, 1000, 500, "0 ms"},
        {"qel", "V3", 1000, 2000, 12644, "13 ms"},
        {"qel", "q_ta", 3, 1000, 3000, "3 ms"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typ);
        const int us = editors::zykluszeit(QLatin1String(c.familie), QLatin1String(c.typ), c.rr, c.dr);
        EXPECT_EQ(us, c.us);
        EXPECT_EQ(editors::zykluszeitText(us), QLatin1String(c.label));
    }
}

} // namespace
