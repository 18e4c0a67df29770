/*
 * Plays a sensor behind a pseudo-terminal: it cuts what the program writes into commands, matches
 * them against the personality's rules and sends the answers at the pace of a real line. Input
 * runs through readMaster(), takeBytes() and dispatch() to a rule's handler; output runs through
 * respond(), which applies the faults, then enqueue(), pump() and writeOut(). Reading and pacing
 * are driven by a notifier and timers, so they need a running Qt event loop. m_generation changes
 * with each connect and disconnect, and delayed work that carries an older number is dropped.
 */
#include "sim/sensor.h"

#include "sim/pty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace sim {

namespace {
// A fault of `kind` on `rule`, `set` filling its own field.
template <typename Set>
Fault fault(Fault::Kind kind, const QString &rule, Set set)
{
    // Fields that `set` leaves alone keep their defaults, including `times`, which the callers can
    // change on the returned fault.
    Fault f;
    f.kind = kind;
    f.rule = rule;
    set(f);
    return f;
}
} // namespace

Fault Fault::silent(const QString &rule, bool keepEcho)
{
    return fault(Kind::Silent, rule, [&](Fault &f) { f.keepEcho = keepEcho; });
}
Fault Fault::late(const QString &rule, int ms)
{
    return fault(Kind::Late, rule, [&](Fault &f) { f.ms = ms; });
}
// The index counts within the answer, without the echo; a negative one counts from the end, so -1
// is the last byte.
Fault Fault::dropByte(const QString &rule, int index)
{
    return fault(Kind::DropByte, rule, [&](Fault &f) { f.index = index; });
}
Fault Fault::corruptByte(const QString &rule, int index)
{
    return fault(Kind::CorruptByte, rule, [&](Fault &f) { f.index = index; });
}
// This has an effect where the response says where its check stands; otherwise the answer goes out
// unchanged.
Fault Fault::wrongCheck(const QString &rule)
{
    return fault(Kind::WrongCheck, rule, [](Fault &) {});
}
Fault Fault::strayLine(const QString &rule, const QByteArray &line)
{
    return fault(Kind::StrayLine, rule, [&](Fault &f) { f.line = line; });
}
// Echo and answer both go out at this rate, and pump() garbles them when the program listens at
// another.
Fault Fault::wrongBaud(const QString &rule, int baud)
{
    return fault(Kind::WrongBaud, rule, [&](Fault &f) { f.baud = baud; });
}
// Unlike the index of dropByte() and corruptByte(), this count starts with the echo.
Fault Fault::hangUp(const QString &rule, int afterBytes)
{
    return fault(Kind::HangUp, rule, [&](Fault &f) { f.index = afterBytes; });
}
// Handled by deafTo() before the rule's handler runs, so a command at another rate has no effect
// on the sensor.
Fault Fault::listenAt(const QString &rule, int baud)
{
    return fault(Kind::ListenRate, rule, [&](Fault &f) { f.baud = baud; });
}

Sensor::Sensor(const QString &family, QObject *parent)
    : Sensor(Personality::forFamily(family), parent)
{
    // The delegated constructor has already opened the terminal, so an unknown family has to close
    // it again. The message is set last and replaces one that open() may have left.
    if (m_personality.name.isEmpty()) {
        hangUp();
        m_error = QStringLiteral("unknown family: ") + family;
        return;
    }
    const QString fixture = fixtureBlockPath(m_personality.fixtureName());
    if (QFile::exists(fixture))
        loadBlockFile(fixture);
}

Sensor::Sensor(const Personality &personality, QObject *parent)
    : QObject(parent), m_personality(personality)
{
    m_clock.start();
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(20);
    connect(m_pollTimer, &QTimer::timeout, this, &Sensor::checkConnection);
    m_pumpTimer = new QTimer(this);
    m_pumpTimer->setSingleShot(true);
    m_pumpTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pumpTimer, &QTimer::timeout, this, &Sensor::pump);
    m_measureTimer = new QTimer(this);
    m_measureTimer->setTimerType(Qt::PreciseTimer);
    connect(m_measureTimer, &QTimer::timeout, this, [this] {
        // The line number advances even when the line is empty and nothing is sent.
        const QByteArray line = nextMeasurementLine();
        if (!line.isEmpty())
            enqueue(line + m_personality.lineEnd, m_personality.measureBaud);
    });
    open();
}

Sensor::~Sensor()
{
    if (!m_link.isEmpty())
        QFile::remove(m_link);
    if (m_fd >= 0)
        ::close(m_fd);
}

