/*
 * Finds out which sensor is on the serial line, reads its parameters and sends prepared writes,
 * driven by received lines and timers. Received lines pass the dispatcher, whose banner rows set
 * the sensor's identity and start the timer for the next step. Detection sends a probe at 38400
 * baud and falls back to a "000" query at 2400 baud. The identity then decides whether a pending
 * write goes out or a block, dump or register read begins. The steps share the global identity
 * strings, the Senden flag and the receive log, where a mark taken before a request separates its
 * reply from older lines. Waits let other events run, so code that goes on after one first checks
 * that its objects still exist.
 */
#include "link/form_kommunikation.h"
#include "codecs/format.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "link/detect_tables.h"
#include "link/job.h"
#include "link/pending.h"
#include "measure/measurementpanel.h"
#include "link/read.h"
#include "link/registerreply.h"
#include "link/telegram.h"
#include "model/dispatch.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_zefa_plus.h"
#include "shell/mainwindow.h"
#include "shell/panels/qrvsheet.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/state.h"
#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/page_abgleich_qel.h"
#include "model/expert/page_abgleich_zefa.h"
#include "model/expert/page_kibo.h"
#include "measure/measurement.h"
#include "measure/state.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/wait.h"
#include "version.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

using namespace linkpending;

namespace {

// Forty ASCII zeros and a CR, 41 bytes. The dispatcher and ErkenneSensor send the same probe, so
// one search for the type reply serves both.
const QByteArray kZeroProbe = QByteArray(40, '0') + '\r';
const QByteArray kEsc("\x1b", 1);

// Goes through MainDlg on each call, so a caller must know that MainDlg exists, and must test it
// again after a wait.
Lines *commLog() { return MainDlg->MemoCOMM->lines(); }

// CommWrite also handles one batch of events, so received lines can be dispatched before this
// returns. That is why a mark in the log is taken before its request is sent, not after.
void send(const QByteArray &bytes) { Form_Comm->CommWrite(bytes); }
void baud(int rate) { Form_Comm->SetBaudrate(rate); }

// Sent telegrams are logged without their CR.
void logSent(const QByteArray &bytes) { MainDlg->Memo3->lines()->add(QString::fromLatin1(bytes)); }

void trace(const QString &text)
{
    if (Debugmodus)
        MainDlg->Memo5->lines()->add(text);
}

QString bitteWarten() { return QCoreApplication::translate("TForm_Kommunikation", "Bitte warten ..."); }
void warn(const QString &text) { FormGetPut->Label_Warn->setText(text); }
void progressMax(int m) { FormGetPut->ProgressBar1->setMaximum(m); }
void progressPos(int p) { FormGetPut->ProgressBar1->setValue(p); }
void closeProgress() { FormGetPut->close(); }

void showDesignation() { Form1->Label_angSensor->setText(Sensor_Bezeichnung); }

int waitMs() { return Form1->SpinEdit_Wait->value(); }
int waitEscMs() { return Form1->SpinEdit_WaitEsc->value(); }

// The null test is needed: activeWindow() is null while no window of the program has the focus,
// and a null w would then compare equal and count as active.
bool isActive(const QWidget *w) { return w && QApplication::activeWindow() == w; }

// "Default" is set only by the default-parameter write, never by a typed word.
bool defaultMode() { return Modus_Wort.intern() == ModusWort::Intern::Default; }
// Default mode counts as production, so both take the two-step write: the default area first, the
// work area on the next pass.
bool productionMode() { return Modus_Wort.isProduktion() || defaultMode(); }

// Called when the second half of a two-step write goes out. A Produktion word stays in force; only
// the one-time default mode falls back to None.
void leaveDefaultMode()
{
    // The main window's mode label follows every change of the mode word.
    if (defaultMode())
        setModusWort(ModusWort::Intern::None);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long roundEven(double v) { return std::lrint(v); }

} // namespace

TForm_Kommunikation::TForm_Kommunikation(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Kommunikation"));
    setWindowTitle(tr("Kommunikation"));

    // These timers are single-shot, so a handler runs once per start and a step that must be
    // repeated starts its timer again. The interval given here is only a first value, as
    // timersStart passes its own. The precise type avoids the tolerance of about 5 percent that Qt
    // allows its coarse timers.
    auto makeTimer = [this](const char *name, int ms, void (TForm_Kommunikation::*handler)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    Timer_ErkenneSensor = makeTimer("Timer_ErkenneSensor", 100, &TForm_Kommunikation::Timer_ErkenneSensorTimer);
    Timer_hole_vrtAntwort_auf_000 = makeTimer("Timer_hole_vrtAntwort_auf_000", 100,
                                              &TForm_Kommunikation::Timer_hole_vrtAntwort_auf_000Timer);
    Timer_Get = makeTimer("Timer_Get", 100, &TForm_Kommunikation::Timer_GetTimer);
    Timer_send_HR = makeTimer("Timer_send_HR", 100, &TForm_Kommunikation::Timer_send_HRTimer);
    Timer_Start_Abgleich_IU = makeTimer("Timer_Start_Abgleich_IU", 100,
                                        &TForm_Kommunikation::Timer_Start_Abgleich_IUTimer);

    // Unlike the timers above this one repeats until it is stopped. It belongs to this form but
    // serves FormGetPut, so the handler tests that the other form exists at each tick.
    Timer_ProgressBar_Max = new QTimer(this);
    Timer_ProgressBar_Max->setObjectName(QStringLiteral("Timer_ProgressBar_Max"));
    Timer_ProgressBar_Max->setInterval(100);
    connect(Timer_ProgressBar_Max, &QTimer::timeout, this, [] {
        if (FormGetPut)
            FormGetPut->Timer_ProgressBar_MaxTimer();
    });

    FormCreate();
}

void TForm_Kommunikation::FormCreate()
{
    nur_auslesen = false;
}

void TForm_Kommunikation::timersStart(QTimer *timer, int ms)
{
    ui::startTimer(timer, ms);
}

bool TForm_Kommunikation::detectionPending() const
{
    // The counter covers a detection that is inside one of its own waits, when neither timer need
    // be running. The timers cover one that is scheduled but has not begun.
    return m_detecting > 0 || Timer_ErkenneSensor->isActive() || Timer_hole_vrtAntwort_auf_000->isActive();
}

void TForm_Kommunikation::readSoon(int ms)
{
    timersStart(Timer_Get, ms);
}

void TForm_Kommunikation::probeSoon()
{
    warn(bitteWarten());
    timersStart(Timer_ErkenneSensor, 10);
}

void TForm_Kommunikation::resetText()
{
    warn(tr("Betätigen Sie die RESET-Taste am %1-Adapter.").arg(QStringLiteral(QB_PRODUCT_NAME)));
    TransferJob::keepHint();
}

// ---------------------------------------------------------------------------
// Received-line dispatcher

void TForm_Kommunikation::Handle_Memo1Change(QObject *)
{
    if (!MainDlg || !Form_Comm || !FormGetPut || !Form1 || !TempDlg)
        return;
    Lines *log = commLog();
    // Held in a variable of its own because a banner row may clear the log, and a later row still
    // has to be tested against this same line.
    const QString L = log->last();
    ++LineCounter_new;

    // Deleting from the front stops at 999 lines, so the oldest go and the line just received
    // stays. The debug mirror below is trimmed in the same way.
    while (log->count() >= 1000)
        log->del(0);
    Lines *mirror = Form_Comm->SynMemoComm->lines();
    while (mirror->count() >= 1000)
        mirror->del(0);

    const bool onlyLe = Form1->CheckBox_le->isChecked();

    // A vrt+ sensor announces itself while it streams; probe it at once.
    if (L.contains(QLatin1String("vrt+")) && !onlyLe) {
        baud(38400);
        // Emptied before the probe goes out, so what the log holds when ErkenneSensor starts
        // arrived after this point.
        log->clear();
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Bezeichnung = QStringLiteral("vrt+");
        Sensor_Typ = QStringLiteral("vrt+");
        showDesignation();
        warn(bitteWarten());
        send(kZeroProbe);
        // Tells ErkenneSensor that the probe is already on its way. Without the flag it would
        // clear the log, perhaps with the reply in it, and send a second probe.
        vrtplus_Probe_gesendet = true;
        timersStart(Timer_ErkenneSensor, 10);
        return;
    }

    if (!FormGetPut->isVisible() && MainDlg->measurement->CheckBox_Messwerte->isChecked()) {
        // The counter skips Messwert_Teiler lines between two that are shown. With a divider of 3
        // and the counter at 0, three lines raise it to 3, and the fourth is decoded and resets
        // it. A divider of 0 shows every line that gets here.
        if (Messwert_Teiler > Messwert_Zaehler) {
            ++Messwert_Zaehler;
        } else {
            Messwert_Zaehler = 0;
            QString s1, s2, s3, s4, s5;
            QChar vorzeichen;
            measure::encrypt_zeile(L, s1, s2, s3, s4, s5, vorzeichen);
            Messwert_Vorzeichen = vorzeichen;
            MainDlg->LEDS(Messwert);
            if (NumericDlg && NumericDlg->isVisible())
                NumericDlg->DoMeasure();
            if (SchreibDlg && SchreibDlg->isVisible())
                SchreibDlg->DoMeasure();
            MainDlg->measurement->showMeasurement();
        }
    }

    // Runs for lines the divider skipped as well, and with the measurement box off, so these
    // fields show whatever the measurement globals hold at that moment.
    if (Do_TK) {
        Label_Echolaufzeit()->setText(QString::number(roundEven(Messwert_ungefiltert * 5.822)));
        Label_qel_Temp()->setText(QString::number(roundEven(Messwert_Temperatur)));
    }
    if (Do_MS)
        SpinEdit_Entfernung()->setValue(int(roundEven(Messwert)));

    // The first matching row acts; only the YQ12 row lets the later rows test the line.
    int from = 0;
    while (const detect::BannerRow *row = detect::findBanner(L, onlyLe, from)) {
        // A banner row may wait and let events run, so this object can be gone when the call
        // returns. Nothing of it may be touched before the test.
        const QPointer<TForm_Kommunikation> self(this);
        if (!runBannerRow(*row) || !self)
            break;
        // Row numbers start at 1 and indexes at 0: the row numbered 7 sits at index 6, so going on
        // from 7 skips it and it cannot match the same line twice.
        from = row->number; // the index of the following row
    }
}

// Applies the row's identity first, then its rate, reply and wait, and its action last. The timers
// an action starts lead to handlers that choose their path by the identity strings, so these must
// be set by then. The result tells the dispatcher whether to test later rows too.
bool TForm_Kommunikation::runBannerRow(const detect::BannerRow &row)
{
    using detect::BannerAction;

    // A null column leaves the global as it was, so a row that tells only the family keeps the
    // type and designation found earlier.
    if (row.familie)
        Sensor_Familie = QLatin1String(row.familie);
    if (row.typ)
        Sensor_Typ = QLatin1String(row.typ);
    if (row.typcode)
        Typcode_vrt = QLatin1String(row.typcode);
    if (row.bezeichnung) {
        Sensor_Bezeichnung = QLatin1String(row.bezeichnung);
        showDesignation();
    }
    if (row.clearFlagPic)
        Flag_pic = false;

    if (row.warn)
        warn(bitteWarten());
    // The rate changes before the "0" is sent, so a row with both columns sends it at 38400 baud.
    if (row.baud38400)
        baud(38400);
    if (row.sendZero)
        send("0");
    if (row.clearLog)
        commLog()->clear();
    if (row.waitEsc) {
        const QPointer<TForm_Kommunikation> self(this);
        // The lower bound matters because the argument is unsigned: a spin box value of -1 would
        // become 4294967295 ms. The log was cleared before this wait, so lines that arrive during
        // it are kept.
        Wait_ms(quint32(qMax(0, waitEscMs())));
        if (!self || !MainDlg)
            return false;
    }

    // The one-shot flags: ESC_senden answers without a read, Antwort_unterdruecken
    // neither answers nor reads. True when the banner is to be answered normally.
    auto oneShotAnswered = [](const QByteArray &answer) {
        // A true result means that a flag was used up, and the callers then return without
        // scheduling a read. The flags are cleared one at a time: with both set, the first banner
        // takes ESC_senden and the next one Antwort_unterdruecken.
        if (ESC_senden) {
            send(answer);
            ESC_senden = false;
            return true;
        }
        if (Antwort_unterdruecken) {
            Antwort_unterdruecken = false;
            return true;
        }
        return false;
    };
    auto mainOrProgressActive = [] { return isActive(MainDlg) || isActive(FormGetPut); };
    auto mainProgressOrExpertActive = [] { return isActive(MainDlg) || isActive(FormGetPut) || isActive(Form1); };

    switch (row.action) {
    case BannerAction::ClassicMenu:
        if (oneShotAnswered(kEsc))
            return false;
        // Only the ESC depends on the active window. The read is scheduled either way, so it also
        // runs while another program has the focus.
        if (mainOrProgressActive())
            send(kEsc);
        // Cleared until the MenuEnd row sets it again. Registerlesen_starten waits for that, which
        // holds register requests back while the menu is still coming in.
        wait4blah = false;
        readSoon(100);
        break;
    case BannerAction::MenuEnd:
        wait4blah = true;
        progressPos(0);
        break;
    case BannerAction::Pef:
        if (ESC_senden) {
            send("y\r");
            ESC_senden = false;
        } else if (Antwort_unterdruecken) {
            Antwort_unterdruecken = false;
        } else {
            send("x\r");
            // Set at once, because this kind is read without waiting for a menu end. A false left
            // over from a classic menu would make Registerlesen_starten wait until it timed out.
            wait4blah = true;
            readSoon(100);
        }
        break;
    case BannerAction::Probe:
        probeSoon();
        break;
    case BannerAction::AnswerRead:
        if (oneShotAnswered(kEsc))
            return false;
        if (mainProgressOrExpertActive())
            send(kEsc);
        readSoon(100);
        break;
    case BannerAction::YQ12:
        if (oneShotAnswered(kEsc))
            return false;
        if (mainProgressOrExpertActive())
            send(kEsc);
        // Starts no read yet. The timer's handler looks at the last log line and goes on with the
        // "000" query only if that line is "!".
        timersStart(Timer_hole_vrtAntwort_auf_000, 100);
        return true;
    case BannerAction::EscProbe:
        send(kEsc);
        probeSoon();
        break;
    case BannerAction::EscRead:
        send(kEsc);
        warn(bitteWarten());
        readSoon(100);
        break;
    case BannerAction::Read:
        readSoon(100);
        break;
    case BannerAction::QelV3:
        // A Tag of 1 on this button stands for a requested calibration, which then starts in place
        // of the dump read. Werte_Antwort_auf_000_aus makes the same choice for V3.
        if (ui::tag(Form1->TabSheet_Abgleich_qel->Button_qel_Abgleich_Unterbrechung) == 1)
            timersStart(Timer_Start_Abgleich_IU, 100);
        else
            timersStart(Timer_send_HR, 100);
        break;
    case BannerAction::DumpRead:
        timersStart(Timer_send_HR, 100);
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Detection

void TForm_Kommunikation::ErkenneSensor()
{
    if (!MainDlg || !Form_Comm || !FormGetPut || !Form1)
        return;
    const QPointer<TForm_Kommunikation> self(this);
    QScopedValueRollback<int> running(m_detecting, m_detecting + 1);
    trace(QStringLiteral("Erkenne Sensor"));
    Error.clear();

    Lines *log = commLog();
    qint64 mark;
    // Going back by the line count places the mark before the first line still in the log. With a
    // mark of 120 and 2 lines present the search begins at 118, so a reply that came in before
    // this run is found.
    if (vrtplus_Probe_gesendet && Sensor_Bezeichnung == QLatin1String("vrt+")) {
        // The dispatcher cleared the log and sent the probe itself.
        mark = log->mark() - log->count();
    } else {
        log->clear();
        baud(38400);
        Wait_ms(quint32(qMax(0, waitMs())));
        if (!self || !MainDlg)
            return;
        // Taken after the pause, so stray lines that arrive while the rate change settles lie
        // before the mark and are not searched.
        mark = log->mark();
        send(kZeroProbe);
        trace(QStringLiteral("40 Nullen + CR gesendet"));
    }
    // Cleared on both paths. A repeat through the timer then sends a fresh probe instead of
    // looking for the reply to this one.
    vrtplus_Probe_gesendet = false;

    // The type reply is taken from any line after the probe in the frame's form, so
    // a measurement line before or after it is passed over; a damaged frame is no
    // answer.
    detect::TypeReply reply;
    // The reply lives outside the lambda, so after a timeout the switch below still sees the
    // result of the last look. Other and None lead on to the older protocols.
    auto typeReply = [&] {
        reply = detect::findTypeReply(log->linesSince(mark));
        return detect::isFinal(reply);
    };
    WaitUntil(typeReply, 200);
    if (!self || !MainDlg)
        return;

    switch (reply.kind) {
    case detect::TypeReply::Kind::Retry:
        retryRuleA();
        return;
    case detect::TypeReply::Kind::Type:
        // The type number is stored before Skip_neues_Protokoll is tested. With that flag set the
        // detection ends here, with the type known and no read or write started.
        Sensor_Typnummer = reply.typeNumber;
        Stoerversuch = 0;
        if (!Skip_neues_Protokoll)
            Werte_neues_Protokoll_aus();
        return;
    case detect::TypeReply::Kind::Other:
    case detect::TypeReply::Kind::None:
        break;
    }

    // Older protocols: wake the sensor, then the type query at 2400 baud.
    Wait_ms(200);
    if (!self || !MainDlg)
        return;
    baud(2400);
    send("\r");
    Wait_ms(quint32(qMax(0, waitMs())));
    if (!self || !MainDlg)
        return;
    log = commLog();
    // The first pause lets the remains of the wake-up arrive, and this clear drops them. The
    // second pause then has to pass in silence: a single line in it counts as a stream and ends
    // the detection.
    log->clear();
    Wait_ms(quint32(qMax(0, waitMs())));
    if (!self || !MainDlg)
        return;
    log = commLog();
    if (log->count() > 0) {
        // A sensor that keeps talking after the wake-up is stuck in a stream.
        log->clear();
        detectionGaveUp();
        return;
    }
    trace(QStringLiteral("vor pruefe_Antwort_auf_000"));
    const QString answer = pruefe_Antwort_auf_000();
    if (!self || !MainDlg)
        return;
    trace(QStringLiteral("nach pruefe_Antwort_auf_000"));
    Werte_Antwort_auf_000_aus(answer);
}

void TForm_Kommunikation::retryRuleA()
{
    // Counting from 0, the first three retry replies each schedule a new detection after 1000 ms;
    // the fourth finds the counter at 3, resets it and gives up.
    if (Stoerversuch == 3) {
        Stoerversuch = 0;
        commLog()->clear();
        detectionGaveUp();
        return;
    }
    ++Stoerversuch;
    timersStart(Timer_ErkenneSensor, 1000);
}

// Sends the "000" query and returns the first five characters of a known answer. An empty result
// means that there is nothing to evaluate: a retry is already scheduled, the failure has been
// dealt with, or the form is gone.
QString TForm_Kommunikation::pruefe_Antwort_auf_000()
{
    const QPointer<TForm_Kommunikation> self(this);
    baud(2400);
    qint64 mark = commLog()->mark();
    send("000\r");
    Wait_ms(quint32(qMax(0, waitMs())));
    if (!self || !MainDlg)
        return {};

    // Echo and answer: the answer is a line of a known form after the query's own
    // echo (garbled bytes of a rate change may stand before the echo); a line of
    // another form, such as a measurement line, is passed over.
    QStringList after;
    QString answer;
    WaitUntil([&] {
        const QStringList got = commLog()->linesSince(mark);
        qsizetype echo = 0;
        // The echo is matched by its end, so "x000" with a garbled first byte still counts. If no
        // line fits, mid() starts past the end and gives an empty list, so lines without an echo
        // count as silence, not as an unrecognised answer.
        while (echo < got.size() && !got.at(echo).endsWith(QLatin1String("000")))
            ++echo;
        after = got.mid(echo + 1);
        for (const QString &line : std::as_const(after))
            if (detect::findAnswer(line.left(5))) {
                answer = line.left(5);
                return true;
            }
        return false;
    }, Timeout_000);
    if (!self || !MainDlg)
        return {};

    enum class Failure { Unrecognised, Silent } failure;
    if (!answer.isEmpty()) {
        Stoerversuch = 0;
        return answer;
    }
    if (!after.isEmpty()) {
        failure = Failure::Unrecognised;
    } else {
        // While erster_Start is set, silence ends the search at once: the dialog closes without a
        // message, no retry is scheduled and the counter stays as it was.
        if (erster_Start) {
            closeProgress();
            Abfrage_Sensor_einlesen = true;
            return {};
        }
        failure = Failure::Silent;
    }

    ++Stoerversuch;
    // Counting from 0, failures 1 to 4 repeat the whole detection, starting with the 38400 baud
    // probe. The fifth resets the counter and is reported.
    if (Stoerversuch < 5) {
        timersStart(Timer_ErkenneSensor, 10);
        return {};
    }
    Stoerversuch = 0;
    Senden = false;
    Error = QStringLiteral("Sensor nicht erkannt");
    if (failure == Failure::Unrecognised) {
        // The requested read is ended before the message, so it does not also run into the timeout
        // message of giveUpRead. The silent case goes through detectionGaveUp, which uses that
        // message when a read was requested.
        endRequestedRead();
        ui::showMessage(tr("Sensor nicht erkannt"));
        closeProgress();
    } else {
        Abfrage_Sensor_einlesen = true;
        detectionGaveUp();
    }
    return {};
}

void TForm_Kommunikation::Werte_Antwort_auf_000_aus(const QString &Antwort)
{
    using detect::AnswerAction;
    Flag_pic = false;
    const detect::AnswerRow *row = detect::findAnswer(Antwort);
    // An answer without a row changes nothing but Flag_pic. The identity stays as it was, and no
    // read or write follows from here.
    if (!row)
        return;

    Sensor_Familie = QLatin1String(row->familie);
    if (row->typ)
        Sensor_Typ = QLatin1String(row->typ);
    if (row->typcode)
        Typcode_vrt = QLatin1String(row->typcode);
    if (row->bezeichnung) {
        Sensor_Bezeichnung = QLatin1String(row->bezeichnung);
        if (row->showDesignation)
            showDesignation();
    }

    switch (row->action) {
    case AnswerAction::DumpV3:
    case AnswerAction::DumpTM: {
        const bool v3 = row->action == AnswerAction::DumpV3;
        commLog()->clear();
        // The query ran at 2400 baud but dumps run at 38400, so the rate has to change before a
        // write goes out. A pending write comes before a calibration, and a calibration before a
        // read.
        baud(38400);
        if (Senden)
            dumpWrite(v3 ? DumpForm::V3 : DumpForm::TM);
        else if (v3 && ui::tag(Form1->TabSheet_Abgleich_qel->Button_qel_Abgleich_Unterbrechung) == 1)
            timersStart(Timer_Start_Abgleich_IU, 100);
        else
            timersStart(Timer_send_HR, 100);
        return;
    }
    case AnswerAction::VariantRead:
        variantQuery();
        if (!MainDlg)
            return;
        showDesignation();
        break;
    case AnswerAction::Read:
    case AnswerAction::ReadUnlessWriting:
        break;
    }

    progressMax(row->progressMax);
    progressPos(0);
    warn(bitteWarten());
    // ReadUnlessWriting holds the read back while a write is pending. The other two actions that
    // get here start it whether Senden is set or not.
    if (row->action != AnswerAction::ReadUnlessWriting || !Senden)
        readSoon(10);
}

void TForm_Kommunikation::variantQuery()
{
    const QPointer<TForm_Kommunikation> self(this);
    commLog()->clear();
    baud(2400);
    const qint64 mark = commLog()->mark();
    send("078\r");
    Wait_ms(quint32(qMax(0, waitMs())));
    if (!self || !MainDlg)
        return;
    QStringList got;
    // Two lines are needed because the value is taken from the second, at index 1; the first is
    // the echo of "078". A value that starts with "255" sets Flag_pic and gives "langer vrt", any
    // other gives "kurzer vrt".
    const bool two = WaitUntil([&] {
        got = commLog()->linesSince(mark);
        return got.size() >= 2;
    }, Timeout_078);
    // If the two lines do not come in time, the designation from the table row stays, and so does
    // Flag_pic, which the caller has cleared.
    if (!self || !MainDlg || !two)
        return;
    if (got.at(1).left(5) == QLatin1String("255")) {
        Flag_pic = true;
        Sensor_Bezeichnung = QStringLiteral("langer vrt");
    } else {
        Flag_pic = false;
        Sensor_Bezeichnung = QStringLiteral("kurzer vrt");
    }
}

bool TForm_Kommunikation::refuseWriteForTmOnly()
{
    if (!m_tmOnly)
        return false;
    // The job only meant to send "TM"; a prepared parameter telegram is stale here.
    Senden = false;
    Do_TM = false;
    ui::showMessage(tr("Der Sensor kennt den Befehl TM nicht, es wurde nichts gesendet."));
    return true;
}

void TForm_Kommunikation::dumpWrite(DumpForm form)
{
    // Asked for the V3 form only, because the TM form can carry out a job that means to send just
    // "TM".
    if (form == DumpForm::V3 && refuseWriteForTmOnly())
        return;
    // Cleared before anything is sent, so the next detection reads instead of writing again,
    // unless Senden has been set anew.
    Senden = false;

    QByteArray prefix;
    if (form == DumpForm::TM && Do_TM) {
        // "TM" switches the sensor to command mode; it never carries parameters,
        // whatever the mode word.
        prefix = "TM";
    } else if (!productionMode()) {
        // If several flags are set, TK goes before XW and XW before YW. XW_send and YW_send are
        // cleared only when their own prefix is chosen, so one that was passed over waits for a
        // later write.
        if (form == DumpForm::V3 && Do_TK) {
            prefix = "TK";
        } else if (form == DumpForm::V3 && XW_send) {
            XW_send = false;
            prefix = "XW";
        } else if (form == DumpForm::V3 && YW_send) {
            YW_send = false;
            prefix = "YW";
        } else {
            // A work-area write outside production also drops a half-finished two-step write, so
            // the next one in production begins with DW again.
            DW_send = false;
            prefix = "HW";
        }
    } else if (DW_send) {
        // Second pass of the two-step write. The first found DW_send false, sent DW and set it;
        // this one sends HW, clears it and leaves default mode.
        DW_send = false;
        prefix = "HW";
        leaveDefaultMode();
    } else {
        // Production: the default area first; its reply triggers the work area.
        DW_send = true;
        prefix = "DW";
    }

    logSent(prefix + dump);
    if (prefix == "TM")
        send("TM\r");
    else
        send(prefix + dump + '\r');

    progressMax(256);
    // Reads DW_send after the branches above have updated it. True means that only the default
    // area has gone out, shown as 127 of 256, about half.
    progressPos(DW_send ? 127 : (form == DumpForm::V3 ? 200 : 256));
    Do_TK = false;
    if (form == DumpForm::TM)
        Do_TM = false;

    MainDlg->Get_Offlineantwort_qelV3();
    Sensor_CHK = Letzte_CHK;
}

void TForm_Kommunikation::Werte_neues_Protokoll_aus()
{
    trace(QStringLiteral("Werte_neues_Protokoll_aus"));
    Sensor_Familie = QStringLiteral("qel");
    // A number without a row leaves the earlier designation and type in place; only the family has
    // been set by then.
    if (const detect::TypeNumberRow *row = detect::findTypeNumber(Sensor_Typnummer)) {
        Sensor_Bezeichnung = QLatin1String(row->bezeichnung);
        Sensor_Typ = QLatin1String(row->typ);
    }
    showDesignation();
    commLog()->clear();
    progressMax(256);
    baud(38400);

    if (Senden) {
        trace(QStringLiteral("Senden"));
        if (refuseWriteForTmOnly())
            return;
        Senden = false;
        if (!productionMode()) {
            DW_send = false;
            logSent(dump_Arbeitsbereich);
            send(dump_Arbeitsbereich + '\r');
            const bool slowEnd = Sensor_Typ == QLatin1String("vrt+") || Sensor_Typ == QLatin1String("q_ta");
            progressPos(slowEnd ? 220 : 256);
        } else if (ui::buttonColour(Form1->TabSheet_kibo->TabSheet_Abgleich_kibo->Abgleich_kibo_IU_Start) == ui::ButtonColour::Red) {
            // The start buttons' colours serve as state here. Red on the first or yellow on the
            // second sends a command in place of the parameters and leaves DW_send alone, so a
            // two-step write later goes on where it stood.
            send("MO0200\r");
        } else if (ui::buttonColour(Form1->TabSheet_kibo->TabSheet_Abgleich_kibo->Abgleich_kibo_Sender_Start) == ui::ButtonColour::Yellow) {
            send("MO0103\r");
        } else if (DW_send) {
            DW_send = false;
            logSent(dump_Arbeitsbereich);
            send(dump_Arbeitsbereich + '\r');
            leaveDefaultMode();
            progressPos(256);
        } else {
            // First half of the two-step write, as in dumpWrite, but with a separate complete
            // telegram for each area instead of a prefix before one dump.
            DW_send = true;
            logSent(dump_Default);
            send(dump_Default + '\r');
            progressPos(127);
        }
        Do_TK = false;
        MainDlg->Get_Offlineantwort_welo();
        return;
    }
    trace(QStringLiteral("Empfangen"));

    if (!Teach_Befehl.isEmpty()) {
        // Copied and cleared before the send, which handles events: a detection that ran in
        // between would otherwise find the command still set and send it twice. No read follows a
        // teach command.
        const QByteArray telegram = Teach_Befehl.toLatin1();
        Teach_Befehl.clear();
        send(telegram + '\r');
        progressPos(256);
        MainDlg->Get_Offlineantwort_welo();
        return;
    }

    Adresse = 0;
    progressPos(256);
    QPushButton *protectedButton = Form1->TabSheet_kibo->Button_kibo_geschuetzter_Bereich;
    const bool geschuetzt = ui::tag(protectedButton) == 1;
    // The request for the protected area is used up here, so the next read is an ordinary one
    // unless the button sets its Tag again.
    ui::setTag(protectedButton, 0);
    // Kept in a member because the reply is collected later, when Timer_Get runs readBlockReply.
    // It must be set before the frame goes out, or a fast echo or reply could fall before it.
    m_readMark = commLog()->mark();
    send(detect::readFrameFor(Sensor_Typ, geschuetzt));
    readSoon(100);
}

void TForm_Kommunikation::Timer_hole_vrtAntwort_auf_000Timer()
{
    Timer_hole_vrtAntwort_auf_000->stop();
    // Any other last line means that the sensor is not waiting for the query, and whatever a later
    // banner row has started goes on undisturbed.
    if (!MainDlg || commLog()->last() != QLatin1String("!"))
        return;
    commLog()->clear();
    // Provisional values. The matching answer row replaces the family, and the type if it has one;
    // if the query fails, both stay.
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("000");
    const QPointer<TForm_Kommunikation> self(this);
    QScopedValueRollback<int> running(m_detecting, m_detecting + 1);
    const QString answer = pruefe_Antwort_auf_000();
    if (self && MainDlg)
        Werte_Antwort_auf_000_aus(answer);
}

void TForm_Kommunikation::Timer_ErkenneSensorTimer()
{
    Timer_ErkenneSensor->stop();
    // Put back before the detection runs, because a retry in there starts this timer with 10 or
    // 1000 ms. Setting the interval afterwards would overwrite that delay.
    ui::setTimerInterval(Timer_ErkenneSensor, 100);
    ErkenneSensor();
}

// ---------------------------------------------------------------------------
// Parameter read

void TForm_Kommunikation::Timer_send_HRTimer()
{
    Timer_send_HR->stop();
    if (!MainDlg)
        return;
    baud(38400);
    // The first flag set, in the order DR, XR, YR, picks the area. All three are cleared after the
    // send, so the next run reads the work area unless a flag is set again.
    const telegram::DumpArea area = DR_send ? telegram::DumpArea::Default
        : XR_send                          ? telegram::DumpArea::X
        : YR_send                          ? telegram::DumpArea::Y
                                           : telegram::DumpArea::Work;
    const QByteArray command = telegram::dumpRead(area);
    m_readMark = commLog()->mark();
    send(command);
    logSent(command.chopped(1));
    DR_send = false;
    XR_send = false;
    YR_send = false;
    readSoon(10);
}

void TForm_Kommunikation::beginRequestedRead()
{
    // Marks a read whose repeats are limited and whose failure is reported. The count starts at 0
    // for each request, so failures of an earlier read do not shorten this one.
    m_requestedRead = true;
    m_readFailures = 0;
}

void TForm_Kommunikation::endRequestedRead()
{
    m_requestedRead = false;
    m_readFailures = 0;
}

void TForm_Kommunikation::restartDetection()
{
    if (Abbruch) {
        endRequestedRead();
        return;
    }
    // The order of the test matters: failures are counted only for a requested read, which gives
    // up when the count reaches kReadAttempts. An unrequested read starts over without such a
    // limit.
    if (m_requestedRead && ++m_readFailures >= kReadAttempts) {
        giveUpRead();
        return;
    }
    timersStart(Timer_ErkenneSensor, 10);
}

void TForm_Kommunikation::detectionGaveUp()
{
    resetText();
    // Without a requested read the dialog stays as it is and shows the RESET hint. With one,
    // giveUpRead closes it and ends the request.
    if (m_requestedRead)
        giveUpRead();
}

void TForm_Kommunikation::giveUpRead()
{
    // A write's identity read, or a job whose owner already closed the dialog,
    // reports its own failure.
    const bool report = FormGetPut->isVisible() && !nur_auslesen;
    endRequestedRead();
    Error = QStringLiteral("Timeout, Parameter konnten nicht gelesen werden.");
    Senden = false;
    nur_auslesen = false;
    Sendeversuche = 0;
    Abfrage_Sensor_einlesen = true;
    MainDlg->Timer_GetParams->stop();
    closeProgress();
    if (report)
        ui::error(tr("Timeout, Parameter konnten nicht gelesen werden."));
}

void TForm_Kommunikation::Timer_GetTimer()
{
    Timer_Get->stop();
    V5_Protokoll = false;
    if (Debugmodus && Sensor_Bezeichnung == QLatin1String("zefa"))
        trace(QStringLiteral("Start Timer_Get"));
    if (Abbruch) {
        // The abort is used up here. Left set, it would also stop the next read, which nobody
        // cancelled.
        Abbruch = false;
        endRequestedRead();
        return;
    }
    if (!MainDlg || !Form1 || !FormGetPut)
        return;

    Form1->Label_angFamily->setText(Sensor_Familie);
    // Stays false until a reader has a complete and valid result, so a timeout or a damaged reply
    // leaves no earlier success standing.
    Parameter_gelesen = false;
    MainDlg->measurement->Timer_Refresh->stop();

    const QString &b = Sensor_Bezeichnung;
    // These designations are read as one block whatever the family. The dump kinds below must also
    // belong to qel; everything else, such as a V3 in another family, is read register by
    // register.
    static const char *const kBlockKinds[] = {"welo", "fyrf", "hovf", "vrt+", "q_ta", "gavx", "vqe"};
    static const char *const kDumpKinds[] = {"V3", "nyl+", "hub+", "gavm"};
    auto among = [&b](const auto &kinds) {
        for (const char *k : kinds)
            if (b == QLatin1String(k))
                return true;
        return false;
    };
    if (among(kBlockKinds))
        readBlockReply();
    else if (Sensor_Familie == QLatin1String("qel") && among(kDumpKinds))
        readDumpReply();
    else
        readRegisters();
}

void TForm_Kommunikation::readBlockReply()
{
    const QPointer<TForm_Kommunikation> self(this);
    // The reply is the RP frame among the lines after the request: the echo and a
    // measurement line of a streaming sensor are passed over, before or after it.
    QStringList fresh;
    qsizetype at = -1;
    WaitUntil([&] {
        fresh = commLog()->linesSince(m_readMark);
        at = telegram::findRpLine(fresh);
        return at >= 0;
    }, 2000);
    if (!self || !MainDlg)
        return;
    if (at < 0) {
        // No frame within 2000 ms: the detection runs again and may in the end give the read up.
        // The measurement refresh was stopped in Timer_GetTimer, so it is started again here too.
        restartDetection();
        ui::startTimer(MainDlg->measurement->Timer_Refresh, 1500);
        return;
    }
    HexRead = fresh.at(at);
    logSent(HexRead.toLatin1());
    closeProgress();
    ui::startTimer(MainDlg->measurement->Timer_Refresh, 1500);
    // A damaged frame counts as no read: Parameter_gelesen stays clear.
    if (telegram::parseRp(HexRead).sound()) {
        Memo1RPToMemoForm();
        if (!self || !MainDlg)
            return;
        commLog()->clear();
    } else {
        // A damaged frame does not restart the detection as a missing one does. The user is told,
        // and the read goes to its normal end without decoded parameters.
        ui::showMessage(tr("CRC n.i.O."));
        if (!self || !MainDlg)
            return;
    }
    readEndStep();
}

void TForm_Kommunikation::readDumpReply()
{
    using State = telegram::DumpReplyLines::State;
    const QPointer<TForm_Kommunikation> self(this);
    progressMax(256);
    progressPos(256);
    // The reply is taken in its own form only, so a measurement line before it never
    // becomes the block's first line.
    telegram::DumpReplyLines reply;
    WaitUntil([&] {
        reply = telegram::findDumpReply(commLog()->linesSince(m_readMark));
        // Other states keep the wait going for up to 2000 ms, which gives a reply still coming in
        // the time to complete. A damaged one ends it early, as more waiting would not mend it.
        return reply.state == State::Whole || reply.state == State::Damaged;
    }, 2000);
    if (!self || !MainDlg)
        return;
    if (reply.state == State::Missing) {
        restartDetection();
        return;
    }
    HexRead = reply.joined;
    logSent(HexRead.toLatin1());
    // A short or long reply is not decoded: the detection runs again instead.
    if (reply.state != State::Whole) {
        restartDetection();
        return;
    }
    // The first three characters are a decimal count: "064" gives 64, and text that is not a
    // number gives 0.
    Anzahl_Adressen = HexRead.left(3).toInt();
    Memo1HRToMemoForm();
    if (!self || !MainDlg)
        return;
    commLog()->clear();
    ui::startTimer(MainDlg->measurement->Timer_Refresh, 1500);
    readEndStep();
}

void TForm_Kommunikation::readRegisters()
{
    const QPointer<TForm_Kommunikation> self(this);
    const QString &b = Sensor_Bezeichnung;
    if (Abfrage_Sensor_einlesen && !nur_auslesen) {
        // The port is closed around the question, so no received line is dispatched while it is
        // open. It is opened again for either answer.
        Form_Comm->CommClose();
        QString question;
        if (b == QLatin1String("qrv"))
            question = tr("Achtung!") + QLatin1Char('\r') + MainDlg->qrv->Label_achtung_qrv->text()
                + QLatin1String("\r\r") + tr("Wollen Sie die Parameter auslesen?");
        else
            question = tr("Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?");
        const bool yes = ui::confirm(question);
        if (!self || !MainDlg)
            return;
        Form_Comm->CommOpen();
        if (yes) {
            const bool qel = Sensor_Familie == QLatin1String("qel");
            const bool vrt = Sensor_Familie == QLatin1String("vrt");
            // These kinds are read again from the start, now as a requested read.
            if ((qel && (b == QLatin1String("fyr") || b == QLatin1String("zefa") || b == QLatin1String("kibo")))
                || (vrt && (b == QLatin1String("qrv") || b == QLatin1String("gak") || b == QLatin1String("gav")))) {
                // Cleared so that the second pass skips the question and goes straight to
                // Registerlesen_starten. Left set, the same question would come up again after the
                // new detection.
                Abfrage_Sensor_einlesen = false;
                FormGetPut->show();
                timersStart(Timer_ErkenneSensor, 100);
                return;
            }
            Registerlesen_starten();
        }
    } else if (ui::tag(Form1->TabSheet_Abgleich_zefa->Button_zefa_Abgleich) != 0) {
        // A Tag other than 0 on the calibration button is a requested step, which takes the place
        // of the read.
        timersStart(Timer_Start_Abgleich_IU, 100);
    } else {
        Registerlesen_starten();
    }
    if (!self || !MainDlg)
        return;
    readEndStep();
}

void TForm_Kommunikation::readEndStep()
{
    // A re-read after a bad dump check still belongs to the same read.
    if (!MainDlg->Timer_GetParams->isActive())
        endRequestedRead();
    // Set again after the read, so the next sensor that turns up leads to the question before its
    // registers are read.
    Abfrage_Sensor_einlesen = true;
    commLog()->clear();
    // Hiding and showing makes Form1 go through its show handling with the new values. That can
    // bring it to the front, so the main window is raised afterwards.
    if (Form1->isVisible()) {
        Form1->hide();
        Form1->show();
        MainDlg->raise();
    }
    trace(QStringLiteral("nach Timer_Get"));
    static const char *const kStreaming[] = {"V3", "vrt+", "hub+", "welo", "zefa", "fyrf", "hovf"};
    bool streaming = false;
    for (const char *k : kStreaming)
        streaming = streaming || Sensor_Bezeichnung == QLatin1String(k);
    if (!streaming) {
        baud(2400);
        // Sensors outside the list are left at 2400 baud and the refresh timer is not started for
        // them here. The value is set 10 percent above Wert_DR instead: 100 gives 110.
        Messwert = 1.1 * Wert_DR;
    } else {
        baud(38400);
        ui::startTimer(MainDlg->measurement->Timer_Refresh, 1500);
    }
}

void TForm_Kommunikation::Registerlesen_starten()
{
    const QPointer<TForm_Kommunikation> self(this);
    // Cuts a longer designation, so "langer vrt" gives "lang". A designation "pef" stays whole,
    // and qel_vrt_auslesen tests the type for exactly that.
    Sensor_Typ = Sensor_Bezeichnung.left(4);
    FormGetPut->show();
    WaitUntil([] { return wait4blah; }, Timeout_078);
    if (!self || !MainDlg)
        return;
    if (!wait4blah) {
        ui::error(tr("Timeout, Parameter konnten nicht gelesen werden."));
        closeProgress();
        // Set although no menu end came, so the next attempt does not wait for the same missing
        // line again.
        wait4blah = true;
        return;
    }
    if (qel_vrt_auslesen()) {
        if (!self || !MainDlg)
            return;
        // An identity read for a write keeps its flag until the write's job ends; a
        // set the dispatch cannot decode clears it again.
        Parameter_gelesen = true;
        if (!nur_auslesen) {
            Handle_Parameter();
            MainDlg->showStatusBarHints();
        }
    } else {
        if (!self || !MainDlg)
            return;
        closeProgress();
        wait4blah = true;
    }
}

bool TForm_Kommunikation::qel_vrt_auslesen()
{
    const QPointer<TForm_Kommunikation> self(this);
    trace(QStringLiteral("vor qel/vrt auslesen"));
    const QString &b = Sensor_Bezeichnung;
    const bool qel = Sensor_Familie == QLatin1String("qel");
    const bool vrt = Sensor_Familie == QLatin1String("vrt");
    const bool pef = Sensor_Typ == QLatin1String("pef");
    const bool ownProtocol = b == QLatin1String("fyr") || b == QLatin1String("zefa") || b == QLatin1String("kibo");
    // These kinds are read at 2400 baud. For the others the rate set by the detection stays in
    // force.
    if ((qel && ownProtocol) || (vrt && (b == QLatin1String("qrv") || b == QLatin1String("gak") || b == QLatin1String("gav"))))
        baud(2400);
    warn(bitteWarten());
    Abfrage_Sensor_einlesen = true;

    // The register set; the protected-area request is consumed by this read.
    QList<int> addresses;
    // Walks the addresses 0 to 255 upwards, so the registers are requested in ascending order
    // whatever set is passed.
    auto fromSet = [&addresses](const RegisterSet &set) {
        for (int a = 0; a < 256; ++a)
            if (set.test(size_t(a)))
                addresses.append(a);
    };
    auto consume = [](QPushButton *button) {
        const bool on = ui::tag(button) == 1;
        ui::setTag(button, 0);
        return on;
    };
    if (pef) {
        for (int a = 0; a <= 9; ++a)
            addresses.append(a);
    } else if (qel && b == QLatin1String("kibo")) {
        fromSet(consume(Form1->TabSheet_kibo->Button_kibo_geschuetzter_Bereich) ? Registersatz_kibo_geschuetzt
                                                                                : Registersatz_kibo);
    } else if (qel && b == QLatin1String("zefa")) {
        // zefa is read with the kibo register sets; only the button that asks for the protected
        // area is a different one.
        fromSet(consume(Form1->TabSheet_zefa_plus->Button_zefa_geschuetzter_Bereich) ? Registersatz_kibo_geschuetzt
                                                                                     : Registersatz_kibo);
    } else if (qel) {
        fromSet(Registersatz_qel);
    } else if (b == QLatin1String("ypz")) {
        fromSet(Registersatz_ypz);
    } else {
        fromSet(consume(Form1->TabSheet_vrt->Button_vrt_geschuetzter_Bereich) ? Registersatz_vrt_geschuetzt
                                                                              : Registersatz_vrt);
    }
    progressMax(int(addresses.size()));
    // Replaces the set chosen above, whose protected-area request is used up by then. As 0 stands
    // for no single register, address 0 cannot be asked for in this way.
    if (Einzelregister != 0)
        addresses = {Einzelregister};

    Lines *log = commLog();
    log->clear();
    Form_Comm->SynMemoComm->lines()->clear();
    const bool rd = qel && !ownProtocol && !pef;
    // Each request is answered by its echo and then its value, among the lines after
    // its own mark; a streaming sensor's lines around them are passed over. Nothing is
    // paired by position, and a register without a value in time fails the read.
    QStringList pairs;
    bool failed = false;
    int position = 0;
    for (int a : addresses) {
        if (pef) {
            Wait_ms(200);
            if (!self || !MainDlg)
                return false;
        }
        progressPos(++position);
        const qint64 mark = commLog()->mark();
        const QByteArray request = telegram::registerRead(a, rd);
        send(request);
        const std::optional<telegram::RegisterReply> reply
            = waitForRegisterReply(commLog(), mark, request, pef, 2000);
        if (!self || !MainDlg)
            return false;
        // Tested before the missing reply, because an abort can end the wait without one and must
        // not be reported as a timeout.
        if (Abbruch)
            break;
        if (!reply) {
            failed = true;
            break;
        }
        pairs << reply->echo << reply->line;
    }
    // An abort shows no error. Registerlesen_starten closes the dialog on the false result, and
    // Abbruch itself stays set here.
    if (Abbruch)
        return false;

    if (!failed) {
        // Memo2 is replaced only when every requested register has answered, so a partial set does
        // not get there. Echo and value alternate: the ten registers of a pef make 20 entries.
        MainDlg->Memo2->lines()->setList(pairs);
        // A single register stays in Memo2 as one pair. The step that takes the values further
        // runs only after a full set.
        if (Einzelregister == 0)
            Memo1ToMemoSensor();
        closeProgress();
        trace(QStringLiteral("nach qel/vrt auslesen"));
        Einzelregister = 0;
        return true;
    }
    ui::error(tr("Timeout, Parameter konnten nicht gelesen werden."));
    closeProgress();
    Einzelregister = 0;
    return false;
}

// ---------------------------------------------------------------------------
// Analog-output calibration start

void TForm_Kommunikation::Timer_Start_Abgleich_IUTimer()
{
    Timer_Start_Abgleich_IU->stop();
    // Sends the calibration down the path of the detected type. For other types nothing happens,
    // and the request on the button stays set.
    if (Sensor_Typ == QLatin1String("V3")) {
        Starte_EX_Abgleich();
    } else if (Sensor_Typ == QLatin1String("zefa")) {
        closeProgress();
        Zefa_Abgleich_Schritt();
    }
}

void TForm_Kommunikation::Starte_EX_Abgleich()
{
    baud(38400);
    send(Form1->TabSheet_Abgleich_qel->CheckBox_Bank1->isChecked() ? QByteArray("EX711\r") : QByteArray("EX011\r"));
    Wait_ms(100);
}

void TForm_Kommunikation::Zefa_Abgleich_Schritt()
{
    using Page = AbgleichZefaPage;
    // One row per requested step: the step buttons' Tags afterwards, the step's
    // start command and the address its value goes to.
    struct Step {
        int tags[4]; // vh, vl, ch, cl
        const char *start;
        const char *address;
        SpinEdit *Page::*value;
    };
    // Row order is the step number less 1. The Tags stand in the order vh, vl, ch, cl, which must
    // match the button array below. The last row clears all four and has no command, which ends
    // the calibration.
    static const Step kSteps[] = {
        {{1, 0, 0, 0}, "113:001\r", "910:", &Page::SpinEdit_zefa_vh},
        {{0, 1, 0, 0}, "112:001\r", "912:", &Page::SpinEdit_zefa_vl},
        {{0, 0, 1, 0}, "113:001\r", "914:", &Page::SpinEdit_zefa_ch},
        {{0, 0, 0, 1}, "112:001\r", "916:", &Page::SpinEdit_zefa_cl},
        {{0, 0, 0, 0}, nullptr, nullptr, nullptr},
    };
    const QPointer<Page> page(Form1->TabSheet_Abgleich_zefa);
    QPushButton *const steps[4] = {page->Button_zefa_vh, page->Button_zefa_vl, page->Button_zefa_ch,
                                   page->Button_zefa_cl};

    // The Tags still show the step of the previous call, so its start command is switched off
    // first: 113 for vh and ch, 112 for vl and cl. On the first step no Tag is set and nothing is
    // sent.
    if (ui::tag(steps[0]) == 1 || ui::tag(steps[2]) == 1)
        send("113:000\r");
    else if (ui::tag(steps[1]) == 1 || ui::tag(steps[3]) == 1)
        send("112:000\r");
    Wait_ms(200);
    if (!page)
        return;

    const int requested = ui::tag(page->Button_zefa_Abgleich);
    if (requested >= 1 && requested <= 5) {
        // Request 3 uses row 2: the ch button gets the Tag, "113:001" goes out, and after 100 ms a
        // value of 123 follows as "914:00123". Requests outside 1 to 5 skip this block, which
        // keeps the index within the table.
        const Step &step = kSteps[requested - 1];
        for (int i = 0; i < 4; ++i)
            ui::setTag(steps[i], step.tags[i]);
        if (step.start)
            send(step.start);
        Wait_ms(100);
        if (!page)
            return;
        // The precision in the format counts digits only: 7 becomes 00007, and a minus sign would
        // stand in front of the five digits.
        if (step.address)
            send(QByteArray(step.address) + QString::asprintf("%.5d", (page->*step.value)->value()).toLatin1()
                 + '\r');
    }
    // Marks the step as done. A Tag left set would make readRegisters start the calibration again
    // instead of reading the sensor.
    ui::setTag(page->Button_zefa_Abgleich, 0);
}
