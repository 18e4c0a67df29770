#pragma once
#include "link/state.h"
// Program-wide state of the parameter model.
#include <QString>
#include <QtGlobal>
#include <array>

// One byte per register address (element N or N-1 for register N, by family).
extern std::array<quint8, 1281> Parameter_Abbild;

// Filter values of the vrt and kibo families.
extern quint8 Wert_EM;
// Hold times: the classic qel keeps twice its 16-bit register here, which needs 17 bits.
extern quint32 Haltezeit_groesser;
extern quint32 Haltezeit_kleiner;
extern quint16 Wert_AT;
extern quint16 Wert_TB;
extern quint8 Filter_a;
extern quint8 Filter_a2a;

// Software version number of the parameter set shown.
extern int VS_Nummer;

// Decoded single values the expert form shows and edits.
extern quint8 Ausgangskonfiguration; // one-hot output configuration: 1, 2, 4, 8, 16, 32 or 64
extern double Wert_RR;               // repetition rate
extern quint16 Wert_ST;              // strobe time
extern quint16 Wert_TM;              // temperature offset TM
extern quint8 Wert_DF;               // display filter
extern quint8 Wert_PC;               // measurement output flags
extern quint16 Wert_SI;              // transmit pulses
extern quint8 Reichweitentyp;        // range class: item of ComboBox_TY, 255 for "nyl+"
// Working mode of the label and splice sensors, set by the gavm and gavx set-ups;
// the recorder orders its threshold boxes by it.
extern int Schaltschwellen_Modus;

// Flag registers held as variables; the family codecs fix their addresses.
extern quint8 Wert_EN;  // classic qel register EN, fyr register 29
extern quint8 Wert_DP;  // qel+ display unit
extern quint8 Flags_F1; // register 1 of vrt, qrv, gak and kibo
extern quint8 Flags_F2;
extern quint8 Flags_F3;
extern quint8 Flags_F4;
extern quint8 Flags_F8;
extern quint8 Flags_FA;
extern int Nachkommastellen;         // decimals of every displayed distance, 0..3
// NO/NC of the switching outputs, one character each ('0' Schließer, '1' Öffner):
// character 1 D4, 2 D3, 4 D2, 5 D1.
extern QString Wert_OM;
// The hysteresis a new window starts with (by range class).
extern double Hysterese_Standard;
// The fixed hysteresis of output D2 in millimetres (zefa and hub+ registers 094/095).
extern double Hysterese_D2_fix;

// Identity texts kept beside the expert form's edits.
extern QString FAN1_Text;  // article number, 7 characters at most
extern QString DI_Anzeige; // name of the device ID as the sensor list gives it

// qel V3/V5 state (V5_Protokoll: link/state.h): the last V5 block held register 158.
extern bool Bedienkonzept_gelesen;
// Range variant of the qel V5 sensors (block address 223); 0: none.
extern quint8 Wert_TY_hps;
// The sensor has a variable start of the gain rise (set by the qel codecs).
extern bool ST_Flag;
// A codec fills the windows from a decoded set (a read or an opened file): the set
// is on the sensor or in its file already, so nothing is written meanwhile. Held
// by expert::FillScope.
extern bool fillingWindow;

// The set shown came from a kind that no codec decodes, or its codec refused it:
// the window shows no values, and nothing is written or saved from it.
extern bool undecodedSet;

// Set while an opened file's set is decoded: the codecs then keep the attached
// sensor's identity and firmware bytes.
extern bool aus_Datei;
// A default parameter set is being loaded; the window set-ups of the block families
// clear it.
extern bool Default_wird_geladen;
// Set while a parameter file is saved: the qel V3 and kzr writers then take the
// version from the file's edit.
extern bool Speichern_unter_aktiv;

// Single values decoded by the qel V3/V5 and kzr codecs (and shown by the expert
// form); the classic qel values are shown as they stand.
extern quint8 Wert_MF;               // final gain
extern quint8 Wert_BD;               // baud-rate code
extern quint8 Wert_TV;
extern quint8 Wert_AI;               // analog slope: 1 falling
extern quint8 Wert_LT;
extern quint16 Wert_TT;              // temperature-compensation value
extern quint16 Wert_VH, Wert_VL, Wert_CH, Wert_CL; // analog calibration values
extern quint8 Filtertyp;
extern quint8 Filterparameter;
extern quint16 Einschaltverzoegerung;
extern quint8 Wert_SNO;              // deactivated switching output, 0: none
extern quint8 Wert_Hold_hoch, Wert_Value_hoch, Wert_Hold_mittel, Wert_Value_mittel;
extern quint8 Wert_Hold_gering, Wert_Value_gering;
extern quint8 Wert_MA;               // multiplex address
extern quint8 Wert_MM;               // highest multiplex address
extern quint8 Bedienkonzept;         // 255: the maker's operating concept
extern double Wert_BZ_Block;         // the blind zone as the block holds it (V5 rule)
extern QString Wert_AST;             // text of 32 characters
extern int VS_Nummer_Datei;          // version number of the opened file
extern QChar Modellbuchstabe;        // fourth character of the version text
extern quint16 Wert_TR;
extern quint8 Wert_PH, Wert_DA, Wert_SL, Wert_SH, Wert_RP, Wert_FC, Wert_KP;
extern double Wert_ML, Wert_MH;
extern double Wert_HY;               // teach hysteresis HY of the kibo family
extern quint8 Wert_poti;             // potentiometer value of the kibo family
// The measured value is compared with the detect range: the target marker hides
// beyond it (set by the family dispatch).
extern bool DR_Vergleich;

namespace modelstate {
void reset();
}
