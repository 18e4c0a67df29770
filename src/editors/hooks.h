#pragma once
// What the distance editors call in other parts of the program. Routines that
// are built elsewhere are hooks: an empty hook is skipped, the owner installs
// the real routine, tests install probes.
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPainter;
class QWidget;

namespace editors {

struct Hooks {
    // Rebuild the gain-ramp end list after a new strobe start (main window's
    // value-hold controls; q_ta has its own).
    std::function<void()> Handle_Value_Hold;
    std::function<void()> Handle_Value_Hold_qelta;
    // The rwm sensors' ramp: recoloured and redrawn after a new qelta start.
    std::function<void()> Handle_Value_Hold_rwm;
    // The qel V3 power-saving choice into the display flag bits.
    std::function<void()> Handle_Stromsparmodus_qelV3;
    // vrt+ distance conversions: a count text of the sensor's unit to millimetres
    // (nullopt when the text is no whole number) and millimetres to the
    // "%3.3d" count text.
    std::function<std::optional<double>(const QString &text)> ParamStrToMm_vrtplus;
    std::function<QString(double mm)> MmToWordStr_vrtplus;
    // Interference-echo zones: enable their shape timer, redraw their page.
    std::function<void()> startFZAShapes;
    std::function<void()> Draw_FZA;
    // The settling-time label of the mean-value filter, from Zykluszeit.
    std::function<void()> Show_MWTime;
    // vrt+ switching-channel logic after a channel went back to "Einzelpunkt".
    std::function<void()> Handle_SSC_Modus_vrtplus;
    // The gain-ramp band under an output's characteristic, drawn first.
    std::function<void(QPainter &p, const QWidget *paintBox)> Draw_Verstaerkungsband;
    // The set points of the switching channels placed again from their values.
    std::function<void()> Set_Pos_SSC1_SP1;
    std::function<void()> Set_Pos_SSC2_SP1;
};

Hooks &hooks();
// Every hook back to its default (tests; the program state reset calls it).
void resetHooks();

// A check box of the expert form by its name (null without one), its state, and a
// new state, which runs its handler.
QCheckBox *formBox(const char *name);
bool formChecked(const char *name);
void setFormBox(const char *name, bool on);
// An edit of the expert form by its name (null without one) and its text (empty).
QLineEdit *formEdit(const char *name);
QString formText(const char *name);

// Online programming is on: the expert form's "Onlineprogrammierung" is ticked.
bool onlineProgramming();
// Runs fn with online programming off: for flag boxes set by a handler that ends in
// its own write, so the sensor never gets the half-changed state in between.
void withOnlineOff(const std::function<void()> &fn);
// The write at the end of a user's change: PutPara while online programming is
// on, through the expert form's one write operation (tests record it there);
// inside a handler that writes once at its end, it waits for that end.
void writeIfOnline();

} // namespace editors
