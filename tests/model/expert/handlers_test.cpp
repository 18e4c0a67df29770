/*
 * Drives the expert form's pages as a user would, by choosing combo entries, typing and leaving
 * edits, and checks what reaches the global sensor values, the main window's controls and the
 * other pages. The fixture's lists carry the evidence: calls names the outside functions that ran,
 * sent holds the written bytes, dialogs the messages shown. Tests replace functions in
 * expert::outside() to feed in register values or a sensor's reply. An answer for a dialog is
 * queued before the action that opens it, and a list is cleared where a later check must see just
 * the later step.
 */
#include "expert_fixture.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/gainramp.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_gak.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qelta.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QPushButton>
#include <QTimer>

namespace {

using expert::Page;

TEST_F(ExpertForm, OutputConfigurationByItem)
{
    // The list order is not the bit order, so the value cannot be computed as 1 << index: index 3
    // gives 32, while index 5 gives 16. Each result is a single bit between 1 and 64.
    const struct {
        int index;
        int configuration;
    } rows[] = {{0, 2}, {1, 1}, {2, 4}, {3, 32}, {4, 8}, {5, 16}, {6, 64}};
    for (const auto &r : rows) {
        // Emptied for each row so that the exact comparison below proves one run of the output
        // pages' update per choice, not several.
        calls.clear();
        choose(Form1->ComboBox_OT, r.index);
        EXPECT_EQ(Ausgangskonfiguration, r.configuration) << r.index;
        EXPECT_EQ(Form1->Edit_OT->text(), QString::number(r.configuration)) << r.index;
        EXPECT_EQ(calls, QStringList{QStringLiteral("Handle_IU_D1_D2")});
    }
    // Without a selection the value stays; the edit and the output pages still follow.
    Form1->ComboBox_OT->setCurrentIndex(-1);
    // Cleared first, so that the 64 found afterwards must have been written from the kept value
    // and cannot be a leftover of the last row.
    Form1->Edit_OT->clear();
    Form1->ComboBox_OTChange();
    EXPECT_EQ(Ausgangskonfiguration, 64);
    EXPECT_EQ(Form1->Edit_OT->text(), QStringLiteral("64"));
}

TEST_F(ExpertForm, DeviceIdSelectsTheSensorListEntry)
{
    Form1->ComboBox_DI->addItems({"A", "B", "C"});
    Form1->ComboBox_Art->addItems({"100", "200", "300"});

    // The three lists run in parallel: device ID 2 picks entry 2 of both combos, and the status
    // bar then shows the article "300" in panel 0 and the name "C" in panel 1.
    choose(Form1->ComboBox_DI, 2);
    EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("2"));
    EXPECT_EQ(Form1->ComboBox_Art->currentIndex(), 2);
    EXPECT_EQ(DI_Anzeige, QStringLiteral("C"));
    EXPECT_EQ(status.value(0), QStringLiteral("300"));
    EXPECT_EQ(status.value(1), QStringLiteral("C"));

    // The way back: typing the ID moves both combos. Index 1 is also the known state that the
    // unknown IDs below start from.
    Form1->Edit_DI->setText(QStringLiteral("1"));
    EXPECT_EQ(Form1->ComboBox_DI->currentIndex(), 1);
    EXPECT_EQ(Form1->ComboBox_Art->currentIndex(), 1);
    EXPECT_EQ(DI_Anzeige, QStringLiteral("B"));
    EXPECT_EQ(status.value(0), QStringLiteral("200"));

