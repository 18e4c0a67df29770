#pragma once
// Shared by the libFuzzer target (tools/fuzz) and the replay of its seed corpus.
// Byte 0 picks the sensor (one row per selection rule, so every format is
// reached), byte 1 the expert-form settings, byte 2 the transit-time offset;
// the rest is the received line, one character per byte (bytes above 127 too).
#include "measure/decode.h"

#include <QByteArray>
#include <QString>
#include <cmath>

namespace decodefuzz {

struct Sensor {
    const char *typ;
    const char *familie;
    const char *typcode;
    const char *bezeichnung;
    int typnummer;
    bool v5;
    bool classicQel;
    int datensatz;
};

inline const Sensor kSensors[] = {
    {"pef", "", "", "", 0, false, false, -1},     {"", "qel", "", "", 0, false, true, -1},
    {"", "vrt", "000", "", 0, false, false, -1},  {"", "vrt", "001", "", 0, false, false, -1},
    {"", "vrt", "003", "", 0, false, false, -1},  {"", "vrt", "004", "", 0, false, false, -1},
    {"", "vrt", "005", "", 0, false, false, -1},  {"nyl+", "", "", "", 0, false, false, -1},
    {"", "", "", "gavm", 0, false, false, -1},    {"", "", "", "gavx", 0, false, false, -1},
    {"", "vrt", "009", "", 0, false, false, -1},  {"gavm", "", "", "", 0, false, false, -1},
    {"", "vrt", "007", "", 0, false, false, -1},  {"kibo", "", "", "", 1, false, false, -1},
    {"welo", "", "", "", 3, false, false, -1},    {"V3", "qel", "", "", 0, false, false, -1},
    {"V3", "qel", "", "", 0, true, false, -1},    {"fyr", "", "", "", 0, false, false, -1},
    {"", "", "", "zefa", 0, false, false, -1},    {"", "", "", "vrt+", 3, false, false, 15},
    {"", "", "", "hub+", 0, false, false, -1},    {"", "", "", "vrt+", 3, false, false, -1},
    {"", "", "", "vrt+", 6, false, false, -1},    {"", "", "", "vrt+", 22, false, false, -1},
    {"", "", "", "q_ta", 0, false, false, -1},    {"", "", "", "vqe", 0, false, false, -1},
    {"", "", "", "vrt+", 20, false, false, -1},   {"", "", "", "", 0, false, false, -1},
};

// Edit texts as a user may leave them, zero and garbage included.
inline const char *const kFactors[] = {"", "10", "0", "-25", "x", "2147483647"};

inline measure::DecodeContext context(quint8 sensor, quint8 settings, quint8 offset)
{
    const Sensor &s = kSensors[sensor % std::size(kSensors)];
    measure::DecodeContext c;
    c.id.Sensor_Typ = QLatin1String(s.typ);
    c.id.Sensor_Familie = QLatin1String(s.familie);
    c.id.Typcode_vrt = QLatin1String(s.typcode);
    c.id.Sensor_Bezeichnung = QLatin1String(s.bezeichnung);
    c.id.Sensor_Typnummer = s.typnummer;
    c.id.V5_Protokoll = s.v5;
    c.id.classicQel = s.classicQel;
    c.ComboBox_LCtrl_1_Messdatensatz = s.datensatz;
    c.Wert_PC = settings & 3;
    c.Wert_LT = offset;
    c.CheckBox_qel_FR1_7 = settings & 4;
    c.CheckBox_qel_FR5_0 = settings & 8;
    c.CheckBox_Flags0_gav_18 = settings & 16;
    c.Edit_gavx_Umrechnungsfaktor = QLatin1String(kFactors[(settings >> 5) % std::size(kFactors)]);
    c.Edit1_Umrechnung_Messwert = QLatin1String(kFactors[(settings >> 2) % std::size(kFactors)]);
    return c;
}

// Empty when everything held; else what went wrong.
inline QString exercise(const QByteArray &bytes)
{
    if (bytes.size() < 3)
        return {};
    const measure::DecodeContext ctx = context(quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2]));
    const QString line = QString::fromLatin1(bytes.mid(3));
    measure::LineTexts texts;
    texts.str2 = line.left(5); // the classic qel's second value arrives from the caller
    const measure::DecodedLine r = measure::decodeLine(line, ctx, {}, texts);
    if (r.decoded && (r.format == measure::LineFormat::None || r.format != measure::selectFormat(ctx)))
        return QStringLiteral("decoded in a format the sensor does not select");
    const measure::MeasuredValues &v = r.values;
    for (const double x : {v.Messwert, v.Messwert_ungefiltert, v.Messwert_Temperatur, v.Messwert_Amplitude}) {
        if (!std::isfinite(x))
            return QStringLiteral("value not finite for line ") + line.left(40);
    }
    return {};
}

} // namespace decodefuzz
