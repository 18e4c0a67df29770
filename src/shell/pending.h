#pragma once
// Stand-ins for routines that later work on other parts of the program builds.
// Each keeps the start and the main window runnable until the real routine
// exists; its comment names what it stands for. The callers need no change
// beyond calling the real routine instead.
#include <QString>
#include <QStringList>

class QObject;

namespace pending {

// Stand for starting and freeing the beam animation thread on PaintBox_Beam.
void startBeamAnimation();
void stopBeamAnimation();

} // namespace pending