    // One beyond the list, and a negative ID, are unknown: index 0 and one message; the ID stays as read.
    for (const char *unknown : {"3", "-1"}) {
        dialogs.answer(ui::Answer::Ok);
        status.clear();
        Form1->Edit_DI->setText(QLatin1String(unknown));
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("unbekannte Device ID")}) << unknown;
        EXPECT_EQ(Form1->ComboBox_DI->currentIndex(), 0) << unknown;
        EXPECT_EQ(Form1->Edit_DI->text(), QLatin1String(unknown)) << unknown;
        // The display name still belongs to the last known ID although the combo has gone to index
        // 0, so the two disagree after an unknown ID.
        EXPECT_EQ(DI_Anzeige, QStringLiteral("B")) << unknown;
        EXPECT_TRUE(status.isEmpty()) << unknown;
        dialogs.clearShown();
        // Returns to a known ID before the next round; otherwise the combo would already stand at
        // 0 and the check for index 0 would prove nothing.
        Form1->Edit_DI->setText(QStringLiteral("1"));
    }

    // A text that is no number (also half typed) changes nothing and asks nothing.
    Form1->Edit_DI->setText(QStringLiteral("abc"));
    Form1->Edit_DI->clear();
    EXPECT_EQ(Form1->ComboBox_DI->currentIndex(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ExpertForm, ProductionNumberKeepsSevenCharactersOfFan1)
{
    // Nine characters go in and the first seven come out; the text is cut, not refused.
    Form1->Edit_FAN1->setText(QStringLiteral("123456789"));
    EXPECT_EQ(FAN1_Text, QStringLiteral("1234567"));
    FAN1_Text.clear();
    Form1->Edit_FAN2->setText(QStringLiteral("999"));
    EXPECT_EQ(FAN1_Text, QStringLiteral("1234567")) << "a change of FAN2 copies FAN1 as well";
}

TEST_F(ExpertForm, BlindZoneFollowsEditBZ)
{
    DivsPage *divs = Form1->TabSheet_divs;
    Label_bz_Wert->setText(QStringLiteral("old"));
    // Typing alone updates the main window's label and Wert_BZ. The label is rounded, but Wert_BZ
    // keeps the full 12.5.
    divs->Edit_BZ->setText(QStringLiteral("12,5"));
    EXPECT_EQ(Label_bz_Wert->text(), QStringLiteral("12 mm")) << "halves to even";
    EXPECT_DOUBLE_EQ(Wert_BZ, 12.5);
    EXPECT_TRUE(Edit_FS->text().isEmpty()) << "only leaving the edit moves the foreground suppression";

    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("003");
    // The label shows 70000 - 65536 = 4464. The hook's result is larger than 16 bits on purpose,
    // so a label without the cut would show 70000.
    expert::outside().BlindzoneToRegister_ssi = [] { return 70000; };
    divs->Edit_BZ->setText(QStringLiteral("120"));
    focusOut(divs->Edit_BZ);
    EXPECT_EQ(Label_bz_Wert->text(), QStringLiteral("120 mm"));
    EXPECT_DOUBLE_EQ(Wert_BZ, 120);
    EXPECT_EQ(Edit_FS->text(), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(Wert_FS, 120);
    EXPECT_EQ(divs->Label_BZ->text(), QStringLiteral("4464")) << "the timer value's low 16 bits";
    EXPECT_EQ(Form1->TabSheet_vrt->Label_MS->text(), QStringLiteral("138,04"));

    // No number: values stay, the rest of leaving still runs.
    Typcode_vrt = QStringLiteral("000");
    expert::outside().BlindzoneToRegister_vrt000 = [] { return 17; };
    // Set behind the edit's back to differ from the 120 shown elsewhere. The foreground
    // suppression staying at 120 shows that text which is no number copies nothing, while the
    // changed Label_MS shows that the calculation ran all the same.
    Wert_BZ = 60;
    divs->Edit_BZ->setText(QStringLiteral("abc"));
    focusOut(divs->Edit_BZ);
    EXPECT_EQ(Label_bz_Wert->text(), QStringLiteral("120 mm"));
    EXPECT_EQ(Edit_FS->text(), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(Wert_FS, 120);
    EXPECT_EQ(divs->Label_BZ->text(), QStringLiteral("17"));
    EXPECT_EQ(Form1->TabSheet_vrt->Label_MS->text(), QStringLiteral("72,83"));

    // Type codes without a blind-zone timer leave the label; other families never touch it.
    Typcode_vrt = QStringLiteral("009");
    divs->Edit_BZ->setText(QStringLiteral("80"));
    focusOut(divs->Edit_BZ);
    EXPECT_EQ(divs->Label_BZ->text(), QStringLiteral("17"));
    Sensor_Familie = QStringLiteral("qel");
    Typcode_vrt = QStringLiteral("000");
    // The type code is again one that has a timer, so only the family can be the reason that the
    // label keeps 17.
    focusOut(divs->Edit_BZ);
    EXPECT_EQ(divs->Label_BZ->text(), QStringLiteral("17"));
}

TEST_F(ExpertForm, TransmitPulsesOfVrtSensors)
{
    DivsPage *divs = Form1->TabSheet_divs;
    QLabel *ms = Form1->TabSheet_vrt->Label_MS;
    // The two hooks return different numbers, so Label_BZ tells which one was asked: 5 for type
    // code 001, 9 for type code 004 further down.
    expert::outside().BlindzoneToRegister_yqs = [] { return 5; };
    expert::outside().BlindzoneToRegister_vrt000 = [] { return 9; };
    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("001");
    divs->Edit_SI->setText(QStringLiteral("40"));
    focusOut(divs->Edit_SI);
    // 40 is above the limit and is written back as 32; the 12 used later lies below it and stays
    // as typed.
    EXPECT_EQ(divs->Edit_SI->text(), QStringLiteral("32"));
    EXPECT_EQ(divs->Label_BZ->text(), QStringLiteral("5"));
    EXPECT_FALSE(ms->text().isEmpty());

    Typcode_vrt = QStringLiteral("004"); // leaving Edit_SI knows no yq4 timer
    divs->Edit_SI->setText(QStringLiteral("12"));
    focusOut(divs->Edit_SI);
    EXPECT_EQ(divs->Edit_SI->text(), QStringLiteral("12"));
    EXPECT_EQ(divs->Label_BZ->text(), QStringLiteral("9"));

    // No number on a vrt sensor: the conversion report ends the handler.
    ms->clear();
    dialogs.answer(ui::Answer::Ok);
    divs->Edit_SI->setText(QStringLiteral("x"));
    focusOut(divs->Edit_SI);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("'x' ist kein gültiger Integerwert")});
    EXPECT_TRUE(ms->text().isEmpty());

    // Other families do not read the edit.
    Sensor_Familie = QStringLiteral("qel");
    // The edit still holds "x". For this family no conversion takes place, so the handler reaches
    // the end and fills the label that the vrt case left empty.
    focusOut(divs->Edit_SI);
    EXPECT_FALSE(ms->text().isEmpty());
}

TEST_F(ExpertForm, RepetitionRateOfVrtSensorsHasALowerLimit)
{
    DivsPage *divs = Form1->TabSheet_divs;
    Sensor_Familie = QStringLiteral("vrt");
    Nachkommastellen = 1;
    Wert_RR = 10;
    focusIn(divs->Edit_RR);
    // The limit lies between the two values tried here: 4,9236 is refused and 4,93 is accepted.
    divs->Edit_RR->setText(QStringLiteral("4,9236"));
    dialogs.answer(ui::Answer::Ok);
    focusOut(divs->Edit_RR);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Wiederholrate zu klein\nSetze Wiederholrate zurück")});
    // A refusal puts the old value back in both places, the edit with the set number of decimals:
    // 10 with one decimal reads "10,0". The cycle time is calculated even then, as the calls list
    // shows.
    EXPECT_DOUBLE_EQ(Wert_RR, 10);
    EXPECT_EQ(divs->Edit_RR->text(), QStringLiteral("10,0"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("Berechne_Zykluszeit")});

    focusIn(divs->Edit_RR);
    divs->Edit_RR->setText(QStringLiteral("4,93"));
    focusOut(divs->Edit_RR);
    EXPECT_DOUBLE_EQ(Wert_RR, 4.93);
    // The list still holds the message of the first attempt, so a size of 1 means that the
    // accepted value raised none.
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(ExpertForm, RepetitionRateOfOtherFamiliesIsAWholeNumber)
{
    DivsPage *divs = Form1->TabSheet_divs;
    Sensor_Familie = QStringLiteral("qel");
    // A leading blank is tolerated and removed when the number is written back, so " 3" becomes
    // "3".
    divs->Edit_RR->setText(QStringLiteral(" 3"));
    focusOut(divs->Edit_RR);
    EXPECT_DOUBLE_EQ(Wert_RR, 3);
    EXPECT_EQ(divs->Edit_RR->text(), QStringLiteral("3"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("Berechne_Zykluszeit")});

    calls.clear();
    dialogs.answer(ui::Answer::Ok);
    divs->Edit_RR->setText(QStringLiteral("3,5"));
    focusOut(divs->Edit_RR);
    // The decimal comma that vrt sensors accept is an error here. The report ends the handler, so
    // the old rate stays and no cycle time is calculated, unlike a vrt rate that is too small.
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("'3,5' ist kein gültiger Integerwert")});
    EXPECT_DOUBLE_EQ(Wert_RR, 3);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ExpertForm, DecimalsReformatTheMainWindowDistances)
{
    Wert_DR = 1204.5;
    Wert_BZ = 60;
    // The flag has to be set for the first half to mean anything, hence the assertion that stops
    // the test here.
    ASSERT_TRUE(erster_Start);
    Form1->SpinEdit_Nachkommastellen1->setValue(2);
    EXPECT_EQ(Nachkommastellen, 0) << "ignored during the first detection";
    EXPECT_TRUE(calls.isEmpty());

    erster_Start = false;
    // A value other than the 2 set before, so that the spin edit really changes; setting the same
    // number again might run no handler.
    Form1->SpinEdit_Nachkommastellen1->setValue(3);
    EXPECT_EQ(Nachkommastellen, 3);
    EXPECT_EQ(Edit_DR->text(), QStringLiteral("1204,500"));
    EXPECT_EQ(Edit_BZ->text(), QStringLiteral("60,000"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("Handle_IU_D1_D2")});
    Form1->SpinEdit_Nachkommastellen1->setValue(9);
    EXPECT_EQ(Nachkommastellen, 3) << "0..3 only";
}

