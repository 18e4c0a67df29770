/*
 * Feeds a firmware file to a controller's bootloader over the serial port. Start takes a
 * controller row and a HEX file and either sends the framed records at once (kind A) or puts the
 * frames as hexadecimal lines into Memo_send, from which TransferFrames sends them and Restart can
 * repeat them. Both ways wake the bootloader first and then call exchangeFrame frame by frame,
 * which judges echo and answer by the lines arriving in Memo_Bootloader. m_portLost, set by a
 * signal, cuts the waits short. openAndWake keeps the former baud rate in Baud_old for the failure
 * paths and commonEnd to restore.
 */
#include "service/formbootloader.h"
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/helpers.h"
#include "link/state.h"
#include "service/controllerdlg.h"
#include "service/hexfirmware.h"
#include "service/listscrollbox.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int WakeMs = 10000;
constexpr int EchoMs = 2000;
constexpr int AnswerMs = 2000;
constexpr char WakeByte = char(0xC1);
// Put in place of the wake answer, so that no line of the log ends in 'K' or 'N'.
constexpr char16_t Neutral = 0x11;

QString startText() { return TFormBootloader::tr("Start für Bootloadervorgang"); }
QString noAnswer() { return TFormBootloader::tr("keine Antwort vom Sensor"); }

// A line of Memo_send back into bytes; nothing when it is no frame.
std::optional<QByteArray> frameBytes(const QString &line)
{
    // Two digits make one byte, so an odd length is no frame; "C1FF" gives the bytes C1 and FF. An
    // empty line is refused here because the loop would turn it into an empty frame.
    if (line.isEmpty() || line.size() % 2 != 0)
        return std::nullopt;
    QByteArray frame;
    frame.reserve(line.size() / 2);
    try {
        for (qsizetype i = 0; i < line.size(); i += 2)
            frame.append(char(HexStrToInt(line.mid(i, 2))));
    } catch (const ConversionError &) {
        return std::nullopt;
    }
    return frame;
}

} // namespace

// One run of Start or Restart: the controls that could start another run inside
// it are disabled, and everything is enabled again on every way out.
class TFormBootloader::Run {
public:
    explicit Run(TFormBootloader *form) : m_form(form)
    {
        form->m_running = true;
        form->m_portLost = false;
        // No abort belongs to this window: a flag left by an earlier job would
        // end every wait at once.
        Abbruch = false;
        enable(false);
        // The slot only raises a flag, which the wait conditions poll. The connection is kept so
        // that the destructor can end it; otherwise each run would leave one more behind.
        m_lost = QObject::connect(Form_Comm->Comm, &CommPortDriver::connectionLost, form,
                                  [form] { form->m_portLost = true; });
    }
    ~Run()
    {
        QObject::disconnect(m_lost);
        enable(true);
        m_form->m_running = false;
    }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

private:
    void enable(bool on)
    {
        // The baud edit is not in this list: a transfer works with the rate it was given when it
        // began.
        const QList<QWidget *> controls{m_form->LbButton_Bootloader, m_form->BitBtn_Schliessen,
                                        m_form->LbButton_restart,    m_form->Memo_Bootloader,
                                        m_form->ListScrollBox_hex,   m_form->Memo_send};
        for (QWidget *w : controls)
            w->setEnabled(on);
    }
    TFormBootloader *m_form;
    QMetaObject::Connection m_lost;
};

