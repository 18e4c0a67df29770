/*
 * Runs the bootloader window against a simulated sensor on COM7 and compares what arrives there
 * with the frames built from the same firmware text. plug sets up the simulated bootloader and
 * shows the window, so it has to come first; start queues the controller choice, the file and the
 * answers before it clicks, and restart repeats a transfer without choosing. Simulated faults and
 * refused files then show which messages come, how many frames went out, and how port, buttons and
 * gauge are left.
 */
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/state.h"
#include "service/controllerdlg.h"
#include "service/hexfirmware.h"
#include "service/listscrollbox.h"
#include "shell/appsettings.h"
#include "shell/state.h"
#include "sim/bootloader.h"
#include "sim/sensor.h"
#include "support/fixtures.h"
#include "support/hexrecord.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

using Kind = sim::Bootloader::Kind;

// An Intel HEX record of type 4: its two bytes, high byte first, are the upper half of the
// addresses in the records after it. 0x0800 gives the bytes 08 00 and moves address 0 to
// 0x08000000.
QString upperAddress(quint16 upper)
{
    QByteArray bytes;
    bytes.append(char(upper >> 8));
    bytes.append(char(upper & 0xFF));
    return hexRecord(0, bytes, 4);
}

// 16-byte records of a counting pattern from `from` up to `to` (exclusive).
QStringList records(quint16 from, int to, int seed = 0)
{
    QStringList out;
    // The upper bound is an int so that it can be 0x10000, one past the last 16-bit address. The
    // last record is cut to what is left: 0 to 1000 gives 62 records of 16 bytes and one of 8.
    for (int address = from; address < to; address += 16) {
        QByteArray bytes;
        for (int i = 0; i < qMin(16, to - address); ++i)
            bytes.append(char((seed + address + i * 7) & 0xFF));
        out << hexRecord(quint16(address), bytes);
    }
    return out;
}

