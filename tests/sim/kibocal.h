#pragma once
// The calibration modes of the simulated kibo-family block sensors (welo, fyrf, hovf).
//   [MO]     "MO0103" / "MO0200" at 38400 -> "RP0000000002"; transmitter calibration
//            (letter mode) or analog calibration. Another MO code: only the echo.
//   [letter] in letter mode, one byte without CR: "u" / "d" raise / lower the level
//            (0..255, from the byte at 006E), "s" stores it at 006E and ends the mode,
//            "q" ends it, "b" lets the next block telegram through. Outside the mode
//            the letters do nothing.
//   In letter mode an RD or WR frame not preceded by "b" goes unheard; after "b" it is
//   answered as usual, an RD by its RP frame and one more line (the level, "L" + three
//   digits).
// sensor.state(): "letterMode", "analogMode", "level".
namespace sim {

struct Personality;

constexpr int KiboCalibrationByte = 0x6E;

void addKiboCalibration(Personality &p);

} // namespace sim
