// The transfer progress dialog: abort, Esc, help and the end of a write.
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/job.h"
#include "link/state.h"
#include "support/fixtures.h"
#include "ui/indicators.h"
#include "ui/wait.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class ProgressDialog : public FormsTest {};

TEST_F(ProgressDialog, AbortButtonStopsTheTransferForOneSecond)
{
    DW_send = true;
    Abfrage_Sensor_einlesen = false;
    FormGetPut->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormGetPut));
    QTest::mouseClick(FormGetPut->LbButton1, Qt::LeftButton);

    EXPECT_TRUE(Abbruch);
    EXPECT_FALSE(DW_send);
    EXPECT_FALSE(FormGetPut->isVisible());
    const LedLamp *lamp = Form1->AbLED1;
    EXPECT_TRUE(lamp->isOn());
    EXPECT_TRUE(lamp->isFlashing());
    EXPECT_EQ(lamp->onColour(), QColor(Qt::red));
    EXPECT_EQ(lamp->offColour(), QApplication::palette(lamp).color(QPalette::Button));

    // The abort lasts one second: its timer is stopped and run here rather than raced.
    QTimer *t = FormGetPut->TimerAbbruch;
    ASSERT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 1000);
    t->stop();
    FormGetPut->TimerAbbruchTimer();
    EXPECT_FALSE(Abbruch);
    EXPECT_TRUE(Abfrage_Sensor_einlesen);
    EXPECT_FALSE(t->isActive());
}

// A read the user starts within the second after an abort stays the user's read:
// the end of the abort state does not make it ask whether to read.
TEST_F(ProgressDialog, EndOfAnAbortLeavesANewJobAlone)
{
    FormGetPut->show();
    QTest::mouseClick(FormGetPut->LbButton1, Qt::LeftButton);
    ASSERT_TRUE(FormGetPut->TimerAbbruch->isActive());
    {
        TransferJob read;
        Abfrage_Sensor_einlesen = false;
        FormGetPut->TimerAbbruch->stop();
        FormGetPut->TimerAbbruchTimer();
        EXPECT_FALSE(Abbruch);
        EXPECT_FALSE(Abfrage_Sensor_einlesen);
    }
    EXPECT_TRUE(Abfrage_Sensor_einlesen); // re-armed by the job's end
}

TEST_F(ProgressDialog, EscAbortsButLeavesJobAndLamp)
{
    ui::TimeScaleGuard fast(0.02);
    DW_send = true;
    FormGetPut->show();
    QTest::keyClick(FormGetPut, Qt::Key_Escape);
    EXPECT_TRUE(Abbruch);
    EXPECT_TRUE(DW_send);
    EXPECT_FALSE(Form1->AbLED1->isFlashing());
    EXPECT_FALSE(FormGetPut->isVisible());
    EXPECT_TRUE(FormGetPut->TimerAbbruch->isActive());
    ASSERT_TRUE(QTest::qWaitFor([] { return !Abbruch; }, 2000));

    // Other keys do nothing.
    FormGetPut->show();
    QTest::keyClick(FormGetPut, Qt::Key_A);
    EXPECT_FALSE(Abbruch);
    EXPECT_TRUE(FormGetPut->isVisible());
}

TEST_F(ProgressDialog, ShowingAgainClearsAnAbort)
{
    FormGetPut->show();
    QTest::mouseClick(FormGetPut->LbButton1, Qt::LeftButton);
    ASSERT_TRUE(Abbruch);
    Senden = true;
    FormGetPut->show(); // a new transfer within the second after the abort
    EXPECT_FALSE(Abbruch);
    EXPECT_EQ(FormGetPut->Image1->pixmap().toImage(), FormGetPut->Image_put->pixmap().toImage());
    FormGetPut->hide();
    Senden = false;
    FormGetPut->show();
    EXPECT_EQ(FormGetPut->Image1->pixmap().toImage(), FormGetPut->Image_get->pixmap().toImage());
}

TEST_F(ProgressDialog, ActivationResetsTextAndPosition)
{
    FormGetPut->ProgressBar1->setRange(0, 256);
    FormGetPut->ProgressBar1->setValue(100);
    FormGetPut->Label_Warn->setText(QStringLiteral("Betätigen Sie die RESET-Taste"));
    Abbruch = true;
    FormGetPut->show();
    FormGetPut->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormGetPut));
    EXPECT_FALSE(Abbruch);
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QLatin1String("Bitte warten ..."));
    EXPECT_EQ(FormGetPut->ProgressBar1->value(), 0);
}

TEST_F(ProgressDialog, HelpTopicByTransfer)
{
    dialogs.answerExternal();
    dialogs.answerExternal();
    Senden = true;
    QTest::mouseClick(FormGetPut->CancelBtn, Qt::LeftButton);
    Senden = false;
    QTest::mouseClick(FormGetPut->CancelBtn, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown().at(0).text.endsWith(QLatin1String("/39.html"))) << dialogs.shown().at(0).text.toStdString();
    EXPECT_TRUE(dialogs.shown().at(1).text.endsWith(QLatin1String("/11.html")));
}

TEST_F(ProgressDialog, EndOfAWrite)
{
    struct Case {
        const char *typ;
        bool v5;
        bool dwSend;
        QList<int> positions;
    };
    const Case cases[] = {
        {"vrt+", false, false, {220, 235, 250, 256}},
        {"q_ta", false, false, {220, 235, 250, 256}},
        {"V3", true, false, {220, 235, 250, 256}},
        {"welo", false, false, {256}},
        {"vrt+", false, true, {}}, // the default area is still to be written
    };
    ui::TimeScaleGuard fast(0.02);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typ);
        Sensor_Typ = QLatin1String(c.typ);
        V5_Protokoll = c.v5;
        DW_send = c.dwSend;
        Form_Comm->SetBaudrate(2400);
        FormGetPut->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FormGetPut));
        FormGetPut->ProgressBar1->setRange(0, 256);
        FormGetPut->ProgressBar1->setValue(127);
        QSignalSpy moves(FormGetPut->ProgressBar1, &QProgressBar::valueChanged);

        Form_Kommunikation->Timer_ProgressBar_Max->start();
        ASSERT_TRUE(QTest::qWaitFor([] { return !FormGetPut->isVisible(); }, 3000));
        EXPECT_FALSE(Form_Kommunikation->Timer_ProgressBar_Max->isActive());
        QList<int> seen;
        for (const QList<QVariant> &m : moves)
            seen << m.at(0).toInt();
        EXPECT_EQ(seen, c.positions);
        EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace

// A message raised while the progress dialog is up (a time-out after an unplug
// during a read) lies above the dialog, which stays on top of the main window.
TEST_F(ProgressDialog, AMessageDuringATransferLiesAboveTheDialog)
{
    MainDlg->show();
    MainDlg->activateWindow();
    FormGetPut->show();
    MainDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
    dialogs.answer(ui::Answer::Ok);
    ui::warning(QStringLiteral("Zeit\u00fcberschreitung"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().parent, QLatin1String("FormGetPut"));

    // Without it the message lies above the active window.
    FormGetPut->hide();
    dialogs.answer(ui::Answer::Ok);
    ui::warning(QStringLiteral("Zeit\u00fcberschreitung"));
    EXPECT_EQ(dialogs.shown().last().parent, QLatin1String("MainDlg"));
    MainDlg->hide();
}
