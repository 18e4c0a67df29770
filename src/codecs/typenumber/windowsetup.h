#pragma once
// The steps of the window set-up that the vrt+ and qelta codecs share: both show a
// sensor with switch points in counts of the block's distance unit on the vrt+ pages.
#include <functional>

namespace typenumber {

// `steps` with the input locks applied on every way out: a conversion that fails
// ends the set-up early, and what it has enabled by then must not undo a lock.
void keepingLocks(const std::function<void()> &steps);
// The buttons by the input locks; measuring on, the temperature dialog off.
void buttonsAndLocks();
// Button locks, the distance panels of the beam, the add-on page; the analog
// output's current/voltage choice and measuring point hidden.
void commonSetup();
// VS_Nummer and VS_Nummer_Sensor from Edit_VS; a text that is no integer leaves both.
void takeVersion();
// The family's switch-point routine, then the mode handlers of both channels as if
// the user had chosen the current modes.
void channelModes(void (*handleModes)());
// The rising/falling buttons from bit 2 of the analog channel flags.
void analogSlope();
// The hysteresis spins in millimetres: count × distance unit, rounded half to even.
void hysteresisSpins();
// Label_RR1: the repetition-rate count times `msPerCount`, in milliseconds.
void repetitionRate(double msPerCount);
// The reference temperature shown only while temperature compensation is off.
void referenceTemperature();
// D2's normally-closed button from bit 0 of the SSC1 flags.
void openerD2();
// The delay spins in seconds from the tenths of the block, rounded half to even.
void delaySpins();
// The delay tabs of D1 to D4 shown.
void delayTabs();

} // namespace typenumber
