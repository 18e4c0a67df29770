// A set the writer refuses: the parameter list says on its first line that it shows
// the last valid set, and a measurement protocol started then says so in its head.
#include "measure/measurementpanel.h"
#include "measure/recorderlive.h"
#include "measure/timedlg.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/listsections.h"
#include "model/listtext.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "support/fixtures.h"
#include "ui/memo.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class StaleList : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("V3");
        Sensor_Bezeichnung = QStringLiteral("V3");
        Form1->TabSheet_parameter->MemoParams->lines()->setList({QStringLiteral("qelV3"), QStringLiteral("000:009")});
    }
    void TearDown() override
    {
        // These timers belong to the recorder and the measurement panel that the protocol test
        // uses. They are stopped first, so that none fires while the base class tears down.
        for (QTimer *t : {SchreibDlg->Timer_Start, SchreibDlg->Timer_Guete, SchreibDlg->Timer_Clear,
                          MainDlg->measurement->Timer_Refresh})
            t->stop();
        // The codec table outlives the test, so the writer put in by writerRefuses has to be taken
        // out again.
        resetCodecs();
        FormsTest::TearDown();
    }

    // Registers a qelV3 codec that has only a writer, which either throws CodecError or fills the
    // memo. A second call replaces the first, so one test can go from refusal to success.
    static void writerRefuses(bool refuses)
    {
        FamilyRoutines r;
        if (refuses)
            r.writer = [] { throw CodecError(QStringLiteral("refused")); };
        else
            r.writer = [] {
                // The value 001 differs from the 009 of SetUp, so a rebuilt set can be told from
                // the old one.
                Form1->TabSheet_parameter->MemoParams->lines()->setList({QStringLiteral("qelV3"), QStringLiteral("000:001")});
            };
        registerCodec(Codec::qelV3, r);
    }

    // Builds the list anew on each call, so the result reflects the writer registered at that
    // moment.
    static QStringList list()
    {
        ParamList->create_list();
        return ParamList->Memo_Params->lines()->list();
    }

    QTemporaryDir tmp;
};

TEST_F(StaleList, FirstLineSaysTheListShowsTheLastValidSet)
{
    const QString notice = listtext::staleSetNotice();
    writerRefuses(true);
    QStringList lines = list();
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.at(0), notice);
    EXPECT_EQ(lines.at(1), listtext::separator());
    // QStringList::contains compares whole lines, so the five trailing blanks are part of the
    // match.
    EXPECT_TRUE(lines.contains(QStringLiteral("000:009     ")));

    writerRefuses(false);
    lines = list();
    // value(0) gives an empty string for an empty list, so the check fails instead of asserting
    // inside Qt.
    EXPECT_EQ(lines.value(0), listtext::separator());
    EXPECT_FALSE(lines.contains(notice));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(StaleList, ProtocolHeadCarriesTheNotice)
{
    writerRefuses(true);
    const QString file = tmp.filePath(QStringLiteral("prot.txt"));
    // The answers are queued before the click, because the click runs the file and cycle dialogs
    // to their end before it returns.
    dialogs.answerFile(file);
    dialogs.answerModal([](QDialog *) {
        TimeDlg->SpinEdit_h->setValue(0);
        TimeDlg->SpinEdit_m->setValue(1);
        TimeDlg->SpinEdit_s->setValue(0);
        TimeDlg->RadioGroup_Protokollzyklus->setItemIndex(1);
        TimeDlg->OKButton->click();
        return int(QDialog::Accepted);
    });
    SchreibDlg->FormShow();
    SchreibDlg->BitBtn_Proto->click();
    ASSERT_TRUE(SchreibDlg->FileIsOpen);
    SchreibDlg->BitBtn_Proto->click(); // ends it

    QStringList head;
    ASSERT_TRUE(textfile::readLines(file, &head));
    const QStringList shown = ParamList->Memo_Params->lines()->list();
    ASSERT_GT(head.size(), 3);
    ASSERT_GT(shown.size(), 3);
    EXPECT_EQ(head.at(0), QStringLiteral("Meßwert-Protokollierung"));
    // The list starts with notice, separator and company line; the head starts with title, notice
    // and company line. The company line therefore has index 2 in both.
    EXPECT_EQ(head.at(1), listtext::staleSetNotice());
    // Then the list from its company line on, as without the notice.
    EXPECT_EQ(head.at(2), shown.at(2));
    // Without this check the line above would also pass if both texts had a separator at index 2.
    EXPECT_NE(head.at(2), listtext::separator());
}

} // namespace
