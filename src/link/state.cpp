/*
 * Defines the link's shared variables and gives them their start values in one place, reset(),
 * which runs during static initialisation through kInitialised and can be called again later.
 * Definitions in one source file are initialised from top to bottom, so kInitialised has to stay
 * below the variables: above them, reset() would work on strings and byte arrays not yet
 * constructed.
 */
#include "link/state.h"
#include "link/pending.h"

QString Sensor_Familie;
QString Sensor_Typ;
QString Typcode_vrt;
quint16 Sensor_Typnummer;
QString Sensor_Bezeichnung;
QString Version_Text;
QString Modellvariante;
bool Flag_pic;
bool Flag_pym;

bool Senden;
bool Do_TK;
bool Do_MS;
bool Do_TM;
bool DW_send;
bool DR_send;
bool XR_send;
bool YR_send;
bool XW_send;
bool YW_send;
bool Kommu;
bool wait4blah;
bool Abfrage_Sensor_einlesen;
bool nur_auslesen;

QByteArray dump;
QByteArray dump_Arbeitsbereich;
QByteArray dump_Default;

bool Abbruch;
bool Parameter_gelesen;

bool Skip_neues_Protokoll;
bool vrtplus_Probe_gesendet;
bool erster_Start;
int Timeout_000;
int Timeout_078;

bool ESC_senden;
bool Antwort_unterdruecken;

quint32 LineCounter_new;
unsigned Messwert_Teiler;
unsigned Messwert_Zaehler;

int Einzelregister;

quint8 ComPort_Nr;
bool Debugmodus;

int Anzahl_Adressen;
int ErrorCount;
int Sende_Index;
int Letzte_CHK;
int Sensor_CHK;
bool V5_Protokoll;
QString V5_Variante;

QColor Fensterfarbe;

namespace linkstate {
// A variable added above needs its line here too, or a repeated reset would leave the value of the
// previous run in it.
void reset()
{
    Sensor_Familie.clear();
    Sensor_Typ.clear();
    // Unlike the other identity strings this one starts with a code, not empty.
    Typcode_vrt = QStringLiteral("000");
    Sensor_Typnummer = 0;
    Sensor_Bezeichnung.clear();
    Version_Text.clear();
    Modellvariante.clear();
    Flag_pic = false;
    Flag_pym = false;

    Senden = Do_TK = Do_MS = Do_TM = false;
    DW_send = DR_send = XR_send = YR_send = XW_send = YW_send = false;
    Kommu = true;
    wait4blah = true;
    Abfrage_Sensor_einlesen = true;
    nur_auslesen = false;

    dump.clear();
    dump_Arbeitsbereich.clear();
    dump_Default.clear();

    Abbruch = false;
    Parameter_gelesen = false;

    Skip_neues_Protokoll = false;
    vrtplus_Probe_gesendet = false;
    erster_Start = true;
    Timeout_000 = 250;
    Timeout_078 = 1000;

    ESC_senden = false;
    Antwort_unterdruecken = false;

    LineCounter_new = 0;
    // With 0 no measurement lines are skipped between two used ones.
    Messwert_Teiler = 0;
    Messwert_Zaehler = 0;

    Einzelregister = 0;

    ComPort_Nr = 2;
    Debugmodus = false;

    Anzahl_Adressen = 0;
    ErrorCount = 0;
    Sende_Index = 0;
    Letzte_CHK = 0;
    Sensor_CHK = 0;
    V5_Protokoll = false;
    V5_Variante.clear();

    Fensterfarbe = QColor();

    // The pending state is reset along with the rest, so that one call covers both.
    linkpending::reset();
}

// Program start values, before any window exists.
const bool kInitialised = [] { reset(); return true; }();
} // namespace linkstate
