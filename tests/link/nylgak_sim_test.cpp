// The nyl web-edge, gak label and gav splice sensors through the simulated sensor and
// the real codecs: detected, read, one value changed on the main window, written (that
// register alone, the kind number, type byte and firmware untouched), saved and opened
// again as the same block.
#include "simlink.h"

#include "link/job.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/webedgepanels.h"
#include "ui/controls.h"

#include <QLineEdit>
#include <QScrollBar>
#include <functional>

namespace {

class NylGakSim : public ParameterSimTest {
protected:
    void SetUp() override
    {
        ParameterSimTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    QList<int> image() const { return sensor->image().values(0, 80); }

    // The write button pressed; the registers that changed since `before`.
    QList<int> writeChanges(const QList<int> &before)
    {
        pressWriteUntilChanged(before, [this] { return image(); });
        return changedSince(before, image());
    }

    struct Kind {
        const char *family;
        const char *code;
        int address;       // the register the change reaches
        int written;       // its value afterwards
        std::function<void()> change;
    };

    void commission(const Kind &k)
    {
        SCOPED_TRACE(k.family);
        const sim::Personality p = sim::Personality::forFamily(QLatin1String(k.family));
        ASSERT_NO_FATAL_FAILURE(plug(p));
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(p.fixtureName())));
        Form1->AbColBitBtn_Online->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); }));
        ASSERT_EQ(Sensor_Familie, QStringLiteral("vrt"));
        ASSERT_EQ(Typcode_vrt, QLatin1String(k.code));
        const QList<int> before = image();
        k.change();
        EXPECT_EQ(writeChanges(before), QList<int>{k.address});
        EXPECT_EQ(sensor->image().value(k.address), k.written);
        for (int a : {32, 63, 71})
            EXPECT_EQ(sensor->image().value(a), before.value(a)) << a;

        // Saved and reopened: the same block, found by its device ID.
        const QString file = tmp.filePath(QLatin1String(k.family) + QStringLiteral(".QE1"));
        dialogs.answerFile(file);
        SpeichernunterClick();
        QStringList saved;
        ASSERT_TRUE(textfile::readLines(file, &saved));
        EXPECT_EQ(saved.value(0), QStringLiteral("vrt"));
        for (int i = 1; i < saved.size() && saved.at(i).size() > 4 && saved.at(i).at(3) == QLatin1Char(':'); ++i) {
            const int a = saved.at(i).left(3).toInt();
            if (a >= 30) {
                EXPECT_EQ(saved.at(i).mid(4).toInt(), sensor->image().value(a)) << "address " << a;
            }
        }
        ASSERT_TRUE(openCommandLineFile(file));
        EXPECT_EQ(Typcode_vrt, QLatin1String(k.code));
        Speichern_unter_aktiv = true;
        EXPECT_TRUE(runRoutine(familyRoutines(*writeCodec()).writer));
        Speichern_unter_aktiv = false;
        EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), saved);
    }
};

TEST_F(NylGakSim, NylGakAndGavReadChangedWrittenSavedAndReopened)
{
    const Kind kinds[] = {
        {"nyl", "005", 49, 213, [] {
             // D1 from 1.0 to 2.0 mm on the page.
             WebEdgePanels *w = MainDlg->webedge;
             ASSERT_EQ(w->ScrollBar_D1->value(), 10);
             w->Edit_D1->setText(QStringLiteral("2,0"));
             w->Edit_D1Exit();
         }},
        {"gak", "011", 34, 102, [] {
             LabelPanels *l = MainDlg->labels;
             ASSERT_EQ(l->SpinEdit_gak_Schaltschwelle->value(), 90);
             l->SpinEdit_gak_Schaltschwelle->setValue(80);
         }},
        {"gav", "012", 35, 20, [] {
             LabelPanels *l = MainDlg->labels;
             ASSERT_EQ(l->SpinEdit_gav_AusVerz->value(), 10);
             l->SpinEdit_gav_AusVerz->setValue(20);
         }},
    };
    for (const Kind &k : kinds)
        ASSERT_NO_FATAL_FAILURE(commission(k));
}

} // namespace
