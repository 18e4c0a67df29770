/*
 * Drives the main window's parameter write, PutPara, and the handlers around it through global
 * state, with the sensor replaced by recording functions. A test sets the identity, the interlock
 * Kommu (true means the line is open) and the flags, queues dialog answers in the order the
 * questions come, then calls a handler or clicks. Codec writer, codec identity and send step
 * append to one list, calls, whose order shows how far a write got. PutPara waits in a running
 * event loop, so a zero timer set up beforehand can play the sensor.
 */
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/workflow.h"
#include "shell/appsettings.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "model/state.h"
#include "ui/controls.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A connected sensor whose identity is known; the qel V3 and kibo codecs are
// recording fakes, SendParameter counts its calls.
class Workflow : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        for (Codec c : {Codec::qelV3, Codec::kibo, Codec::vrtplus, Codec::nyl113, Codec::qel14, Codec::gavx}) {
            const QString n = codecName(c);
            // Three codec functions stay empty; the fourth is logged as the writer, the fifth as
            // the identity read.
            registerCodec(c, {{}, {}, {}, [this, n] { calls << "writer:" + n; },
                              [this, n] { calls << "identity:" + n; }});
        }
        workflow::sendParameter = [this] {
            calls << "send";
            // Kept as it stands at the send, because the end of the job clears Senden.
            sentSenden = Senden;
        };
        // The starting point is an identity already read and an open line, so a write goes
        // straight to the writer.
        identity("qel", "V3", "V3");
        Parameter_gelesen = true;
        Kommu = true;
    }
    void TearDown() override
    {
        // Timers stop first, so that none fires while the seams and codecs are being reset.
        for (QTimer *t : Form_Kommunikation->findChildren<QTimer *>())
            t->stop();
        workflow::resetSeams();
        resetCodecs();
        FormsTest::TearDown();
    }
    // Sets the identity globals only; Sensor_Typnummer and Parameter_gelesen are left to the
    // caller.
    static void identity(const char *familie, const char *typ, const char *bezeichnung, const char *typcode = "")
    {
        Sensor_Familie = familie;
        Sensor_Typ = typ;
        Sensor_Bezeichnung = bezeichnung;
        Typcode_vrt = typcode;
    }
    QStringList calls;
    bool sentSenden = false;
};