TEST_F(ExpertForm, StartValueOfTheTransmitPulsesStaysBelowTheirCount)
{
    SpinEdit *start = Form1->TabSheet_gak->SpinEdit_startwert_sendeimpulse;
    const struct {
        int count;
        int value;
        // The result is held between 1 and count - 1. With 8 pulses a 9 becomes 7 and a 7 stays;
        // with 1 or 0 pulses count - 1 falls below 1, and the lower bound wins.
        int expected;
    } rows[] = {{8, 9, 7}, {8, 7, 7}, {20, 14, 14}, {1, 5, 1}, {0, 9, 1}};
    for (const auto &r : rows) {
        // A high count first, so that going back to 1 is not limited by the previous row. Starting
        // from 1 also makes each row's value a real change of the spin edit.
        Parameter_Abbild[60] = 255;
        start->setValue(1);
        Parameter_Abbild[60] = quint8(r.count);
        start->setValue(r.value);
        EXPECT_EQ(start->value(), r.expected) << r.count << " " << r.value;
    }
}

TEST_F(ExpertForm, QelPlusSingleValues)
{
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    plus->SpinEdit_DF->setValue(7);
    EXPECT_EQ(Wert_DF, 7);
    plus->SpinEdit_Strobetime->setValue(582);
    EXPECT_EQ(Wert_ST, 0) << "taken when the edit is left";
    focusOut(plus->SpinEdit_Strobetime);
    EXPECT_EQ(Wert_ST, 582);
    plus->SpinEdit_adr65->setValue(17);
    // The control is named for address 65, but the array counts from 0, so the value lands at
    // index 64.
    EXPECT_EQ(Parameter_Abbild[64], 17);
}

