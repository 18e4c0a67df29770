// vrt+ sensors of several type numbers through the simulated sensor and the real
// codec: detection, read, file open, and the identity of a sensor whose block the
// user declines to take.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "editors/state.h"
#include "link/job.h"
#include "link/read.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "editors/outputpages.h"
#include "editors/switchoutputs.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

class VrtPlusSim : public ParameterSimTest {
protected:
    // A vrt+ sensor reporting `typeNumber`, with the block of that type.
    void plugType(int typeNumber)
    {
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
        p.typeNumber = typeNumber;
        plugWithFixture(p);
    }

    static QString formText(const char *name)
    {
        const auto *e = Form1->findChild<QLineEdit *>(QLatin1String(name));
        return e ? e->text() : QStringLiteral("<missing>");
    }
    static QString mainText(const char *name)
    {
        if (const auto *e = MainDlg->findChild<QLineEdit *>(QLatin1String(name)))
            return e->text();
        if (const auto *l = MainDlg->findChild<QLabel *>(QLatin1String(name)))
            return l->text();
        return QStringLiteral("<missing>");
    }
};

// The simulated sensor carries the block of the type number it reports.
TEST_F(VrtPlusSim, PersonalityBringsTheBlockOfItsType)
{
    const struct {
        int type;
        const char *fixture;
    } cases[] = {{6, "vrt+"}, {7, "vrt+_7"}, {8, "vrt+"}, {20, "vrt+_20"}, {21, "vrt+_21"}};
    for (const auto &c : cases) {
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
        p.typeNumber = c.type;
        EXPECT_EQ(p.fixtureName(), QLatin1String(c.fixture));
    }
    EXPECT_EQ(sim::Personality::forFamily(QStringLiteral("welo")).fixtureName(), QStringLiteral("welo"));
    // The family's own sensor reports type 6 and holds that type word.
    sim::Sensor family(QStringLiteral("vrt+"));
    EXPECT_EQ(family.personality().typeNumber, 6);
    EXPECT_EQ(family.image().value(2), 6);
}

