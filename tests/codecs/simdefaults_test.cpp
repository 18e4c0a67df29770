// The simulator's default blocks (tools/sensor-sim/blocks) are commissioned sets:
// read with the shipped sensor list, each names a listed sensor without a message
// and shows distances a sensor of its kind could hold.
#include "support/codecfixture.h"

#include "editors/state.h"
#include "link/state.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "ui/statuspanels.h"

#include <QDir>
#include <QLineEdit>
#include <QFile>

namespace {

class SimulatorDefaults : public CodecTest {
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        // The sensor list the program ships, not the tests' own.
        QDir dir(folder());
        for (const QString &f : dir.entryList(QDir::Files))
            ASSERT_TRUE(dir.remove(f));
        const QDir shipped(QStringLiteral(QB_SOURCE_DIR "/resources/Parameter"));
        for (const QString &f : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(f), dir.filePath(f)));
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    }

    static QStringList defaultBlock(const char *name)
    {
        QStringList lines =
            sim::readBlockFile(QStringLiteral(QB_SOURCE_DIR "/tools/sensor-sim/blocks/%1.txt").arg(QLatin1String(name)))
                .split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }
};

TEST_F(SimulatorDefaults, EachIsAListedSensorWithDistancesInOrder)
{
    struct Case {
        const char *block;
        const char *kind;        // Sensor_Typ as detection sets it
        int typeNumber;
        const char *designation; // in the shipped list
        int deviceId;            // its line in the list
        double maxRange;         // mm
    };
    const Case cases[] = {
        {"qel", "1.4 ", 0, "qel 1.4 250 D", 4, 2500},
        {"qelV3", "V3", 0, "qel V3 350 D", 1, 3600},
        {"kzr", "V3", 0, "qel+ 3000 kzr", 6, 3600},
        {"vrt+", "vrt+", 6, "vrt+ 400 IU", 5, 4000},
        {"vrt+_7", "vrt+", 7, "vrt+ 400 IU", 5, 4000},
        {"vrt+_20", "vrt+", 20, "vrt+ 400 IU", 5, 4000},
        {"vrt+_21", "vrt+", 21, "vrt+ 400 IU", 5, 4000},
    };
    // A kind without switch points or analog limits leaves these as set here.
    constexpr double kOff = 9990;
    double *const points[] = {&Wert_XA, &Wert_YA, &Wert_XB, &Wert_YB, &Wert_XC, &Wert_YC,
                              &Wert_XD, &Wert_YD, &Wert_LO, &Wert_HI};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block);
        dialogs.clearShown();
        for (double *p : points)
            *p = kOff;
        Sensor_Typnummer = c.typeNumber;
        decodeAs(c.kind, defaultBlock(c.block), false);
        EXPECT_EQ(dialogs.messages(), QStringList());
        EXPECT_EQ(MainDlg->StatusBar1->text(1), QLatin1String(c.designation));
        EXPECT_EQ(Form1->Edit_DI->text(), QString::number(c.deviceId));
        EXPECT_GT(Wert_BZ, 0);
        EXPECT_LE(Wert_BZ, Wert_FS);
        EXPECT_LT(Wert_FS, Wert_DR);
        EXPECT_LE(Wert_DR, c.maxRange);
        // Points of an output that is off lie beyond every range.
        for (double *p : points)
            if (*p < kOff) {
                EXPECT_GE(*p, Wert_BZ);
                EXPECT_LE(*p, Wert_DR);
            }
    }
}

} // namespace
