// welo, fyrf, hovf and kibo sensors through the simulated sensor and the real codec:
// detection and read, the comparison with an opened file, and the identity of a
// sensor whose block the user declines to take.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "codecs/sidetable.h"
#include "codecs/typenumber/form_kibo.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/job.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/textfile.h"
#include "model/state.h"
#include "shell/mainwindow.h"

#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

namespace {

constexpr double kOld = 0.0686844;
constexpr double kNew = 0.056152344;

class KiboSim : public ParameterSimTest {
protected:
    // A sensor of `family` reporting `typeNumber` (register kinds: none), with its block.
    void plugKind(const char *family, int typeNumber = -1)
    {
        sim::Personality p = sim::Personality::forFamily(QLatin1String(family));
        if (typeNumber >= 0)
            p.typeNumber = typeNumber;
        plugWithFixture(p);
    }

    int writes() const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("WR") || r.rule == QLatin1String("write");
        return n;
    }

    static QString formText(const char *name)
    {
        const auto *e = Form1->findChild<QLineEdit *>(QLatin1String(name));
        return e ? e->text() : QStringLiteral("<missing>");
    }

    // Every line edit of the expert form and the main window by its name.
    static QMap<QString, QString> edits()
    {
        QMap<QString, QString> all;
        for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(MainDlg)})
            for (const QLineEdit *e : w->findChildren<QLineEdit *>())
                if (!e->objectName().isEmpty())
                    all.insert(e->objectName(), e->text());
        return all;
    }

    // Rows of the comparison table that carry the "x".
    static QList<int> markedAddresses()
    {
        QList<int> rows;
        const codecs::SideTable *t = Form_kibo->Parameter_Tabelle;
        for (int r = 1; r < t->rowCount(); ++r)
            if (t->item(r, codecs::SideTable::kSignColumn) && !t->item(r, codecs::SideTable::kSignColumn)->text().isEmpty())
                rows << r - 1;
        return rows;
    }

    QList<int> image() const { return sensor->image().values(0, 128); }
    // The register numbers a register sensor was written.
    QSet<int> writtenRegisters() const
    {
        QSet<int> out;
        for (const sim::Received &r : sensor->received())
            if (r.rule == QLatin1String("write"))
                out.insert(QString::fromLatin1(r.bytes).left(3).toInt());
        return out;
    }
    static bool busy() { return transferBusy() || TransferJob::running() || MainDlg->Timer_Putpara->isActive(); }

    // D2's switch point (output 1 of the block, Wert_XA) dragged on the main window.
    static void dragXA(double mm)
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        pages->setCurrentWidget(pages->TabSheet_D2);
        drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")), mm);
    }
};

TEST_F(KiboSim, SensorsOfEachKindAreReadAndShown)
{
    const struct {
        const char *family;
        int reply;        // type number of the probe reply; -1 the register kibo
        const char *kind; // Sensor_Typ after the read
        int type;         // the block's own type number
        double xa; // out of window mode the set-up takes it from the far pair (YB)
        const char *product;
        const char *vs;
    } cases[] = {
        {"welo", 1, "welo", 1, 2331 * kOld, "", "23"},
        {"welo", 2, "welo", 2, 2331 * kNew, "", "24"},
        {"fyrf", 3, "fyrf", 3, 2329 * kNew, "fyrf 340 IU", "23"},
        {"fyrf", 1024, "fyrf", 3, 2329 * kNew, "fyrf 340 IU", "23"},
        {"hovf", 4, "hovf", 4, 2331 * kNew, "hovf 600 IU", "23"},
        {"hovf", 5, "hovf", 5, 2331 * kNew, "hovf 350 D", "23"}, // designation fyrf, kind hovf
        {"kibo", -1, "kibo", 13, 2331 * kOld, "kibo 600 D2", "31"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.reply));
        ASSERT_NO_FATAL_FAILURE(plugKind(c.family, c.reply));
        Form1->TabSheet_kibo->Edit_Produktname_hov->clear();
        Form1->AbColBitBtn_Online->setChecked(true); // a read sends nothing back
        sensor->clearReceived();
        dialogs.clearShown();
        ASSERT_NO_FATAL_FAILURE(pressRead());
        Form1->AbColBitBtn_Online->setChecked(false);
        EXPECT_EQ(Sensor_Typ, QLatin1String(c.kind));
        EXPECT_EQ(Sensor_Typnummer, c.type);
        EXPECT_NEAR(Wert_XA, c.xa, 1e-9);
        EXPECT_EQ(formText("Edit_DI"), QStringLiteral("3"));
        EXPECT_EQ(formText("Edit_Produktname_hov"), QLatin1String(c.product));
        EXPECT_EQ(formText("Edit_VS"), QLatin1String(c.vs));
        EXPECT_EQ(F2_Formular, 4);
        EXPECT_EQ(writes(), 0);
        EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    }
}

