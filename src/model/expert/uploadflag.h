#pragma once
// The reset of the nyl113 upload flag (button "Upload-Flag zurücksetzen" of the
// nyl113 page): detection only, then the one write telegram to A000.
namespace expert {

// Detects the sensor without reading it, then sends "WRA00000010075" at 38400 and
// gives it a second; no reply is evaluated. The measurement watchdog is off meanwhile
// and runs again afterwards; nothing is thrown out of it.
void resetUploadFlag();

} // namespace expert
