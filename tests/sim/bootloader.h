#pragma once
// The bootloader of a sensor's controller, for a simulated sensor:
//
//   sim::Bootloader boot(sim::Bootloader::Kind::C, 19200);
//   sim::Sensor sensor(boot.personality());
//   boot.failAt(3, sim::Fault::silent(sim::Bootloader::FrameRule, true));
//
// Asleep it answers the wake byte 0xC1 with "K", at its own rate only; awake it
// takes frames of its kind (their length from their header), answers "K" when the
// frame's own check is right and "N" when it is not; a frame at another rate is
// only echoed. The adapter echoes every byte the program sends, at any rate,
// before the answer. A 0xC1 where a frame would start is a wake byte (no frame of
// any kind starts with it); once awake, further wake bytes are only echoed until
// reset() (the user pressing Reset).
#include "sim/personality.h"

#include <QByteArray>
#include <QList>
#include <memory>

namespace sim {

struct Fault;

class Bootloader {
public:
    enum class Kind { A, B, C, D };
    // Rule names, for faults and the sensor's record.
    static const QString WakeRule;
    static const QString FrameRule;

    Bootloader(Kind kind, int baud);

    Personality personality() const;

    // The user pressed Reset: asleep again, the frames of the last wake-up kept
    // until the next one.
    void reset();
    bool isAwake() const;
    // How often the bootloader answered a wake-up.
    int wakes() const;
    // The frames taken since the last wake-up, in order, answered or not.
    QList<QByteArray> frames() const;

    // The next frame n (from 0) after a wake-up answers "N" whatever its check.
    void nakAt(int frame);
    // The fault acts on the response to the next frame n (from 0) after a wake-up.
    void failAt(int frame, const Fault &fault);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace sim
