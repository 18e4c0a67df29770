#include "startfixture.h"
#include "measure/schreibdlg.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_qrv.h"
#include "model/expert/page_vrtfilter.h"
#include "shell/mainwindow.h"
#include "shell/panels/qrvmaterial.h"
#include "shell/panels/qrvsheet.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The program as it starts, with the material and filter tables loaded by its first showing.
class QrvMaterials : public StartedProgram {
protected:
    void startShown()
    {
        writeList("1\r\nqrv\t41001\t1\r\n");
        dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
        start();
        expert::outside().PutPara = [this] {
            writes << QStringList{QString::number(MainDlg->BK_tempo), MainDlg->Bedruckstoffklasse,
                                  MainDlg->Verstaerkungsfaktor, MainDlg->Schaltschwelle, MainDlg->Sendeimpulse};
        };
        MainDlg->show();
        panel = MainDlg->qrv->Visualisierung;
    }
    void TearDown() override
    {
        expert::resetOutside();
        StartedProgram::TearDown();
    }
    template <class T>
    static T *formChild(const char *name)
    {
        return Form1->findChild<T *>(QLatin1String(name));
    }

    QList<QStringList> writes;
    QrvMaterialPanel *panel = nullptr;
};

TEST_F(QrvMaterials, TablesAreShownAndSlotsResetAndSent)
{
    startShown();
    // Without files the built-in tables: every filter row and every class below the headers.
    const QTableWidget *filters = Form1->TabSheet_vrtFilter->Filter_Tabelle_vrt;
    ASSERT_EQ(filters->rowCount(), 42);
    EXPECT_EQ(filters->item(0, 1)->text(), QStringLiteral("Stärke"));
    EXPECT_EQ(filters->item(41, 0)->text(), QStringLiteral("6"));
    EXPECT_EQ(filters->item(41, 3)->text(), QStringLiteral("1000"));
    const QTableWidget *classes = Form1->TabSheet_qrv->Tabelle_qrv;
    ASSERT_EQ(classes->rowCount(), 4);
    EXPECT_EQ(classes->item(3, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(classes->item(3, 1)->text(), QStringLiteral("20"));
    EXPECT_EQ(classes->columnWidth(0), 50);

    // "Dünn" copies class 3, "Standard" class 1, into the slot's spin edits and its label.
    QTest::mouseClick(panel->LbButton_3, Qt::LeftButton);
    EXPECT_EQ(formChild<SpinEdit>("SpinEdit_VF0")->value(), 20);
    EXPECT_EQ(panel->SpinEdit_SS0->value(), 8);
    EXPECT_EQ(formChild<SpinEdit>("SpinEdit_SI0")->value(), 7);
    EXPECT_EQ(panel->Label_ID_G3->text(), QStringLiteral("V20S8I7"));
    QTest::mouseClick(panel->LbButton_1, Qt::LeftButton);
    EXPECT_EQ(panel->Label_ID_standard->text(), QStringLiteral("V100S10I10"));

    // Nothing read yet: the class label holds its design text and nothing is sent.
    dialogs.answer(ui::Answer::Ok);
    QTest::mouseClick(panel->LbButton_Grammatur3, Qt::LeftButton);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("'BK100' ist kein gültiger Integerwert"));

    // Ticking the slot's filter box sets the class filter bit, and the class byte follows.
    Form1->flagEditor("CheckBox_BK100Click")->fill(5);
    QTest::mouseClick(panel->CheckBox_DBF_G3, Qt::LeftButton);
    EXPECT_TRUE(formChild<QCheckBox>("CheckBox_BK100_7")->isChecked());
    EXPECT_EQ(formChild<QLabel>("Label_BK100")->text(), QStringLiteral("133"));

    // Free run sends the slot's "%3.3d" texts with the send code 1 and opens the recorder.
    Form1->AbColBitBtn_Online->setChecked(true);
    QTest::mouseClick(panel->LbButton_Grammatur3, Qt::LeftButton);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.last(), QStringList({"1", "133", "020", "008", "007"}));
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isChecked());
    EXPECT_EQ(MainDlg->BK_tempo, 0); // the next write is an ordinary one
    EXPECT_TRUE(Abfrage_Sensor_einlesen);
    EXPECT_TRUE(SchreibDlg->isVisible());
    SchreibDlg->hide();

    // Trigger mode asks: Yes shows values with the external trigger, No runs free.
    MainDlg->qrv->RadioGroup_Betriebsart->setItemIndex(2);
    for (const auto &[answer, code] : {std::pair{ui::Answer::Yes, "2"}, std::pair{ui::Answer::No, "1"}}) {
        dialogs.answer(answer);
        QTest::mouseClick(panel->LbButton_Grammatur3, Qt::LeftButton);
        EXPECT_EQ(writes.last().first(), QLatin1String(code));
        EXPECT_TRUE(dialogs.messages().last().startsWith(QStringLiteral("Sie haben die Betriebsart Triggermode")));
        SchreibDlg->hide();
    }
    EXPECT_EQ(writes.size(), 3);
}

TEST_F(QrvMaterials, TableFilesOfTheParameterFolderComeFirst)
{
    writeFile(programDir() + QStringLiteral("vrtfilter"), "h\r\n1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\r\n");
    writeFile(settingsDir() + QStringLiteral("Parameter/VRTFILTER"),
              "h\r\n1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\r\n2\t2\t2\t2\t2\t2\t2\t2\t2\t2\r\n");
    writeFile(programDir() + QStringLiteral("qrvKlasse"), "h\r\n1\t300\t2\t3\t0\t0\t0\t0\t0\t0\r\n");
    startShown();
    const QTableWidget *filters = Form1->TabSheet_vrtFilter->Filter_Tabelle_vrt;
    ASSERT_EQ(filters->rowCount(), 3);
    EXPECT_EQ(filters->item(2, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(filters->item(2, 9)->text(), QString()); // no tenth TAB
    // A table value beyond the spin edit's range is limited to 255.
    QTest::mouseClick(panel->LbButton_1, Qt::LeftButton);
    EXPECT_EQ(formChild<SpinEdit>("SpinEdit_VF1")->value(), 255);
    EXPECT_EQ(panel->Label_ID_standard->text(), QStringLiteral("V255S2I3"));
}

} // namespace