TEST_F(ExpertForm, ProtocolSwitchBetweenV3AndV5)
{
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    Sensor_Familie = QStringLiteral("qel");
    // Starts as a V3 sensor, so that the pages checked below are hidden before the first click and
    // a later change must come from the buttons.
    Sensor_Typ = QStringLiteral("V3");
    Form1->show();
    ASSERT_FALSE(Form1->isPageVisible(Page::qelV5_Flags));

    // Without a V5 block read: only the message.
    dialogs.answer(ui::Answer::Ok);
    plus->Button_V5->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Es wurde weder eine V5er bzw. V5-3er Parameterdatei eingelesen,\n"
                                         "noch ein V5er Sensor eingelesen?")});
    EXPECT_FALSE(V5_Protokoll);
    EXPECT_FALSE(Form1->isPageVisible(Page::qelV5));

    Bedienkonzept_gelesen = true;
    // Made 255 first so that the 0 written by the V5 button can be told from an untouched byte.
    // The V3 button writes the 255 back.
    plus->SpinEdit_adr65->setValue(255);
    plus->Button_V5->click();
    EXPECT_EQ(Parameter_Abbild[64], 0);
    EXPECT_EQ(Form1->Label_angSensor->text(), QStringLiteral("V5"));
    EXPECT_TRUE(V5_Protokoll);
    EXPECT_TRUE(Form1->isPageVisible(Page::qelV5_Flags));
    EXPECT_TRUE(Form1->isPageVisible(Page::qelV5));

    plus->Button_V3->click();
    EXPECT_EQ(Parameter_Abbild[64], 255);
    EXPECT_EQ(Form1->Label_angSensor->text(), QStringLiteral("V3"));
    EXPECT_FALSE(V5_Protokoll);
    EXPECT_FALSE(Form1->isPageVisible(Page::qelV5_Flags));
    EXPECT_FALSE(Form1->isPageVisible(Page::qelV5));
    Form1->hide();
}

