#pragma once
// Program-wide state of the serial link: sensor identity, transfer job flags and
// prepared telegrams. The documents attach some of these to windows
// (MainDlg->Senden, Form_Kommunikation->nur_auslesen); here they are plain
// variables with the same names.
#include <QByteArray>
#include <QColor>
#include <QString>

// Sensor identity.
extern QString Sensor_Familie;      // "qel" or "vrt"
extern QString Sensor_Typ;          // kind within the family, up to four characters
extern QString Typcode_vrt;         // "000".."013"
extern quint16 Sensor_Typnummer;    // type number of the block-protocol reply
extern QString Sensor_Bezeichnung;  // designation shown to the user
extern QString Version_Text;        // "1.4 " or "3.0 "
extern QString Modellvariante;
extern bool Flag_pic;
extern bool Flag_pym;

// Transfer job flags.
extern bool Senden;
extern bool Do_TK;
extern bool Do_MS;
extern bool Do_TM;
extern bool DW_send;
extern bool DR_send;
extern bool XR_send;
extern bool YR_send;
extern bool XW_send;
extern bool YW_send;
extern bool Kommu;
extern bool wait4blah;
extern bool Abfrage_Sensor_einlesen;
extern bool nur_auslesen;

// Prepared telegrams (serial bytes).
extern QByteArray dump;
extern QByteArray dump_Arbeitsbereich;
extern QByteArray dump_Default;

// The abort flag: the third exit of every wait.
extern bool Abbruch;
// The identity of the connected sensor has been read.
extern bool Parameter_gelesen;

// Detection state.
extern bool Skip_neues_Protokoll;
extern bool vrtplus_Probe_gesendet;
extern bool erster_Start;
extern int Timeout_000; // ms
extern int Timeout_078; // ms

// One-shot answers to the next banner line: ESC_senden answers it without a read
// (a restarted sensor announcing itself); Antwort_unterdruecken neither answers
// nor reads.
extern bool ESC_senden;
extern bool Antwort_unterdruecken;

// Received-line dispatcher: lines seen (the measurement watchdog compares it), and
// the decimation of measurement lines (Messwert_Teiler lines skipped between two
// used ones; Messwert_Zaehler counts them).
extern quint32 LineCounter_new;
extern unsigned Messwert_Teiler;
extern unsigned Messwert_Zaehler;

// Register read of one address only (0: the whole set).
extern int Einzelregister;

// Serial front end.
extern quint8 ComPort_Nr;
extern bool Debugmodus;

// Block and dump telegrams.
extern int Anzahl_Adressen; // addresses of the block being handled
extern int ErrorCount;      // failures of the current register write
extern int Sende_Index;     // position of a writer's send loop; a failed acknowledge steps it back
extern int Letzte_CHK;      // check of the telegram built last
extern int Sensor_CHK;      // check the sensor reported for the block it holds
// The qel sensor speaks the V5 dump protocol (set by the qel codecs, cleared by reads).
extern bool V5_Protokoll;
// "V5", "V5-3" or "V3": the dump protocol the connected qel sensor speaks (set by the qel codec).
extern QString V5_Variante;

// Background of the program's dialogs; invalid means the system's button face.
extern QColor Fensterfarbe;

namespace linkstate {
// Back to the values at program start (test fixtures).
void reset();
}
