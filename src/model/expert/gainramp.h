#pragma once
// The gain-ramp table: 251 settings of the low-sensitivity gain ramp, each a gain
// step (Value), a hold count (Hold) and the ramp length in millimetres, sorted by
// increasing length. The expert form's Value, Hold and Length combos hold it.
#include <QList>

namespace expert {

struct GainRampEntry {
    int value;
    int hold;
    int length;
};

const QList<GainRampEntry> &gainRampTable();

} // namespace expert

class QComboBox;
class QObject;
class SpinEdit;

namespace expert {

// Fills the three parallel combos of a page with the table; entry 1 is chosen.
void fillGainRampCombos(QComboBox *value, QComboBox *hold, QComboBox *length);

// The change rule of a gain-ramp combo: when the user chose the entry (sender is
// the combo), its partners and the main window's end combo follow its index;
// always the page's level-"gering" spin edit takes the number the combo shows.
void gainRampComboChanged(QComboBox *combo, const QObject *sender, QComboBox *partner1,
                          QComboBox *partner2, const char *mainEndCombo, SpinEdit *gering);

} // namespace expert
