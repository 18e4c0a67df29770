// The vrt group through the simulated sensor and the real codecs: detected, read, a
// switch point dragged (and on 000 and ssi the detect range typed), written, saved and
// opened again; the ypz, which has no writer, read and shown.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "editors/beampanel.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/job.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class VrtSim : public ParameterSimTest {
protected:
    QList<int> image() const { return sensor->image().values(0, 80); }

    // The fixture's sensor detected and read through the read button.
    void readSensor(const char *personality, const char *code, const char *label)
    {
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(personality));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        ASSERT_EQ(Sensor_Familie, QStringLiteral("vrt"));
        ASSERT_EQ(Typcode_vrt, QLatin1String(code));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(label));
    }

    // D2's switch point dragged to `mm` on its page.
    static void dragXA(double mm)
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        pages->setCurrentWidget(pages->TabSheet_D2);
        drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")), mm);
        ASSERT_LT(std::abs(Wert_XA - mm), 15.0) << Wert_XA;
    }

    // Written by the write button: the image then differs from `before` exactly at
    // `changed`, and the type byte at `typeAddress` is the sensor's own.
    void writeExpecting(const QList<int> &before, const QList<int> &changed, int typeAddress)
    {
        ASSERT_NO_FATAL_FAILURE(pressWriteUntilChanged(before, [this] { return image(); }));
        EXPECT_EQ(changedSince(before, image()), changed);
        EXPECT_EQ(sensor->image().value(typeAddress), before.at(typeAddress));
    }

    // Saved as `name`.QE1 under `tag` with the sensor's values from 30 to `last` (but
    // `unwritten`), opened again as type code `code`: Save As gives the file again.
    void saveAndReopen(const char *name, const char *tag, const char *code, int last, int unwritten = -1)
    {
        const QString file = tmp.filePath(QStringLiteral("%1.QE1").arg(QLatin1String(name)));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        EXPECT_EQ(saved.value(0), QLatin1String(tag));
        for (int a = 30; a <= last; ++a) {
            if (a != unwritten) {
                EXPECT_EQ(saved.value(a - 26).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
            }
        }
        ASSERT_TRUE(openCommandLineFile(file));
        EXPECT_EQ(Typcode_vrt, QLatin1String(code));
        Speichern_unter_aktiv = true;
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        Speichern_unter_aktiv = false;
        EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved);
    }
};

TEST_F(VrtSim, DetectReadEditWriteSaveAndReopen)
{
    struct Case {
        const char *personality;
        const char *code;
        const char *label;
        bool drag;        // D2's switch point (the ssi's points are not its to edit)
        QList<int> changed; // the registers of the changed values (the hysteresis point follows the switch point)
    };
    const Case cases[] = {
        {"vrt", "000", "kurzer vrt", true, {40, 41, 42, 43, 52, 53}},
        {"pic", "000", "langer vrt", true, {40, 41, 42, 43, 52, 53}},
        {"ssi", "003", "ssi", false, {52, 53}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.personality);
        ASSERT_NO_FATAL_FAILURE(readSensor(c.personality, c.code, c.label));

        const QList<int> before = image();
        if (c.drag) {
            ASSERT_NO_FATAL_FAILURE(dragXA(250));
        }
        MainDlg->beam->Edit_DR->clear();
        QTest::keyClicks(MainDlg->beam->Edit_DR, QStringLiteral("430"));
        QTest::keyClick(MainDlg->beam->Edit_DR, Qt::Key_Return);
        ASSERT_EQ(Wert_DR, 430.0);
        EXPECT_EQ(changedSince(before, image()), QList<int>{});

        ASSERT_NO_FATAL_FAILURE(writeExpecting(before, c.changed, 63));
        EXPECT_EQ(sensor->image().value(52) + 256 * sensor->image().value(53), std::lrint((430 + 1.518) / 0.0686844));

        // Saved and reopened under the codec's tag; 27 to 29 (and the 000's trim value
        // 49) are not written outside production.
        ASSERT_NO_FATAL_FAILURE(saveAndReopen(c.personality, c.personality, c.code, 71, c.drag ? 49 : -1));
        EXPECT_EQ(Flag_pic, QLatin1String(c.personality) == QLatin1String("pic"));
    }
}

