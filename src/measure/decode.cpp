#include "measure/decode.h"

#include <QCoreApplication>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace measure {

namespace {

// ---------------------------------------------------------------------------
// Selection of the format by the sensor identity; the first rule that holds wins.

bool vrtCode(const DecodeContext &c, const char *code)
{
    return c.id.Sensor_Familie == QLatin1String("vrt") && c.id.Typcode_vrt == QLatin1String(code);
}
bool typ(const DecodeContext &c, const char *t) { return c.id.Sensor_Typ == QLatin1String(t); }
bool bez(const DecodeContext &c, const char *b) { return c.id.Sensor_Bezeichnung == QLatin1String(b); }
bool typnummer(const DecodeContext &c, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        if (c.id.Sensor_Typnummer == n)
            return true;
    return false;
}

struct SelectionRule {
    int number;
    bool (*holds)(const DecodeContext &);
    LineFormat format;
};

const SelectionRule kSelection[] = {
    {1, [](const DecodeContext &c) { return typ(c, "pef"); }, LineFormat::Pef},
    {2, [](const DecodeContext &c) { return c.id.classicQel; }, LineFormat::ClassicQel},
    {3, [](const DecodeContext &c) { return vrtCode(c, "000"); }, LineFormat::Vrt000},
    {4, [](const DecodeContext &c) { return vrtCode(c, "001") || vrtCode(c, "002"); }, LineFormat::Vrt001},
    {5, [](const DecodeContext &c) { return vrtCode(c, "003"); }, LineFormat::Vrt001},
    {6, [](const DecodeContext &c) { return vrtCode(c, "004"); }, LineFormat::Vrt000},
    {7, [](const DecodeContext &c) { return vrtCode(c, "005"); }, LineFormat::Vrt005},
    {8, [](const DecodeContext &c) { return typ(c, "nyl+"); }, LineFormat::NylPlus},
    {9, [](const DecodeContext &c) { return bez(c, "gavm"); }, LineFormat::Gavm},
    {10, [](const DecodeContext &c) { return bez(c, "gavx"); }, LineFormat::Gavx},
    {11, [](const DecodeContext &c) {
         return vrtCode(c, "009") || vrtCode(c, "011") || vrtCode(c, "012")
             || (typ(c, "gavm") && c.CheckBox_Flags0_gav_18);
     }, LineFormat::Short},
    {12, [](const DecodeContext &c) { return vrtCode(c, "007"); }, LineFormat::Vrt007},
    {13, [](const DecodeContext &c) {
         return typ(c, "kibo") || typ(c, "welo") || typ(c, "fyrf") || typ(c, "hovf");
     }, LineFormat::Kibo},
    {14, [](const DecodeContext &c) { return typ(c, "V3") && !c.id.V5_Protokoll; }, LineFormat::V3},
    {15, [](const DecodeContext &c) { return typ(c, "V3") && c.id.V5_Protokoll; }, LineFormat::V5},
    {16, [](const DecodeContext &c) { return typ(c, "fyr"); }, LineFormat::Fyr},
    // Measurement data sets 15 and 16 of vrt+ are the LBF resolutions, sent like zefa.
    {17, [](const DecodeContext &c) {
         return bez(c, "zefa")
             || (bez(c, "vrt+") && (c.ComboBox_LCtrl_1_Messdatensatz == 15
                                    || c.ComboBox_LCtrl_1_Messdatensatz == 16));
     }, LineFormat::Zefa},
    {18, [](const DecodeContext &c) { return bez(c, "hub+"); }, LineFormat::HubPlus},
    {19, [](const DecodeContext &c) {
         return bez(c, "vrt+") && !typnummer(c, {6, 7, 10, 20, 21, 22});
     }, LineFormat::VrtPlus},
    {20, [](const DecodeContext &c) { return bez(c, "vrt+") && typnummer(c, {6, 7, 10, 21}); },
     LineFormat::VrtPlusAmplitude},
    {21, [](const DecodeContext &c) { return bez(c, "vrt+") && typnummer(c, {22}); }, LineFormat::VrtPlus22},
    {22, [](const DecodeContext &c) { return bez(c, "q_ta"); }, LineFormat::QTa},
    {23, [](const DecodeContext &c) { return bez(c, "vqe"); }, LineFormat::Vqe},
    {24, [](const DecodeContext &c) { return bez(c, "vrt+") && typnummer(c, {20}); }, LineFormat::Zdr},
};

// ---------------------------------------------------------------------------
// The line formats.

struct Columns {
    int from; // 1-based; 0: no such field
    int to;   // inclusive; 0: to the end of the line
};
constexpr Columns kNone{0, 0};

enum class Distance {
    AsSent, Vrt000, Vrt001, Vrt007, ClassicQel, Gavx, Kibo, V3, V5, Fyr, Zefa, HubPlus, VrtPlus, Zdr,
};
enum class Sign { NotSet, Blank, Column, FlagCharacter };
enum class Temperature { None, AsSent, LM20, Fyr, ZefaRound };

enum Extra : unsigned {
    kNoExtra = 0,
    kBFromCaller = 1 << 0,    // field B is the str2 the caller passed
    kV5Flag = 1 << 1,         // flag character in column 16, amplitude in 13-15
    kPinsAndTeach = 1 << 2,   // vrt+ pin states (column 6) and teach phase (column 12)
    kAmplitudeCodes = 1 << 3, // vrt+ amplitude and quality codes (columns 16, 17)
    kVqeCodes = 1 << 4,       // field A from the codes of columns 1 and 2
    kZdrDiagnostics = 1 << 5, // columns 17-30
};

struct FormatRow {
    LineFormat format;
    int length; // the exact length the line must have; 0: any
    Columns a, b;
    Distance conversion;   // of A, and of B unless bAsSent
    bool bAsSent;
    Sign sign;
    int signColumn;
    Columns temperature;
    Temperature formula;
    double temperatureFailure;
    const char *temperatureFailureText;
    int warmUpColumn; // 0: none
    unsigned extras;
};

using D = Distance;
using S = Sign;
using T = Temperature;
using F = LineFormat;

const FormatRow kFormats[] = {
    // format      len   A        B        conversion    B sent sign     col temperature T formula    fail  text    warm extras
    {F::Pef,        0, {1, 5}, {7, 11}, D::AsSent,     false, S::NotSet, 0, {13, 17}, T::AsSent,     0, "0",     0, kNoExtra},
    {F::ClassicQel, 0, {1, 5}, kNone,   D::ClassicQel, false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kBFromCaller},
    {F::Vrt000,     0, {1, 5}, {7, 11}, D::Vrt000,     false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kNoExtra},
    {F::Vrt001,     0, {1, 5}, {7, 11}, D::Vrt001,     false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kNoExtra},
    {F::Vrt005,     0, {1, 3}, {5, 7},  D::AsSent,     false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kNoExtra},
    {F::NylPlus,    0, {1, 5}, {7, 11}, D::AsSent,     false, S::Column, 13, {14, 15}, T::AsSent, -273, "-273",  0, kNoExtra},
    {F::Gavm,       0, {1, 3}, {9, 11}, D::AsSent,     false, S::Column, 5, {6, 7},   T::AsSent,  -273, "-273",  0, kNoExtra},
    {F::Gavx,       0, {1, 3}, {9, 11}, D::Gavx,       true,  S::Column, 5, {6, 7},   T::AsSent,     0, "0",     0, kNoExtra},
    {F::Short,      0, {1, 3}, kNone,   D::AsSent,     false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kNoExtra},
    {F::Vrt007,     0, {1, 3}, {5, 7},  D::Vrt007,     false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kNoExtra},
    {F::Kibo,       0, {1, 5}, {7, 11}, D::Kibo,       false, S::Blank,  0, {13, 17}, T::LM20,    -273, "-273",  6, kNoExtra},
    {F::V3,        15, {1, 5}, {7, 11}, D::V3,         false, S::Column, 13, {14, 0}, T::AsSent,  -273, "-273",  6, kNoExtra},
    {F::V5,        16, {1, 5}, {6, 10}, D::V5,         false, S::FlagCharacter, 0, {11, 12}, T::AsSent, -273, "-273", 0, kV5Flag},
    {F::Fyr,        0, {1, 5}, {7, 11}, D::Fyr,        false, S::NotSet, 0, {13, 0},  T::Fyr,     -273, "-273",  0, kNoExtra},
    {F::Zefa,       0, {1, 5}, {7, 11}, D::Zefa,       false, S::NotSet, 0, {13, 0},  T::ZefaRound, -273, "-273", 6, kNoExtra},
    {F::HubPlus,    0, {1, 5}, {7, 11}, D::HubPlus,    false, S::NotSet, 0, {13, 0},  T::ZefaRound, -273, "-273", 0, kNoExtra},
    {F::VrtPlus,    0, {1, 5}, {7, 11}, D::VrtPlus,    false, S::Blank,  0, {13, 15}, T::LM20,    -273, "---",   0, kPinsAndTeach},
    {F::VrtPlusAmplitude, 0, {1, 5}, {7, 11}, D::VrtPlus, false, S::Blank, 0, {13, 15}, T::LM20,  -273, "---",   0, kPinsAndTeach | kAmplitudeCodes},
    {F::VrtPlus22,  0, {1, 5}, {7, 11}, D::AsSent,     false, S::Column, 13, {14, 15}, T::AsSent, -273, "-273",  0, kNoExtra},
    {F::QTa,        0, {1, 5}, {7, 11}, D::VrtPlus,    false, S::Blank,  0, {13, 17}, T::LM20,    -273, "-273",  6, kNoExtra},
    {F::Vqe,        0, kNone,  kNone,   D::AsSent,     false, S::NotSet, 0, kNone,    T::None,    -273, "",      0, kVqeCodes},
    {F::Zdr,        0, {1, 5}, {6, 10}, D::Zdr,        false, S::Blank,  0, {11, 16}, T::LM20,    -273, "---",   0, kZdrDiagnostics},
};

const FormatRow *formatRow(LineFormat f)
{
    for (const FormatRow &row : kFormats)
        if (row.format == f)
            return &row;
    return nullptr;
}

// vrt+ pin states in column 6: pin 2 is D1, pin 4 is D2.
struct PinState {
    char c;
    quint8 d1, d2;
    const char *label;
};
const PinState kPinStates[] = {
    {'A', 1, 1, "1 / 1"},
    {'B', 0, 1, "0 / 1"},
    {'C', 1, 0, "1 / 0"},
    {'D', 0, 0, "0 / 0"},
};

struct TeachPhase {
    char c;
    const char *text;
};
const TeachPhase kTeachPhases[] = {
    {'a', QT_TRANSLATE_NOOP("TSchreibDlg", "Start")},
    {'b', QT_TRANSLATE_NOOP("TSchreibDlg", "Startphase")},
    {'c', QT_TRANSLATE_NOOP("TSchreibDlg", "Aufheizphase Abgleich")},
    {'d', QT_TRANSLATE_NOOP("TSchreibDlg", "Aufheizphase Kalt")},
    {'e', QT_TRANSLATE_NOOP("TSchreibDlg", "Aufheizphase Warm")},
    {'f', QT_TRANSLATE_NOOP("TSchreibDlg", "Betrieb")},
};

enum class ZdrCell { Character, Millivolts, Percent };
struct ZdrRow {
    Columns columns;
    ZdrCell shown;
};
const ZdrRow kZdrRowsTable[kZdrRows] = {
    {{17, 17}, ZdrCell::Character},  // "Anzahl Echos"
    {{18, 18}, ZdrCell::Character},  // "Trigger1 State"
    {{19, 19}, ZdrCell::Character},  // "Trigger2 State"
    {{20, 23}, ZdrCell::Millivolts}, // "Batterie Spannung"
    {{24, 26}, ZdrCell::Percent},    // "Ladezustand mAh"
    {{27, 27}, ZdrCell::Character},  // "System State"
    {{28, 28}, ZdrCell::Character},  // "chargeState"
    {{29, 29}, ZdrCell::Character},  // "chargeHostState"
    {{30, 30}, ZdrCell::Character},  // "versorgung Pfad"
};

// ---------------------------------------------------------------------------
// Field rule.

// The text at the columns; what lies beyond the line is left out.
QStringView cut(QStringView line, Columns c)
{
    const qsizetype start = c.from - 1;
    if (c.from <= 0 || start >= line.size())
        return {};
    if (c.to == 0)
        return line.mid(start);
    return line.mid(start, qMin<qsizetype>(c.to - c.from + 1, line.size() - start));
}

// A single-character field; NUL beyond the end of the line.
QChar charAt(QStringView line, int column)
{
    return column >= 1 && column <= line.size() ? line[column - 1] : QChar();
}

int code(QChar c) { return c.unicode(); }

// An expert-form integer; false when the edit holds none.
bool editInteger(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

double gavxFactor(const DecodeContext &c)
{
    int v = 0;
    return editInteger(c.Edit_gavx_Umrechnungsfaktor, &v) ? v / 10.0 : 1.0;
}

double vrtPlusFactor(const DecodeContext &c)
{
    int v = 0;
    return editInteger(c.Edit1_Umrechnung_Messwert, &v) && v != 0 ? 1000.0 / v : 1.0;
}

double kiboCountFactor(const DecodeContext &c)
{
    const bool older = c.id.Sensor_Typ == QLatin1String("kibo")
        || c.id.Sensor_Typnummer == 1 || c.id.Sensor_Typnummer == 13;
    return older ? 0.0686844 : 0.056152344;
}

double convertDistance(Distance d, double n, const DecodeContext &c)
{
    switch (d) {
    case Distance::AsSent: return n;
    case Distance::Vrt000: return n * 0.0686844 - 1.518;
    case Distance::Vrt001: return n * 0.056152344 - 1.518;
    case Distance::Vrt007: return n * 0.056152344 - 1.011;
    case Distance::ClassicQel: return c.Wert_PC == 2 ? n / 5.822 : n;
    case Distance::Gavx: return n * gavxFactor(c);
    case Distance::Kibo: return (n - c.Wert_LT) * kiboCountFactor(c);
    case Distance::V3: return c.CheckBox_qel_FR1_7 ? n / 46.576 : n / 5.822;
    case Distance::V5: return c.CheckBox_qel_FR5_0 ? n / 46.576 : n / 5.822;
    case Distance::Fyr: return (c.Wert_PC & 1) ? n / 17.886328725038403 : n / 5.822;
    case Distance::Zefa: return (c.Wert_PC & 1) ? n / 14.555 : n / 5.822;
    case Distance::HubPlus: return n / 14.555;
    case Distance::VrtPlus: return n * vrtPlusFactor(c);
    case Distance::Zdr: return n / 5.822;
    }
    return n;
}

bool convertTemperature(Temperature t, double n, double *out)
{
    switch (t) {
    case Temperature::None: return false;
    case Temperature::AsSent: *out = n; return true;
    case Temperature::LM20: return lm20Temperature(n, out);
    case Temperature::Fyr: *out = n * 2 * 0.3255208 / 10 - 273.15; return true;
    case Temperature::ZefaRound: *out = std::nearbyint(n * 2 / 25 - 273); return true;
    }
    return false;
}

// One distance field: its text goes to `text`, its value is returned; a field that
// does not convert gives the text "0" and the value 0. `sent` (when given) tells
// whether the sensor sent a number other than 0, whatever the conversion made of it.
double distanceField(QStringView field, Distance d, const DecodeContext &c, QString *text, bool *sent = nullptr)
{
    double n = 0;
    if (sent)
        *sent = false;
    if (parseDecimal(field, &n)) {
        const double v = convertDistance(d, n, c);
        if (std::isfinite(v)) {
            *text = field.toString();
            if (sent)
                *sent = n != 0.0;
            return v;
        }
    }
    *text = QStringLiteral("0");
    return 0.0;
}

void applyV5Flag(QStringView line, DecodedLine &r)
{
    const QChar flag = charAt(line, 16);
    const int bits = flag.isNull() ? 0 : code(flag);
    r.texts.str5 = flag.isNull() ? QStringLiteral("0") : QString(flag);
    r.values.Messwert_Guete = quint8(bits);
    r.values.Aufwaermphase = (bits & 0x20) ? 1 : 0;
    r.texts.Vorzeichen = (bits & 0x10) ? QLatin1Char('+') : QLatin1Char('-');
    for (int i = 0; i < 4; ++i)
        r.values.Schaltzustand[size_t(i)] = (bits >> i) & 1;

    const QStringView amplitude = cut(line, {13, 15});
    double n = 0;
    if (parseDecimal(amplitude, &n)) {
        r.values.Messwert_Amplitude = n;
        r.texts.str4 = amplitude.toString();
    } else {
        r.values.Messwert_Amplitude = 0.0;
        r.texts.str4 = QStringLiteral("0");
    }
}

void applyPinsAndTeach(QStringView line, DecodedLine &r)
{
    const QChar pins = charAt(line, 6);
    r.values.Schaltzustand[0] = 0;
    r.values.Schaltzustand[1] = 0;
    r.pinLabel = QStringLiteral("---");
    for (const PinState &p : kPinStates) {
        if (pins == QLatin1Char(p.c)) {
            r.values.Schaltzustand[0] = p.d1;
            r.values.Schaltzustand[1] = p.d2;
            r.pinLabel = QLatin1String(p.label);
        }
    }
    const QChar phase = charAt(line, 12);
    r.teachPhase = QStringLiteral("---");
    for (const TeachPhase &t : kTeachPhases)
        if (phase == QLatin1Char(t.c))
            r.teachPhase = QCoreApplication::translate("TSchreibDlg", t.text);
}

void applyAmplitudeCodes(QStringView line, DecodedLine &r)
{
    r.texts.str4 = cut(line, {16, 17}).toString();
    const QChar amplitude = charAt(line, 16);
    if (amplitude.isNull()) {
        r.values.Messwert_Amplitude = 0.0;
        r.values.Messwert_Guete = 0;
        return;
    }
    r.values.Messwert_Amplitude = code(amplitude) - 33;
    r.values.Messwert_Guete = quint8((code(charAt(line, 17)) - 33) & 0xFF);
}

std::array<QString, kZdrRows> zdrColumn(QStringView line)
{
    std::array<QString, kZdrRows> cells;
    for (int i = 0; i < kZdrRows; ++i) {
        const ZdrRow &row = kZdrRowsTable[i];
        const QStringView text = cut(line, row.columns);
        switch (row.shown) {
        case ZdrCell::Character:
            cells[size_t(i)] = text.toString();
            break;
        case ZdrCell::Millivolts: {
            double n = 0;
            cells[size_t(i)] = parseDecimal(text, &n)
                ? QLocale().toString(n / 1000, 'g', 15) + QStringLiteral(" mV")
                : QStringLiteral("-");
            break;
        }
        case ZdrCell::Percent:
            cells[size_t(i)] = text.toString() + QStringLiteral(" %");
            break;
        }
    }
    return cells;
}

} // namespace

bool parseDecimal(QStringView text, double *value)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == QLatin1Char('+') || text[begin] == QLatin1Char('-'))) {
        negative = text[begin] == QLatin1Char('-');
        ++begin;
    }
    std::string buffer(size_t(end - begin), '\0');
    int digits = 0;
    int points = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && points == 0)
            ++points;
        else
            return false;
        buffer[size_t(i - begin)] = char(c.unicode());
    }
    if (digits == 0)
        return false;
    double v = 0;
    const char *last = buffer.data() + buffer.size();
    const auto [ptr, ec] = std::from_chars(buffer.data(), last, v, std::chars_format::fixed);
    if (ec != std::errc() || ptr != last || !std::isfinite(v))
        return false;
    *value = negative ? -v : v;
    return true;
}

