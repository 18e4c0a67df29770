#pragma once
// The measurement decoder and the lamp model on the program's own values: the thin
// layer between the pure logic (decode.h, lamps.h) and the program-wide state and windows.
#include "measure/decode.h"
#include "measure/lamps.h"

#include <QString>

namespace measure {

// The decoding and lamp settings as the program holds them now.
SensorIdentity currentIdentity();
DecodeContext currentDecodeContext();
LampContext currentLampContext();

// Decodes one received line (without its CR) into the measured values of
// measure/state.h and the recorder's vrt+ diagnostic labels. str2 and Vorzeichen are
// read as well as written; callers pass empty texts and a NUL sign.
void encrypt_zeile(const QString &Zeile, QString &str1, QString &str2, QString &str3,
                   QString &str4, QString &str5, QChar &Vorzeichen);
void encrypt_zeile(const DecodeContext &ctx, const QString &Zeile, QString &str1, QString &str2,
                   QString &str3, QString &str4, QString &str5, QChar &Vorzeichen);

// The lamp model for the value with the program's settings, onto one window's panel.
void LEDS(double Wert, LampPanel &panel);

} // namespace measure
