#include "shell/state.h"

RegisterSet Registersatz_qel;
RegisterSet Registersatz_vrt;
RegisterSet Registersatz_vrt_geschuetzt;
RegisterSet Registersatz_ypz;
RegisterSet Registersatz_kibo;
RegisterSet Registersatz_kibo_geschuetzt;
int VS_Nummer_Sensor;
QString Programmversion;
QString Dateiversion;
QString Modus_Wort;
QString Quilb_EXE_Path;
QString User_Data_Path;
QString Public_Data_Path;
QString Quilb_INI_path;
QString Parameter_Path;
int Baudrate;
int F2_Formular;
bool Application_Terminated;
bool StartedByEntry;

void setModusWort(const QString &word)
{
    Modus_Wort = word;
    emit shellstate::modusWortNotifier()->changed();
}

namespace shellstate {
ModusWortNotifier *modusWortNotifier()
{
    static ModusWortNotifier notifier;
    return &notifier;
}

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
    Modus_Wort.clear();
    Quilb_EXE_Path.clear();
    User_Data_Path.clear();
    Public_Data_Path.clear();
    Quilb_INI_path.clear();
    Parameter_Path.clear();
    Baudrate = 38400;
    F2_Formular = 0;
    Application_Terminated = false;
    StartedByEntry = false;
}

const bool kInitialised = [] { reset(); return true; }();
} // namespace shellstate
