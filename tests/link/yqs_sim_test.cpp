// The yqs-15, yqs-24 and yq4 through the simulated sensor and the real codecs:
// detected, read, a switch point dragged, written, saved and opened again; the ypz is
// read and shown, and its write refused before anything is sent.
#include "simlink.h"
#include "../editors/markerdrag.h"

#include "editors/outputpages.h"
#include "editors/state.h"
#include "link/job.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"

#include <QLabel>

namespace {

class YqsSim : public ParameterSimTest {
protected:
    static bool busy()
    {
        return transferBusy() || TransferJob::running();
    }

    QList<int> image() const { return sensor->image().values(0, 80); }

    // The fixture's sensor detected and read through the read button.
    void readSensor(const char *personality)
    {
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(personality));
        ASSERT_NO_FATAL_FAILURE(plugWithFixture(p));
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        ASSERT_EQ(Sensor_Familie, QStringLiteral("vrt"));
    }
};

TEST_F(YqsSim, DetectReadDragWriteSaveAndReopen)
{
    struct Case {
        const char *personality;
        const char *code;
        const char *label;
        int typeAddress;
        int last;           // the writer's last address
        QList<int> changed; // the registers of the dragged point and the hysteresis point with it
    };
    const Case cases[] = {
        {"yqs", "001", "yqs-15", 63, 71, {44, 45, 46, 47}},        // D2 in normal mode: far pair
        {"yqs24", "002", "yqs-24", 63, 71, {32, 33, 34, 35, 40, 41, 42, 43}}, // window mode: D1 mirrors D2
        {"yq4", "004", "yq4", 55, 65, {32, 33, 34, 35}},           // its one output at 32 to 39
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.personality);
        ASSERT_NO_FATAL_FAILURE(readSensor(c.personality));
        ASSERT_EQ(Typcode_vrt, QLatin1String(c.code));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(c.label));

        const QList<int> before = image();
        OutputPages *pages = MainDlg->PageControl_Main;
        pages->setCurrentWidget(pages->TabSheet_D2);
        drag(MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA")), 180);
        ASSERT_LT(std::abs(Wert_XA - 180), 15.0) << Wert_XA;
        EXPECT_EQ(changedSince(before, image()), QList<int>{});

        ASSERT_NO_FATAL_FAILURE(openInterlock());
        sensor->clearReceived();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Yes);
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([&] { return !changedSince(before, image()).isEmpty() && !busy(); }, 30000))
            << "nothing was written: " << dialogs.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(changedSince(before, image()), c.changed);
        EXPECT_EQ(sensor->image().value(c.typeAddress), before.at(c.typeAddress));

        // Saved and reopened: the same block.
        const QString file = tmp.filePath(QStringLiteral("%1.QE1").arg(QLatin1String(c.personality)));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        EXPECT_EQ(saved.value(0), QStringLiteral("vrt"));
        for (int a = 30; a <= c.last; ++a)
            EXPECT_EQ(saved.value(a - 26).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
        ASSERT_TRUE(openCommandLineFile(file));
        EXPECT_EQ(Typcode_vrt, QLatin1String(c.code));
        Speichern_unter_aktiv = true;
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        Speichern_unter_aktiv = false;
        EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved);
    }
}

TEST_F(YqsSim, YpzIsShownAndItsWriteRefused)
{
    ASSERT_NO_FATAL_FAILURE(readSensor("ypz"));
    ASSERT_EQ(Typcode_vrt, QStringLiteral("007"));
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("-"));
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
}

} // namespace
