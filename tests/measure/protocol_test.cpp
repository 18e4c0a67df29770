// The measurement protocol file: its row cycle and performance mode alone, the file the
// recorder writes from its start over the rows to each of its ends (on a clock of the
// test's own), the starts that do not go ahead, and a protocol of a simulated sensor's
// live stream.
#include "measure/recorderlive.h"

#include "editors/state.h"
#include "measure/measurementpanel.h"
#include "measure/protocol.h"
#include "measure/state.h"
#include "measure/timedlg.h"
#include "model/dispatch.h"
#include "model/expert/page_parameter.h"
#include "model/listsections.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <csignal>
#include <sys/resource.h>

namespace {

QDateTime at(int day, const char *time)
{
    return QDateTime(QDate(2026, 12, 17).addDays(day), QTime::fromString(QLatin1String(time), QStringLiteral("HH:mm:ss.zzz")));
}

TEST(ProtocolCycle, RowsComeOnceTheCycleHasComeRound)
{
    const struct {
        const char *name;
        int cycle;
        QDateTime start;
        std::vector<std::pair<QDateTime, bool>> lines; // line time, a row written
    } cases[] = {
        {"every line", 0, at(0, "10:00:00.700"), {{at(0, "10:00:00.700"), true}, {at(0, "10:00:00.710"), true}}},
        // The first row a full cycle after the start, then at every following whole second.
        {"1 s from 10:00:00.700", 1, at(0, "10:00:00.700"),
         {{at(0, "10:00:01.699"), false}, {at(0, "10:00:01.700"), true}, {at(0, "10:00:01.999"), false},
          {at(0, "10:00:02.000"), true}, {at(0, "10:00:02.999"), false}, {at(0, "10:00:03.000"), true}}},
        {"1 s over midnight", 1, at(0, "23:59:59.000"),
         {{at(0, "23:59:59.999"), false}, {at(1, "00:00:00.200"), true}, {at(1, "00:00:00.999"), false},
          {at(1, "00:00:01.000"), true}}},
        // 600,000 + one day is less than 84,600,000 + 3,600,000.
        {"1 h over midnight", 5, at(0, "23:30:00.000"),
         {{at(1, "00:10:00.000"), false}, {at(1, "00:29:59.999"), false}, {at(1, "00:30:00.000"), true}}},
        {"1 min", 3, at(0, "10:00:00.000"), {{at(0, "10:00:59.999"), false}, {at(0, "10:01:00.000"), true}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        measure::RowCycle cycle;
        cycle.start(c.start);
        for (const auto &[t, row] : c.lines)
            EXPECT_EQ(cycle.due(c.cycle, t), row) << t.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(ProtocolMode, OverlayAndDecimationByStreamFileAndCycle)
{
    const struct {
        bool fast, open;
        int cycle;
        bool overlay;
        unsigned teiler;
    } cases[] = {
        {true, true, 0, true, 0},   {true, true, 1, false, 10},  {true, true, 5, false, 10},
        {true, false, 0, false, 10}, {true, false, 3, false, 10}, {false, true, 0, false, 0},
        {false, false, 2, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fast << c.open << c.cycle);
        const measure::ProtocolMode m = measure::protocolMode(c.fast, c.open, c.cycle);
        EXPECT_EQ(m.overlay, c.overlay);
        EXPECT_EQ(m.teiler, c.teiler);
    }
}

// ---- the recorder's protocol, on the test's clock --------------------------------------

const QString kRule(47, QLatin1Char('-'));

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's lines; every one must end in CR LF.
QStringList fileLines(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "a line without CR LF";
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    return textfile::splitLines(textfile::fromAnsi(bytes));
}

// The lines from the column header on.
QStringList afterStart(const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("Start der Messwertaufnahme: ")))
            return lines.mid(i + 1);
    return {};
}

class Protocol : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(tmp.isValid());
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("V3");
        Ausgangskonfiguration = 8;
        Wert_DR = 500;
        SchreibDlg->protocolClock = {[this] { return now; }, [this] { return ticks; }};
        now = at(0, "10:00:00.700");
        ticks = 5000;
    }

    void TearDown() override
    {
        for (QTimer *t : {SchreibDlg->Timer_Start, SchreibDlg->Timer_Guete, SchreibDlg->Timer_Clear,
                          MainDlg->measurement->Timer_Refresh})
            t->stop();
        FormsTest::TearDown();
    }

    // The protocol button with the file chosen and the dialog confirmed (hours, minutes,
    // seconds, cycle item); an existing file is replaced after one question.
    void start(const QString &path, int h, int m, int s, int cycle)
    {
        dialogs.answerFile(path);
        if (QFile::exists(path))
            dialogs.answer(ui::Answer::Yes);
        dialogs.answerModal([=](QDialog *) {
            TimeDlg->SpinEdit_h->setValue(h);
            TimeDlg->SpinEdit_m->setValue(m);
            TimeDlg->SpinEdit_s->setValue(s);
            TimeDlg->RadioGroup_Protokollzyklus->setItemIndex(cycle);
            TimeDlg->OKButton->click();
            return int(QDialog::Accepted);
        });
        SchreibDlg->BitBtn_Proto->click();
    }

    // One received line, decoded into these values, at the clock's time.
    void line(const char *raw, double f, double u, const char *time, quint32 tick)
    {
        now = at(0, time);
        ticks = tick;
        MainDlg->MemoCOMM->lines()->add(QLatin1String(raw));
        Messwert = f;
        Messwert_ungefiltert = u;
        SchreibDlg->DoMeasure();
    }

    QString path(const char *name) const { return tmp.filePath(QLatin1String(name)); }
    bool watchdogOn() const { return MainDlg->measurement->Timer_Refresh->isActive(); }

    QTemporaryDir tmp;
    QDateTime now;
    quint32 ticks = 0;
};

// The whole file of a V3 protocol with a cycle of 1 s, ended in each of its three ways.
TEST_F(Protocol, HeadRowsAndTheThreeEnds)
{
    enum class End { Button, Duration, Close };
    const struct {
        const char *name;
        End end;
        QStringList endLines;
    } cases[] = {
        {"protocol button", End::Button, {kRule}},
        {"duration of 3 s", End::Duration,
         {QStringLiteral("3\t1001,3\t1000,0\t+25,0\t5\twarm\t17.12.26 10:00:03\t36003700\t01000 01001 +25"),
          QStringLiteral("Ende der Messwertaufnahme: 10:00:03"), kRule}},
        {"window closed", End::Close, {QStringLiteral("---"), QStringLiteral("End: 17.12.26 10:00:04")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SchreibDlg->FormShow();
        Messwert_Temperatur = 25;
        Messwert_Vorzeichen = QLatin1Char('+');
        Messwert_Guete = 45;
        Aufwaermphase = 1;
        // The last case replaces a file that exists, after one question.
        const QString file = path("prot.txt");
        dialogs.clearShown();
        MainDlg->measurement->Timer_Refresh->start();
        now = at(0, "10:00:00.700");
        ticks = 5000;
        // 3 s, or a minute that does not end by itself.
        const bool timed = c.end == End::Duration;
        start(file, 0, timed ? 0 : 1, timed ? 3 : 0, 1);
        EXPECT_EQ(dialogs.messages().size(), c.end == End::Button ? 0 : 1);
        ASSERT_TRUE(SchreibDlg->FileIsOpen);
        EXPECT_EQ(ui::tag(SchreibDlg->BitBtn_Proto), 1);
        EXPECT_EQ(ui::buttonColour(SchreibDlg->BitBtn_Proto), ui::ButtonColour::Red);
        EXPECT_FALSE(watchdogOn());
        EXPECT_FALSE(SchreibDlg->Label_Time->isHidden());

        // The head is on disk before the first row.
        const QByteArray head = fileBytes(file);
        EXPECT_TRUE(head.startsWith("Me\xDFwert-Protokollierung\r\n"));
        EXPECT_TRUE(head.endsWith("Z\xE4hler\tungefiltert [mm]\tgefiltert [mm]\tTemperatur [\xB0" "C]\tG\xFCte\t"
                                  "Aufheizphase\tDatum/Uhrzeit\tTimestamp\tRohdaten\r\n"));
        const QStringList list = ParamList->Memo_Params->lines()->list();
        ASSERT_GT(list.size(), 2);
        QStringList expected{QStringLiteral("Meßwert-Protokollierung")};
        // The set of this V3 sensor, whose identity was never read, is one its writer
        // refuses: the list says so above its rule, and so does the head.
        if (list.first() == listtext::staleSetNotice())
            expected << list.first() << list.mid(2);
        else
            expected << list.mid(1);
        expected << kRule << QStringLiteral("Start der Messwertaufnahme: 10:00:00")
                 << QStringLiteral("Zähler\tungefiltert [mm]\tgefiltert [mm]\tTemperatur [°C]\tGüte\tAufheizphase\t"
                                   "Datum/Uhrzeit\tTimestamp\tRohdaten");
        EXPECT_EQ(fileLines(file), expected);

        line("01000 01001 +25", 1000, 1001.26, "10:00:01.200", 5500);
        line("01000 01001 +25", 1000, 1001.26, "10:00:01.700", 6000);
        line("01000 01001 +25", 1000, 1001.26, "10:00:02.000", 6300);
        line("01000 01001 +25", 1000, 1001.26, "10:00:02.999", 7299);
        EXPECT_EQ(SchreibDlg->Label_Time->text(), c.end == End::Duration ? QStringLiteral("1 Sekunden")
                                                                          : QStringLiteral("58 Sekunden"));
        switch (c.end) {
        case End::Button: SchreibDlg->BitBtn_Proto->click(); break;
        case End::Duration: line("01000 01001 +25", 1000, 1001.26, "10:00:03.700", 8000); break;
        case End::Close:
            now = at(0, "10:00:04.000");
            SchreibDlg->show();
            SchreibDlg->close();
            break;
        }
        expected << QStringLiteral("1\t1001,3\t1000,0\t+25,0\t5\twarm\t17.12.26 10:00:01\t36001700\t01000 01001 +25")
                 << QStringLiteral("2\t1001,3\t1000,0\t+25,0\t5\twarm\t17.12.26 10:00:02\t36002000\t01000 01001 +25")
                 << c.endLines;
        EXPECT_EQ(fileLines(file), expected);
        EXPECT_FALSE(SchreibDlg->FileIsOpen);
        EXPECT_EQ(ui::tag(SchreibDlg->BitBtn_Proto), 0);
        EXPECT_EQ(ui::buttonColour(SchreibDlg->BitBtn_Proto), ui::ButtonColour::Idle);
        EXPECT_TRUE(SchreibDlg->Label_Time->isHidden());
        // Ended by its duration the protocol leaves the watchdog off while the recorder is open.
        EXPECT_EQ(watchdogOn(), c.end != End::Duration);
        EXPECT_FALSE(SchreibDlg->stop_messen);
    }
}

// Each kind's columns, one line logged at every measurement and stopped by the button.
TEST_F(Protocol, ColumnsOfEachKind)
{
    const struct {
        const char *name;
        const char *familie, *typ, *typcode;
        int typnummer;
        double temperatur;
        char vorzeichen;
        const char *header, *row;
    } cases[] = {
        {"vrt+ 7", "qel", "vrt+", "", 7, 21.4, '-',
         "Zähler\tungefiltert [mm]\tgefiltert [mm]\tTemperatur [°C]\tAmplitude\tGüte\tAufheizphase\tDatum/Uhrzeit\t"
         "Timestamp\tRohdaten",
         // Amplitude 40.5 / 9 = 4.5 goes to the even neighbour; the phase is the label's text.
         "1\t250,0\t249,9\t-21,4\t4\t5\tTK Phase 2\t17.12.26 10:00:00\t36000700\tRAW"},
        {"gavx", "qel", "gavx", "", 0, 21.4, '-', "Zähler\tDatum/Uhrzeit\tTimestamp\tRohdaten",
         "1\t17.12.26 10:00:00\t36000700\tRAW"},
        {"V3 without temperature", "qel", "V3", "", 0, -273, 0,
         "Zähler\tungefiltert [mm]\tgefiltert [mm]\tTemperatur [°C]\tGüte\tAufheizphase\tDatum/Uhrzeit\t"
         "Timestamp\tRohdaten",
         "1\t250,0\t249,9\t -273,0\t5\tcold\t17.12.26 10:00:00\t36000700\tRAW"},
        {"vrt+ 22 without unit", "qel", "vrt+", "", 22, 21.4, '+',
         "Zähler\tungefiltert\tgefiltert\tTemperatur [°C]\tGüte\tAufheizphase\tDatum/Uhrzeit\tTimestamp\tRohdaten",
         "1\t250,0\t249,9\t+21,4\t5\tcold\t17.12.26 10:00:00\t36000700\tRAW"},
        {"vrt 005 without unit", "vrt", "", "005", 0, 21.4, '+',
         "Zähler\tungefiltert\tgefiltert\tTemperatur [°C]\tGüte\tAufheizphase\tDatum/Uhrzeit\tTimestamp\tRohdaten",
         "1\t250,0\t249,9\t+21,4\t5\tcold\t17.12.26 10:00:00\t36000700\tRAW"},
        {"vrt 003 in mm", "vrt", "", "003", 0, 21.4, '+',
         "Zähler\tungefiltert [mm]\tgefiltert [mm]\tTemperatur [°C]\tGüte\tAufheizphase\tDatum/Uhrzeit\tTimestamp\t"
         "Rohdaten",
         "1\t250,0\t249,9\t+21,4\t5\tcold\t17.12.26 10:00:00\t36000700\tRAW"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setSensorIdentity(c.familie, c.typ, c.typcode, c.typnummer);
        SchreibDlg->FormShow();
        SchreibDlg->Label_TK_Phase->setText(QStringLiteral("TK Phase 2"));
        Messwert_Temperatur = c.temperatur;
        Messwert_Vorzeichen = QChar(c.vorzeichen); // NUL: the line carried no sign
        Messwert_Amplitude = 40.5;
        Messwert_Guete = 45;
        Aufwaermphase = 0;
        const QString file = tmp.filePath(QLatin1String(c.name) + QStringLiteral(".txt"));
        start(file, 1, 0, 0, 0);
        line("RAW", 249.94, 250.0, "10:00:00.700", 5000);
        SchreibDlg->BitBtn_Proto->click();
        EXPECT_EQ(afterStart(fileLines(file)).join(QLatin1Char('\n')).toStdString(),
                  (QStringList{QString::fromUtf8(c.header), QString::fromUtf8(c.row), kRule}).join(QLatin1Char('\n')).toStdString());
    }
}

// A fast-streaming kind logged at every measurement: the graphics go off, every line
// reaches the recorder and the warm-up column stays empty; any other cycle keeps the
// graphics and lets one line in 11 through.
TEST_F(Protocol, FastStreamPerformanceMode)
{
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ.clear();
    Typcode_vrt = QStringLiteral("009");
    schneller_Messwertstrom = true;
    Messwert_Teiler = 10;
    SchreibDlg->FormShow();
    Aufwaermphase = 1;
    const QString file = path("fast.txt");
    start(file, 1, 0, 0, 0);
    EXPECT_FALSE(SchreibDlg->Panel_Protokoll->isHidden());
    EXPECT_EQ(Messwert_Teiler, 0u);
    const int counter = SchreibDlg->sweep.counter;
    line("A", 100, 100, "10:00:01.000", 5100);
    line("B", 100, 100, "10:00:01.010", 5110);
    EXPECT_EQ(SchreibDlg->sweep.counter, counter); // no plot step
    SchreibDlg->BitBtn_Proto->click();
    EXPECT_TRUE(SchreibDlg->Panel_Protokoll->isHidden());
    EXPECT_EQ(Messwert_Teiler, 10u);
    const QStringList rows = afterStart(fileLines(file));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].split(QLatin1Char('\t')).value(5), QString());
    EXPECT_EQ(rows[2].split(QLatin1Char('\t')).value(0), QStringLiteral("2"));

    start(file, 1, 0, 0, 1);
    EXPECT_TRUE(SchreibDlg->Panel_Protokoll->isHidden());
    EXPECT_EQ(Messwert_Teiler, 10u);
    SchreibDlg->BitBtn_Proto->click();
}

// A duration of 0 ends at the first processed line: with every measurement after one
// row, with a timed cycle before any.
TEST_F(Protocol, DurationZeroEndsAtTheFirstLine)
{
    const struct {
        int cycle;
        int rows;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cycle);
        SchreibDlg->FormShow();
        const QString file = path(c.cycle == 0 ? "zero0.txt" : "zero1.txt");
        start(file, 0, 0, 0, c.cycle);
        line("RAW", 100, 100, "10:00:00.800", 5100);
        EXPECT_FALSE(SchreibDlg->FileIsOpen);
        const QStringList rest = afterStart(fileLines(file));
        ASSERT_EQ(rest.size(), 1 + c.rows + 2);
        EXPECT_EQ(rest[rest.size() - 2], QStringLiteral("Ende der Messwertaufnahme: 10:00:00"));
    }
}

// Ended by its duration, the protocol leaves the watchdog off only while the recorder
// stays open: closed, the recorder hands the stream back to the main window's watchdog.
TEST_F(Protocol, ClosingAfterTheDurationTurnsTheWatchdogOn)
{
    SchreibDlg->show();
    SchreibDlg->Timer_Start->stop(); // the start commands are not what this shows
    start(path("ended.txt"), 0, 0, 0, 0);
    line("RAW", 100, 100, "10:00:00.800", 5100);
    ASSERT_FALSE(SchreibDlg->FileIsOpen);
    EXPECT_FALSE(watchdogOn());
    SchreibDlg->close();
    EXPECT_TRUE(watchdogOn());
}

// Hours above the field's maximum show 99 in red, and the protocol runs 99 hours.
TEST_F(Protocol, HoursAboveTheMaximum)
{
    TTimeDlg *dlg = TimeDlg;
    dlg->SpinEdit_h->selectAll();
    QTest::keyClicks(dlg->SpinEdit_h, QStringLiteral("150"));
    EXPECT_EQ(dlg->SpinEdit_h->value(), 99);
    EXPECT_EQ(dlg->SpinEdit_h->palette().color(QPalette::Text), QColor(Qt::red));
    dlg->SpinEdit_h->setValue(98);
    EXPECT_EQ(dlg->SpinEdit_h->palette().color(QPalette::Text), QColor(Qt::black));

    SchreibDlg->FormShow();
    start(path("long.txt"), 150, 0, 0, 0);
    line("RAW", 100, 100, "10:00:00.800", 5100);
    EXPECT_EQ(SchreibDlg->Label_Time->text(), QStringLiteral("356400 Sekunden"));
    EXPECT_EQ(TimeDlg->SpinEdit_h->value(), 99);
    SchreibDlg->BitBtn_Proto->click();
}

// Starts that do not go ahead leave the recorder idle and taking lines; the watchdog is
// on again unless the start never got so far as to switch it.
TEST_F(Protocol, StartsThatDoNotGoAhead)
{
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QFile old(path("old.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("kept\r\n");
    old.close();
    // A file that takes no byte: the disk is full.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path("full.txt")));

    enum class Step { Cancel, RefuseOverwrite, NotConfirmed, Confirmed };
    const struct {
        const char *name;
        QString file;
        Step step;
        QStringList messages; // beginnings
        bool watchdog;
    } cases[] = {
        {"file dialog cancelled", QString(), Step::Cancel, {}, false},
        {"overwrite refused", path("old.txt"), Step::RefuseOverwrite,
         {QStringLiteral("Wollen Sie die Datei old.txt überschreiben?")}, false},
        {"protocol dialog not confirmed", path("new.txt"), Step::NotConfirmed, {}, true},
        {"folder that cannot take the file", path("plain/p.txt"), Step::Confirmed,
         {QStringLiteral("Die Protokolldatei ") + path("plain/p.txt")}, true},
        {"disk full", path("full.txt"), Step::Confirmed,
         {QStringLiteral("Wollen Sie die Datei full.txt überschreiben?"), QStringLiteral("Die Protokolldatei ") + path("full.txt")},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SchreibDlg->FormShow();
        MainDlg->measurement->Timer_Refresh->stop();
        dialogs.clearShown();
        dialogs.answerFile(c.file);
        if (c.step == Step::RefuseOverwrite)
            dialogs.answer(ui::Answer::No);
        if (c.step == Step::Confirmed && QFile::exists(c.file))
            dialogs.answer(ui::Answer::Yes);
        if (c.step == Step::NotConfirmed)
            dialogs.answerModal([](QDialog *d) {
                d->reject();
                return int(QDialog::Rejected);
            });
        if (c.step == Step::Confirmed) {
            dialogs.answerModal([](QDialog *) {
                TimeDlg->OKButton->click();
                return int(QDialog::Accepted);
            });
            dialogs.answer(ui::Answer::Ok); // the message naming the file
        }
        SchreibDlg->BitBtn_Proto->click();
        const QStringList shown = dialogs.messages();
        ASSERT_EQ(shown.size(), c.messages.size());
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(c.messages[i])) << shown[i].toStdString();
        EXPECT_FALSE(SchreibDlg->FileIsOpen);
        EXPECT_FALSE(SchreibDlg->stop_messen);
        EXPECT_EQ(ui::tag(SchreibDlg->BitBtn_Proto), 0);
        EXPECT_EQ(ui::buttonColour(SchreibDlg->BitBtn_Proto), ui::ButtonColour::Idle);
        EXPECT_TRUE(SchreibDlg->Label_Time->isHidden());
        EXPECT_EQ(watchdogOn(), c.watchdog);
        EXPECT_FALSE(QFile::exists(path("new.txt")));
        // The recorder takes lines again.
        const int counter = SchreibDlg->sweep.counter;
        line("RAW", 100, 100, "10:00:01.000", 6000);
        EXPECT_EQ(SchreibDlg->sweep.counter, counter + 1);
    }
    EXPECT_EQ(fileBytes(path("old.txt")), QByteArray("kept\r\n"));
}

// The disk fills while the protocol runs: the rows no longer go in, so the recorder
// returns to idle with the watchdog on and names the file; the head on disk stays whole.
TEST_F(Protocol, AFileThatStopsTakingRowsReturnsToIdle)
{
    SchreibDlg->FormShow();
    const QString file = path("growing.txt");
    start(file, 1, 0, 0, 0);
    ASSERT_TRUE(SchreibDlg->FileIsOpen);
    const QByteArray head = fileBytes(file);
    ASSERT_FALSE(head.isEmpty());

    // No byte more fits: a write beyond the limit fails instead of ending the process.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = rlim_t(head.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok); // the message naming the file
    line("RAW", 100, 100, "10:00:01.000", 6000);
    const bool idle = eventually([] { return !SchreibDlg->FileIsOpen; });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(idle);

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("Die Protokolldatei ") + file));
    EXPECT_FALSE(SchreibDlg->stop_messen);
    EXPECT_TRUE(watchdogOn());
    EXPECT_EQ(ui::tag(SchreibDlg->BitBtn_Proto), 0);
    EXPECT_TRUE(SchreibDlg->Label_Time->isHidden());
    EXPECT_EQ(fileBytes(file), head);
    // A new protocol starts afresh.
    start(path("next.txt"), 1, 0, 0, 0);
    EXPECT_TRUE(SchreibDlg->FileIsOpen);
    SchreibDlg->BitBtn_Proto->click();
}

// ---- a live stream -----------------------------------------------------------------------

// A qelV3 sensor streams 1000 mm; a protocol of 3 s with a cycle of 1 s writes its head at
// once, a row in each second while it runs, and ends with the duration's line.
TEST_F(RecorderLive, LogsAProtocolOfTheStreamForItsDuration)
{
    QTemporaryDir tmp;
    ASSERT_NO_FATAL_FAILURE(readAndStreamThousand(tmp));
    SchreibDlg->show();
    SchreibDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SchreibDlg));
    ASSERT_TRUE(eventually([] { return SchreibDlg->Panel_Alert->isHidden(); }));

    const QStringList params = Form1->TabSheet_parameter->MemoParams->lines()->list();
    const QString file = tmp.filePath(QStringLiteral("live.txt"));
    dialogs.answerFile(file);
    dialogs.answerModal([](QDialog *) {
        TimeDlg->SpinEdit_h->setValue(0);
        TimeDlg->SpinEdit_m->setValue(0);
        TimeDlg->SpinEdit_s->setValue(3);
        TimeDlg->RadioGroup_Protokollzyklus->setItemIndex(1);
        TimeDlg->OKButton->click();
        return int(QDialog::Accepted);
    });
    SchreibDlg->BitBtn_Proto->click();
    ASSERT_TRUE(SchreibDlg->FileIsOpen);
    // The head is written from the list on a copy: the set in work is as it was.
    EXPECT_EQ(Form1->TabSheet_parameter->MemoParams->lines()->list(), params);
    const QString header = QStringLiteral("Zähler\tungefiltert [mm]\tgefiltert [mm]\tTemperatur [°C]\tGüte\t"
                                          "Aufheizphase\tDatum/Uhrzeit\tTimestamp\tRohdaten");
    const QStringList head = fileLines(file);
    ASSERT_FALSE(head.isEmpty());
    EXPECT_EQ(head.first(), QStringLiteral("Meßwert-Protokollierung"));
    EXPECT_EQ(head.last(), header);

    // Read while it runs: the head and the rows so far are on disk.
    QStringList during;
    ASSERT_TRUE(eventually([&] {
        const QStringList l = fileLines(file);
        if (SchreibDlg->FileIsOpen && afterStart(l).size() >= 2)
            during = l;
        return !during.isEmpty() || !SchreibDlg->FileIsOpen;
    }, 10000));
    ASSERT_FALSE(during.isEmpty()) << "no row reached the file while the protocol ran";
    EXPECT_EQ(during.mid(0, head.size()), head);

    ASSERT_TRUE(eventually([] { return !SchreibDlg->FileIsOpen; }, 10000));
    const QStringList lines = fileLines(file);
    EXPECT_EQ(lines.mid(0, during.size()), during);
    const QStringList rest = afterStart(lines);
    ASSERT_GE(rest.size(), 1 + 2 + 2);
    EXPECT_EQ(rest.first(), header);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Ende der Messwertaufnahme: \\d\\d:\\d\\d:\\d\\d$"))
                    .match(rest[rest.size() - 2])
                    .hasMatch())
        << rest[rest.size() - 2].toStdString();
    EXPECT_EQ(rest.last(), kRule);
    const QStringList rows = rest.mid(1, rest.size() - 3);
    EXPECT_LE(rows.size(), 4);
    qint64 second = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList f = rows[i].split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 9) << rows[i].toStdString();
        EXPECT_EQ(f[0], QString::number(i + 1));
        EXPECT_EQ(f[2], QStringLiteral("1000,0"));
        EXPECT_EQ(f[8], QStringLiteral("05822 05822 +25"));
        // One row in each whole second.
        const qint64 s = f[7].toLongLong() / 1000;
        EXPECT_GT(s, second) << rows[i].toStdString();
        second = s;
    }
    EXPECT_EQ(ui::tag(SchreibDlg->BitBtn_Proto), 0);
    sensor->stopMeasurements();
    SchreibDlg->close();
}

} // namespace