TEST_F(VrtPlusSim, SensorsOfEachTypeAreReadAndShown)
{
    const struct {
        int type;
        const char *serial;
        const char *sp1;     // expert form: SSC1 set point (type 20: untouched)
        int filterItems;     // main window's filter list (type 20: untouched)
        const char *mbe;     // main window's measuring range of type 20
    } cases[] = {
        {6, "21034567", "2500", 5, ""},
        {7, "21034568", "250", 3, ""},
        {21, "21034569", "250", 3, ""},
        {20, "21034580", nullptr, -1, "4500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NO_FATAL_FAILURE(plugType(c.type));
        Form1->findChild<QLineEdit *>(QStringLiteral("Edit_SSC1_SP1"))->setText(QStringLiteral("-"));
        MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_MBE"))->clear();
        dialogs.clearShown();
        ASSERT_NO_FATAL_FAILURE(pressRead());
        EXPECT_EQ(Sensor_Typ, QStringLiteral("vrt+"));
        EXPECT_EQ(Sensor_Typnummer, c.type);
        EXPECT_EQ(formText("Edit_SensorID"), QString::number(c.type));
        EXPECT_EQ(formText("Edit_serial"), QLatin1String(c.serial));
        EXPECT_EQ(formText("Edit_FAN1"), QLatin1String(c.type == 20 ? "123456800" : "123456789"));
        EXPECT_EQ(formText("Edit_SSC1_SP1"), QLatin1String(c.sp1 ? c.sp1 : "-"));
        EXPECT_EQ(mainText("Edit_MBE"), QLatin1String(c.mbe));
        if (c.filterItems > 0) {
            EXPECT_EQ(MainDlg->findChild<QComboBox *>(QStringLiteral("ComboBox_vrtplus_Filtertyp"))->count(), c.filterItems);
        } else {
            EXPECT_EQ(mainText("Label_Batterie_eingesetzt"), QStringLiteral("13.09.20 12:26:40"));
            EXPECT_EQ(Wert_DR, 4000.0);
        }
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    }
}

TEST_F(VrtPlusSim, ZyqFileOpensAsTypeSix)
{
    QStringList block = sim::readBlockFile(sim::fixtureBlockPath(QStringLiteral("vrt+"))).split(QLatin1Char('\n'));
    block.removeAll(QString());
    block[0] = QStringLiteral("zyq");
    const QString path = tmp.filePath(QStringLiteral("alt.QE1"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(block.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();

    Sensor_Typnummer = 22; // a nyl113 sensor was read before
    ASSERT_TRUE(openCommandLineFile(path));
    EXPECT_EQ(Sensor_Typ, QStringLiteral("vrt+"));
    EXPECT_EQ(Sensor_Typnummer, 6);
    EXPECT_EQ(formText("Edit_SensorID"), QStringLiteral("6"));
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("2500"));
    EXPECT_EQ(formText("Edit_IO_Link_ProductName"), QStringLiteral("vrt+ 600/D"));
}

// No for a newly connected sensor: its identity goes into the expert form for the
// next write; the set shown stays the first sensor's.
TEST_F(VrtPlusSim, DecliningASecondSensorTakesItsIdentity)
{
    ASSERT_NO_FATAL_FAILURE(plugType(6));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    ASSERT_EQ(formText("Edit_serial"), QStringLiteral("21034567"));

    ASSERT_NO_FATAL_FAILURE(plugType(7));
    sensor->image().set(4, 1); // serial 21034497
    sensor->image().set(47, 100);
    sensor->image().set(351, 7);
    sensor->image().set(75, 30); // its reference temperature
    ASSERT_NO_FATAL_FAILURE(declineNewSensor());

    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("21034497"));
    EXPECT_EQ(formText("Edit_FAN1"), QStringLiteral("123456789"));
    EXPECT_EQ(formText("Edit_CH"), QStringLiteral("868")); // 100 + 3 * 256
    EXPECT_EQ(formText("Edit_VH"), QStringLiteral("3847")); // 7 + 15 * 256
    EXPECT_EQ(Sensor_Typnummer, 7);
    // The shown set is the first sensor's.
    EXPECT_EQ(formText("Edit_SSC1_SP1"), QStringLiteral("2500"));
    EXPECT_EQ(formText("Edit_SensorID"), QStringLiteral("6"));
    EXPECT_EQ(MainDlg->findChild<QSpinBox *>(QStringLiteral("SpinEdit_RefTemp"))->value(), 22);
}

// The write path's identity re-read keeps the whole production number for the writer.
TEST_F(VrtPlusSim, WriteKeepsTheLongProductionNumber)
{
    ASSERT_NO_FATAL_FAILURE(plugType(7));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    // As after opening a file: the write reads the sensor's identity first.
    Form1->Edit_FAN1->setText(QStringLiteral("1"));
    Parameter_gelesen = false;
    FamilyRoutines r = familyRoutines(Codec::vrtplus);
    QString seenByWriter;
    r.writer = [&seenByWriter] { seenByWriter = formText("Edit_FAN1"); };
    registerCodec(Codec::vrtplus, r);
    openInterlock();
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Yes);
    MainDlg->BitBtn_PutPara->click();
    const bool ended = eventually([] { return !transferBusy() && !TransferJob::running(); }, 30000);
    resetCodecs();
    ASSERT_TRUE(ended) << "the write never ended";
    EXPECT_EQ(seenByWriter, QStringLiteral("123456789"));
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
}

class VrtPlusCommissioning : public VrtPlusSim {
protected:
    QList<int> image() const { return sensor->image().values(0, 500); }
    int writes() const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("WR");
        return n;
    }
    // SSC1's set point SP1 as the sensor holds it (addresses 20/21), in counts.
    int sp1() const { return sensor->image().value(20) + 256 * sensor->image().value(21); }

    // Drags D2's switch point, the one SSC1's set point gives it.
    static void dragD2(double mm)
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        pages->setCurrentWidget(pages->TabSheet_D2);
        drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")), mm);
    }

    static QStringList written()
    {
        EXPECT_TRUE(runRoutine(familyRoutines(Codec::vrtplus).writer));
        return Form1->TabSheet_parameter->MemoParams->lines()->list();
    }
};

