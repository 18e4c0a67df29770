/*
 * Simulates a sensor's bootloader as a personality with two rules: a wake byte at the right baud
 * rate wakes it, and each later frame is recorded, checked and answered with K or N. The frame
 * length comes from the header, as binary data has no line end. The rules and the Bootloader
 * object share one State, so a test can plan failures and read the frames while the simulated
 * sensor runs.
 */
#include "sim/bootloader.h"

#include "sim/sensor.h"

#include <QHash>
#include <QSet>

namespace sim {

const QString Bootloader::WakeRule = QStringLiteral("wake");
const QString Bootloader::FrameRule = QStringLiteral("frame");

struct Bootloader::State {
    Kind kind;
    int baud;
    bool awake = false;
    int wakes = 0;
    quint8 runningCheck = 0; // kind C: the check of the previous frame
    QList<QByteArray> frames;
    // Frame numbers count from 0 at the last wake; an entry is removed once its frame arrives.
    QSet<int> naks;
    QHash<int, Fault> faults;
};

namespace {

constexpr char WakeByte = char(0xC1);

quint8 at(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

quint8 sum(const QByteArray &bytes, quint8 start = 0)
{
    quint8 s = start;
    for (char b : bytes)
        s = quint8(s + quint8(b));
    return s;
}

// Frame length from the header of each kind; 0 while the header is incomplete.
qsizetype frameLength(Bootloader::Kind kind, const QByteArray &bytes)
{
    // Tested before the headers, since a single byte is shorter than each of them and would count
    // as incomplete.
    if (bytes.size() == 1 && bytes.at(0) == WakeByte)
        return 1;
    switch (kind) {
    case Bootloader::Kind::A:
    case Bootloader::Kind::C: // address (2), count, data, check
        return bytes.size() < 3 ? 0 : at(bytes, 2) + 4;
    case Bootloader::Kind::B: // address (3), count, data, check
        return bytes.size() < 4 ? 0 : at(bytes, 3) + 5;
    case Bootloader::Kind::D: // address (4), length (2, low byte first), data, check
        // Length bytes 00 01 mean 256 data bytes, so the frame has 256 + 7 = 263 bytes.
        return bytes.size() < 6 ? 0 : (at(bytes, 4) | (at(bytes, 5) << 8)) + 7;
    }
    return 0;
}

// XOR over every hexadecimal digit of the frame's address, length and data of the
// digit's value XOR its upper-case character.
quint8 digitCheck(const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    quint8 x = 0;
    for (char b : bytes) {
        const int hi = (quint8(b) >> 4) & 0xF;
        const int lo = quint8(b) & 0xF;
        // For byte 0x1A: 1 ^ '1' = 0x30 and 10 ^ 'A' = 0x4B, together 0x7B.
        x ^= quint8(hi ^ digits[hi]) ^ quint8(lo ^ digits[lo]);
    }
    return x;
}

bool checkRight(Bootloader::Kind kind, const QByteArray &frame, quint8 runningCheck)
{
    switch (kind) {
    case Bootloader::Kind::A:
    case Bootloader::Kind::B:
        // The check byte brings the sum to 0 modulo 256: 00 10 01 05 needs EA.
        return sum(frame) == 0;
    case Bootloader::Kind::C:
        // After a frame ending in EA, the same 00 10 01 05 needs 00.
        return sum(frame, runningCheck) == 0;
    case Bootloader::Kind::D:
        return digitCheck(frame.left(frame.size() - 1)) == at(frame, int(frame.size()) - 1);
    }
    return false;
}

Response answer(char c)
{
    Response r;
    r.raw = QByteArray(1, c);
    return r;
}

} // namespace

Bootloader::Bootloader(Kind kind, int baud) : m_state(std::make_shared<State>())
{
    m_state->kind = kind;
    m_state->baud = baud;
}

Personality Bootloader::personality() const
{
    Personality p;
    p.name = QStringLiteral("bootloader");
    p.lineEnd.clear();
    p.immediate.clear();
    p.echoUnknown = false;
    // Captured by value, so the rules keep the state alive even without the Bootloader.
    const std::shared_ptr<State> s = m_state;
    p.frameLength = [s](const QByteArray &bytes) { return frameLength(s->kind, bytes); };

    // Without this option the dot would not match a 0x0A byte inside a frame.
    const auto latin1 = QRegularExpression::DotMatchesEverythingOption;
    p.addRule({WakeRule, QRegularExpression(QStringLiteral("^\\x{C1}$")), {},
               [s](Sensor &, const Command &command) {
                   // A second wake byte is only echoed, so it neither counts nor clears the
                   // recorded frames.
                   if (s->awake || command.baud != s->baud)
                       return Response::echoOnly();
                   s->awake = true;
                   ++s->wakes;
                   s->runningCheck = 0;
                   s->frames.clear();
                   return answer('K');
               }},
              false);
    p.addRule({FrameRule, QRegularExpression(QStringLiteral("^.+$"), latin1), {},
               [s](Sensor &sensor, const Command &command) {
                   if (!s->awake || command.baud != s->baud)
                       return Response::echoOnly();
                   // Taken before the append; rejected frames count too, so a repeat gets the next
                   // number.
                   const int index = int(s->frames.size());
                   s->frames.append(command.line);
                   if (s->faults.contains(index))
                       sensor.addFault(Fault(s->faults.take(index)).once());
                   // The planned N is used up first and wins over a correct check.
                   const bool right = !s->naks.remove(index)
                       && checkRight(s->kind, command.line, s->runningCheck);
                   // Moves on only after a K, so a repeat after N is checked from the same start
                   // value.
                   if (right && s->kind == Kind::C)
                       s->runningCheck = at(command.line, int(command.line.size()) - 1);
                   return answer(right ? 'K' : 'N');
               }},
              false);
    return p;
}

void Bootloader::reset()
{
    // Frames and the wake count stay readable; the next wake clears the frames.
    m_state->awake = false;
}

bool Bootloader::isAwake() const
{
    return m_state->awake;
}

int Bootloader::wakes() const
{
    return m_state->wakes;
}

QList<QByteArray> Bootloader::frames() const
{
    return m_state->frames;
}

void Bootloader::nakAt(int frame)
{
    m_state->naks.insert(frame);
}

void Bootloader::failAt(int frame, const Fault &fault)
{
    // A second fault for the same frame replaces the first.
    m_state->faults.insert(frame, fault);
}

} // namespace sim
