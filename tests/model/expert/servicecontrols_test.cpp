// The expert form's service buttons: the dump flags and Tags they leave for the
// next transfer, the default block for comparison and the memo header buttons.
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_fyr.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_zefa_plus.h"
#include "model/open_dlg.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test clicks real buttons on Form1 and then reads the global send flags, the button Tags or
// the memos, so the state set just before a click is part of the test.
class ServiceControls : public FormsTest {
protected:
    // Packs the six send flags into one string, so a single comparison covers the flag that must
    // be set and the five that must be clear. A failure then prints the whole pattern.
    static QString flags()
    {
        QString s;
        // The order here fixes the digit positions: the strings in the button rows are written as
        // DW DR XR XW YR YW and must change along with it.
        for (bool f : {DW_send, DR_send, XR_send, XW_send, YR_send, YW_send})
            s += f ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

// With the interlock closed neither the read nor the direct send starts: a read
// flag stays for the next read, a write flag is dropped.
TEST_F(ServiceControls, EachDumpButtonSetsItsFlagAndClearsTheOtherFive)
{
    const struct {
        QPushButton *button;
        const char *flags; // DW DR XR XW YR YW
    } rows[] = {
        {Form1->TabSheet_qel_plus->Button_HR, "010000"},
        {Form1->TabSheet_qel_plus_Renesas->XR_Renesas, "001000"},
        {Form1->TabSheet_qel_plus_Renesas->XW_Renesas, "000000"}, // a write flag never outlives its send
        {Form1->TabSheet_qel_plus_Renesas->YR_Renesas, "000010"},
        {Form1->TabSheet_qel_plus_Renesas->YW_Renesas, "000000"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        // All six start set, so a flag the button fails to clear shows up as a 1. Starting from
        // false would hide that.
        DW_send = DR_send = XR_send = XW_send = YR_send = YW_send = true;
        Kommu = false;
        r.button->click();
        EXPECT_EQ(flags(), QLatin1String(r.flags));
        EXPECT_FALSE(Senden);
        // No dialog at all means the click ended before it reached the read question.
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

// A declined read question leaves the flag set as well.
TEST_F(ServiceControls, DeclinedReadKeepsTheFlag)
{
    // The answer has to be queued before the click, because the question is asked and answered
    // while click() is still running.
    dialogs.answer(ui::Answer::No);
    Form1->TabSheet_qel_plus_Renesas->XR_Renesas->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
    EXPECT_EQ(flags(), QStringLiteral("001000"));
}

// The kind name decides what a click leaves behind. The zefa button is tried twice: under "zefa"
// it sets its Tag to 1, under "hub+" it leaves the Tag at 0 and raises DR_send instead. The fyr
// button sets neither.
TEST_F(ServiceControls, ProtectedAreaButtonsMarkTheNextRead)
{
    QPushButton *vrt = Form1->TabSheet_vrt->Button_vrt_geschuetzter_Bereich;
    QPushButton *fyr = Form1->TabSheet_fyr->Button_fyr_geschuetzter_Bereich;
    QPushButton *zefa = Form1->TabSheet_zefa_plus->Button_zefa_geschuetzter_Bereich;
    QPushButton *kibo = Form1->TabSheet_kibo->Button_kibo_geschuetzter_Bereich;
    const struct {
        QPushButton *button;
        const char *bezeichnung;
        int vrtTag, zefaTag, kiboTag;
        bool dr;
    } rows[] = {
        {vrt, "kurzer vrt", 1, 0, 0, false},
        {fyr, "fyr", 0, 0, 0, false},
        {zefa, "zefa", 0, 1, 0, false},
        {zefa, "hub+", 0, 0, 0, true},
        {kibo, "kibo", 0, 0, 1, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.bezeichnung);
        // Tags outlive a click, so all four are zeroed per row; otherwise the 1 left by the vrt
        // row would fail the rows after it.
        for (QPushButton *b : {vrt, fyr, zefa, kibo})
            ui::setTag(b, 0);
        DR_send = false;
        Sensor_Bezeichnung = QLatin1String(r.bezeichnung);
        Kommu = false;
        r.button->click();
        EXPECT_EQ(ui::tag(vrt), r.vrtTag);
        EXPECT_EQ(ui::tag(zefa), r.zefaTag);
        EXPECT_EQ(ui::tag(kibo), r.kiboTag);
        EXPECT_EQ(ui::tag(fyr), 0);
        EXPECT_EQ(DR_send, r.dr);
    }
}

TEST_F(ServiceControls, MemoHeaderButtonsSelectTheirMemo)
{
    ParameterPage *p = Form1->TabSheet_parameter;
    const struct {
        QPushButton *button;
        Memo *memo;
    } rows[] = {
        {p->Button_Default, p->MemoDefault},
        {p->Button_file, p->MemoDatei},
        {p->Button4, p->MemoSensor},
        {p->Button3, p->MemoParams},
    };
    int n = 0;
    // Two lines per memo, its own name and a running number from 1 to 4, make the texts differ, so
    // selecting the wrong memo cannot pass.
    for (const auto &r : rows)
        r.memo->lines()->setList({r.memo->objectName(), QStringLiteral("%1").arg(++n)});
    Form1->PageControl1->setCurrentWidget(p);
    Form1->show();
    for (const auto &r : rows) {
        SCOPED_TRACE(r.memo->objectName().toStdString());
        r.button->click();
        EXPECT_EQ(Form1->focusWidget(), r.memo);
        // QTextCursor::selectedText() separates lines with U+2029 instead of a newline, so the
        // plain text is converted before the comparison.
        EXPECT_EQ(r.memo->textCursor().selectedText(), r.memo->toPlainText().replace('\n', QChar::ParagraphSeparator));
        // Two empty strings would satisfy the comparison above; this rules that out.
        EXPECT_FALSE(r.memo->textCursor().selectedText().isEmpty());
    }
    // The panel over MemoSensor selects its text and leaves the focus where it was.
    p->MemoSensor->moveCursor(QTextCursor::Start);
    // Moving the cursor to the start has dropped the selection Button4 made, so any selection
    // found now comes from this click. The last row clicked Button3, which is why the focus is
    // expected on MemoParams.
    QTest::mouseClick(p->Panel7, Qt::LeftButton);
    EXPECT_EQ(Form1->focusWidget(), p->MemoParams);
    EXPECT_FALSE(p->MemoSensor->textCursor().selectedText().isEmpty());
    Form1->hide();
}

TEST_F(ServiceControls, DefaultBlockIsOnlyShown)
{
    QTemporaryDir tmp;
    const QDir src(QStringLiteral(QB_SUPPORT_DIR "/params"));
    // The parameter files are copied to a temporary folder and the test works on the copies,
    // leaving the support folder alone.
    for (const QString &f : src.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(src.filePath(f), tmp.filePath(f)));
    Parameter_Path = tmp.path() + QLatin1Char('/');
    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    ParameterPage *p = Form1->TabSheet_parameter;
    // Known text in MemoParams, compared after the load: the default block must not replace the
    // current parameters.
    p->MemoParams->lines()->setList({QStringLiteral("qelV3"), QStringLiteral("000:001")});
    // Switched on beforehand so that the load can be seen to switch it off.
    Form1->AbColBitBtn_Online->setChecked(true);

    MainDlg->StatusBar1->setText(1, QStringLiteral("vrt 130 IU"));
    p->LbButton_Load_default->click();
    EXPECT_EQ(p->Button_Default->text(), QStringLiteral("Default\n14001.QEL"));
    EXPECT_EQ(p->MemoDefault->lines()->at(0), QStringLiteral("vrt"));
    EXPECT_EQ(p->MemoDefault->lines()->count(), Open_Dlg->MemoDatei->lines()->count());
    EXPECT_EQ(Sensor_Familie, QStringLiteral("vrt"));
    EXPECT_EQ(p->MemoParams->lines()->list(), (QStringList{"qelV3", "000:001"}));
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isChecked());

    // The second panel now holds a name that is not found. The report names 4711, the text of the
    // first panel, and the caption of the earlier successful load stays.
    MainDlg->StatusBar1->setText(0, QStringLiteral("4711"));
    MainDlg->StatusBar1->setText(1, QStringLiteral("gibt es nicht"));
    dialogs.answer(ui::Answer::Ok);
    p->LbButton_Load_default->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"Kann Default - Parameterdatei 4711 im Quillbridge-Verzeichnis nicht finden"});
    EXPECT_EQ(p->Button_Default->text(), QStringLiteral("Default\n14001.QEL"));
}

} // namespace
