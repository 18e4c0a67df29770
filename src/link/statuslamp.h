#pragma once
#include <QColor>

// The expert form's status lamp AbLED1: on in `colour` over the button face.
// Green (clLime) a write accepted, red a write failed; flashing red an abort.
// Only these two colours: the lamp carries the production cycle (TForm1::setProdCycle).
void showStatusLamp(const QColor &colour, bool flashing = false);

// The end of every write: the lamp green or red (flashing for an abort), and where
// the lamp is not shown (the expert form is hidden) the main window's status bar
// says whether the parameters were written.
void showWriteResult(bool written, bool flashing = false);