// Detect, read, drag D2's switch point, write online and by the button, read back,
// save and reopen: the sensor changes exactly at the point's addresses.
TEST_F(VrtPlusCommissioning, SwitchPointEndToEnd)
{
    for (int type : {7, 21}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(plugType(type));
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        ASSERT_EQ(Sensor_Typnummer, type);
        ASSERT_NEAR(Wert_XA, 250.0, 0.01); // counts of 1 mm

        // The first write sends what the window settles once: the zero-filled texts
        // filled with blanks and the default zones 2 and 3.
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        QList<int> before = image();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return writes() > 0 && !transferBusy(); }, 30000)) << "the write never ended";
        const auto settled = [](int a) { return (a >= 111 && a <= 142) || (a >= 149 && a <= 308) || (a >= 355 && a <= 369) || (a >= 372 && a <= 435); };
        for (int a : changedSince(before, image()))
            EXPECT_TRUE(settled(a)) << "address " << a << ": " << before.at(a) << " -> " << image().at(a);

        // Online: the release writes once.
        Form1->AbColBitBtn_Online->setChecked(true);
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        before = image();
        dragD2(300);
        ASSERT_LT(std::abs(Wert_XA - 300), 10.0) << Wert_XA;
        ASSERT_TRUE(eventually([&] { return writes() > 0 && !transferBusy() && !MainDlg->Timer_Putpara->isActive(); }, 30000))
            << "nothing was written";
        EXPECT_EQ(writes(), 1);
        QList<int> changed = changedSince(before, image());
        EXPECT_FALSE(changed.isEmpty());
        for (int a : changed)
            EXPECT_TRUE(a == 20 || a == 21) << "address " << a;
        EXPECT_EQ(sp1(), std::lrint(Wert_XA));

        // By the button.
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_TRUE(eventually([] { return !transferBusy(); }, 30000));
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        before = image();
        dragD2(400);
        const double dragged = Wert_XA;
        EXPECT_EQ(changedSince(before, image()), QList<int>{});
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && !transferBusy(); }, 30000));
        changed = changedSince(before, image());
        for (int a : changed)
            EXPECT_TRUE(a == 20 || a == 21) << "address " << a;
        EXPECT_EQ(sp1(), std::lrint(dragged));

        // Read back: the window shows the sensor's point.
        Wert_XA = 0;
        ASSERT_NO_FATAL_FAILURE(pressRead());
        EXPECT_NEAR(Wert_XA, sp1(), 0.01);

        // Saved and reopened: the same block, the sensor's.
        const QString name = QStringLiteral("commissioned%1.QE1").arg(type);
        QStringList saved;
        ASSERT_NO_FATAL_FAILURE(saveMatchingSensor(name, "vrt+", 500, &saved));
        ASSERT_TRUE(openCommandLineFile(tmp.filePath(name)));
        EXPECT_EQ(written(), saved.mid(0, 501));
    }
}

// A load with online programming on sends nothing to the sensor.
TEST_F(VrtPlusCommissioning, ReadWithOnlineProgrammingWritesNothing)
{
    for (int type : {6, 7, 21}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(plugType(type));
        Form1->AbColBitBtn_Online->setChecked(true);
        const QList<int> before = image();
        sensor->clearReceived();
        ASSERT_NO_FATAL_FAILURE(pressRead());
        ASSERT_TRUE(eventually([] { return !transferBusy() && !MainDlg->Timer_Putpara->isActive(); }, 30000));
        EXPECT_EQ(writes(), 0);
        EXPECT_EQ(image(), before);
        Form1->AbColBitBtn_Online->setChecked(false);
    }
}

} // namespace