TFormBootloader::TFormBootloader(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBootloader"));
    setWindowTitle(tr("Bootloader"));
    // Help icon, no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowContextHelpButtonHint);
    resize(760, 520);

    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    LbButton_Bootloader = named(new QPushButton(tr("&Start"), this), "LbButton_Bootloader");
    LbButton_Bootloader->setToolTip(tr("I hope you know what you are doing..."));
    LbButton_restart = named(new QPushButton(tr("Restart"), this), "LbButton_restart");
    LbButton_restart->hide();
    Label_Bootloader = named(new QLabel(startText(), this), "Label_Bootloader");
    Label_Bootloader->setMinimumWidth(220);
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItem(QStringLiteral("---"));
    Edit_baudrate = named(new QLineEdit(QStringLiteral("38400"), this), "Edit_baudrate");
    Edit_baudrate->setMaximumWidth(80);
    Gauge1 = named(new QProgressBar(this), "Gauge1");
    Gauge1->setTextVisible(false);
    BitBtn_Schliessen = named(new QPushButton(tr("&Boatloader schließen"), this), "BitBtn_Schliessen");
    // Push buttons in a dialog are auto-default, so Enter in the baud edit could otherwise click
    // one of them.
    for (QPushButton *b : {LbButton_Bootloader, LbButton_restart, BitBtn_Schliessen})
        b->setAutoDefault(false);

    // The state bar: the label in a splitter that shows the label's colour beside it.
    Splitter1 = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    Splitter1->addWidget(Label_Bootloader);
    auto *lists = new QSplitter(Qt::Horizontal, this);
    Memo_Bootloader = named(new Memo(lists), "Memo_Bootloader");
    ListScrollBox_hex = named(new ListScrollBox(lists), "ListScrollBox_hex");
    Memo_send = named(new Memo(lists), "Memo_send");
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    for (QWidget *w : QList<QWidget *>{Memo_Bootloader, ListScrollBox_hex, Memo_send})
        w->setFont(mono);
    Memo_Bootloader->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_send->setLineWrapMode(QPlainTextEdit::NoWrap);

    StatusBar1 = named(new StatusPanels({{QString(), 300}, {QString(), 50}}, this), "StatusBar1");

    auto *top = new QHBoxLayout;
    top->addWidget(LbButton_Bootloader);
    top->addWidget(LbButton_restart);
    top->addWidget(Splitter1, 1);
    top->addWidget(Edit_baudrate);
    top->addWidget(ComboBox1);
    top->addWidget(BitBtn_Schliessen);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Gauge1);
    layout->addWidget(lists, 1);
    layout->addWidget(StatusBar1);

    setGauge(GaugeColour::Blue, 10, 0);
    connect(LbButton_Bootloader, &QPushButton::clicked, this, &TFormBootloader::LbButton_BootloaderClick);
    connect(LbButton_restart, &QPushButton::clicked, this, &TFormBootloader::LbButton_restartClick);
    connect(BitBtn_Schliessen, &QPushButton::clicked, this, &TFormBootloader::BitBtn_SchliessenClick);
}

// ---- window -------------------------------------------------------------------

void TFormBootloader::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. FormShow closes the port, which must not happen in the middle of a transfer.
    if (!event->spontaneous())
        FormShow();
}

void TFormBootloader::FormShow()
{
    LbButton_restart->hide();
    Form_Comm->CommClose();
}

// QDialog routes both Escape and a close request through reject(), so the empty body keeps the
// window open for either.
void TFormBootloader::reject()
{
}

void TFormBootloader::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormBootloader::BitBtn_SchliessenClick()
{
    // done() is called directly because reject() does nothing here.
    if (!m_running)
        done(QDialog::Rejected);
}

// ---- state display ------------------------------------------------------------

void TFormBootloader::setLabelColour(ui::ButtonColour colour)
{
    ui::setButtonColour(Label_Bootloader, colour);
    ui::setButtonColour(Splitter1, colour);
}

void TFormBootloader::setLabel(ui::ButtonColour colour, const QString &text)
{
    setLabelColour(colour);
    Label_Bootloader->setText(text);
}

void TFormBootloader::setGauge(GaugeColour colour, int maximum, int value)
{
    // Indexed by the value of GaugeColour, so the order must follow that enum.
    static const char *const chunk[] = {"blue", "yellow", "red", "lime"};
    // The style sheet is set again only when the colour changes, since this runs for many steps.
    // The test for an empty sheet makes the first call take effect even if m_gaugeColour already
    // equals the wanted colour.
    if (colour != m_gaugeColour || Gauge1->styleSheet().isEmpty()) {
        m_gaugeColour = colour;
        Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }")
                                  .arg(QLatin1String(chunk[int(colour)])));
    }
    // The maximum may come in as -1, from a line count of 0 less 1, and is raised to 0. The value
    // is clamped because QProgressBar ignores one outside its range.
    Gauge1->setRange(0, qMax(0, maximum));
    Gauge1->setValue(qBound(0, value, qMax(0, maximum)));
}

