#pragma once
// Decoding of one measurement line: a pure function from the line and the settings
// it depends on to the measured values. It touches no program-wide variable and no
// window; measure/measurement.h writes its result into the program.
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace measure {

// Who is connected, as far as the measurement display cares.
struct SensorIdentity {
    QString Sensor_Typ;
    QString Sensor_Familie;
    QString Typcode_vrt;
    QString Sensor_Bezeichnung;
    int Sensor_Typnummer = 0;
    bool V5_Protokoll = false;
    bool Flag_pym = false;
    bool classicQel = false; // IsClassic_qel()
};

// Everything besides the line that decides how it is read.
struct DecodeContext {
    SensorIdentity id;
    quint8 Wert_PC = 0;  // measurement-data format
    quint8 Wert_LT = 0;  // transit-time offset of the kibo group
    // Expert-form controls.
    bool CheckBox_qel_FR1_7 = false;
    bool CheckBox_qel_FR5_0 = false;
    bool CheckBox_Flags0_gav_18 = false;
    QString Edit_gavx_Umrechnungsfaktor; // factor x 10
    QString Edit1_Umrechnung_Messwert;   // divisor of 1000
    int ComboBox_LCtrl_1_Messdatensatz = -1;
};

// The program-wide measured values (measure/state.h) as one value.
struct MeasuredValues {
    double Messwert = 0.0;
    double Messwert_ungefiltert = 0.0;
    double Messwert_Temperatur = -273.0;
    double Messwert_Amplitude = 0.0;
    quint8 Messwert_Guete = 0;
    qint32 Aufwaermphase = -1;
    std::array<quint8, 4> Schaltzustand{}; // D1..D4
};

// The text outputs of one decode; callers pass them in (str2 and the sign are read).
struct LineTexts {
    QString str1, str2, str3, str4, str5;
    QChar Vorzeichen;
};

enum class LineFormat {
    None, Pef, ClassicQel, Vrt000, Vrt001, Vrt005, NylPlus, Gavm, Gavx, Short, Vrt007,
    Kibo, V3, V5, Fyr, Zefa, HubPlus, VrtPlus, VrtPlusAmplitude, VrtPlus22, QTa, Vqe, Zdr,
};

// Rows of the zdr diagnostics grid.
constexpr int kZdrRows = 9;

struct DecodedLine {
    LineFormat format = LineFormat::None;
    bool decoded = false; // false: no format, or the format rejected the line's length
    MeasuredValues values;
    LineTexts texts;
    // Diagnostic displays, present only when the format writes them.
    std::optional<QString> pinLabel;   // recorder's Label_Pin2_Pin4
    std::optional<QString> teachPhase; // recorder's Label_TK_Phase
    std::optional<std::array<QString, kZdrRows>> zdrColumn; // main window's StringGrid_zdr
};

// The format the sensor identity selects (first matching rule), and that rule's number
// (0 when none holds).
LineFormat selectFormat(const DecodeContext &ctx, int *rule = nullptr);

// Decodes one received line (without its CR; one character per byte, Latin-1).
// Values the format does not write keep what `previous` holds.
DecodedLine decodeLine(QStringView line, const DecodeContext &ctx,
                       const MeasuredValues &previous, const LineTexts &texts = {});

// A field converted as a decimal number: optional blanks, an optional sign, digits
// with at most one decimal point. False for anything else.
bool parseDecimal(QStringView text, double *value);

// The LM20 temperature for a 10-bit reading; false when the root's argument is negative.
bool lm20Temperature(double reading, double *celsius);

} // namespace measure