QString file(QStringList lines)
{
    lines << QStringLiteral(":00000001FF");
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const ControllerEntry &entry(int index)
{
    // The index is also the position in RadioGroup_Controller, so one number picks the entry here
    // and in the dialog.
    return controllerTable()[size_t(index)];
}

// The frames HEX builds for the file and entry, as bytes.
QList<QByteArray> golden(const QString &text, int index)
{
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the list may be short or empty, so the caller has to check it.
    const HexReadResult hex = readHexText(text);
    EXPECT_TRUE(hex.ok()) << hex.error.toStdString();
    // A match with these frames shows that the transfer sent each one unchanged and in order; the
    // layout of a frame is not judged by it.
    const FrameBuild build = buildFrames(hex.records, entry(index));
    EXPECT_TRUE(build.ok()) << build.error.toStdString();
    QList<QByteArray> out;
    for (const QString &line : build.frames)
        out << QByteArray::fromHex(line.toLatin1());
    return out;
}

const QString Connect = QStringLiteral("OK, dann Sensor anschließen");
const QString Done = QStringLiteral("Firmware übertragen");
const QString NotDone = QStringLiteral("Daten nicht übertragen");
const QString Checksum = QStringLiteral("Fehler: Checksumme im Bootloader");

// An ATmega32 image of 1000 bytes: 64 frames of kind C.
QString atmegaFile()
{
    return file(records(0, 1000));
}

// The bootloader window, shown, on a simulated sensor's bootloader at "COM7"; the
// port was at 38400 before the window closed it.
class BootloaderWindow : public FormsTest {
protected:
    void TearDown() override
    {
        FormBootloader->hide();
        Form_Comm->CommClose();
        sensor.reset();
        FormsTest::TearDown();
    }

    void plug(Kind kind, int baud)
    {
        // A test may call plug several times, so it first undoes the last setup; the sensor goes
        // before the boot it was made from is replaced.
        FormBootloader->hide();
        Form_Comm->CommClose();
        sensor.reset();
        boot = std::make_unique<sim::Bootloader>(kind, baud);
        sensor = std::make_unique<sim::Sensor>(boot->personality());
        sensor->setFullSpeed(true);
        // A failed ASSERT leaves plug only, not the test that called it.
        ASSERT_TRUE(sensor->isOpen()) << sensor->errorString().toStdString();
        ASSERT_TRUE(sensor->createLink(appsettings::settingsFolder() + QStringLiteral("/ports/COM7")));
        ComPort_Nr = 7;
        Form_Comm->Comm->setPort(7);
        // The rate expectIdle looks for later. It differs from the bootloaders' own rates, so a
        // rate that is not put back is noticed.
        Form_Comm->SetBaudrate(38400);
        ASSERT_TRUE(Form_Comm->CommOpen());
        FormBootloader->show(); // closes the port; received bytes now go to the window
        ASSERT_FALSE(Form_Comm->Comm->isConnected());
    }

    QString write(const QString &text)
    {
        // A new number for each file, so a later run never opens an earlier run's text.
        const QString path = dir.filePath(QStringLiteral("firmware%1.HEX").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toLatin1());
        return path;
    }

    // A run of Start with the entry and the file chosen and `answers` messages
    // acknowledged; returns the messages shown.
    QStringList start(int index, const QString &text, int answers)
    {
        // Everything is queued before the click, because the click returns only when the whole run
        // with its dialogs is over.
        dialogs.clearShown();
        dialogs.answerModal([index](QDialog *d) {
            EXPECT_EQ(d, ControllerDlg);
            ControllerDlg->RadioGroup_Controller->setItemIndex(index);
            return int(QDialog::Accepted);
        });
        dialogs.answerFile(write(text));
        for (int i = 0; i < answers; ++i)
            dialogs.answer(ui::Answer::Ok);
        FormBootloader->LbButton_Bootloader->click();
        return dialogs.messages();
    }

    QStringList restart(int answers)
    {
        dialogs.clearShown();
        for (int i = 0; i < answers; ++i)
            dialogs.answer(ui::Answer::Ok);
        FormBootloader->LbButton_restart->click();
        return dialogs.messages();
    }

    // Idle again: Start and Close usable, the port back at the rate it had.
    void expectIdle()
    {
        EXPECT_TRUE(FormBootloader->LbButton_Bootloader->isEnabled());
        EXPECT_TRUE(FormBootloader->BitBtn_Schliessen->isEnabled());
        EXPECT_EQ(FormBootloader->Label_Bootloader->text(), QStringLiteral("Start für Bootloadervorgang"));
        EXPECT_EQ(Form_Comm->Comm->baudRate(), 38400);
    }

    QTemporaryDir dir;
    int files = 0;
    // Declared before sensor, so it is destroyed after the sensor made from it.
    std::unique_ptr<sim::Bootloader> boot;
    std::unique_ptr<sim::Sensor> sensor;
};

struct TransferCase {
    const char *name;
    int entry;
    Kind kind;
    int baud;
    // A function instead of the text, so the file is built when the case runs and not when the
    // suite is registered.
    QString (*text)();
    // Equals the number of messages: 1 is the success alone, 2 is the request to connect and the
    // success.
    int answers;  // kind A asks for no connecting
    int baudrate; // the working rate afterwards (kind A leaves it)
};

// GoogleTest finds this by argument lookup and prints the name in failures in place of the
// struct's raw bytes.
void PrintTo(const TransferCase &c, std::ostream *os)
{
    *os << c.name;
}

QString pic16File()
{
    return file(records(0x200, 0x284)); // the last record is filled up
}

QString pic18File()
{
    QStringList lines = records(0, 0xC0);
    // The upper half 0x0030 puts the two bytes at 0x300000, far from the 192 bytes before them.
    lines << upperAddress(0x0030) << hexRecord(0, QByteArray("\x12\x34", 2)); // configuration bytes
    return file(lines);
}

QString stm32File()
{
    // The address record has to lead, or the 64 bytes would count from 0 and not from 0x08000000.
    QStringList lines{upperAddress(0x0800)};
    lines << records(0, 0x40);
    return file(lines); // the whole area goes out: 4096 frames
}

class FrameKinds : public BootloaderWindow, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(FrameKinds, TransferEveryFrameAndReportSuccessAfterTheLast)
{
    const TransferCase &c = GetParam();
    plug(c.kind, c.baud);
    // No bootloader here uses this rate, so it shows whether the run set Baudrate or left it: kind
    // A ends with 2400, kind D with 57600.
    Baudrate = 2400;
    const QString text = c.text();
    const QList<QByteArray> frames = golden(text, c.entry);
    // Without this, two empty lists would compare equal.
    ASSERT_FALSE(frames.isEmpty());
    const QStringList shown = start(c.entry, text, c.answers);
    EXPECT_EQ(boot->frames(), frames);
    EXPECT_EQ(boot->wakes(), 1);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), Done);
    EXPECT_EQ(shown.size(), c.answers);
    EXPECT_EQ(FormBootloader->gaugeColour(), TFormBootloader::GaugeColour::Green);
    EXPECT_EQ(Baudrate, c.baudrate);
    EXPECT_EQ(FormBootloader->LbButton_restart->isVisible(), c.kind != Kind::A);
    expectIdle();
}

