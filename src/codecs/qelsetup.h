#pragma once
// What the window set-ups of the qel family codecs share: the input locks on the
// main window's buttons, the baud and unit menus chosen from the block's codes,
// the output configuration's item, the flag boxes ticked from their bit strings,
// and the two values every qel reader decodes alike.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

namespace codecs {

// True when the lock box of TSperren is ticked (or there is none).
bool lockAllows(const char *box);
// SetButtons, then the buttons the input locks allow (Print and Temp enabled).
void applyButtonLocks();
// Shows the baud menu items BD5 to BD9 but the `hidden` codes and runs the item of
// `code`, when it has one.
void chooseBaudItem(quint8 code, std::span<const quint8> hidden = {});
// Item of ComboBox_OT for an output configuration; others leave it unchanged.
void selectOutputItem(quint8 configuration);
// Menu_PC0Click with the unit item of the first character of Edit_PC.
void chooseUnitItem(const QString &pc);
// Item of ComboBox_DI := the device ID in Edit_DI; the first three characters of
// its list entry ("qel", "pym", ...). Raises ConversionError for an ID that is no
// integer.
QString deviceListPrefix();
// The boxes of a flag editor ticked from its bit string, each run once.
void syncFlagEditor(const char *editor);

struct MainDistanceEdit {
    const char *edit; // of the main window
    double *value;
};
// The eight hysteresis edits, HA to HH.
std::span<const MainDistanceEdit> hysteresisEdits();

// The far-point controls of D2 and D1 on the main window, which a family with one
// point per output hides.
std::span<const char *const> farPointControls();
// Those of all four outputs, for a family that hides every far point.
std::span<const char *const> allFarPointControls();
// The distance editors of a family with one point per output: the foreground
// suppression and the touch key shown, noise suppression and PairCopy hidden, no
// window on D1 and D2, no measuring point (unless `keepMeasuringPoint`: the zefa
// sensors keep it in a flag of their set), every far point hidden.
void showSinglePointEditors(bool keepMeasuringPoint = false);
// The NO/NC text given its second character, the unit menu from Edit_PC, and a
// foreground suppression within the blind zone shown at the blind zone.
void settleModeUnitAndForeground();
// The rising/falling buttons from Wert_AI, then their handler.
void showAnalogSlope();
// The delay tabs of the four outputs (TabSheet_D1B ... TabSheet_D4B) hidden.
void hideDelayTabs();

// The production page's calibration edits VH, VL, CH, CL from their variables.
void showCalibration();

// Unit code and pair copy 0 and no measuring point (9999 mm), on the expert form and
// the main window: what the families without them show.
void noUnitPairOrPoint();

// The hysteresis values from the switch points, as the qel readers decode them: HA
// to HH, or the first `count` of them.
void hysteresisFromPoints(int count = 8);

// The default hysteresis of a range class; none for a class without one. The zefa
// and hub+ sensors number their classes otherwise.
enum class RangeClasses { Qel, Zefa };
std::optional<double> standardHysteresis(int rangeClass, RangeClasses set = RangeClasses::Qel);
// Item of ComboBox_SNO for the deactivated-output byte (one bit per output, D1 to
// D4); 0 ("alle Schaltausgänge aktiv") for any other value.
int deactivatedOutputItem(quint8 sno);
// Output mode byte to Wert_OM: bits 4, 3, "0", bits 1, 0.
QString outputModeText(quint8 value);
// Its inverse, the writer's value: characters 5, 4, 2, 1 of `om` at bits 0, 1, 3, 4
// and `ai` at bit 2, added up. Raises ConversionError when one of them is no number.
int outputModeByte(const QString &om, const QString &ai);

} // namespace codecs