void Sensor::open()
{
    m_fd = pty::openMaster(&m_slavePath, &m_error);
    if (m_fd < 0)
        return;
    // The notifier stays off until a program is there; with no program the hang-up would wake it
    // without end. The poll timer looks for the first one.
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &Sensor::readMaster);
    m_pollTimer->start();
}

bool Sensor::createLink(const QString &linkPath)
{
    if (!isOpen())
        return false;
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    // exists() follows a link and is false for one whose target is gone, so a stale link needs the
    // isSymLink() test.
    if (QFileInfo(linkPath).isSymLink() || QFile::exists(linkPath))
        QFile::remove(linkPath);
    if (!QFile::link(m_slavePath, linkPath))
        return false;
    // The old link goes after the new one stands, so a failure above leaves it in place.
    if (!m_link.isEmpty() && m_link != linkPath)
        QFile::remove(m_link);
    m_link = linkPath;
    return true;
}

void Sensor::setPersonality(const Personality &personality)
{
    m_personality = personality;
    // The state belongs to the old rules (test mode, unlocked); the register image and the faults
    // are kept.
    m_state.clear();
}

bool Sensor::loadBlock(const QString &text, int base)
{
    return m_image.load(text, base) > 0;
}

bool Sensor::loadBlockFile(const QString &path, int base)
{
    return loadBlock(readBlockFile(path), base);
}

void Sensor::setBannerOnConnect(bool on, int delayMs)
{
    m_bannerOnConnect = on;
    m_bannerDelayMs = delayMs;
}

int Sensor::programBaud() const
{
    return m_fd >= 0 ? pty::rates(m_fd).output : -1;
}

void Sensor::clearFaults()
{
    // Dropping the held answers also drops those delayed by a rule's own delayMs. Their timers
    // still fire, find no entry and do nothing.
    m_faults.clear();
    m_heldAnswers.clear();
}

void Sensor::releaseHeld()
{
    while (!m_heldAnswers.empty()) {
        // The entry is removed before it is sent, so the timer still running for it finds nothing
        // and the answer does not go out twice.
        const HeldAnswer a = m_heldAnswers.front();
        m_heldAnswers.pop_front();
        if (a.generation == m_generation)
            enqueue(a.bytes, a.baud, a.hangUp);
    }
}

void Sensor::clearReceived()
{
    m_received.clear();
    m_receivedBytes.clear();
}

// ---- connection -------------------------------------------------------------

void Sensor::checkConnection()
{
    if (m_fd < 0)
        return;
    // poll() reports POLLHUP without being asked for it. A zero timeout keeps the event loop free.
    // The end of a connection is noticed in readMaster() instead.
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP))
        setConnected(true);
}

void Sensor::setConnected(bool on)
{
    if (on == m_connected)
        return;
    m_connected = on;
    // Banners and held answers of the previous connection compare against this number and stay
    // unsent.
    ++m_generation;
    m_line.clear();
    m_out.clear();
    m_backlog.clear();
    m_pumpTimer->stop();
    if (on) {
        m_pollTimer->stop();
        m_notifier->setEnabled(true);
        if (m_bannerOnConnect) {
            const quint64 gen = m_generation;
            QTimer::singleShot(m_bannerDelayMs, this, [this, gen] {
                if (gen == m_generation)
                    sendBanner();
            });
        }
    } else {
        // While nobody holds the slave the master reports a hang-up on every poll;
        // look for the next program at a gentle pace instead.
        if (m_notifier)
            m_notifier->setEnabled(false);
        // After hangUp() the descriptor is already -1, so no search for another program starts.
        if (m_fd >= 0) {
            pty::discardUnread(m_slavePath);
            m_pollTimer->start();
        }
    }
    emit connectedChanged(on);
}

void Sensor::hangUp()
{
    if (m_fd < 0)
        return;
    m_pollTimer->stop();
    m_measureTimer->stop();
    // hangUp() may run inside the notifier's own signal.
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
    ::close(m_fd);
    // This must come before setConnected(), which would otherwise start polling the closed
    // descriptor.
    m_fd = -1;
    setConnected(false);
}

// ---- receiving --------------------------------------------------------------

void Sensor::readMaster()
{
    char buf[4096];
    // The master is non-blocking, so the loop drains it until EAGAIN.
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            // The rate is read per chunk: the program may change it between writes.
            takeBytes(QByteArray(buf, int(n)), pty::rates(m_fd).output);
            if (m_fd < 0 || !m_connected)
                return; // a rule hung up
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        setConnected(false); // EIO: the program closed the port
        return;
    }
}