INSTANTIATE_TEST_SUITE_P(Bootloader, FrameKinds,
    ::testing::Values(TransferCase{"pic16", 0, Kind::A, 19200, pic16File, 1, 2400},
                      TransferCase{"pic18", 7, Kind::B, 19200, pic18File, 2, 19200},
                      TransferCase{"atmega32", 2, Kind::C, 19200, atmegaFile, 2, 19200},
                      TransferCase{"stm32", 8, Kind::D, 57600, stm32File, 2, 57600}),
    [](const ::testing::TestParamInfo<TransferCase> &info) { return std::string(info.param.name); });

TEST_F(BootloaderWindow, FailuresAreReportedAndNeverSuccess)
{
    ui::TimeScaleGuard fast{0.5}; // the waits still end, with room for a busy machine
    // The number added tells how far the exchange came: (1) no answer to the wake-up, (2) no echo
    // of the frame, (3) an echo but no answer after it.
    const QString noAnswer = QStringLiteral("keine Antwort vom Sensor");
    const struct {
        const char *what;
        // Entry 2 works at 19200, so the bootloader at 57600 in the last case never understands
        // the wake bytes.
        int baud; // the bootloader's own rate
        std::function<void(sim::Bootloader &)> fault;
        QString message;
        // Frames count from 0, so a fault at frame n leaves n + 1 sent: 1 gives 2, 5 gives 6, 63
        // gives 64.
        int framesSent;
    } cases[] = {
        {"N at frame 1", 19200, [](sim::Bootloader &b) { b.nakAt(1); }, Checksum, 2},
        {"N at the last frame", 19200, [](sim::Bootloader &b) { b.nakAt(63); }, Checksum, 64},
        // The wake-up's "K" must not answer the first frame.
        {"no echo of frame 0", 19200,
         [](sim::Bootloader &b) { b.failAt(0, sim::Fault::silent(sim::Bootloader::FrameRule)); },
         noAnswer + QStringLiteral("(2)"), 1},
        {"echo without answer", 19200,
         [](sim::Bootloader &b) { b.failAt(5, sim::Fault::silent(sim::Bootloader::FrameRule, true)); },
         noAnswer + QStringLiteral("(3)"), 6},
        {"no wake answer", 57600, [](sim::Bootloader &) {}, noAnswer + QStringLiteral("(1)"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        plug(Kind::C, c.baud);
        c.fault(*boot);
        // Each of these failures shows the request to connect, then the cause, then NotDone.
        EXPECT_EQ(start(2, atmegaFile(), 3), (QStringList{Connect, c.message, NotDone}));
        EXPECT_EQ(boot->frames().size(), c.framesSent);
        EXPECT_NE(FormBootloader->gaugeColour(), TFormBootloader::GaugeColour::Green);
        expectIdle();
    }
}

TEST_F(BootloaderWindow, HangUpMidTransferIsReportedOnce)
{
    plug(Kind::C, 19200);
    boot->failAt(2, sim::Fault::hangUp(sim::Bootloader::FrameRule, 5));
    const QStringList shown = start(2, atmegaFile(), 2);
    // Only two messages: a lost port is told once and NotDone does not follow it.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.first(), Connect);
    EXPECT_TRUE(shown.last().contains(QStringLiteral("unterbrochen"))) << shown.last().toStdString();
    EXPECT_EQ(boot->frames().size(), 3);
    EXPECT_FALSE(Form_Comm->Comm->isConnected());
    EXPECT_TRUE(FormBootloader->LbButton_Bootloader->isEnabled());
    // The port stays closed after the break, yet its rate has to be back for the next run.
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 38400);
}

TEST_F(BootloaderWindow, EchoedKBytesEndLinesOfTheirOwnBeforeTheAnswer)
{
    // The first frame carries 0x4B twice: its answer is the end of the third line.
    QByteArray first("\x01\x4B\x02\x4B", 4);
    // Fills the record to 16 bytes without another 0x4B, the ASCII letter K, so just two of its
    // data bytes look like a good answer.
    first.append(12, '\x05');
    QStringList lines{hexRecord(0, first)};
    lines << records(16, 512);
    const QString text = file(lines);

    plug(Kind::C, 19200);
    // The real answer is an N here; taking an echoed K for it would send a second frame and lose
    // the checksum message.
    boot->nakAt(0);
    EXPECT_EQ(start(2, text, 3), (QStringList{Connect, Checksum, NotDone}));
    EXPECT_EQ(boot->frames().size(), 1);

    plug(Kind::C, 19200);
    EXPECT_EQ(start(2, text, 2), (QStringList{Connect, Done}));
    const Lines *received = FormBootloader->Memo_Bootloader->lines();
    EXPECT_EQ(received->at(0), QString(QChar(0x11)));
    // Wake bytes sent before the "K" was seen may still be echoed ahead of the frame.
    EXPECT_TRUE(received->at(1).endsWith(QStringLiteral("00001001K"))) << received->at(1).toStdString();
    EXPECT_EQ(received->at(2), QStringLiteral("02K"));
    EXPECT_TRUE(received->at(3).startsWith(QStringLiteral("050505"))) << received->at(3).toStdString();
    EXPECT_TRUE(received->at(3).endsWith(QLatin1Char('K')));
    EXPECT_TRUE(FormBootloader->ComboBox1->findText(QStringLiteral("K_oder_N = 2")) >= 0);
}

TEST_F(BootloaderWindow, RestartSendsEveryFrameAgainAfterANewWake)
{
    plug(Kind::C, 19200);
    const QString text = atmegaFile();
    boot->nakAt(3);
    EXPECT_EQ(start(2, text, 3), (QStringList{Connect, Checksum, NotDone}));
    ASSERT_EQ(boot->frames().size(), 4);
    ASSERT_TRUE(FormBootloader->LbButton_restart->isVisible());
    // The list of the file went with the transfer; the frames stay.
    EXPECT_EQ(FormBootloader->ListScrollBox_hex->count(), 0);

    // The bootloader still runs at 19200, so a restart that took its rate from this variable would
    // get no answer.
    Baudrate = 4800;
    // Empties the recorded frames, so the comparison below sees the restart alone. The wakes count
    // on from the first run, which makes two.
    boot->reset();
    EXPECT_EQ(restart(2), (QStringList{Connect, Done}));
    EXPECT_EQ(boot->wakes(), 2);
    EXPECT_EQ(boot->frames(), golden(text, 2));
    EXPECT_EQ(Baudrate, 4800);
    expectIdle();
}

TEST_F(BootloaderWindow, RenesasRateFromTheEdit)
{
    ui::TimeScaleGuard fast{0.5}; // the waits still end, with room for a busy machine
    const QString text = file(records(0, 0x40));
    const struct {
        const char *edit;
        int bootBaud;   // the bootloader's own rate
        int sentAt;     // the rate the wake bytes went out at
        QString second; // the message after connecting
        // Takes the number from the edit even where the port cannot use it: 115200 stays here
        // while the bytes leave at 38400. Text that is no number gives 57600.
        int baudrate;
    } cases[] = {
        {"abc", 57600, 57600, Checksum, 57600},
        // A rate the port does not know goes out at 38400, where nobody answers.
        {"115200", 115200, 38400, QStringLiteral("keine Antwort vom Sensor(1)"), 115200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit);
        plug(Kind::D, c.bootBaud);
        boot->nakAt(0); // one frame shows the rate; the other 8191 are not needed
        FormBootloader->Edit_baudrate->setText(QLatin1String(c.edit));
        EXPECT_EQ(start(9, text, 3), (QStringList{Connect, c.second, NotDone}));
        ASSERT_FALSE(sensor->received().isEmpty());
        EXPECT_EQ(sensor->received().first().rule, sim::Bootloader::WakeRule);
        EXPECT_EQ(sensor->received().first().baud, c.sentAt);
        EXPECT_EQ(Baudrate, c.baudrate);
        expectIdle();
    }
}

TEST_F(BootloaderWindow, NothingIsSentForARefusedFileOrACancelledChoice)
{
    plug(Kind::C, 19200);
    // Content put in by hand has to survive a cancelled choice: a run may clear nothing before the
    // choice is accepted.
    FormBootloader->Memo_send->lines()->setList({QStringLiteral("00001000")});
    FormBootloader->ListScrollBox_hex->setLines({QStringLiteral(":00000001FF")});
    FormBootloader->ComboBox1->addItem(QStringLiteral("7"));
    const int logSize = FormBootloader->ComboBox1->count();

    dialogs.answerModal([](QDialog *) {
        // Nothing in the window can start a second run inside this one.
        for (QPushButton *b : {FormBootloader->LbButton_Bootloader, FormBootloader->LbButton_restart,
                               FormBootloader->BitBtn_Schliessen})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        return int(QDialog::Rejected);
    });
    FormBootloader->LbButton_Bootloader->click();
    EXPECT_EQ(FormBootloader->Memo_send->lines()->list(), QStringList{QStringLiteral("00001000")});
    EXPECT_EQ(FormBootloader->ListScrollBox_hex->lines(), QStringList{QStringLiteral(":00000001FF")});
    EXPECT_EQ(FormBootloader->ComboBox1->count(), logSize);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    expectIdle();

    QString badCheck = hexRecord(0, QByteArray(16, '\x01'));
    // Swaps the last checksum digit for another valid one, 0 to 1 and any other to 0, so the
    // record stays readable and only its sum is wrong.
    badCheck.back() = badCheck.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    const struct {
        const char *what;
        QString text;
        QString message;
    } refused[] = {
        {"record checksum", file({badCheck}), QString()}, // the reader's own message
        {"odd image", file({hexRecord(0, QByteArray(3, '\x01'))}), QStringLiteral("ungerade Anzahl fillbytes")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.what);
        // One answer is enough, because a refused file ends the run before the request to connect.
        const QStringList shown = start(2, r.text, 1);
        ASSERT_EQ(shown.size(), 1);
        if (!r.message.isEmpty()) {
            EXPECT_EQ(shown.first(), r.message);
        }
        expectIdle();
    }

    dialogs.clearShown();
    dialogs.answerModal([](QDialog *) { return int(QDialog::Accepted); });
    dialogs.answerFile(dir.filePath(QStringLiteral("missing.HEX")));
    dialogs.answer(ui::Answer::Ok);
    FormBootloader->LbButton_Bootloader->click();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("no such file")});

    EXPECT_FALSE(FormBootloader->LbButton_restart->isVisible());

    // A Restart without frames is no success.
    dialogs.clearShown();
    FormBootloader->Memo_send->lines()->clear();
    // Shown by hand, since the refused runs left the button hidden and it could not be clicked
    // otherwise.
    FormBootloader->LbButton_restart->show();
    dialogs.answer(ui::Answer::Ok);
    FormBootloader->LbButton_restart->click();
    EXPECT_EQ(dialogs.messages(), QStringList{NotDone});

    // The sensor was plugged in once at the top, so these two checks cover all the runs above: not
    // even a wake byte went out.
    EXPECT_TRUE(sensor->receivedBytes().isEmpty());
    EXPECT_EQ(boot->wakes(), 0);
}

} // namespace
