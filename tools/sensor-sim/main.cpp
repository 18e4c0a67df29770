// sensor-sim: a simulated sensor on a pseudo-terminal, to try Quillbridge without
// hardware. See --help.
#include "sim/sensor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Index 0 is the end the event loop watches, index 1 the end the signal handler writes to. Both
// stay -1 until quitOnSignals() has made the pair.
int signalPipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions; write() is one,
// QCoreApplication::quit() is not. So the handler sends a byte, and the notifier set up in
// quitOnSignals() does the quitting from the event loop.
void onSignal(int)
{
    // The value means nothing; its arrival makes the other end readable.
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

// Ctrl+C and kill end the event loop, so the sensor removes its link on the way out.
void quitOnSignals(QCoreApplication &app)
{
    // Without the pair no handler is installed, so both signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // The application owns the notifier as its parent. The byte is left unread, since the first
    // activation already ends the loop.
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // The handlers come last, so that onSignal() finds a valid descriptor and a notifier to wake.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

// The commissioned set the simulator plays by default: the block of the type
// number when there is one ("vrt+_7"), else the family's. Empty when it has none.
QString defaultBlock(const sim::Personality &p)
{
    // The directory is fixed at build time by the macro.
    const QDir dir(QStringLiteral(QB_SIM_DEFAULT_BLOCKS_DIR));
    // The more specific name is tried first: for "vrt+" with type number 7 that is "vrt+_7.txt",
    // then "vrt+.txt".
    for (const QString &name : {p.name + QLatin1Char('_') + QString::number(p.typeNumber), p.name}) {
        const QString path = dir.filePath(name + QStringLiteral(".txt"));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

// Makes received bytes readable on one line: a carriage return becomes \r, other bytes outside 32
// to 126 become two hex digits, so 0x0a gives \x0a. A backslash passes through unchanged, so the
// result is for reading, not for parsing back.
QString printable(const QByteArray &bytes)
{
    QString out;
    for (char c : bytes) {
        // Where char is signed, 0xe4 would be negative and print wrongly; as unsigned it is 228
        // and gives \xe4.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += QStringLiteral("\\r");
        else if (u < 32 || u > 126)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

// Flushes after the line, because stdout is buffered in blocks when it goes to a file or pipe, and
// a reader would otherwise see the device path or a command late.
void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

// Checks the options, opens the sensor, fills its registers and settings, makes the link, then
// runs the event loop. The exit code is 2 for an unknown family or a block without registers, 1
// when the pseudo-terminal or the link cannot be made.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sensor-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated sensor on a pseudo-terminal, to try Quillbridge without hardware.\n"
        "It prints the device it listens on; with --link, Quillbridge finds it as a COM port:\n"
        "  sensor-sim --family qelV3 --link ~/.config/Quillbridge/ports/COM1\n"
        "then choose COM1 in Quillbridge and read the sensor. Ctrl+C ends it.\n"
        "It answers at the baud rates the real sensor listens at and paces its bytes at\n"
        "that rate; every command it receives is printed with its rate.\n"
        "The welo, fyrf and hovf sensors know the calibration modes of the kibo family\n"
        "(MO0103, MO0200 and the letters u, d, s, q, b); the nyl+ sensor knows the\n"
        ":ANALOGAUS commands of its test mode."));
    parser.addHelpOption();
    const QCommandLineOption family(QStringLiteral("family"),
        QStringLiteral("Sensor family to play (default qelV3); --list shows them."),
        QStringLiteral("name"), QStringLiteral("qelV3"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the families and end."));
    const QCommandLineOption block(QStringLiteral("block"),
        QStringLiteral("Parameter block text (a parameter file) to load into the sensor's registers; "
                       "default: a commissioned set of the family (of the type number, where it has one)."),
        QStringLiteral("file"));
    const QCommandLineOption link(QStringLiteral("link"),
        QStringLiteral("Make a link to the device at this path, e.g. <settings>/ports/COM1."),
        QStringLiteral("path"));
    const QCommandLineOption banner(QStringLiteral("banner"),
        QStringLiteral("Send the family's banner line whenever a program opens the port."));
    const QCommandLineOption measure(QStringLiteral("measure"),
        QStringLiteral("Stream a measurement line every <ms> milliseconds."), QStringLiteral("ms"));
    const QCommandLineOption measureInReplies(QStringLiteral("measure-in-replies"),
        QStringLiteral("Send a measurement line between the echo of every register read and its value, as a "
                       "sensor that goes on measuring while it is read (with or without --measure)."));
    const QCommandLineOption typeNumber(QStringLiteral("type-number"),
        QStringLiteral("Type number a block-protocol sensor reports; a type with a block of its "
                       "own (e.g. vrt+ 7, 20, 21) loads that block."), QStringLiteral("n"));
    const QCommandLineOption fullSpeed(QStringLiteral("full-speed"),
        QStringLiteral("Send without pacing at the baud rate."));
    const QCommandLineOption commandAnswer(QStringLiteral("command-answer"),
        QStringLiteral("nyl+, hub+, gavm: the line a colon command (\":VERSTA:ABGL0\") is answered with in "
                       "test mode: OK (default), nOK, or none."), QStringLiteral("line"));
    const QCommandLineOption commandDelay(QStringLiteral("command-delay"),
        QStringLiteral("nyl+, hub+, gavm: milliseconds before a colon command is answered."), QStringLiteral("ms"));
    const QCommandLineOption calibrationMs(QStringLiteral("calibration-ms"),
        QStringLiteral("nyl113: milliseconds a calibration runs (status 1) before its result shows."), QStringLiteral("ms"));
    const QCommandLineOption calibrationResult(QStringLiteral("calibration-result"),
        QStringLiteral("nyl113: the status a calibration ends with: 3 done (default), 2 failed."), QStringLiteral("n"));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("Do not print received commands."));
    parser.addOptions({family, list, block, link, banner, measure, measureInReplies, typeNumber, fullSpeed,
                       commandAnswer, commandDelay, calibrationMs, calibrationResult, quiet});
    // Ends the process itself for --help and for unknown options, so the code below sees known
    // options only.
    parser.process(app);

    // Answered before a sensor exists, so listing opens no pseudo-terminal.
    if (parser.isSet(list)) {
        say(sim::Personality::families().join(QLatin1Char(' ')));
        return 0;
    }
    const QString name = parser.value(family);
    // An unknown family is recognised by the empty name of the personality returned for it.
    if (sim::Personality::forFamily(name).name.isEmpty()) {
        say(QStringLiteral("Unknown family \"%1\"; one of: %2")
                .arg(name, sim::Personality::families().join(QLatin1Char(' '))));
        return 2;
    }
    // Lives on the stack and is declared after the application, so it is destroyed first, on every
    // return from here on.
    sim::Sensor sensor(name);
    if (!sensor.isOpen()) {
        say(QStringLiteral("Cannot open a pseudo-terminal: ") + sensor.errorString());
        return 1;
    }
    // The registers are emptied first, so the file replaces what the sensor started with instead
    // of being mixed into it.
    if (parser.isSet(block)) {
        sensor.image().clear();
        if (!sensor.loadBlockFile(parser.value(block))) {
            say(QStringLiteral("No register lines in ") + parser.value(block));
            return 2;
        }
    }
    // Must come before defaultBlock() below, which picks the file by this number. Text that is no
    // number gives 0.
    if (parser.isSet(typeNumber))
        sensor.personality().typeNumber = parser.value(typeNumber).toInt();
    if (parser.isSet(commandAnswer)) {
        const QString line = parser.value(commandAnswer);
        // "none" is stored as an empty answer; other text is taken literally as Latin-1.
        sensor.personality().colonAnswer = line == QLatin1String("none") ? QByteArray() : line.toLatin1();
    }
    // Negative values become 0, and so does text that is no number: "-50" and "abc" both mean no
    // delay.
    if (parser.isSet(commandDelay))
        sensor.personality().colonDelayMs = qMax(0, parser.value(commandDelay).toInt());
    if (parser.isSet(calibrationMs))
        sensor.personality().calibrationMs = qMax(0, parser.value(calibrationMs).toInt());
    if (parser.isSet(calibrationResult))
        sensor.personality().calibrationResult = parser.value(calibrationResult).toInt();
    // The tests' fixture blocks are test data; a trial meets a commissioned set.
    if (!parser.isSet(block)) {
        // When the family has no file, the registers the sensor was constructed with stay as they
        // are.
        const QString path = defaultBlock(sensor.personality());
        if (!path.isEmpty()) {
            sensor.image().clear();
            sensor.loadBlockFile(path);
        }
    }
    sensor.setFullSpeed(parser.isSet(fullSpeed));
    // The program configures the port right after opening it; the banner waits for that.
    sensor.setBannerOnConnect(parser.isSet(banner), 300);
    // The interval is at least 1 ms, also for "0" or text that is no number.
    if (parser.isSet(measure))
        sensor.startMeasurements(qMax(1, parser.value(measure).toInt()));
    sensor.setMeasureInReplies(parser.isSet(measureInReplies));

    say(QStringLiteral("%1 sensor on %2").arg(name, sensor.slavePath()));
    if (parser.isSet(link)) {
        // A leading ~ is expanded here because a shell may leave it alone, as in
        // --link=~/ports/COM1. A ~ further along the path is kept.
        const QString path = QDir::cleanPath(parser.value(link).replace(
            QRegularExpression(QStringLiteral("^~")), QDir::homePath()));
        // Returning destroys the sensor, so no simulator is left running without the link that was
        // asked for.
        if (!sensor.createLink(path)) {
            say(QStringLiteral("Cannot make the link ") + path);
            return 1;
        }
        say(QStringLiteral("linked as ") + path);
    }

    QObject::connect(&sensor, &sim::Sensor::connectedChanged, &app, [](bool on) {
        say(on ? QStringLiteral("port opened") : QStringLiteral("port closed"));
    });
    // A baud of 0 is shown as "mixed", and an empty rule means the command matched nothing. At
    // 9600 baud, "MO0103" with a carriage return prints as [9600] MO0103\r and then its rule. The
    // three values go into one arg() call, which fills them in a single pass, so a received "%3"
    // is printed as it came and not replaced.
    if (!parser.isSet(quiet))
        QObject::connect(&sensor, &sim::Sensor::commandReceived, &app, [](const sim::Received &r) {
            say(QStringLiteral("[%1] %2%3")
                    .arg(r.baud ? QString::number(r.baud) : QStringLiteral("mixed"),
                         printable(r.bytes),
                         r.rule.isEmpty() ? QStringLiteral("  (not understood)")
                                          : QStringLiteral("  -> ") + r.rule));
        });
    // A signal that arrives before exec() is not lost: its byte waits in the socket until the loop
    // starts and the notifier sees it.
    quitOnSignals(app);
    return app.exec();
}