TEST_F(Workflow, OnlineProgrammingWritesEveryChangeWithoutAsking)
{
    // The pressed Online button takes away the question, so this test queues no answer.
    Form1->AbColBitBtn_Online->setChecked(true);
    // A change made while the write runs writes nothing, and the interlock timer
    // does not open the line under the running job.
    bool kommuDuringTheJob = true;
    workflow::sendParameter = [this, &kommuDuringTheJob] {
        calls << "send";
        sentSenden = Senden;
        // Called again from inside the job, PutPara must find the line closed; a write from here
        // would enter this function once more.
        MainDlg->PutPara();
        MainDlg->Timer_Set_KommuTimer();
        kommuDuringTheJob = Kommu;
        EXPECT_TRUE(MainDlg->Timer_Set_Kommu->isActive());
        EXPECT_EQ(ui::buttonColour(MainDlg->BitBtn_PutPara), ui::ButtonColour::Red);
    };
    MainDlg->PutPara();
    EXPECT_EQ(calls, QStringList({"writer:qelV3", "send"}));
    EXPECT_TRUE(sentSenden);
    EXPECT_FALSE(kommuDuringTheJob);

    // The job's end clears its flags and opens the line again.
    EXPECT_FALSE(Senden);
    EXPECT_TRUE(Kommu);
    EXPECT_FALSE(MainDlg->Timer_Set_Kommu->isActive());
    EXPECT_EQ(ui::buttonColour(MainDlg->BitBtn_PutPara), ui::ButtonColour::Idle);

    calls.clear();
    MainDlg->PutPara();
    EXPECT_EQ(calls, QStringList({"writer:qelV3", "send"})); // identity not read again
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The pause before a second telegram belongs to the job that is still to send it.
TEST_F(Workflow, InterlockStaysClosedWhileASecondTelegramIsPending)
{
    Kommu = false;
    // The running timer marks the pending telegram: the call that opens the interlock further down
    // has to leave it shut now.
    MainDlg->Timer_GetParams->start();
    MainDlg->Timer_Set_KommuTimer();
    EXPECT_FALSE(Kommu);
    MainDlg->Timer_GetParams->stop();
    MainDlg->Timer_Set_KommuTimer();
    EXPECT_TRUE(Kommu);
}

TEST_F(Workflow, BusyInterlockRunsOnlyTheBookkeeping)
{
    Kommu = false;
    setModusWort("tisk");
    setModusWort(ModusWort::Intern::TestFile);
    // Set beforehand to see who takes it back: for V3 it outlives the call, for the type "1.4 "
    // below PutPara clears it.
    Senden = true;
    MainDlg->PutPara();
    EXPECT_TRUE(Modus_Wort.isProduktion()); // the test-file state is lifted again
    EXPECT_TRUE(Senden); // V3: the telegram is detection's to send
    EXPECT_TRUE(calls.isEmpty());

    identity("qel", "1.4 ", "1.4 ");
    setModusWort(ModusWort::Intern::Default);
    DW_send = true;
    MainDlg->PutPara();
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_FALSE(Senden);
}

TEST_F(Workflow, EarlyExitsLeaveNoWriteJob)
{
    const ui::TimeScaleGuard fast(0.05);
    registerCodec(Codec::zefa, {}); // every family has its codec now: one taken away
    const struct {
        const char *familie, *typ, *bezeichnung, *typcode;
        ui::Answer confirm;
        bool gelesen;
        // Empty for the case that ends at the question; the others show this text after a Yes.
        QString message;
    } cases[] = {
        {"qel", "V3", "V3", "", ui::Answer::No, true, ""},
        {"", "V3", "V3", "", ui::Answer::Yes, true, "Sensor-Typ  unbekannt"},
        {"vrt", "", "yqs-15", "006", ui::Answer::Yes, true, "Fehler, Sensor nicht bekannt"},
        {"vrt", "", "yqs-15", "007", ui::Answer::Yes, true, "Fehler, Sensor nicht bekannt"},
        {"qel", "zefa", "zefa", "", ui::Answer::Yes, true, "Sensortyp zefa wird noch nicht unterstützt"},
        // Classic qel without its menu: no identity, no write.
        {"qel", "1.4 ", "", "", ui::Answer::Yes, false, "Timeout, Parameter konnten nicht geschrieben werden."},
    };
    for (const auto &c : cases) {
        identity(c.familie, c.typ, c.bezeichnung, c.typcode);
        Parameter_gelesen = c.gelesen;
        // Cleared for each case, so the check after the loop speaks for the last one alone, the
        // 1.4 sensor without its menu.
        wait4blah = false;
        // Starts true, so the check below proves that the exit cleared it and not merely that
        // nothing set it.
        Senden = true;
        Kommu = true;
        calls.clear();
        dialogs.clearShown();
        dialogs.answer(c.confirm);
        if (!c.message.isEmpty())
            dialogs.answer(ui::Answer::Ok);
        MainDlg->PutPara();
        const QStringList expected = c.message.isEmpty() ? QStringList{"Parameter in Sensor schreiben?"}
                                                         : QStringList{"Parameter in Sensor schreiben?", c.message};
        EXPECT_EQ(dialogs.messages(), expected) << c.bezeichnung << c.typcode;
        EXPECT_FALSE(calls.contains("send")) << c.bezeichnung << c.typcode;
        EXPECT_FALSE(Senden) << c.bezeichnung << c.typcode;
        // An exit that left Kommu false would turn the next write into the busy case, which sends
        // nothing.
        EXPECT_TRUE(Kommu) << c.bezeichnung << c.typcode;
        EXPECT_FALSE(FormGetPut->isVisible()) << c.bezeichnung << c.typcode;
        EXPECT_FALSE(MainDlg->Timer_Set_Kommu->isActive());
    }
    EXPECT_TRUE(wait4blah);
    EXPECT_FALSE(Form1->AbLED1->isOn());
}

// A sensor that talked while the rate changed must be reset; a user who never does
// so is told after a while, and nothing is written.
TEST_F(Workflow, AdapterResetWaitEndsAfterItsTimeOut)
{
    const ui::TimeScaleGuard fast(0.01);
    identity("qel", "1.4 ", "1.4 ");
    // Fires once PutPara runs its event loop, so the line arrives during the wait and not before
    // the write has begun.
    QTimer::singleShot(0, [] { MainDlg->MemoCOMM->lines()->add(QStringLiteral("<esc>")); });
    // Answers are used in order: Yes starts the write, Ok closes the time-out message.
    dialogs.answer(ui::Answer::Yes);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->PutPara();
    EXPECT_EQ(dialogs.messages(), (QStringList{"Parameter in Sensor schreiben?",
                                               "Timeout, Parameter konnten nicht geschrieben werden."}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(ESC_senden);
    EXPECT_TRUE(Kommu);
    EXPECT_FALSE(FormGetPut->isVisible());
}

TEST_F(Workflow, IdentityReadBeforeAWriteWhenNotYetRead)
{
    // Detection completing the read stands in for the sensor here.
    const struct {
        const char *typ;
        // Picks the codec where the type is the same: vrt+ with 7 goes to vrtplus, with 22 to
        // nyl113.
        int typnummer;
        QStringList expected;
    } cases[] = {
        {"V3", 0, {"identity:qelV3", "writer:qelV3", "send"}},
        {"welo", 1, {"identity:kibo", "writer:kibo", "send"}},
        {"vrt+", 7, {"identity:vrtplus", "writer:vrtplus", "send"}},
        {"vrt+", 22, {"identity:nyl113", "writer:nyl113", "send"}},
        {"gavx", 9, {"identity:gavx", "writer:gavx", "send"}},
    };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const auto &c : cases) {
        identity("qel", c.typ, c.typ);
        Sensor_Typnummer = quint16(c.typnummer);
        Parameter_gelesen = false;
        Kommu = true;
        calls.clear();
        FAN1_Text = "1234567";
        Softwarestand_Text = "3.12";
        // Can only fire inside PutPara's wait, after the write has seen that nothing is read yet.
        QTimer::singleShot(0, [] { Parameter_gelesen = true; });
        bool identityOnly = false;
        workflow::sendParameter = [this, &identityOnly] {
            calls << "send";
            // Looked at here because nur_auslesen is false again once PutPara returns.
            identityOnly = nur_auslesen;
        };
        MainDlg->PutPara();
        EXPECT_EQ(calls, c.expected) << c.typ << c.typnummer;
        EXPECT_TRUE(identityOnly); // kept until the write's job ends
        EXPECT_FALSE(nur_auslesen);
        EXPECT_TRUE(Parameter_gelesen);
        EXPECT_EQ(Form1->Edit_FAN1->text(), "1234567");
        EXPECT_EQ(Form1->Edit_VS->text(), "3.12");
    }
}

// An identity the codec refuses writes nothing, and the next write reads it again
// instead of taking the edits of the sensor before.
TEST_F(Workflow, RefusedIdentityIsReadAgainByTheNextWrite)
{
    registerCodec(Codec::qelV3, {{}, {}, {}, [this] { calls << "writer:qelV3"; }, [this] {
                                     // The call is logged before the throw, so the list shows the
                                     // identity was tried and that neither writer nor send
                                     // followed.
                                     calls << "identity:qelV3";
                                     throw CodecError(QStringLiteral("5x05"));
                                 }});
    Form1->AbColBitBtn_Online->setChecked(true);
    Parameter_gelesen = false;
    QTimer::singleShot(0, [] { Parameter_gelesen = true; });
    dialogs.answer(ui::Answer::Ok);
    MainDlg->PutPara();
    EXPECT_EQ(calls, QStringList{"identity:qelV3"});
    EXPECT_EQ(dialogs.messages(), QStringList{"5x05"});
    // The timer had already set the flag; it must be taken back, or the next write would skip the
    // identity read.
    EXPECT_FALSE(Parameter_gelesen);
}

TEST_F(Workflow, RegisterKindReadsItsSetAgainWithTheMenu)
{
    Form1->AbColBitBtn_Online->setChecked(true);
    identity("qel", "1.4 ", "");
    Parameter_gelesen = false;
    // True here means the menu is there; with false the same type ends in a time-out in
    // EarlyExitsLeaveNoWriteJob.
    wait4blah = true;
    // No timer sets Parameter_gelesen in this test: the register read takes the place of the wait,
    // and its true result leads on to identity and writer.
    workflow::qel_vrt_auslesen = [this] {
        calls << "register read";
        return true;
    };
    MainDlg->PutPara();
    EXPECT_EQ(calls, QStringList({"register read", "identity:qel14", "writer:qel14", "send"}));
    EXPECT_FALSE(Senden); // nothing left for detection to send
    EXPECT_TRUE(Parameter_gelesen);
}

TEST_F(Workflow, PutparaTimerKeepsTheModeWord)
{
    Form1->AbColBitBtn_Online->setChecked(false);
    setModusWort("jwz");
    const ModusWort before = Modus_Wort;
    MainDlg->Timer_Putpara->start();
    // Called directly, so the test need not wait for the interval; the handler has to stop the
    // timer itself.
    MainDlg->Timer_PutparaTimer();
    EXPECT_FALSE(MainDlg->Timer_Putpara->isActive());
    EXPECT_EQ(calls, QStringList({"writer:qelV3", "send"})); // no question for the test-file word
    EXPECT_TRUE(Modus_Wort == before);
    EXPECT_TRUE(Modus_Wort.is(appsettings::AccessWord::Expertenform));
}

TEST_F(Workflow, ReadButtonAsksAndStartsTheRead)
{
    dialogs.answer(ui::Answer::No);
    MainDlg->BitBtn_GetPara->click();
    EXPECT_TRUE(Kommu);

    Kommu = false;
    MainDlg->BitBtn_GetPara->click(); // busy: not even asked
    // One question for two clicks: the first is answered No and leaves the line open, the second
    // finds Kommu false.
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameter aus Sensor lesen?"});
}

TEST_F(Workflow, WriteButtonSwitchesOnlineProgrammingOff)
{
    // Online programming would skip the question. The button has to switch it off first, so that
    // the queued No decides and nothing is written.
    Form1->AbColBitBtn_Online->setChecked(true);
    setModusWort(ModusWort::Intern::Default);
    DW_send = true;
    dialogs.answer(ui::Answer::No);
    MainDlg->BitBtn_PutPara->click();
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isChecked());
    EXPECT_FALSE(DW_send);
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
