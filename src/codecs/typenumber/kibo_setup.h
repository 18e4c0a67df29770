#pragma once
// The kibo group's display filler and window set-up (kibo, welo, fyrf, hovf).

// The decoded set into the main window and the expert form: distances, flag
// registers (their boxes never ask for a write), output configuration and mode.
void VarsToEdits_kibo();
// The main window laid out for the sensor: buttons and locks, touch key, filter
// controls, and the points of an output out of window mode parked at 9998/9999.
void DoSettings4kibo();