TEST_F(ExpertForm, MeasurementDataSetOfVrtPlus)
{
    QComboBox *set = Form1->TabSheet_vrtplus->ComboBox_LCtrl_1_Messdatensatz;
    // Ties the index to its text: the entries at 15 and 16 set Wert_PC, so a list with a shifted
    // order would set it for the wrong data set.
    EXPECT_EQ(set->itemText(15), QStringLiteral("15 - 0,4 µs Messwertauflösung (LBF)"));
    choose(set, 15);
    EXPECT_EQ(Wert_PC, 1);
    choose(set, 16);
    EXPECT_EQ(Wert_PC, 2);
    choose(set, 3);
    EXPECT_EQ(Wert_PC, 2) << "other data sets leave it";
    // Entry 15 would give 1 if its handler ran, so the unchanged 2 separates an index set by code
    // from a user's choice.
    set->setCurrentIndex(15);
    EXPECT_EQ(Wert_PC, 2) << "an index set by code runs nothing";
}

TEST(GainRamp, TableFollowsItsRule)
{
    const QList<expert::GainRampEntry> &t = expert::gainRampTable();
    ASSERT_EQ(t.size(), 251);
    const struct {
        // Length grows roughly with hold divided by value: 1 and 1 give 1402, hold 20 with value 1
        // gives 28032. It is not exact, since 2 and 2 give 1407 instead of 1402, so the lengths
        // have to be compared as numbers and cannot be recalculated from the ratio. Rows 11, 15,
        // 40 and 108 are used again by the combo test below.
        int index, value, hold, length;
    } telling[] = {{0, 20, 1, 71},   {1, 18, 1, 77},   {2, 17, 1, 82},     {10, 9, 1, 154},
                   {11, 17, 2, 165}, {15, 20, 3, 214}, {40, 17, 6, 495},   {107, 1, 1, 1402},
                   {108, 2, 2, 1407}, {249, 1, 19, 26630}, {250, 1, 20, 28032}};
    for (const auto &r : telling) {
        EXPECT_EQ(t.at(r.index).value, r.value) << r.index;
        EXPECT_EQ(t.at(r.index).hold, r.hold) << r.index;
        EXPECT_EQ(t.at(r.index).length, r.length) << r.index;
    }
}

