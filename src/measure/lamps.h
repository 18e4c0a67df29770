#pragma once
// The model of the switching outputs D1..D4 and the analog output for one measured
// value. One model drives the lamps LUMI1..LUMI4 and the analog readout of the main
// window, the numeric display and the recorder, each through a LampPanel.
#include "measure/decode.h"

#include <QString>
#include <array>

namespace measure {

enum class LampColour { ButtonFace, Green, Yellow, Red };

// The four lamps (1..4 = LUMI1..LUMI4) and the analog readout of one window. Each
// lamp keeps the code of the state the model last wrote in its Tag.
class LampPanel {
public:
    virtual ~LampPanel() = default;
    virtual int lampTag(int lamp) const = 0;
    virtual void setLampTag(int lamp, int code) = 0;
    // Sets the lamp's lit state and repaints it.
    virtual void setLampLit(int lamp, bool lit) = 0;
    virtual void setLampColours(int lamp, LampColour dark, LampColour lit) = 0;
    virtual void setLampVisible(int lamp, bool visible) = 0;
    // Status-bar panels 4 and 5: the output voltage and current as shown.
    virtual void setAnalogReadout(double volts, double milliamps) = 0;
};

// The readout texts of the status-bar panels, one decimal in the current locale.
QString voltsText(double volts);
QString milliampsText(double milliamps);

// One output's points along the distance, and its normally-open/closed character.
struct SwitchPoints {
    double X = 0, Y = 0, Y2 = 0, X2 = 0; // near switch, near hysteresis, far hysteresis, far switch
};

// Everything besides the value that the model reads.
struct LampContext {
    SensorIdentity id;
    int Ausgangskonfiguration = 0;    // 1, 2, 4, 8, 16, 32 or 64
    double Wert_LO = 0, Wert_HI = 0, Wert_MP = 0;
    int Wert_AI = 0;                  // 1: falling characteristic
    QString Wert_OM;                  // character 2 = D3, 4 = D2, 5 = D1
    SwitchPoints D1, D2, D3;          // (Wert_XC..XD), (Wert_XA..XB), (Wert_XG..XH)
    std::array<quint8, 4> Schaltzustand{}; // reported states D1..D4
    int SpinEdit_Fenstermitte = 0;    // nyl+ window centre and width
    int SpinEdit_Fensterbreite = 0;
    int ComboBox_Pin2 = -1;           // item index on the main window
    bool RadioButton_fallend = false;
};

// Computes the outputs for the value and writes the panel's lamps and readout.
void LEDS(double Wert, const LampContext &ctx, LampPanel &panel);

// The reset on loading a parameter set and on showing a display: every lamp hidden,
// LUMI1 dark, every Tag 2. The window then shows and captions the lamps the kind uses.
void resetLamps(LampPanel &panel);

// No value any more (the line is gone): every lamp dark and grey, whatever its kind's
// colours; the next value paints every lamp afresh.
void showNoValue(LampPanel &panel);

// The analog output for a value: the range rule (with the end-value limit when asked),
// before the falling characteristic is applied.
struct AnalogOutput {
    // Off: below LO (or at/beyond the end value); Linear: LO <= v < HI; Full: from HI on.
    enum class Step { Off, Linear, Full };
    Step step;
    double volts;
    double milliamps; // 0..16, before the 4 mA offset
};
AnalogOutput rangeRule(double v, double lo, double hi);
AnalogOutput rangeRuleWithEnd(double v, double lo, double hi, double mp);

} // namespace measure
