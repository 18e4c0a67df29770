// The parameter list of a qelV3 sensor read through the simulated sensor, opened
// as the main window's list button opens it.
#include "link/simlink.h"

#include "model/listtext.h"
#include "model/paramlist.h"
#include "model/expert/page_parameter.h"
#include "shell/mainwindow.h"
#include "sim/frames.h"
#include "ui/statuspanels.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ParamListSim : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void TearDown() override
    {
        // Nothing the read started runs on into the next test.
        for (QTimer *t : MainDlg->findChildren<QTimer *>())
            t->stop();
        SimLinkTest::TearDown();
    }

    // A member rather than a local of the test: googletest destroys the fixture after TearDown(),
    // so the folder outlasts both the test body and the stopping of the timers.
    QTemporaryDir tmp;
};

TEST_F(ParamListSim, ListOfASensorJustReadShowsTheWindowAndTheBlock)
{
    ASSERT_NO_FATAL_FAILURE(readFixtureBlock(tmp));
    QStringList block = sim::readBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3"))).split('\n');
    // The split leaves an empty string after a final line break. With it gone, entry 0 is the tag
    // and address n is entry n + 1, which makes 101 entries for 100 addresses.
    block.removeAll(QString());
    ASSERT_EQ(block.size(), 101);
    const QStringList held = Form1->TabSheet_parameter->MemoParams->lines()->list();
    const QString range = MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_DR"))->text();
    ASSERT_FALSE(range.isEmpty());

    QStringList shown;
    // The answer has to be set up before the click: the click opens the window modally, and the
    // list can only be copied out while the lambda runs inside it.
    dialogs.answerModal([&](QDialog *d) {
        shown = ParamList->Memo_Params->lines()->list();
        ParamList->BitBtn_Cancel->click();
        return d->result();
    });
    ASSERT_TRUE(MainDlg->BitBtn_Print->isEnabled());
    MainDlg->BitBtn_Print->click();

    // The checks below index up to shown[7], so a shorter list has to end the test here.
    ASSERT_GT(shown.size(), 7);
    EXPECT_EQ(shown[4], listtext::item("Artikelnummer", "12001"));
    EXPECT_EQ(shown[5], listtext::item("Sensortyp", "qel V3 350 D"));
    EXPECT_EQ(shown[6], listtext::item("Chargennummer", "A12345"));
    EXPECT_EQ(shown[7], listtext::item("Grenztastweite", range + " mm"));
    EXPECT_TRUE(shown.contains(listtext::item("Empfindlichkeit", "standard")));

    const int at = int(shown.indexOf("interne Parameter"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(shown[at + 1], "Firmware: 3.2 ");
    EXPECT_EQ(shown[at + 2], "qelV3");
    // Row r, counted from 0, stands at at + 3 + r and begins with block entry 1 + 6r. The last
    // one, r = 16, is therefore at + 19 and begins with entry 97.
    EXPECT_EQ(shown[at + 3], block.mid(1, 6).join(' '));
    EXPECT_EQ(shown[at + 4], block.mid(7, 6).join(' '));
    // 100 addresses: 17 rows, the last with addresses 96 to 99 and two empty places.
    EXPECT_EQ(shown[at + 19], block.mid(97, 4).join(' ') + "  ");
    EXPECT_EQ(shown[at + 20], listtext::separator());

    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), held);
    EXPECT_FALSE(ParamList->isVisible());
}

} // namespace
