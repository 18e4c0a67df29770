#pragma once
// Program-wide state of the application shell.
#include <QObject>
#include <QString>
#include <bitset>

using RegisterSet = std::bitset<256>;

// Register sets of the register-by-register read, fixed at program start.
extern RegisterSet Registersatz_qel;
extern RegisterSet Registersatz_vrt;
extern RegisterSet Registersatz_vrt_geschuetzt;
extern RegisterSet Registersatz_ypz;
extern RegisterSet Registersatz_kibo;
extern RegisterSet Registersatz_kibo_geschuetzt;

// Software version number of the connected sensor; 99999 before any read.
extern int VS_Nummer_Sensor;

extern QString Programmversion;
extern QString Dateiversion;

// The lower-cased word entered in the password dialog (never shown unmasked).
extern QString Modus_Wort;
// Sets Modus_Wort and tells the listeners of modusWortNotifier(); windows whose
// controls follow the mode word (the expert form's production access) listen there.
void setModusWort(const QString &word);

// Program paths, each ending in a path separator.
extern QString Quilb_EXE_Path;
extern QString User_Data_Path;
extern QString Public_Data_Path;
extern QString Quilb_INI_path;
extern QString Parameter_Path;

// Working baud rate that the measurement windows switch to.
extern int Baudrate;
// Family side form toggled by F2: 1 Form_nylplus, 3 Form_gavm, 4 Form_kibo.
extern int F2_Formular;
// The start ended the program (after a message); the message loop is over or
// will not run, and nothing is saved.
extern bool Application_Terminated;

// The program entry created the windows. The main window's showing does its
// start and port work only then, so that a window merely shown by a test of
// another part stays a plain window.
extern bool StartedByEntry;

namespace shellstate {
class ModusWortNotifier : public QObject {
    Q_OBJECT
signals:
    void changed();
};
ModusWortNotifier *modusWortNotifier();

void reset();
RegisterSet registerRange(int first, int last);
}
