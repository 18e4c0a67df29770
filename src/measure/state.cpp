/*
 * Defines the shared values of the latest measurement line and sets them to a "nothing measured"
 * state, once at program start and again whenever reset() is called.
 */
#include "measure/state.h"

double Messwert;
double Messwert_ungefiltert;
double Messwert_Temperatur;
double Messwert_Amplitude;
quint8 Messwert_Guete;
QChar Messwert_Vorzeichen;
qint32 Aufwaermphase;
quint8 Schaltzustand_D1;
quint8 Schaltzustand_D2;
quint8 Schaltzustand_D3;
quint8 Schaltzustand_D4;
bool Protokoll_abgebrochen;

namespace measurestate {
void reset()
{
    Messwert = 0.0;
    Messwert_ungefiltert = 0.0;
    Messwert_Temperatur = -273.0;
    Messwert_Amplitude = 0.0;
    Messwert_Guete = 0;
    Messwert_Vorzeichen = QChar();
    Aufwaermphase = -1;
    Schaltzustand_D1 = Schaltzustand_D2 = Schaltzustand_D3 = Schaltzustand_D4 = 0;
    Protokoll_abgebrochen = false;
}

// Until this has run, Messwert_Temperatur and Aufwaermphase are plain zeros, which would read as a
// real 0 degrees and as warming up.
const bool kInitialised = [] { reset(); return true; }();
} // namespace measurestate
