/*
 * Both routines return at once, so callers run without an animation.
 */
#include "shell/pending.h"
#include "shell/state.h"

#include <QDir>
#include <QFile>

namespace pending {

void startBeamAnimation() {}
void stopBeamAnimation() {}

} // namespace pending
