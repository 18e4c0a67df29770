// The receive path of the serial front end, fed with byte chunks as the port delivers them.
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/state.h"
#include "support/fixtures.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {

QStringList linesOf(Memo *m) { return m->lines()->list(); }

class ReceivePath : public FormsTest {
protected:
    void feed(const QByteArray &chunk) { Form_Comm->CommReceiveData(chunk.constData(), int(chunk.size())); }
    void activate(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

struct LineCase {
    const char *name;
    std::vector<QByteArray> chunks;
    QStringList comm; // MemoCOMM and the debug mirror afterwards
    bool banner = false; // the dispatcher takes a banner line and clears MemoCOMM
};

TEST_F(ReceivePath, LinesFromChunks)
{
    const LineCase cases[] = {
        {"split across chunks", {"Hel", "lo", "\r"}, {"Hello"}},
        {"CR LF", {"a\r\nb\r\n"}, {"a", "b"}},
        {"lone CR is not logged", {"\r", "x\r", "\r\r"}, {"x"}},
        {"control bytes dropped", {QByteArray("a\x01\tb\x1b\n\0c\r", 9)}, {"abc"}},
        {"0xE4 is a-umlaut", {"k\xe4lt\r"}, {QStringLiteral("k\u00e4lt")}},
        {"bytes up to 255 kept", {"\x7f\xff\r"}, {QStringLiteral("\u007f\u00ff")}},
        {"ESC echo then underscore: pef", {"<esc> ", "_ab\r"}, {"pefab"}, true},
        {"underscore without the blank", {"<esc>_ab\r"}, {"<esc>_ab"}, true},
    };
    MainDlg->show();
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        MainDlg->MemoCOMM->lines()->clear();
        Form_Comm->SynMemoComm->lines()->clear();
        for (const QByteArray &chunk : c.chunks) {
            feed(chunk);
            // A banner schedules a read; no sensor is there to answer it.
            Form_Kommunikation->Timer_Get->stop();
        }
        EXPECT_EQ(linesOf(MainDlg->MemoCOMM), c.banner ? QStringList() : c.comm);
        EXPECT_EQ(linesOf(Form_Comm->SynMemoComm), c.comm);
        EXPECT_TRUE(Form_Comm->Zeile.isEmpty());
    }
}

// An answer at another rate arrives garbled and never ends in CR: the next command's
// echo must not be glued to it.
TEST_F(ReceivePath, ACommandDropsTheLineBegunBeforeIt)
{
    MainDlg->show();
    {
        ui::TimeScaleGuard fast(0.01);
        feed("\xe1\xf2\xe3");
        QElapsedTimer since;
        since.start();
        ASSERT_TRUE(eventually([&] { return since.elapsed() > ui::scaledMs(100); }));
        Form_Comm->CommWrite(QByteArray("000\r"));
        feed("000\r");
    }
    // A line still arriving (a measurement stream) and a pending ESC echo stay whole.
    ui::TimeScaleGuard slow(10);
    feed("12");
    Form_Comm->CommWrite(QByteArray("NM\r"));
    feed("3\r");
    EXPECT_EQ(linesOf(MainDlg->MemoCOMM), QStringList({"000", "123"}));
    feed("<esc> ");
    Form_Comm->CommWrite(QByteArray("\x1b"));
    feed("_");
    EXPECT_EQ(Form_Comm->Zeile, QLatin1String("pef"));
}

TEST_F(ReceivePath, RouteADependsOnVisibleWindows)
{
    feed("nobody\r"); // no window that takes lines is visible
    EXPECT_TRUE(MainDlg->MemoCOMM->lines()->isEmpty());
    EXPECT_TRUE(Form_Comm->Zeile.isEmpty());

    const std::vector<QWidget *> takers = {MainDlg, Form1, FormGetPut, Form_Etiketten,
                                           Form_Etiketten_m, Form_Etiketten_gavx, TempDlg};
    for (QWidget *w : takers) {
        SCOPED_TRACE(w->objectName().toStdString());
        MainDlg->MemoCOMM->lines()->clear();
        w->show();
        feed("line\r");
        EXPECT_EQ(linesOf(MainDlg->MemoCOMM), QStringList{"line"});
        w->hide();
    }
}

TEST_F(ReceivePath, TerminalActiveTakesEveryLineWithoutDispatch)
{
    MainDlg->show();
    activate(TerminalDlg);
    feed("abc\r\r");
    EXPECT_EQ(linesOf(TerminalDlg->RxMemo), (QStringList{"abc", ""}));
    EXPECT_EQ(linesOf(MainDlg->MemoCOMM), (QStringList{"abc", ""}));
    EXPECT_TRUE(Form_Comm->SynMemoComm->lines()->isEmpty()); // route A did not run
}

TEST_F(ReceivePath, TerminalVisibleButInactiveSeesTheText)
{
    TerminalDlg->show();
    activate(MainDlg);
    feed("abc\r");
    EXPECT_EQ(linesOf(MainDlg->MemoCOMM), QStringList{"abc"}); // logged once
    EXPECT_EQ(linesOf(Form_Comm->SynMemoComm), QStringList{"abc"});
    EXPECT_EQ(linesOf(TerminalDlg->RxMemo), QStringList{"abc"});
}

TEST_F(ReceivePath, TerminalGetsNothingWhileProgressActiveOrTemperatureShown)
{
    TerminalDlg->show();
    activate(FormGetPut);
    feed("a\r");
    TempDlg->show();
    activate(TerminalDlg);
    feed("b\r"); // temperature dialog visible: neither route
    EXPECT_TRUE(TerminalDlg->RxMemo->lines()->isEmpty());
    EXPECT_EQ(linesOf(MainDlg->MemoCOMM), QStringList{"a"});
}

TEST_F(ReceivePath, BootloaderLogsHexAndEndsAtKOrN)
{
    MainDlg->show();
    FormBootloader->show();
    feed(QByteArray("\x01\x3a", 2));
    feed("K\r\xffN");
    EXPECT_EQ(linesOf(FormBootloader->Memo_Bootloader), (QStringList{"013AK", "0DFFN"}));
    EXPECT_TRUE(MainDlg->MemoCOMM->lines()->isEmpty());
}

TEST_F(ReceivePath, LineHandlerReceivingMoreKeepsOrder)
{
    // A handler that pumps events may receive the next chunk before the first is done.
    MainDlg->show();
    bool nested = false;
    QObject::connect(MainDlg->MemoCOMM->lines(), &Lines::added, MainDlg, [&](const QString &) {
        if (nested)
            return;
        nested = true;
        feed("c\r");
    });
    feed("a\rb\r");
    EXPECT_EQ(linesOf(MainDlg->MemoCOMM), (QStringList{"a", "b", "c"}));
}

TEST_F(ReceivePath, EscEchoBecomesEscLineAfterHalfASecond)
{
    MainDlg->show();
    const quint32 start = GetTickCount();
    feed("<esc> ");
    ASSERT_TRUE(WaitUntil([] { return MainDlg->MemoCOMM->lines()->last() == QLatin1String("<esc>"); }, 3000));
    EXPECT_GE(GetTickCount() - start, 450u);
    EXPECT_EQ(linesOf(MainDlg->MemoCOMM), QStringList{"<esc>"});
    EXPECT_TRUE(Form_Comm->Zeile.isEmpty());
    EXPECT_FALSE(Form_Comm->Timer1->isActive());
}

TEST_F(ReceivePath, EscEchoOfAPefSensorAddsNoEscLine)
{
    ui::TimeScaleGuard fast(0.02);
    MainDlg->show();
    feed("<esc> _ab\r");
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form_Comm->Timer1->isActive(); }, 2000));
    // The dispatcher clears MemoCOMM on the pef banner; the mirror keeps the line.
    EXPECT_EQ(linesOf(Form_Comm->SynMemoComm), QStringList{"pefab"});
    EXPECT_TRUE(MainDlg->MemoCOMM->lines()->isEmpty()); // no "<esc>" line followed
}

TEST_F(ReceivePath, EscLineStaysInTheLineWhenNoLogWindowIsVisible)
{
    ui::TimeScaleGuard fast(0.02);
    Form1->show(); // takes lines, but the ESC completion logs only for main or progress window
    feed("<esc> ");
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form_Comm->Timer1->isActive(); }, 2000));
    EXPECT_EQ(Form_Comm->Zeile, QLatin1String("<esc>"));
    EXPECT_TRUE(MainDlg->MemoCOMM->lines()->isEmpty());
    feed("\r");
    EXPECT_EQ(linesOf(Form_Comm->SynMemoComm), QStringList{"<esc>"}); // MemoCOMM: cleared by the banner
}

} // namespace