void Sensor::takeBytes(const QByteArray &bytes, int baud)
{
    m_receivedBytes += bytes;
    for (char c : bytes) {
        if (m_fd < 0 || !m_connected)
            return;
        if (m_personality.frameLength) {
            appendToLine(c, baud);
            // The length is asked for after each byte, so it equals the gathered size exactly when
            // the last byte arrives. A 0 cannot match, as the line holds at least one byte here.
            if (m_personality.frameLength(m_line) == m_line.size()) {
                const QByteArray frame = m_line;
                m_line.clear();
                dispatch(frame, m_lineBaud, false);
            }
        } else if (m_line.isEmpty() && m_personality.immediate.contains(c)) {
            // An immediate byte counts at the start of a line; in the middle of one it is taken as
            // an ordinary character.
            dispatch(QByteArray(1, c), baud, true);
        } else if (c == '\r') {
            const QByteArray line = m_line;
            // An empty line has no stored rate and takes that of its CR.
            const int lineBaud = line.isEmpty() ? baud : m_lineBaud;
            m_line.clear();
            dispatch(line, lineBaud, false);
        } else if (c != '\n') {
            appendToLine(c, baud);
        }
    }
}

void Sensor::appendToLine(char c, int baud)
{
    if (m_line.isEmpty())
        m_lineBaud = baud;
    else if (m_lineBaud != baud)
        m_lineBaud = 0; // parts at different rates: garbage to a real sensor
    m_line.append(c);
}

void Sensor::dispatch(const QByteArray &line, int baud, bool immediate)
{
    const bool asItCame = immediate || bool(m_personality.frameLength);
    Received rec{asItCame ? line : line + '\r', baud, {}, m_clock.elapsed()};
    if (line.isEmpty()) { // the wake-up CR: nothing to answer
        m_received.append(rec);
        emit commandReceived(rec);
        return;
    }
    const Rule *found = nullptr;
    // True when a pattern matched, even at the wrong rate. It holds back the echo for unknown
    // lines: a type query sent too fast gets silence. The search goes on after a wrong rate, since
    // a later rule may take the same line at this one.
    bool known = false;
    QRegularExpressionMatch match;
    for (const Rule &r : std::as_const(m_personality.rules)) {
        const auto m = r.pattern.match(QString::fromLatin1(line));
        if (!m.hasMatch())
            continue;
        known = true;
        if (baud > 0 && (r.rates.isEmpty() || r.rates.contains(baud))) {
            found = &r;
            match = m;
            break;
        }
    }
    // The command is recorded without a rule name, as the sensor did not understand it.
    if (found && deafTo(found->name, baud)) {
        m_received.append(rec);
        emit commandReceived(rec);
        return;
    }
    if (!found) {
        m_received.append(rec);
        emit commandReceived(rec);
        const QList<int> rates = m_personality.listenRates();
        if (!known && !immediate && m_personality.echoUnknown && baud > 0
            && (rates.isEmpty() || rates.contains(baud)))
            enqueue(line + m_personality.lineEnd, baud);
        return;
    }
    rec.rule = found->name;
    m_received.append(rec);
    // `found` points into the rule table, which a slot of commandReceived or the handler may
    // change, so what is needed later is copied first.
    const QString name = found->name;
    const Handler handler = found->handler; // a handler may edit the rule table
    emit commandReceived(rec);
    const quint64 gen = m_generation;
    Response response = handler(*this, Command{line, baud, match});
    // The generation catches a handler that ended the connection, and m_connected a slot that did
    // so before `gen` was taken.
    if (gen == m_generation && m_connected)
        respond(name, immediate ? QByteArray() : line, baud, response);
}

// ---- answering --------------------------------------------------------------

