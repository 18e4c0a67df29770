#pragma once
#include <QColor>

// The expert form's status lamp AbLED1: on in `colour` over the button face.
// Green (clLime) a write accepted, red a write failed; flashing red an abort.
void showStatusLamp(const QColor &colour, bool flashing = false);
