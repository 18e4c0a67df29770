#pragma once
// The measured values of the last decoded measurement line, read by the lamps, the
// displays, the protocol file and the temperature adjustment.
#include <QChar>
#include <QtGlobal>

extern double Messwert;             // distance shown everywhere (the filtered value)
extern double Messwert_ungefiltert; // unfiltered distance, same unit; 0 when the line has none
extern double Messwert_Temperatur;  // degrees C; -273 means the line carries none
extern double Messwert_Amplitude;
extern quint8 Messwert_Guete;
extern QChar Messwert_Vorzeichen;   // sign of the temperature; NUL when the format has none
extern qint32 Aufwaermphase;        // -1 not reported, 0 warming up, 1 warm
extern quint8 Schaltzustand_D1;     // output states reported in the line
extern quint8 Schaltzustand_D2;
extern quint8 Schaltzustand_D3;
extern quint8 Schaltzustand_D4;

// Set while the protocol dialog is shown and not confirmed: the protocol does not start.
extern bool Protokoll_abgebrochen;

namespace measurestate {
void reset();
}
