// Measurement lines decoded and lamps updated per second, against the fastest stream a
// sensor sends: 38400 baud of 10-byte lines (10 bits a byte) is 384 lines a second.
// First the pure decoder and lamp model, then the whole path of one line through the
// program: decoded into the program's values, the main window's lamps and target
// marker, and the numeric display's number, bar and lamps. The lamps step on every
// line; number, marker and readout take the last line when the event loop runs, so the
// "repainted" row, which runs the loop after every 64 lines, includes drawing them.
#include "bench_env.h"
#include "editors/state.h"
#include "link/state.h"
#include "measure/decode.h"
#include "measure/lamps.h"
#include "measure/measurement.h"
#include "measure/measurementpanel.h"
#include "measure/state.h"
#include "measure/widgetlamppanel.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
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

// A qel V3 sensor streaming to the shown main window and numeric display; lines per
// second through the whole per-line path, and with the window events (the repaints)
// handled between batches of 64 lines as the serial polling does.
double runWindows(bool events)
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    Sensor_Bezeichnung = QStringLiteral("V3");
    Ausgangskonfiguration = 8;
    Wert_BZ = 100;
    Wert_DR = 3500;
    Wert_XA = 500, Wert_YA = 510, Wert_YB = 2000, Wert_XB = 2010;
    Wert_OM = QStringLiteral("00010");
    Nachkommastellen = 1;
    DR_Vergleich = true;
    NumericDlg->show();
    QStringList lines;
    for (int i = 0; i < 64; ++i)
        lines << QString::asprintf("%05d %05d +25", 1000 + i * 300, 1010 + i * 300);

    QElapsedTimer clock;
    clock.start();
    qint64 count = 0;
    while (clock.elapsed() < 1000) {
        for (const QString &line : lines) {
            QString s1, s2, s3, s4, s5;
            QChar sign;
            measure::encrypt_zeile(line, s1, s2, s3, s4, s5, sign);
            Messwert_Vorzeichen = sign;
            MainDlg->LEDS(Messwert);
            NumericDlg->DoMeasure();
            MainDlg->measurement->showMeasurement();
        }
        if (events)
            QCoreApplication::processEvents();
        count += lines.size();
    }
    return count * 1000.0 / double(clock.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir home;
    benchEnvironment(home);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbridge"));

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

    ui::DialogScript dialogs; // no message box may stop the clock
    ui::DialogScript::setFailureHandler([](const QString &) {});
    resetProgramState();
    createAllForms();
    erster_Start = false;
    MainDlg->show();
    MainDlg->measurement->Timer_Refresh->stop();
    for (bool events : {false, true}) {
        const double rate = runWindows(events);
        std::printf("%-22s %14.0f %11.0fx   (goal 1000x)\n", events ? "windows, repainted" : "windows, per line",
                    rate, rate / kFastestStream);
    }
    destroyAllForms();
    return 0;
}
