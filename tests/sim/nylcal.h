#pragma once
// The analog-output calibration of the simulated nyl+ sensor, inside its test mode
// ("TM" ... "NM"):
//   [analog] ":ANALOGAUS:AGLUHI?" (AGLULO, AGLIHI, AGLILO) -> the value in decimal;
//            ":ANALOGAUS:AGLUHI " + decimal -> "OK" and stored, "nOK" above 4095;
//            ":ANALOGAUS" -> no answer, the values go to the EEPROM.
//   Outside the test mode only the echo.
// sensor.state(): "AGLUHI" ... "AGLILO" (the values, initially 4000, 100, 3900, 200),
// "analogSaved" (how often ":ANALOGAUS" stored them).
namespace sim {

struct Personality;

void addAnalogCalibration(Personality &p);

} // namespace sim
