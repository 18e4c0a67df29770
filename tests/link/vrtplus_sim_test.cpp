// vrt+ sensors of several type numbers through the simulated sensor and the real
// codec: detection, read, file open, and the identity of a sensor whose block the
// user declines to take.
#include "simlink.h"

#include "editors/state.h"
#include "link/job.h"
#include "link/read.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

class VrtPlusSim : public SimLinkTest {
protected:
    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
    }

    void TearDown() override
    {
        for (QTimer *t : {MainDlg->Timer_GetParams, MainDlg->Timer_Set_Kommu, MainDlg->measurement->Timer_Refresh})
            t->stop();
        SimLinkTest::TearDown();
    }

    // A vrt+ sensor reporting `typeNumber`, with the block of that type.
    void plugType(int typeNumber)
    {
        sim::Personality p = sim::Personality::forFamily(QStringLiteral("vrt+"));
        p.typeNumber = typeNumber;
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || FormGetPut->isVisible();
    }

    void pressRead() { pressReadUntil([] { return !busy(); }); }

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

    QTemporaryDir tmp;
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
    dialogs.clearShown();
    Abfrage_Sensor_einlesen = true;
    dialogs.answer(ui::Answer::No);
    Form_Kommunikation->ErkenneSensor();
    ASSERT_TRUE(eventually([this] {
        return !dialogs.messages().isEmpty() && !busy() && Form_Comm->Comm->isConnected();
    }, 30000));
    ASSERT_EQ(dialogs.messages(),
              QStringList{"Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"});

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
    const bool ended = eventually([] { return !busy() && !TransferJob::running(); }, 30000);
    resetCodecs();
    ASSERT_TRUE(ended) << "the write never ended";
    EXPECT_EQ(seenByWriter, QStringLiteral("123456789"));
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
}

} // namespace