bool Sensor::deafTo(const QString &rule, int baud)
{
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault &f = m_faults[i];
        // An empty rule name stands for every rule. A command at the fault's own rate is heard and
        // does not use up a count.
        if (f.kind != Fault::Kind::ListenRate || (!f.rule.isEmpty() && f.rule != rule) || f.baud == baud)
            continue;
        if (f.times > 0 && --f.times == 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

QList<Fault> Sensor::takeFaults(const QString &rule)
{
    QList<Fault> hit;
    // The index stays put after a removal, because the next fault has moved into its place. With
    // `times` at 1 a fault goes after one answer; at 0 it stays until clearFaults().
    for (qsizetype i = 0; i < m_faults.size();) {
        Fault &f = m_faults[i];
        if (f.kind == Fault::Kind::ListenRate || (!f.rule.isEmpty() && f.rule != rule)) {
            ++i;
            continue;
        }
        hit.append(f);
        if (f.times > 0 && --f.times == 0)
            m_faults.removeAt(i);
        else
            ++i;
    }
    return hit;
}

static void spoilCheck(Response &r)
{
    const auto &c = r.check;
    if (c.line < 0 || c.line >= r.lines.size())
        return;
    QByteArray &line = r.lines[c.line];
    bool ok = false;
    const int value = line.mid(c.pos, c.len).toInt(&ok, c.base);
    if (!ok)
        return;
    // Flipping the lowest bit changes the last digit alone, so the width stays: 197 becomes 196,
    // hex 1D becomes 1C.
    const int spoilt = value ^ 1;
    const QByteArray text = c.base == 16 ? hex(spoilt, c.len) : dec(spoilt, c.len);
    line.replace(c.pos, c.len, text.right(c.len));
}

void Sensor::respond(const QString &rule, const QByteArray &line, int baud, Response response)
{
    // The measurement lands between the echo and the value, as on a sensor that measures while it
    // is being read.
    if (m_measureInReplies && (rule == QLatin1String("rd") || rule == QLatin1String("read"))) {
        const QByteArray measured = nextMeasurementLine();
        if (!measured.isEmpty())
            response.lines.prepend(measured);
    }
    const QList<Fault> faults = takeFaults(rule);
    bool silent = false, keepEcho = false, hang = false;
    int lateMs = 0, hangAfter = 0;
    for (const Fault &f : faults) {
        switch (f.kind) {
        case Fault::Kind::Silent:
            silent = true;
            keepEcho = keepEcho || f.keepEcho;
            break;
        case Fault::Kind::Late: lateMs += f.ms; break;
        case Fault::Kind::WrongCheck: spoilCheck(response); break;
        case Fault::Kind::StrayLine: response.lines.prepend(f.line); break;
        case Fault::Kind::WrongBaud: baud = f.baud; break;
        case Fault::Kind::HangUp:
            hang = true;
            hangAfter = f.index;
            break;
        default: break;
        }
    }
    const QByteArray &end = m_personality.lineEnd;
    QByteArray echo = response.echo && !line.isEmpty() ? line + end : QByteArray();
    QByteArray answer;
    for (const QByteArray &l : std::as_const(response.lines))
        answer += l + end;
    answer += response.raw;
    if (silent)
        answer.clear();
    if (silent && !keepEcho)
        echo.clear();
    // These faults need the finished answer, so they run after the lines are joined and silence is
    // applied. A silenced answer is empty and leaves them nothing to change.
    for (const Fault &f : faults) {
        if (f.kind != Fault::Kind::DropByte && f.kind != Fault::Kind::CorruptByte)
            continue;
        // For the answer OK with its CR, three bytes long, index -1 becomes 2, the CR.
        const qsizetype i = f.index < 0 ? answer.size() + f.index : f.index;
        if (i < 0 || i >= answer.size())
            continue;
        if (f.kind == Fault::Kind::DropByte)
            answer.remove(i, 1);
        else
            answer[i] = char(answer[i] ^ 0x01);
    }
    if (hang) {
        // With an echo of 3 bytes, a count of 2 cuts the echo and hangs up at once, while 5 lets
        // the echo through and keeps 2 bytes of the answer.
        const qsizetype keep = qMax(0, hangAfter);
        if (keep <= echo.size()) {
            echo.truncate(keep);
            answer.clear();
            enqueue(echo, baud, true);
            return;
        }
        answer.truncate(keep - echo.size());
    }
    // The echo leaves at once; the delay applies to the answer alone.
    enqueue(echo, baud);
    const int delay = response.delayMs + lateMs;
    if (delay <= 0) {
        enqueue(answer, baud, hang);
        return;
    }
    const quint64 id = m_nextHeld++;
    m_heldAnswers.push_back({id, m_generation, answer, baud, hang});
    QTimer::singleShot(delay, this, [this, id] {
        // Gone when the faults were cleared or the answer was released early.
        const auto it = std::find_if(m_heldAnswers.begin(), m_heldAnswers.end(),
                                     [id](const HeldAnswer &a) { return a.id == id; });
        if (it == m_heldAnswers.end())
            return;
        // The copy is needed because erase() destroys the entry that `it` points to.
        const HeldAnswer a = *it;
        m_heldAnswers.erase(it);
        if (a.generation == m_generation)
            enqueue(a.bytes, a.baud, a.hangUp);
    });
}

void Sensor::sendBytes(const QByteArray &bytes, int baud)
{
    enqueue(bytes, baud);
}

void Sensor::sendLine(const QByteArray &line, int baud)
{
    enqueue(line + m_personality.lineEnd, baud);
}

void Sensor::sendBanner()
{
    for (const QByteArray &line : std::as_const(m_personality.banner))
        sendLine(line, m_personality.bannerBaud);
}

void Sensor::startMeasurements(int periodMs, std::function<QByteArray(int)> line)
{
    m_measureLine = std::move(line);
    m_measureCount = 0;
    m_measureTimer->start(periodMs);
}

void Sensor::stopMeasurements()
{
    m_measureTimer->stop();
}

QByteArray Sensor::nextMeasurementLine()
{
    // A function given to startMeasurements() goes before the personality's own. The timer and the
    // lines mixed into replies share one counter.
    const auto &make = m_measureLine ? m_measureLine : m_personality.measurementLine;
    return make ? make(m_measureCount++) : QByteArray();
}

// ---- the line ---------------------------------------------------------------

void Sensor::enqueue(const QByteArray &bytes, int baud, bool hangUpAfter)
{
    if (m_fd < 0 || !m_connected || m_hangingUp)
        return; // nothing travels on a line nobody listens to
    const qint64 now = m_clock.nsecsElapsed();
    int pace = baud;
    // Without a rate the bytes travel at the one the program listens at. They keep their own rate
    // of 0 or less, which pump() does not garble.
    if (pace <= 0) {
        pace = pty::rates(m_fd).input;
        if (pace <= 0)
            pace = 9600;
    }
    // A real line sends a byte as ten bit times; the byte counts as arrived at its end.
    const qint64 byteNs = 10'000'000'000LL / pace;
    for (char c : bytes) {
        // On an idle line the first byte starts now; on a busy one it follows the byte queued
        // before it, so two answers do not overlap.
        m_lineFree = m_fullSpeed ? now : qMax(now, m_lineFree) + byteNs;
        m_out.push_back({m_lineFree, baud, c, false});
    }
    // The hang-up is queued like a byte, so what was queued before it goes out first.
    if (hangUpAfter)
        m_out.push_back({qMax(now, m_lineFree), 0, 0, true});
    pump();
}

// For example 'O' (4F) becomes 95 and a CR (0D) becomes D7.
static char garble(char c)
{
    // What a receiver at the wrong rate makes of a byte: never a CR, never plain text.
    return char(0x80 | ((static_cast<unsigned char>(c) ^ 0x5A) & 0x7F));
}

void Sensor::pump()
{
    if (m_fd < 0)
        return;
    const qint64 now = m_clock.nsecsElapsed();
    // The rate is read at delivery, not when the bytes were queued, so a program that switches too
    // early gets garbage for the rest of an answer.
    const int listening = pty::rates(m_fd).input;
    QByteArray chunk;
    bool hang = false;
    while (!m_out.empty() && m_out.front().due <= now) {
        const OutByte b = m_out.front();
        m_out.pop_front();
        if (b.hangUp) {
            hang = true;
            break;
        }
        chunk.append(b.baud > 0 && listening > 0 && b.baud != listening ? garble(b.byte) : b.byte);
    }
    // Called even with an empty chunk, so that a waiting backlog is tried again.
    writeOut(chunk);
    if (hang) {
        // Closing the master discards what the program has not read yet; give it a
        // moment to take the bytes that were meant to arrive, and send nothing more.
        m_out.clear();
        m_hangingUp = true;
        QTimer::singleShot(HangUpGraceMs, this, &Sensor::hangUp);
        return;
    }
    if (!m_out.empty()) {
        // The wait is rounded up to whole milliseconds, at least 1. At 38400 each wake-up
        // therefore delivers about four bytes together.
        const qint64 waitNs = m_out.front().due - m_clock.nsecsElapsed();
        m_pumpTimer->start(int(qMax<qint64>(1, (waitNs + 999'999) / 1'000'000)));
    } else if (!m_backlog.isEmpty()) {
        m_pumpTimer->start(5);
    }
}

void Sensor::writeOut(const QByteArray &bytes)
{
    // New bytes queue behind the unsent ones, which keeps their order when the terminal was full.
    m_backlog += bytes;
    while (!m_backlog.isEmpty() && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, m_backlog.constData(), size_t(m_backlog.size()));
        if (n > 0) {
            // This records what the terminal accepted, after garbling, so it can differ from what
            // was queued.
            m_sentBytes += m_backlog.left(n);
            m_backlog.remove(0, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break; // full (the program does not read) or gone: try again on the next pump
        }
    }
}

} // namespace sim
