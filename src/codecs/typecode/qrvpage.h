#pragma once
// The qrv page's rules over the window: what the set-up of a qrv set shows of its flag
// registers, mode, outputs, variant, mounting distance and material rows.
#include <QString>

class SpinEdit;

namespace qrv {

// A spin edit of the main window or the expert form by its name; null without one.
SpinEdit *spinEdit(const char *name);
// Its value as the writer's text; empty (no line) without the spin edit.
QString spinText(const char *name);

// Step 7 of the qrv set-up: flag and class boxes, variant and mounting distance,
// output functions, operating and trigger mode, material IDs and class selectors.
void setUpPage();

} // namespace qrv
