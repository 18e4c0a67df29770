/*
 * Holds the storage of the parameter model's shared variables and sets them to zero, empty or
 * false, once at program start and again whenever reset is called.
 */
#include "model/state.h"

std::array<quint8, 1000> Parameter_Abbild;
quint8 Wert_EM;
quint16 Haltezeit_groesser;
quint16 Haltezeit_kleiner;
quint16 Wert_AT;
quint16 Wert_TB;
quint8 Filter_a;
quint8 Filter_a2a;
int VS_Nummer;
quint8 Ausgangskonfiguration;
double Wert_RR;
quint16 Wert_ST;
quint16 Wert_TM;
quint8 Wert_DF;
quint8 Wert_PC;
quint16 Wert_SI;
quint8 Reichweitentyp;
quint8 Wert_EN;
quint8 Wert_DP;
quint8 Flags_F1;
quint8 Flags_F2;
quint8 Flags_F3;
quint8 Flags_F4;
quint8 Flags_F8;
quint8 Flags_FA;
int Nachkommastellen;
QString Wert_OM;
double Hysterese_Standard;
QString FAN1_Text;
QString DI_Anzeige;
bool Bedienkonzept_gelesen;
quint8 Wert_TY_hps;
bool ST_Flag;
bool aus_Datei;
bool Speichern_unter_aktiv;

namespace modelstate {
// Also clears aus_Datei and Speichern_unter_aktiv, so a call in the middle of an open or save
// would switch their flag off early.
void reset()
{
    Parameter_Abbild.fill(0);
    Wert_EM = 0;
    Haltezeit_groesser = Haltezeit_kleiner = 0;
    Wert_AT = Wert_TB = 0;
    Filter_a = Filter_a2a = 0;
    VS_Nummer = 0;
    Ausgangskonfiguration = 0;
    Wert_RR = 0;
    Wert_ST = 0;
    Wert_TM = 0;
    Wert_DF = 0;
    Wert_PC = 0;
    Wert_SI = 0;
    Reichweitentyp = 0;
    Wert_EN = Wert_DP = 0;
    Flags_F1 = Flags_F2 = Flags_F3 = Flags_F4 = Flags_F8 = Flags_FA = 0;
    Nachkommastellen = 0;
    Wert_OM.clear();
    Hysterese_Standard = 0;
    FAN1_Text.clear();
    DI_Anzeige.clear();
    Bedienkonzept_gelesen = false;
    Wert_TY_hps = 0;
    ST_Flag = false;
    aus_Datei = false;
    Speichern_unter_aktiv = false;
}

// Runs reset during static initialisation. It stands below the variables because those of one
// source file are initialised in order, so the strings exist before they are cleared.
const bool kInitialised = [] { reset(); return true; }();
} // namespace modelstate
