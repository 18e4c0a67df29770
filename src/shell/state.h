#pragma once
// Program-wide state of the application shell.
#include "shell/appsettings.h"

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

// The mode word: what the password dialog produced, or one of the two internal
// states that no typed word can produce. It keeps no plain text: a typed word is
// matched against the access words once, when it is set, and only its length
// stays for the masked display.
class ModusWort {
public:
    enum class Intern {
        None,
        Default,  // default parameters are being written
        TestFile, // a write without confirmation (test file, delayed write after a conversion)
    };

    // Normal operation: no word and no internal state.
    bool isEmpty() const { return m_intern == Intern::None && m_length == 0; }
    Intern intern() const { return m_intern; }
    // The typed word is this access word, and no internal state lies over it.
    bool is(appsettings::AccessWord w) const;
    // Production mode: the production access word is set.
    bool isProduktion() const { return is(appsettings::AccessWord::Produktion); }
    // One "*" per character; "Default" shows seven, the test-file state twenty.
    QString masked() const;

    bool operator==(const ModusWort &) const = default;

private:
    friend void setModusWort(const QString &typed);
    friend void setModusWort(Intern state);
    int m_length = 0;
    unsigned m_matches = 0; // bit per AccessWord
    Intern m_intern = Intern::None;
};

// Read-only: every change goes through setModusWort, which tells the listeners
// of modusWortNotifier() (the masked label, the expert form's production access).
extern const ModusWort &Modus_Wort;
// A word from the password dialog (already lower-cased); empty clears the mode word.
void setModusWort(const QString &typed);
// Default replaces any word; TestFile lies over the word, and None lifts it again
// (after Default nothing is left).
void setModusWort(ModusWort::Intern state);
// Puts back a mode word kept earlier.
void setModusWort(const ModusWort &kept);

// Program paths, each ending in a path separator, except the settings folder
// Quilb_INI_path (the settings file is Quilb_INI_path + "/QUILB.INI").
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

// The label and splice panels: the gak/gav set-up fills its panel (two handlers
// then do nothing); the offset of the mounting-distance scroll bars (20 or 30).
extern bool gav_Anzeige_wird_gesetzt;
extern int Montageabstand_Offset;
extern int Montageabstand_Ende; // the largest mounting distance of the sensor variant, mm
// The nyl web picture's place in hundredths of a pixel from Left 41.
extern double Pos_nyl_Sheet;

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
