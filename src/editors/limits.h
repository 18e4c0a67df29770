#pragma once
// The limits of the foreground suppression and the detect range, the strobe
// start that follows the foreground suppression and the cycle time that follows
// the detect range: pure functions over the distance model and the sensor kind.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace editors {

// A kind, family or model text of the sensor is exactly t.
bool textIs(const QString &s, const char *t);
// Kinds (Sensor_Typ) of the kibo family: kibo, welo, fyrf, hovf.
bool kiboFamily(const QString &typ);
// Kinds with switching channels SSC1/SSC2: vrt+ and q_ta.
bool hasSwitchingChannels(const QString &typ);
// zefa and hub+.
bool zefaOrHub(const QString &typ);
// Kinds whose near switch points stay at KT or beyond, and which keep their
// touch key in window mode: V3, fyr, zefa, hub+, the kibo family, vrt+ and q_ta.
bool isKtKind(const QString &typ);
// The connected sensor is the kzr model: a V3 whose points are relative to the
// virtual zero point Wert_VN5.
bool kzrModel();
// The kzr model keeps its points within 990 mm of the zero point.
double clampToZeroPoint(double v, double vn5);

struct FsInput {
    QString typ;     // Sensor_Typ
    bool v5 = false; // V5_Protokoll
    // The blind zone of the expert form (Edit_BZ, for vrt+ and q_ta Edit_vrtplus_BZ
    // converted); nullopt when it does not convert.
    std::optional<double> formBz;
    bool zefaWr1ms = false; // CheckBox_zefaFlags091_0 "1=WR 1ms (nur für /F)"
    int reichweitentyp = 0;
    double bz = 0, dr = 0, kt = 0;
    int config = 0; // Ausgangskonfiguration
    double xa = 0, xc = 0, xe = 0, xg = 0, lo = 0;
    // Item of ComboBox_SSC1_Modus / ComboBox_SSC2_Modus, -1 without the combo.
    int ssc1Modus = -1, ssc2Modus = -1;
    double ssc1Sp1 = 0, ssc2Sp1 = 0;
};

struct FsResult {
    double fs = 0;
    double tempo = 0;  // margin kept below a nearest point
    QString message;   // the last limit applied that has a message; empty when none
};

// Handle_FS's limits, in their order.
FsResult limitFs(double fs, const FsInput &in);

// Switch or hysteresis points of one output that bound the detect range.
struct OutputPoints {
    bool fenster = false; // window mode
    double far = 0;       // far switch point (window mode)
    double near = 0;      // near hysteresis point (otherwise)
};

struct DrInput {
    QString familie; // Sensor_Familie
    QString typ;     // Sensor_Typ
    int vsNummer = 0;
    bool v5 = false;
    int reichweitentyp = 0;
    int tyHps = 0; // Wert_TY_hps
    double bz = 0, gt = 0;
    int config = 0; // Ausgangskonfiguration
    OutputPoints d1, d2, d3, d4;
    bool mpOn = false; // CheckBox_MP: end-value limit
    double mp = 0, hi = 0;
    bool classicQel = false; // IsClassic_qel
};

struct DrRange {
    double lower = 0, upper = 0;
};
DrRange drRange(const DrInput &in);

struct DrOutcome {
    double value = 0;     // the entry, or the value restored after a refusal
    QStringList messages; // one per refusal, in order
};
// Validates an entry; every refusal restores drTemp and the later checks run on it.
DrOutcome checkDr(double entry, double drTemp, const DrInput &in);

// Check_ST: the strobe start from the strobe spin edit (mm), at least 34 echo-time
// units beyond the foreground suppression, and the spin edit's new bounds.
struct StrobeStart {
    quint16 st = 0; // echo-time units, 5.822 per mm
    int lower = 0;  // the spin edit's bounds and value, mm
    int upper = 0;
    int shown = 0;
};
StrobeStart strobeStart(int spinMm, double fs, double dr);

// Berechne_Zykluszeit: the time of one measurement in µs.
int zykluszeit(const QString &familie, const QString &typ, double rr, double dr);
// Label_RR1's text for it: milliseconds without decimals and " ms".
QString zykluszeitText(int us);

} // namespace editors