// A file with one field changed, opened after a read, marks exactly that address; the
// open sends nothing, online programming or not.
TEST_F(KiboSim, AnOpenedFileMarksItsOneChangedRow)
{
    ASSERT_NO_FATAL_FAILURE(plugKind("hovf", 4));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(markedAddresses().size(), 128); // no file yet

    QStringList block = sim::readBlockFile(sim::fixtureBlockPath(QStringLiteral("hovf"))).split(QLatin1Char('\n'));
    block.removeAll(QString());
    block[50 + 1] = QStringLiteral("050:005"); // flag register 1 of the hovf layout
    const QString path = tmp.filePath(QStringLiteral("presse.QE1"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(block.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();

    Form1->AbColBitBtn_Online->setChecked(true);
    sensor->clearReceived();
    ASSERT_TRUE(openCommandLineFile(path));
    Form1->AbColBitBtn_Online->setChecked(false);
    EXPECT_EQ(markedAddresses(), QList<int>{50});
    EXPECT_EQ(Flags_F1, 5);
    EXPECT_EQ(writes(), 0);
}

// No for a newly connected sensor: its identity goes into the expert form for the
// next write; everything else stays the first sensor's.
TEST_F(KiboSim, DecliningASecondSensorTakesOnlyItsIdentity)
{
    ASSERT_NO_FATAL_FAILURE(plugKind("hovf", 4));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    const QMap<QString, QString> before = edits();
    const auto image = Parameter_Abbild;
    const double xa = Wert_XA;

    ASSERT_NO_FATAL_FAILURE(plugKind("hovf", 4));
    sensor->image().set(112, 99);  // serial 2026083
    sensor->image().set(0, 'N');   // AST "Nresse 4"
    sensor->image().set(34, 0);    // a switch point: not taken
    sensor->image().set(96 + 5, 'X'); // product name "hovf X00 IU"
    ASSERT_NO_FATAL_FAILURE(declineNewSensor());

    const QMap<QString, QString> after = edits();
    QSet<QString> changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed.insert(it.key());
    // The identity edits the step fills (those the read left empty fill now too).
    const QSet<QString> identity{"Edit_serial", "Edit_FAN1", "Edit_FAN2", "Edit_VS", "Edit_VH", "Edit_VL", "Edit_CH",
                                 "Edit_CL", "Edit_kibo_poti", "Edit_kibo_TM", "Edit_TKF45", "Edit_TOFF",
                                 "Edit_TKF9Ref", "Edit_TKF0Ref", "Edit_TKF9", "Edit_TKF0", "Edit_TAU",
                                 "Edit_AST_hov", "Edit_Produktname_hov", "Edit_Device_ID_hov", "MaskEdit_Product_ID"};
    EXPECT_TRUE(identity.contains(changed)) << QStringList((changed - identity).values()).join(u' ').toStdString();
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("2026083"));
    EXPECT_EQ(formText("Edit_AST_hov"), QStringLiteral("Nresse 4"));
    EXPECT_EQ(formText("Edit_Produktname_hov"), QStringLiteral("hovf X00 IU"));
    EXPECT_EQ(Parameter_Abbild, image);
    EXPECT_EQ(Wert_XA, xa);
}

// Detect, read, drag D2's switch point, write online and with the write button, read
// back: the sensor changes at that point's addresses (and the hysteresis derived from
// it) only. Saved and reopened: the same block, nothing marked on the side form.
TEST_F(KiboSim, SwitchPointEndToEnd)
{
    const struct {
        const char *family;
        int reply;      // -1: the register kibo
        int base;
        QSet<int> derived; // addresses the drag may change besides the point's
        double at1, at2;   // where the point is dragged
    } cases[] = {
        {"welo", 1, 0, {}, 200, 250},
        {"fyrf", 3, 32, {}, 200, 250},
        {"hovf", 4, 32, {72, 73}, 200, 250}, // Hysterese_HA: the hovf writer's relative 40
        {"hovf", 5, 32, {}, 200, 250},
        {"kibo", -1, 0, {}, 200, 250},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.reply));
        ASSERT_NO_FATAL_FAILURE(plugKind(c.family, c.reply));
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(pressRead());
        // Out of window mode the point sits in the far pair (relative 6/7), its release
        // point, which keeps the hysteresis, beside it (8/9).
        const QSet<int> point = QSet<int>{c.base + 6, c.base + 7, c.base + 8, c.base + 9} + c.derived;

        // The first write sends what the window settles once (see the round-trip test).
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !busy(); }, 30000)) << "the write never ended";

        // Online: the release of the drag writes once.
        Form1->AbColBitBtn_Online->setChecked(true);
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        QList<int> before = image();
        dragXA(c.at1);
        ASSERT_LT(std::abs(Wert_XA - c.at1), 10.0) << Wert_XA;
        ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && !busy(); }, 30000))
            << "nothing was written";
        if (c.reply >= 0) {
            EXPECT_EQ(writes(), 1);
        }
        QList<int> changed = changedSince(before, image());
        EXPECT_TRUE(changed.contains(c.base + 6) || changed.contains(c.base + 7));
        for (int a : changed)
            EXPECT_TRUE(point.contains(a)) << "address " << a << ": " << before.at(a) << " -> " << image().at(a);
        if (c.reply < 0) {
            for (int r : writtenRegisters())
                EXPECT_TRUE(point.contains(r)) << "register " << r;
        }

        // With the write button.
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_TRUE(eventually([] { return !busy(); }, 30000));
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        before = image();
        sensor->clearReceived();
        dragXA(c.at2);
        const double dragged = Wert_XA;
        EXPECT_EQ(changedSince(before, image()), QList<int>{});
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && !busy(); }, 30000));
        for (int a : changedSince(before, image()))
            EXPECT_TRUE(point.contains(a)) << "address " << a;
        if (c.reply < 0) {
            for (int r : writtenRegisters())
                EXPECT_TRUE(point.contains(r)) << "register " << r;
        }

        // Read back: the window shows the sensor's point.
        Wert_XA = 0;
        ASSERT_NO_FATAL_FAILURE(pressRead());
        EXPECT_NEAR(Wert_XA, dragged, 0.1);

        // Saved and reopened: the sensor's block, and the side form marks nothing.
        const QString name = QStringLiteral("%1_%2.QE1").arg(QLatin1String(c.family)).arg(c.reply);
        QStringList saved;
        ASSERT_NO_FATAL_FAILURE(saveMatchingSensor(name, c.reply == 5 ? "hovf" : c.family, 128, &saved));
        ASSERT_TRUE(openCommandLineFile(tmp.filePath(name)));
        EXPECT_EQ(markedAddresses(), QList<int>{});
    }
}

} // namespace
