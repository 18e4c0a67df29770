#include "support/fixtures.h"
#include "ui/wait.h"

bool eventually(const std::function<bool()> &cond, int ms)
{
    // The wait scales what it is given; handing it ms unscaled by the factor
    // gives ms on the clock.
    return WaitUntilEvenOnAbort(cond, int(qMin(double(ms) / ui::timeScale(), 1e9)));
}
