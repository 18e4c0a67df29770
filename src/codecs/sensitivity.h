#pragma once
// The sensitivity choice and the variable gain ramp, as the qel V3 and qelta set-ups
// show them: a main-window SensitivityPanel over an expert page's three parallel ramp
// combos (gain value, hold, ramp length) and its "gering" pair.
class QComboBox;
class SensitivityPanel;
class SpinEdit;

namespace codecs {

// The expert page's side of the ramp.
struct RampPage {
    QComboBox *value;
    QComboBox *hold;
    QComboBox *length;
    SpinEdit *valueGering;
    SpinEdit *holdGering;
};

// The third sensitivity item ("variabel" where the sensor has a variable ramp); with
// sensitivity 3 on such a sensor the ramp controls are shown and enabled.
void setupThirdItem(SensitivityPanel *panel, bool variableRamp);
// The sensitivity item by Empfindlichkeit: 1..3 their item, anything else "standard".
void selectSensitivity(SensitivityPanel *panel);
// The end list rebuilt from the ramp start (one item per table row) and the row of
// the "gering" pair selected in the four combos. With copyRow, a matching row's
// texts go into the pair. Returns whether a row matched; none leaves the selections.
bool rebuildRampList(SensitivityPanel *panel, const RampPage &page, bool copyRow);

} // namespace codecs