bool lm20Temperature(double reading, double *celsius)
{
    const double argument = (1.8639 - reading * 5 / 1024) / 0.00000388 + 2196200;
    if (!(argument >= 0))
        return false;
    const double t = std::sqrt(argument) - 1481.96;
    if (!std::isfinite(t))
        return false;
    *celsius = t;
    return true;
}

LineFormat selectFormat(const DecodeContext &ctx, int *rule)
{
    for (const SelectionRule &r : kSelection) {
        if (r.holds(ctx)) {
            if (rule)
                *rule = r.number;
            return r.format;
        }
    }
    if (rule)
        *rule = 0;
    return LineFormat::None;
}

DecodedLine decodeLine(QStringView line, const DecodeContext &ctx, const MeasuredValues &previous,
                       const LineTexts &texts)
{
    DecodedLine r;
    r.values = previous;
    r.texts = texts;
    r.values.Aufwaermphase = -1;
    r.values.Messwert_Temperatur = -273.0;
    r.texts.str4 = QStringLiteral("-");

    r.format = selectFormat(ctx);
    const FormatRow *row = formatRow(r.format);
    if (!row || (row->length != 0 && line.size() != row->length))
        return r;
    r.decoded = true;
    MeasuredValues &v = r.values;

    // Distances: A into Messwert, B into Messwert_ungefiltert.
    bool bSent = false; // field B held a number other than 0
    if (row->extras & kVqeCodes) {
        int value = 0;
        if (!line.isEmpty())
            value = code(line[0]) * 64 + code(charAt(line, 2)) / 8;
        v.Messwert = value;
        r.texts.str1 = QString::number(value);
        r.texts.str2 = cut(line, {3, 3}).toString();
        v.Messwert_ungefiltert = 0.0;
    } else {
        v.Messwert = distanceField(cut(line, row->a), row->conversion, ctx, &r.texts.str1);
        const Distance bConversion = row->bAsSent ? Distance::AsSent : row->conversion;
        if (row->b.from != 0) {
            v.Messwert_ungefiltert = distanceField(cut(line, row->b), bConversion, ctx, &r.texts.str2, &bSent);
        } else if (row->extras & kBFromCaller) {
            const QString passed = r.texts.str2;
            v.Messwert_ungefiltert = distanceField(passed, bConversion, ctx, &r.texts.str2, &bSent);
        } else {
            v.Messwert_ungefiltert = 0.0;
        }
    }

    switch (row->sign) {
    case Sign::NotSet:
    case Sign::FlagCharacter: // set with the flag character below
        break;
    case Sign::Blank:
        r.texts.Vorzeichen = QLatin1Char(' ');
        break;
    case Sign::Column:
        r.texts.Vorzeichen = charAt(line, row->signColumn);
        break;
    }

    if (row->formula != Temperature::None) {
        const QStringView field = cut(line, row->temperature);
        double n = 0;
        double t = 0;
        if (parseDecimal(field, &n) && convertTemperature(row->formula, n, &t) && std::isfinite(t)) {
            v.Messwert_Temperatur = t;
            r.texts.str3 = field.toString();
        } else {
            v.Messwert_Temperatur = row->temperatureFailure;
            r.texts.str3 = QLatin1String(row->temperatureFailureText);
        }
    }

    if (row->warmUpColumn != 0) {
        const QChar c = charAt(line, row->warmUpColumn);
        v.Aufwaermphase = (c == QLatin1Char('?') || c == QLatin1Char('!')) ? 0 : 1;
    }

    if (row->extras & kV5Flag)
        applyV5Flag(line, r);
    if (row->extras & kPinsAndTeach)
        applyPinsAndTeach(line, r);
    if (row->extras & kAmplitudeCodes)
        applyAmplitudeCodes(line, r);
    if (row->extras & kZdrDiagnostics)
        r.zdrColumn = zdrColumn(line);

    // The sensors send the unfiltered value first; show the filtered one. The test is
    // on B as sent: an offset conversion turns a B of 0 into a distance that must
    // not replace A.
    if (r.format != LineFormat::Pef) {
        if (bSent)
            std::swap(v.Messwert, v.Messwert_ungefiltert);
        else
            v.Messwert_ungefiltert = 0.0;
    }
    return r;
}

} // namespace measure
