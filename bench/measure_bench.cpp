// Measurement lines decoded and lamps updated per second, against the fastest stream a
// sensor sends: 38400 baud of 10-byte lines (10 bits a byte) is 384 lines a second.
#include "measure/decode.h"
#include "measure/lamps.h"
#include "measure/widgetlamppanel.h"
#include "ui/indicators.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>

namespace {

constexpr double kFastestStream = 38400.0 / 10 / 10;

struct Stream {
    const char *name;
    measure::DecodeContext decode;
    measure::LampContext lamps;
    QStringList lines;
};

Stream vrtPlusStream()
{
    Stream s{"vrt+ with amplitude", {}, {}, {}};
    s.decode.id.Sensor_Bezeichnung = QStringLiteral("vrt+");
    s.decode.id.Sensor_Typnummer = 21;
    s.decode.Edit1_Umrechnung_Messwert = QStringLiteral("1000");
    s.lamps.id = s.decode.id;
    s.lamps.Ausgangskonfiguration = 16;
    s.lamps.Wert_LO = 100;
    s.lamps.Wert_HI = 500;
    for (int i = 0; i < 64; ++i)
        s.lines << QString::asprintf("%05dA%05df320", 50 + i * 10, 60 + i * 10) + QString::fromLatin1("\xC0" "B");
    return s;
}

Stream zefaStream()
{
    Stream s{"zefa", {}, {}, {}};
    s.decode.id.Sensor_Bezeichnung = QStringLiteral("zefa");
    s.lamps.id.Sensor_Typ = QStringLiteral("zefa");
    s.lamps.Ausgangskonfiguration = 8;
    s.lamps.Wert_LO = 100;
    s.lamps.Wert_HI = 500;
    s.lamps.D2 = {100, 110, 400, 410};
    s.lamps.Wert_OM = QStringLiteral("00010");
    for (int i = 0; i < 64; ++i)
        s.lines << QString::asprintf("%05d %05d 3500", 300 + i * 50, 310 + i * 50);
    return s;
}

// Decodes and drives the panel for about a second; lines per second.
double run(const Stream &s, measure::LampPanel &panel)
{
    measure::MeasuredValues values;
    QElapsedTimer clock;
    clock.start();
    qint64 lines = 0;
    while (clock.elapsed() < 1000) {
        for (const QString &line : s.lines) {
            const measure::DecodedLine r = measure::decodeLine(line, s.decode, values);
            values = r.values;
            measure::LampContext lamps = s.lamps;
            lamps.Schaltzustand = values.Schaltzustand;
            measure::LEDS(values.Messwert, lamps, panel);
        }
        lines += s.lines.size();
    }
    return lines * 1000.0 / double(clock.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QWidget window;
    std::array<LedLamp *, 4> leds{};
    for (LedLamp *&l : leds)
        l = new LedLamp(&window);
    auto *volts = new QLabel(&window);
    auto *milliamps = new QLabel(&window);
    measure::WidgetLampPanel panel(leds, volts, milliamps);

    std::printf("%-22s %14s %12s\n", "stream", "lines/s", "x fastest");
    for (const Stream &s : {vrtPlusStream(), zefaStream()}) {
        const double rate = run(s, panel);
        std::printf("%-22s %14.0f %11.0fx\n", s.name, rate, rate / kFastestStream);
    }
    return 0;
}