TEST_F(VrtSim, YqsAndYq4DragWriteSaveAndReopen)
{
    struct Case {
        const char *personality;
        const char *code;
        const char *label;
        int typeAddress;
        int last;           // the writer's last address
        QList<int> changed; // the dragged point and the hysteresis point with it
    };
    const Case cases[] = {
        {"yqs", "001", "yqs-15", 63, 71, {44, 45, 46, 47}},                   // D2 in normal mode: far pair
        {"yqs24", "002", "yqs-24", 63, 71, {32, 33, 34, 35, 40, 41, 42, 43}}, // window mode: D1 mirrors D2
        {"yq4", "004", "yq4", 55, 65, {32, 33, 34, 35}},                      // its one output at 32 to 39
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.personality);
        ASSERT_NO_FATAL_FAILURE(readSensor(c.personality, c.code, c.label));
        const QList<int> before = image();
        ASSERT_NO_FATAL_FAILURE(dragXA(180));
        EXPECT_EQ(changedSince(before, image()), QList<int>{});
        ASSERT_NO_FATAL_FAILURE(writeExpecting(before, c.changed, c.typeAddress));
        ASSERT_NO_FATAL_FAILURE(saveAndReopen(c.personality, "vrt", c.code, c.last));
    }
}

// The ypz is read and shown; it has no writer, so nothing is sent.
TEST_F(VrtSim, YpzIsShownAndItsWriteRefused)
{
    ASSERT_NO_FATAL_FAILURE(readSensor("ypz", "007", "-"));
    // The register set 27 to 78 stays in the block.
    const QStringList read = Form1->TabSheet_parameter->MemoParams->lines()->list();
    EXPECT_TRUE(read.contains(QStringLiteral("078:000")));
    EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("19"));

    const QList<int> before = image();
    ASSERT_NO_FATAL_FAILURE(openInterlock());
    sensor->clearReceived();
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Yes);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->BitBtn_PutPara->click();
    ASSERT_TRUE(eventually([this] { return !busy() && !dialogs.messages().isEmpty(); }, 30000));
    EXPECT_TRUE(dialogs.messages().contains(QStringLiteral("Fehler, Sensor nicht bekannt")))
        << dialogs.messages().join(QLatin1Char('|')).toStdString();
    for (const sim::Received &r : sensor->received())
        EXPECT_NE(r.rule, QStringLiteral("write"));
    EXPECT_EQ(image(), before);

    // Save As says so and keeps the block as read.
    const QString file = tmp.filePath(QStringLiteral("ypz.QE1"));
    dialogs.clearShown();
    dialogs.answerFile(file);
    dialogs.answer(ui::Answer::Ok);
    SpeichernunterClick();
    EXPECT_TRUE(dialogs.messages().contains(QStringLiteral("Fehler, Sensor nicht bekannt")));
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(file, &saved));
    EXPECT_EQ(saved.mid(0, 53), read.mid(0, 53));
}

// A read with online programming on sends nothing to the sensor (short vrt, yqs, yq4).
TEST_F(VrtSim, ReadWithOnlineProgrammingWritesNothing)
{
    for (const char *family : {"vrt", "yqs", "yq4"}) {
        SCOPED_TRACE(family);
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(family));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
        Form1->AbColBitBtn_Online->setChecked(true);
        const QList<int> before = image();
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        ASSERT_TRUE(eventually([] { return !busy() && !MainDlg->Timer_Putpara->isActive(); }, 30000));
        for (const sim::Received &r : sensor->received())
            EXPECT_NE(r.rule, QStringLiteral("write"));
        EXPECT_EQ(image(), before);
        Form1->AbColBitBtn_Online->setChecked(false);
    }
}

} // namespace
