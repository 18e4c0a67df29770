#pragma once
// The colon command mode of the nyl+, hub+ and gavm sensors: detection sends "TM\r"
// in place of a write, which opens it; each command is answered by a line that is
// exactly "OK" or "nOK"; "NM\r" ends it.
#include <QString>

namespace commandmode {

// Detects the sensor and lets detection send "TM\r" and nothing else, whatever the
// mode word; 38400 baud afterwards. A job of its own, or part of the caller's: the
// flags it sets are cleared when it has run. False when the user aborted meanwhile.
bool start();

// The detection inside start() and the calibration runs: nothing but "TM" may be
// written in its place, whatever sensor answers; waited for until it has settled.
// False when the user aborted meanwhile.
bool detectSendingTmOnly();

enum class Answer { Ok, Refused, None, Aborted };
// Sends `command` + CR at 38400 and logs it; waits up to ms for a line received
// after it that is exactly "OK" or "nOK". A line left from before never answers.
Answer send(const QString &command, int ms);

// The sensor that takes "TM" by its kind or designation.
bool takesTM(const QString &kind);

} // namespace commandmode