void TFormBootloader::log(const QString &entry)
{
    ComboBox1->addItem(entry);
    // Selecting the new entry makes the closed combo box show the latest step.
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

const ControllerEntry &TFormBootloader::chosenEntry() const
{
    const auto table = controllerTable();
    const int index = ControllerDlg->RadioGroup_Controller->itemIndex();
    // A negative index, as with no button selected, falls back to the first row, and one past the
    // end to the last.
    return table[size_t(qBound(0, index, int(table.size()) - 1))];
}

// ---- Start and Restart --------------------------------------------------------

void TFormBootloader::LbButton_BootloaderClick()
{
    if (m_running)
        return;
    // Lives until the handler returns, so the controls stay disabled through the dialogs, the
    // transfer and the closing message.
    Run run(this);
    LbButton_restart->hide();
    setLabel(ui::ButtonColour::Idle, startText());
    Memo_Bootloader->lines()->clear();
    setGauge(GaugeColour::Blue, Gauge1->maximum(), 0);

    if (ui::execModal(ControllerDlg) != QDialog::Accepted)
        return;
    const ControllerEntry &entry = chosenEntry();
    StatusBar1->setText(0, QString::fromLatin1(entry.caption));
    if (entry.logLine)
        Memo_send->lines()->add(QString::fromLatin1(entry.logLine));

    const QString path = ui::openFileName(tr("HEX-Datei öffnen"), QString(),
                                          tr("HEX-files (*.HEX *.hex);;all (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // isFile() also turns away a folder, which exists but holds no lines.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ui::showMessage(QStringLiteral("no such file"));
        return;
    }
    // CR LF, LF and a lone CR all end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // "a\r\nb\r\n" splits into "a", "b" and an empty text, which is then dropped. CR LF has to
    // stand first in the pattern, or the CR alone would match and each pair would give an extra
    // empty line.
    QStringList lines = QString::fromLatin1(file.readAll()).split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    ListScrollBox_hex->setLines(lines);
    Memo_send->lines()->clear();
    StatusBar1->setText(1, path);

    // A file the reader refuses ends here: nothing has been sent.
    const HexReadResult hex = readHexLines(lines);
    if (!hex.ok()) {
        ui::error(hex.error);
        return;
    }

    // Kind A is framed, sent and finished inside this switch. The other kinds only set the display
    // here and go on to buildFrames and TransferFrames.
    switch (entry.kind) {
    case FrameKind::A:
        setGauge(GaugeColour::Blue, 10, 10);
        // Kind A ends on failure without the common end: its failures were reported.
        erfolgreich = transferKindA(entry, hex.records);
        if (!erfolgreich)
            return;
        commonEnd();
        return;
    case FrameKind::B:
        setGauge(GaugeColour::Blue, 10, 10);
        break;
    case FrameKind::C:
    case FrameKind::D:
        if (entry.kind == FrameKind::D)
            LbButton_restart->show();
        setGauge(GaugeColour::Yellow, int(lines.size()) - 1, 0);
        setLabel(ui::ButtonColour::Yellow, tr("Bitte warten ...") + QLatin1Char('\n') + tr("bilde Code"));
        break;
    }

    const FrameBuild build = buildFrames(hex.records, entry);
    if (!build.ok()) {
        LbButton_restart->hide(); // no frames to repeat
        setLabel(ui::ButtonColour::Idle, startText());
        ui::error(build.error);
        return;
    }
    // Memo_send is filled in one go: a Renesas image gives 8192 frames.
    Memo_send->setUpdatesEnabled(false);
    Memo_send->lines()->setList(build.frames);
    Memo_send->setUpdatesEnabled(true);
    if (entry.kind == FrameKind::C)
        setLabel(ui::ButtonColour::Idle, QString());
    else
        log(QStringLiteral("Datenblock gebildet"));

    const int rate = transferBaud(entry, Edit_baudrate->text());
    Baudrate = rate;
    erfolgreich = TransferFrames(rate);
    // The frames stay in Memo_send whether the transfer worked or not, so either way they can be
    // sent again.
    LbButton_restart->show();
    commonEnd();
}

void TFormBootloader::LbButton_restartClick()
{
    if (m_running)
        return;
    Run run(this);
    // Sends what Memo_send holds without reading the file again. The rate is worked out anew, so
    // for an entry without a fixed rate a changed baud edit takes effect.
    erfolgreich = TransferFrames(transferBaud(chosenEntry(), Edit_baudrate->text()));
    commonEnd();
}

// Needs Baud_old to be set, which openAndWake does, or TransferFrames itself when it has no
// frames. After a failed transfer the rate has already been restored, and the last call sets the
// same value again.
void TFormBootloader::commonEnd()
{
    Wait_ms(100);
    if (erfolgreich) {
        setGauge(GaugeColour::Green, Gauge1->maximum(), Gauge1->value());
        ui::information(tr("Firmware übertragen"));
    } else if (!m_portLost) {
        // A lost adapter was reported once by the serial front end.
        ui::error(QStringLiteral("Daten nicht übertragen"));
    }
    Label_Bootloader->setText(startText());
    Form_Comm->SetBaudrate(Baud_old);
}

// ---- transfers ----------------------------------------------------------------

bool TFormBootloader::openAndWake(int rate, int settleMs, int pauseMs)
{
    // Has to be read before the new rate is set, as it is the only record of the old one.
    Baud_old = Form_Comm->GetBaudrate();
    Form_Comm->CommClose();
    // Set between close and open, so that the port opens at the new rate.
    Form_Comm->SetBaudrate(rate);
    Form_Comm->CommOpen();
    Memo_Bootloader->lines()->clear();
    Wait_ms(quint32(settleMs));
    // Cleared after the pause, so that characters arriving while the line settles are dropped.
    // Zeile is the unfinished line; a remainder in it would become the start of the wake answer.
    Form_Comm->SynMemoComm->lines()->clear();
    Form_Comm->Zeile.clear();
    if (wake(pauseMs))
        return true;
    if (!m_portLost)
        ui::error(noAnswer() + QStringLiteral("(1)"));
    // On failure the old rate returns here; on success the new one stays for the frames that
    // follow.
    Form_Comm->SetBaudrate(Baud_old);
    setLabel(ui::ButtonColour::Idle, startText());
    return false;
}

bool TFormBootloader::portLost() const
{
    return m_portLost || !Form_Comm->Comm->isConnected();
}

bool TFormBootloader::wake(int pauseMs)
{
    // '-' is neither 'K' nor 'N', so a character left from an earlier exchange cannot pass for the
    // wake answer.
    zeichen = QLatin1Char('-');
    TimeCount = GetTickCount();
    // The whole wake-up follows the test time scale, its countdown included.
    const qint64 limit = ui::scaledMs(WakeMs);
    // At least 1, because a strongly shortened time scale could round a second down to 0, by which
    // the countdown divides.
    const qint64 second = qMax(1, ui::scaledMs(1000));
    const QString prompt = tr("Betätigen Sie \"Reset\" am QBA") + QLatin1Char('\n') + tr("warte %1 Sekunden");
    for (;;) {
        const qint64 elapsed = qint64(GetTickCount() - TimeCount);
        // With a limit of 10000 and 3200 ms gone, 6800 / 1000 shows 6 seconds. qMax keeps the
        // display from going below 0 in the last round.
        Label_Bootloader->setText(prompt.arg(qMax<qint64>(0, limit - elapsed) / second));
        // The byte goes out again in each round, since the bootloader may start listening only
        // after the user has pressed Reset.
        Form_Comm->CommWrite(QByteArray(1, WakeByte));
        Wait_ms(quint32(pauseMs));
        const QString last = Memo_Bootloader->lines()->last();
        if (!last.isEmpty())
            zeichen = last.back();
        const qint64 now = qint64(GetTickCount() - TimeCount);
        // Runs down by one step a second: with a maximum of 10 and 3200 ms gone the value is 10 -
        // 1 - 3 = 6.
        Gauge1->setValue(qMax(0, Gauge1->maximum() - 1 - int(now / second)));
        // Tested before the time limit and the port, so an answer that came during the last pause
        // still counts.
        if (zeichen == QLatin1Char('K'))
            return true;
        // An adapter that is gone or never opened cannot answer: no point in waiting.
        if (portLost() || now > limit)
            return false;
    }
}

bool TFormBootloader::transferKindA(const ControllerEntry &entry, const QList<HexRecord> &records)
{
    // Every record is framed before the first is sent, so that a record that
    // cannot be framed stops the run with nothing sent.
    const KindAResult items = buildKindA(records, entry);
    if (!items.ok()) {
        ui::error(items.error);
        return false;
    }
    ui::HourglassGuard hourglass;
    // openAndWake has already shown its own message and restored the rate, so nothing is left to
    // report.
    if (!openAndWake(19200, 300, 100))
        return false;
    Lines *received = Memo_Bootloader->lines();
    // wake() succeeds only on a last line that ends in 'K', so the text is not empty and back()
    // may be used. This must stay after the wake-up.
    QString answer = received->last();
    answer.back() = QChar(Neutral);
    received->setList({answer});

    setGauge(GaugeColour::Red, int(items.items.size()), 0);
    Label_Bootloader->setText(tr("Übertrage Firmware"));
    Memo_send->lines()->clear();
    for (const KindAItem &item : items.items) {
        Gauge1->setValue(Gauge1->value() + 1);
        // An item without a frame is only a note for the log; it moves the gauge but sends
        // nothing.
        if (item.frame.isEmpty()) {
            Memo_send->lines()->add(item.logLine);
            continue;
        }
        const Reply reply = exchangeFrame(item.frame);
        // Logged before the reply is judged, so after a failure the last line of Memo_send is the
        // frame that failed.
        Memo_send->lines()->add(frameToHexLine(item.frame));
        if (reply != Reply::Accepted) {
            reportFailure(reply);
            return false;
        }
        // exchangeFrame turns the label yellow once the echo is in; an accepted frame sets it
        // back.
        setLabelColour(ui::ButtonColour::Idle);
    }
    return true;
}

bool TFormBootloader::TransferFrames(int rate)
{
    // A copy of the lines as they stand now; later changes to the memo do not alter this transfer.
    const QStringList frames = Memo_send->lines()->list();
    // Without frames "every frame was answered" would be a success with nothing sent.
    if (frames.isEmpty()) {
        Baud_old = Form_Comm->GetBaudrate(); // the common end sets it again
        return false;
    }
    // Shown before the port is opened, so the time limit of the wake-up starts only after this
    // message.
    ui::showMessage(QStringLiteral("OK, dann Sensor anschließen"));
    setGauge(GaugeColour::Blue, 10, 10);
    ui::HourglassGuard hourglass;
    if (!openAndWake(rate, 200, 10))
        return false;
    log(QStringLiteral("1. K empfangen"));
    Memo_Bootloader->lines()->setList({QString(QChar(Neutral))});

    setGauge(GaugeColour::Red, int(frames.size()), 0);
    Label_Bootloader->setText(tr("Übertrage Firmware"));
    Wait_ms(100);
    ListScrollBox_hex->clear();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        Gauge1->setValue(int(i) + 1);
        log(QString::number(i));
        const std::optional<QByteArray> frame = frameBytes(frames.at(i));
        if (!frame) {
            setLabel(ui::ButtonColour::Red, startText());
            Form_Comm->SetBaudrate(Baud_old);
            ui::error(tr("Zeile %1 in der Liste der Frames ist kein Frame.").arg(i + 1));
            return false;
        }
        // Logs a running number for each 'K' or 'N' byte in the frame, the bytes that split its
        // echo into lines: 4B 00 4E logs 1 and 2.
        int k = 0;
        for (char b : *frame) {
            if (b == 'K' || b == 'N')
                log(QStringLiteral("K_oder_N = %1").arg(++k));
        }
        const Reply reply = exchangeFrame(*frame);
        if (reply != Reply::Accepted) {
            reportFailure(reply);
            return false;
        }
        setLabelColour(ui::ButtonColour::Idle);
    }
    return true;
}

qint64 TFormBootloader::bytesSince(qint64 mark, qsizetype zeileChars) const
{
    // A line is hexadecimal pairs closed by the byte 'K' or 'N' itself; the line
    // buffer holds pairs only.
    const QStringList fresh = Memo_Bootloader->lines()->linesSince(mark);
    // Characters already in the line buffer at the mark are taken off, since they belong to
    // earlier traffic. When that line is closed they come back as part of a fresh line, and the
    // two cancel out.
    qint64 chars = Form_Comm->Zeile.size() - zeileChars;
    for (const QString &line : fresh)
        chars += line.size();
    // Each closed line has one character that is a whole byte; the rest are pairs. One line
    // "0102K" has 5 characters: (5 - 1) / 2 + 1 = 3 bytes. With "03" newly in the buffer it is (7
    // - 1) / 2 + 1 = 4.
    return (chars - fresh.size()) / 2 + fresh.size();
}

// Sends one frame and waits in two stages, first for its echo and then for the answer, each with
// its own limit. The caller gets one verdict and leaves messages and baud rate to reportFailure.
TFormBootloader::Reply TFormBootloader::exchangeFrame(const QByteArray &frame)
{
    // The number of lines the echo alone will close, which tells echo lines from the answer line.
    const int k = countKOrN(frame);
    const Lines *received = Memo_Bootloader->lines();
    // Only what arrives after the frame went out counts: the wake answer or an
    // earlier frame's reply never answers this one.
    const qint64 mark = received->mark();
    const qsizetype zeileChars = Form_Comm->Zeile.size();
    Form_Comm->CommWrite(frame);
    zeichen = QLatin1Char('-');
    TimeCount = GetTickCount();

    // Each 'K' or 'N' in the echo ends a line of its own, and so does the answer:
    // it is the last character of line k + 1.
    const auto answered = [&] { return received->mark() - mark > k; };
    // A complete answer also counts as the echo, so a frame that was answered is not failed for
    // echo bytes that went missing.
    const auto echoed = [&] { return answered() || bytesSince(mark, zeileChars) >= frame.size(); };
    WaitUntil([&] { return echoed() || portLost(); }, EchoMs);
    // Only the signalled loss counts here. A port that is merely not connected ends the wait too,
    // but is reported as a missing echo.
    if (m_portLost)
        return Reply::PortLost;
    if (!echoed())
        return Reply::NoEcho;

    setLabelColour(ui::ButtonColour::Yellow);
    TimeCount = GetTickCount();
    WaitUntil([&] { return answered() || portLost(); }, AnswerMs);
    // Index k is the line right after the k echo lines; anything later is ignored. Without an
    // answer zeichen keeps its '-' and the result is NoAnswer or PortLost.
    if (answered())
        zeichen = received->linesSince(mark).at(k).back();
    // The character is judged before the port, so a frame answered just before the adapter
    // vanished is still accepted.
    if (zeichen == QLatin1Char('K'))
        return Reply::Accepted;
    if (zeichen == QLatin1Char('N'))
        return Reply::Checksum;
    return m_portLost ? Reply::PortLost : Reply::NoAnswer;
}

void TFormBootloader::reportFailure(Reply reply)
{
    // The label stays red while the message is open and returns to the start text after it. The
    // rate is put back first, so it does not wait for the user to close the message.
    setLabelColour(ui::ButtonColour::Red);
    Form_Comm->SetBaudrate(Baud_old);
    // The number in the text names the stage that got no answer: (1) the wake-up in openAndWake,
    // (2) the echo, (3) the answer after a full echo.
    switch (reply) {
    case Reply::NoEcho:
        ui::error(noAnswer() + QStringLiteral("(2)"));
        break;
    case Reply::Checksum:
        ui::error(tr("Fehler: Checksumme im Bootloader"));
        break;
    case Reply::NoAnswer:
        ui::error(noAnswer() + QStringLiteral("(3)"));
        break;
    case Reply::PortLost: // reported once by the serial front end
    case Reply::Accepted:
        break;
    }
    setLabel(ui::ButtonColour::Idle, startText());
}
