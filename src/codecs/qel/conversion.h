#pragma once
// A classic qel set carried over to a sensor of the V3 generation: the settings the
// main window shows are saved, the default set of the new sensor is opened, the
// saved settings are put into its controls (whose editors clamp what the new type
// cannot take), and the check tells whether every distance came over unchanged.
#include <QtGlobal>
#include <array>
#include <optional>

struct KonvAbbild {
    quint8 Reichweitentyp = 0;
    quint8 Ausgangskonfiguration = 0;
    // D1: XC, HC, YC, XD, HD, YD; D2: XA, HA, YA, XB, HB, YB; D3: XG ... YH; D4: XE ... YF.
    double XC = 0, HC = 0, YC = 0, XD = 0, HD = 0, YD = 0;
    double XA = 0, HA = 0, YA = 0, XB = 0, HB = 0, YB = 0;
    double XG = 0, HG = 0, YG = 0, XH = 0, HH = 0, YH = 0;
    double XE = 0, HE = 0, YE = 0, XF = 0, HF = 0, YF = 0;
    double LO = 0, HI = 0;
    std::array<bool, 4> Schliesser{}; // D1 to D4
    std::array<bool, 4> Fenster{};
    bool steigend = false;
    int IU = 0;
    double DR = 0, FS = 0;
    bool TC = false;
    bool TapSense = false;
    int OffDelay = 0;
    int Mittelwert = 0;
    double Einschaltverzoegerung = 0; // seconds
};
extern KonvAbbild Konv_Abbild;

void Merke_Einstellungen();
void Setze_Einstellungen();
bool Pruefe_Konvertierung();

namespace conversion {

// The averaging value of a position of ScrollBar_MW.
int averagingValue(int position);
// Filterparameter of the standard filter from the switch-off delay step.
int offDelayParameter(int step);
// Filterparameter of the mean-value filter from the averaging value, by range class.
int averagingParameter(int value, int rangeClass);
// Item of ComboBox_Einschaltverzoegerung for a switch-on delay; none for a negative one.
std::optional<int> switchOnItem(double delay);

} // namespace conversion
