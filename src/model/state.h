#pragma once
// Program-wide state of the parameter model.
#include <QtGlobal>
#include <array>

// One byte per register address (element N or N-1 for register N, by family).
extern std::array<quint8, 1000> Parameter_Abbild;

// Filter values of the vrt and kibo families.
extern quint8 Wert_EM;
extern quint16 Haltezeit_groesser;
extern quint16 Haltezeit_kleiner;
extern quint16 Wert_AT;
extern quint16 Wert_TB;
extern quint8 Filter_a;
extern quint8 Filter_a2a;

// Software version number of the parameter set shown.
extern int VS_Nummer;
// Set while a parameter file is being saved.
extern bool Speichern_unter_aktiv;

namespace modelstate {
void reset();
}