TEST_F(ExpertForm, GainRampCombosMoveTogetherOnlyOnTheUsersChoice)
{
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    EXPECT_EQ(plus->ComboBox_Value->currentText(), QStringLiteral("18")) << "design selection";
    EXPECT_FALSE(plus->ComboBox_VH_length->isEnabled());

    // All combos share the table's index, so a hold chosen at entry 11 brings that entry's value
    // 17 and length 165 along, also in the main window's end combo.
    choose(plus->ComboBox_Hold, 11);
    EXPECT_EQ(plus->ComboBox_Hold->currentText(), QStringLiteral("2"));
    EXPECT_EQ(plus->ComboBox_Value->currentIndex(), 11);
    EXPECT_EQ(plus->ComboBox_Value->currentText(), QStringLiteral("17"));
    EXPECT_EQ(plus->ComboBox_VH_length->currentText(), QStringLiteral("165"));
    EXPECT_EQ(ComboBox_VH_End->currentIndex(), 11);
    EXPECT_EQ(plus->SpinEdit_Hold_gering->value(), 2);

    // Run by other code: only the spin edit follows.
    plus->ComboBox_Hold->setCurrentIndex(15);
    // A null sender stands for a call that is not a user's choice. Entry 15 has hold 3, which
    // reaches the spin edit, while the other combos stay at 11.
    plus->ComboBox_HoldChange(nullptr);
    EXPECT_EQ(plus->SpinEdit_Hold_gering->value(), 3);
    EXPECT_EQ(plus->ComboBox_Value->currentIndex(), 11);
    EXPECT_EQ(ComboBox_VH_End->currentIndex(), 11);

    QeltaEmpfindlichkeitPage *qelta = Form1->TabSheet_qelta_Empfindlichkeit;
    choose(qelta->ComboBox_qelta_Value, 40);
    EXPECT_EQ(qelta->ComboBox_qelta_Hold->currentText(), QStringLiteral("6"));
    EXPECT_EQ(qelta->ComboBox_qelta_VH_length->currentText(), QStringLiteral("495"));
    EXPECT_EQ(ComboBox_qelta_VH_End->currentIndex(), 40);
    EXPECT_EQ(qelta->SpinEdit_qelta_Value_gering->value(), 17);
    choose(qelta->ComboBox_qelta_Hold, 108);
    EXPECT_EQ(qelta->ComboBox_qelta_Value->currentText(), QStringLiteral("2"));
    EXPECT_EQ(qelta->SpinEdit_qelta_Hold_gering->value(), 2);
    EXPECT_EQ(ComboBox_VH_End->currentIndex(), 11) << "the qel end combo is not touched";
}

// The classic qel answers "ts" with its echo and then the temperature.
TEST_F(ExpertForm, TemperatureIsTheLineAfterTheEcho)
{
    Lines *log = MainDlg->MemoCOMM->lines();
    QStringList reply;
    // Stands in for the serial port: records the bytes and answers with whatever reply holds at
    // that moment. It refers to this test's local variables, so it must not be called after the
    // test has ended.
    expert::outside().CommWrite = [&](const QByteArray &bytes) {
        sent << bytes;
        const QStringList lines = reply;
        // The lines come from the event loop, after the write has returned, as a real reply would.
        // The lambda takes its own copy because reply may be changed before the timer fires.
        QTimer::singleShot(0, [log, lines] {
            for (const QString &l : lines)
                log->add(l);
        });
    };
    Qel14Page *qel = Form1->TabSheet_qel_14;

    reply = QStringList{QStringLiteral("ts"), QStringLiteral("25")};
    qel->BitBtn_TS->click();
    EXPECT_EQ(qel->Label_TS->text(), QStringLiteral("25"));
    EXPECT_EQ(sent, QList<QByteArray>{"ts\r"});
    EXPECT_EQ(calls, QStringList{QStringLiteral("port speed 2400")});
    // The page's own memo gets the echo as well as the temperature, while the label gets the
    // second line alone.
    EXPECT_EQ(qel->Memo_TS->lines()->list(), reply);

    const struct {
        QStringList lines;
        int expected;
    } rows[] = {
        {{"ts", "300"}, 44},     // reduced to a byte
        {{"ts", "2x"}, 0},       // no number
        {{"25"}, 0},             // no echo
        {{"ts"}, 0},             // echo without reply
    };
    // Shortens the waits for the rest of the test, because the cases with a missing echo or reply
    // have to wait in vain.
    ui::TimeScaleGuard fast(0.1);
    for (const auto &r : rows) {
        reply = r.lines;
        EXPECT_EQ(Form1->Get_TS(), r.expected) << r.lines.join(QLatin1Char('|')).toStdString();
    }

    // Lines from before the command never answer it.
    reply.clear();
    // These two lines look like a complete answer of 31. The log is not empty when the command
    // goes out and nothing new arrives, so a result of 0 proves that only later lines count.
    log->add(QStringLiteral("ts"));
    log->add(QStringLiteral("31"));
    qel->BitBtn_TS->click();
    EXPECT_EQ(qel->Label_TS->text(), QStringLiteral("0"));
    EXPECT_TRUE(qel->Memo_TS->lines()->isEmpty());
}

} // namespace
