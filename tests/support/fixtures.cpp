#include "support/fixtures.h"
#include "link/state.h"
#include "ui/wait.h"

bool eventually(const std::function<bool()> &cond, int ms)
{
    // The wait scales what it is given; handing it ms unscaled by the factor
    // gives ms on the clock.
    return WaitUntilEvenOnAbort(cond, int(qMin(double(ms) / ui::timeScale(), 1e9)));
}

void setSensorIdentity(const char *familie, const char *typ, const char *typcode, int typnummer)
{
    Sensor_Familie = QLatin1String(familie);
    Sensor_Typ = QLatin1String(typ);
    Typcode_vrt = QLatin1String(typcode);
    Sensor_Typnummer = quint16(typnummer);
}
