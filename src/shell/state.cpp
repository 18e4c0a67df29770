/*
 * Defines the shell's global variables and the rules for changing the mode word. The setModusWort
 * overloads for typed text and internal states each build a new ModusWort and hand it to the
 * third, which stores it and then signals the change. reset() gives the globals their start values
 * and runs once during static initialisation, before main().
 */
#include "shell/state.h"
#include "shell/language.h"

RegisterSet Registersatz_qel;
RegisterSet Registersatz_vrt;
RegisterSet Registersatz_vrt_geschuetzt;
RegisterSet Registersatz_ypz;
RegisterSet Registersatz_kibo;
RegisterSet Registersatz_kibo_geschuetzt;
int VS_Nummer_Sensor;
QString Programmversion;
QString Dateiversion;
namespace {
ModusWort g_modusWort;
}
const ModusWort &Modus_Wort = g_modusWort;
QString Quilb_EXE_Path;
QString User_Data_Path;
QString Public_Data_Path;
QString Quilb_INI_path;
QString Parameter_Path;
int Baudrate;
int F2_Formular;
bool Application_Terminated;
bool StartedByEntry;
bool gav_Anzeige_wird_gesetzt;
int Montageabstand_Offset;
int Montageabstand_Ende;
double Pos_nyl_Sheet;

bool ModusWort::is(appsettings::AccessWord w) const
{
    // An internal state hides the matches without erasing them. The enum value is the bit number,
    // so a word with value 2 tests mask 4.
    return m_intern == Intern::None && (m_matches & (1u << unsigned(w))) != 0;
}

QString ModusWort::masked() const
{
    // The lengths of the values these states had as words.
    switch (m_intern) {
    case Intern::Default:
        return QString(7, QLatin1Char('*'));
    case Intern::TestFile:
        return QString(20, QLatin1Char('*'));
    case Intern::None:
        break;
    }
    return QString(m_length, QLatin1Char('*'));
}

void setModusWort(const QString &typed)
{
    using appsettings::AccessWord;
    // Starts from a fresh object, so a typed word also ends any internal state.
    ModusWort m;
    m.m_length = int(typed.size());
    // A word missing from this list would get no bit, and is() would stay false for it.
    for (AccessWord w : {AccessWord::Produktion, AccessWord::Bootloader, AccessWord::Expertenform,
                         AccessWord::Sperren})
        if (appsettings::matchesAccessWord(w, typed))
            m.m_matches |= 1u << unsigned(w);
    setModusWort(m);
}

void setModusWort(ModusWort::Intern state)
{
    // Works on a copy so that length and matches survive TestFile: a five-letter word shows twenty
    // stars meanwhile and five again after None.
    ModusWort m = Modus_Wort;
    m.m_intern = state;
    if (state == ModusWort::Intern::Default) {
        m.m_length = 0;
        m.m_matches = 0;
    }
    setModusWort(m);
}

void setModusWort(const ModusWort &kept)
{
    g_modusWort = kept;
    // Sent after the store, so listeners read the new value, and also when the value has not
    // changed.
    emit shellstate::modusWortNotifier()->changed();
}

namespace shellstate {
ModusWortNotifier *modusWortNotifier()
{
    static ModusWortNotifier notifier;
    return &notifier;
}

// Both ends are included: 27 to 71 sets 45 bits. A first above last gives an empty set, and a
// number outside 0 to 255 makes set() throw.
RegisterSet registerRange(int first, int last)
{
    RegisterSet s;
    for (int a = first; a <= last; ++a)
        s.set(size_t(a));
    return s;
}

void reset()
{
    Registersatz_qel = registerRange(0, 99);
    Registersatz_vrt = registerRange(27, 71);
    Registersatz_vrt_geschuetzt = registerRange(27, 119);
    Registersatz_ypz = registerRange(27, 78);
    Registersatz_kibo = registerRange(0, 127);
    Registersatz_kibo_geschuetzt = registerRange(0, 255);
    VS_Nummer_Sensor = 99999;
    Programmversion.clear();
    Dateiversion.clear();
    // Written directly, so a reset does not signal modusWortNotifier().
    g_modusWort = ModusWort();
    Quilb_EXE_Path.clear();
    User_Data_Path.clear();
    Public_Data_Path.clear();
    Quilb_INI_path.clear();
    Parameter_Path.clear();
    Baudrate = 38400;
    F2_Formular = 0;
    Application_Terminated = false;
    StartedByEntry = false;
    gav_Anzeige_wird_gesetzt = false;
    Montageabstand_Offset = 20;
    Montageabstand_Ende = 70;
    Pos_nyl_Sheet = 0;
    language::reset();
}

// Globals of one source file are initialised in order of definition, so this must stay below those
// that reset() writes.
const bool kInitialised = [] { reset(); return true; }();
} // namespace shellstate
