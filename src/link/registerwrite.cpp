// Register-by-register writes: every register is sent as "AAA:VVV", acknowledged
// with "!" (not by the classic qel) and read back before the next one.
#include "link/registerwrite.h"

#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/helpers.h"
#include "link/job.h"
#include "link/registerreply.h"
#include "link/state.h"
#include "link/statuslamp.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_zefa_plus.h"
#include "model/state.h"
#include "shell/appsettings.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/debugsheet.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kMaxFailures = 10;
constexpr int kVerifyMs = 500;
constexpr int kClassicSettleMs = 200;

bool is(const QString &value, const char *text) { return value == QLatin1String(text); }
bool pef() { return is(Sensor_Typ, "pef") || is(Sensor_Bezeichnung, "pef"); }
int valueDigits() { return pef() ? 5 : 3; }

Lines *comm() { return MainDlg->MemoCOMM->lines(); }
Lines *params() { return Form1->TabSheet_parameter->MemoParams->lines(); }
Lines *sensorBlock() { return Form1->TabSheet_parameter->MemoSensor->lines(); }

void send(const QString &text) { Form_Comm->CommWrite(text.toLatin1() + '\r'); }

void progressMax(int m) { FormGetPut->ProgressBar1->setMaximum(m); }
void progressPos(int p) { FormGetPut->ProgressBar1->setValue(p); }
void closeProgress() { FormGetPut->close(); }

bool failed() { return ErrorCount != 0 || Abbruch; }

// Every register command goes to the sensor and, as "AAA:VVV" or "AAA", to Memo4.
void sendLogged(const QString &command, const QString &logged)
{
    send(command);
    MainDlg->Memo4->lines()->add(logged);
}

// The end of every register write: red lamp and the next write reads the identity
// again, or green.
void result()
{
    // The job is over either way; a telegram job left set would be sent by the next detection.
    Senden = false;
    if (failed()) {
        closeProgress();
        ui::error(QCoreApplication::translate("TMainDlg", "Fehler beim Verify der Adresse") + QLatin1Char('\r') + QCoreApplication::translate("TMainDlg", "Datenübertragung abgebrochen")
                  + QLatin1Char('\r') + QCoreApplication::translate("TMainDlg", "Parametrisierung") + QCoreApplication::translate("TMainDlg", " unvollständig!") + QLatin1Char('\r')
                  + comm()->at(1));
        Parameter_gelesen = false;
        showWriteResult(false);
    } else {
        showWriteResult(true);
    }
}

// After a write that went through, the sensor holds the block: the next write sends
// only what changes from then on. A failed one keeps the last read, so that the
// registers not written are still seen as different.
void finishLoop()
{
    if (!failed())
        sensorBlock()->setList(params()->list());
    closeProgress();
}

// A line is written when it has a value and, outside production, when that value
// differs from the sensor's.
bool shouldWrite(const QString &value, const QString &sensorValue)
{
    if (value.isEmpty() || value == QLatin1String("-"))
        return false;
    return Modus_Wort.isProduktion() || value != sensorValue;
}

// One register, written until it is acknowledged and read back, until ten failures
// in a row, or until Abort.
void writeRegister(const QString &address, const QString &value, const QString &verifyAddress, bool classic)
{
    const QPointer<TMainDlg> self(MainDlg);
    // A good acknowledge starts the failure count again; a sensor that acknowledges
    // and keeps another value would be written to for ever.
    int wrongReadBacks = 0;
    do {
        comm()->clear();
        const QString line = address + QLatin1Char(':') + value;
        if (classic) {
            sendLogged(QStringLiteral("wr") + line, line);
            Wait_ms(kClassicSettleMs);
            if (!self)
                return;
            MainDlg->Verify_Adresse(verifyAddress, value);
        } else {
            sendLogged(line, line);
            if (MainDlg->Get_Ack() && self)
                MainDlg->Verify_Adresse(verifyAddress, value);
        }
        if (!self)
            return;
        if (ErrorCount != 0 && ++wrongReadBacks >= kMaxFailures)
            ErrorCount = kMaxFailures;
    } while (ErrorCount != 0 && ErrorCount < kMaxFailures && !Abbruch);
}

enum class Loop { A, B, C };

void registerLoop(Loop loop)
{
    const QPointer<TMainDlg> self(MainDlg);
    const QStringList toWrite = params()->list();
    const QStringList held = sensorBlock()->list();
    const bool classic = IsClassic_qel();
    // The sensor's value per address, looked up for every line of the block.
    QHash<QString, QString> heldValues;
    for (qsizetype k = 1; k < held.size(); ++k) {
        const qsizetype colon = held.at(k).indexOf(QLatin1Char(':'));
        const QString key = held.at(k).left(colon);
        if (colon > 0 && !heldValues.contains(key))
            heldValues.insert(key, registerwrite::lineValue(held.at(k)));
    }
    progressMax(toWrite.size() > 1 ? int(toWrite.size()) - 1 : 256);
    if (loop != Loop::A)
        FormGetPut->Label_Warn->setText(QCoreApplication::translate("TForm_Kommunikation", "Bitte warten ..."));
    int i = 1;
    while (i <= toWrite.size() - 1 && !Abbruch && ErrorCount < kMaxFailures) {
        QString address = toWrite.at(i).left(3);
        QString value = registerwrite::lineValue(toWrite.at(i));
        ++i;
        if (loop == Loop::B) {
            bool addressOk = false;
            bool valueOk = false;
            address.toInt(&addressOk);
            value.toInt(&valueOk);
            if (!addressOk || !valueOk) {
                address = QStringLiteral("999");
                value = QStringLiteral("-");
            }
        }
        if (!shouldWrite(value, heldValues.value(address)))
            continue;
        // The bar moves only with what goes out: a synchronous repaint for each of
        // the lines passed over would hold the end of a one-register write back.
        progressPos(i - 1);
        writeRegister(address, value, address, classic);
        if (!self)
            return;
    }
    if (!failed())
        progressPos(FormGetPut->ProgressBar1->maximum());
    result();
    if (loop == Loop::A && is(Sensor_Familie, "qel")) {
        // The follow-up "tr" + TS of the original write never went out (its TS read
        // gave no value), so the read is made but nothing follows it.
        Form1->Get_TS();
        if (!self)
            return;
    }
    finishLoop();
}

// Detection with the telegram job still set, so that it does not start a read; its
// retries run on timers and are waited for.
void detectAgain()
{
    const ui::HourglassGuard hourglass;
    Form_Kommunikation->ErkenneSensor();
    WaitUntil([] { return !Form_Kommunikation || Form_Kommunikation->Stoerversuch == 0; }, 5000);
}

bool redetect()
{
    const QPointer<TMainDlg> self(MainDlg);
    detectAgain();
    Senden = false;
    if (!self || !Form_Kommunikation)
        return false;
    if (Form_Kommunikation->Error == QLatin1String("Sensor nicht erkannt")) {
        closeProgress();
        ui::error(QCoreApplication::translate("TMainDlg", "Timeout, Parameter konnten nicht geschrieben werden."));
        Form_Kommunikation->Stoerversuch = 0;
        return false;
    }
    Form_Comm->SetBaudrate(2400);
    return true;
}

void temperatureAdjustment()
{
    const QPointer<TMainDlg> self(MainDlg);
    MainDlg->Memo4->lines()->clear();
    const QString tt = Form1->TabSheet_qel_family->Edit_TT->text();
    QString lo, hi;
    try {
        lo = FloatStrToLo(tt, QStringLiteral("TT"));
        hi = FloatStrToHi(tt, QStringLiteral("TT"));
    } catch (const CodecError &e) {
        // Nothing is written and no lamp reports it.
        Senden = false;
        closeProgress();
        ui::error(e.message());
        return;
    }
    writeRegister(QStringLiteral("961"), lo, QStringLiteral("061"), false);
    if (!self)
        return;
    if (ErrorCount == 0 && !Abbruch)
        writeRegister(QStringLiteral("962"), hi, QStringLiteral("062"), false);
    if (!self)
        return;
    if (ErrorCount == 0 && !Abbruch) {
        comm()->clear();
        // A result that does not come in a value's form reads 0.
        auto readResult = [&](const char *address) {
            const qint64 mark = comm()->mark();
            sendLogged(QLatin1String(address), QLatin1String(address));
            const std::optional<telegram::RegisterReply> reply
                = waitForRegisterReply(comm(), mark, QByteArray(address), false, 200);
            return reply ? reply->value : 0;
        };
        const int low = readResult("063");
        if (!self)
            return;
        const int high = readResult("064");
        if (!self)
            return;
        if (low != 0 || high != 0) {
            Wert_TM = quint16(high * 256 + low);
            Form1->TabSheet_zefa_plus->Edit_zefa_63_64->setText(QString::number(Wert_TM));
        } else {
            ui::showMessage(QCoreApplication::translate("TMainDlg", "Temperatur - Abgleichparameter=0!"));
        }
    }
    result();
}

// A command write repeats until it is acknowledged; ten failures in a row or Abort
// end it.
bool commandWrite(const char *address, const QString &value)
{
    const QPointer<TMainDlg> self(MainDlg);
    const QString line = QLatin1String(address) + QLatin1Char(':') + value;
    do {
        comm()->clear();
        sendLogged(line, line);
        if (MainDlg->Get_Ack() || !self)
            break;
    } while (!Abbruch && ErrorCount < kMaxFailures);
    return self && !failed();
}

// Writes the commands in order; the first that fails ends them through the failure path.
void commandWrites(const QList<std::pair<const char *, QString>> &commands)
{
    const QPointer<TMainDlg> self(MainDlg);
    for (const auto &[address, value] : commands) {
        if (!commandWrite(address, value)) {
            if (self)
                result();
            return;
        }
    }
    result();
    closeProgress();
}

// The gak/gav image keeps register a at element a - 1.
int imageValue(int address) { return Parameter_Abbild.at(size_t(address - 1)); }

QString thresholdValue()
{
    int value = imageValue(34);
    // A threshold in percent: times 1.28 gives the raw byte back.
    if (imageValue(63) > 160)
        value = qBound(0, int(std::nearbyint(value * 1.28)), 255);
    return fmt3(value);
}

} // namespace

namespace registerwrite {

QString lineValue(const QString &line)
{
    return pef() ? line.mid(4).trimmed() : line.mid(4, 3);
}

int lineOf(const QStringList &block, const QString &address)
{
    const QString key = address + QLatin1Char(':');
    for (int i = 1; i < block.size(); ++i)
        if (block.at(i).startsWith(key))
            return i;
    return -1;
}

QString valueAt(const QStringList &block, const QString &address)
{
    const int line = lineOf(block, address);
    return line < 0 ? QString() : lineValue(block.at(line));
}

void unlockClassicQel()
{
    const QString reply = appsettings::Qel_Unlock_Reply();
    comm()->clear();
    Form_Comm->CommWrite(appsettings::Qel_Unlock_Word() + '\r');
    // The writes follow whether or not the reply came.
    WaitUntil([&] { return MainDlg && comm()->last().contains(reply); }, Timeout_078);
}

void loopA() { registerLoop(Loop::A); }

void detectThenWrite()
{
    const QPointer<TMainDlg> self(MainDlg);
    if (!redetect() || !self)
        return;
    if (Do_TK)
        temperatureAdjustment();
    else
        registerLoop(Loop::B);
}

void detectThenCommands()
{
    const QPointer<TMainDlg> self(MainDlg);
    // The special write is asked for once: on whatever way this write ends, the
    // next one is an ordinary write again.
    const auto ordinaryNext = qScopeGuard([self] {
        if (self)
            self->BK_tempo = 0;
    });
    progressMax(200);
    detectAgain();
    if (!self || !Form_Kommunikation)
        return;
    Form_Comm->SetBaudrate(2400);
    if (!Form_Kommunikation->Error.isEmpty() || Abbruch) {
        // Nothing was written; the job must not stay open.
        Senden = false;
        closeProgress();
        return;
    }
    const int code = MainDlg->BK_tempo;
    if (is(Sensor_Bezeichnung, "qrv") && (code == 1 || code == 2)) {
        QList<std::pair<const char *, QString>> teach{{"856", MainDlg->Bedruckstoffklasse},
                                                     {"857", MainDlg->Verstaerkungsfaktor},
                                                     {"858", MainDlg->Schaltschwelle},
                                                     {"859", MainDlg->Sendeimpulse}};
        if (code == 2)
            teach.append({"843", QStringLiteral("000")});
        commandWrites(teach);
        return;
    }
    if (!is(Sensor_Bezeichnung, "qrv") && code >= 3 && code <= 5) {
        commandWrites({code == 3   ? std::pair<const char *, QString>{"839", QStringLiteral("002")}
                       : code == 4 ? std::pair<const char *, QString>{"839", QStringLiteral("000")}
                                   : std::pair<const char *, QString>{"034", thresholdValue()}});
        return;
    }
    registerLoop(Loop::C);
}

} // namespace registerwrite

bool TMainDlg::Get_Ack()
{
    const QPointer<TMainDlg> self(this);
    WaitUntil([this] { return MemoCOMM->lines()->last().contains(QLatin1Char('!')); }, Timeout_078);
    if (!self || Abbruch)
        return false;
    if (MemoCOMM->lines()->last() == QLatin1String("!")) {
        ErrorCount = 0;
        return true;
    }
    ++ErrorCount;
    --Sende_Index;
    return false;
}

void TMainDlg::Verify_Adresse(const QString &Adresse, const QString &Wert)
{
    const QPointer<TMainDlg> self(this);
    // pef is read back in the form it is read with, and with all five digits.
    const bool plain = is(Sensor_Familie, "vrt") || is(Sensor_Bezeichnung, "fyr") || is(Sensor_Bezeichnung, "zefa")
                       || is(Sensor_Bezeichnung, "kibo") || pef();
    const QString request = plain ? Adresse : QStringLiteral("rd") + Adresse;
    const int digits = valueDigits();
    Lines *log = MemoCOMM->lines();
    const qint64 mark = log->mark();
    send(request);
    // The read-back proves the value only in the read's own form: its echo, then a
    // value line. The echo is never taken for the value (an address equal to the
    // expected value would otherwise pass unread), nor a measurement line.
    const std::optional<telegram::RegisterReply> reply
        = waitForRegisterReply(log, mark, request.toLatin1(), pef(), kVerifyMs);
    if (!self || Abbruch)
        return;
    if (reply && fmtDigits(reply->value, digits) == Wert) {
        ErrorCount = 0;
        return;
    }
    if (++ErrorCount == kMaxFailures)
        ui::showMessage(tr("Fehler beim Verify der Adresse") + QLatin1Char(' ') + Adresse + QLatin1Char('\r')
                        + tr("Parametrisierung") + tr(" unvollständig!") + QLatin1Char('\r'));
}

namespace registerwrite {
bool specialWrite(int code)
{
    const QPointer<TMainDlg> self(MainDlg);
    if (!self || !FormGetPut)
        return false;
    const auto ordinaryNext = qScopeGuard([self] {
        if (self)
            self->BK_tempo = 0;
    });
    // PutPara drops a write while the interlock is closed (2 s after every transfer),
    // and a teach-in step sends its commands one right after the other.
    if (!WaitUntil([] { return Kommu && !TransferJob::running(); }, TransferJob::kSettleMs) || !self) {
        if (!Abbruch && Form_Kommunikation)
            Form_Kommunikation->Error = QStringLiteral("Schnittstelle belegt");
        return false;
    }
    if (Form_Kommunikation)
        Form_Kommunikation->Error.clear();
    self->BK_tempo = code;
    Abfrage_Sensor_einlesen = false;
    expert::call(expert::outside().PutPara);
    if (!self)
        return false;
    WaitUntil([] { return !FormGetPut || !FormGetPut->isVisible(); }, TransferJob::kSettleMs);
    Wait_ms(100);
    Senden = false;
    Abfrage_Sensor_einlesen = true;
    const bool ok = (!Form_Kommunikation || Form_Kommunikation->Error.isEmpty()) && !Abbruch;
    if (ok && self)
        if (auto *comm = self->findChild<QCheckBox *>(QStringLiteral("CheckBox_Comm")))
            comm->setChecked(true);
    return ok;
}

void sendAsJob(bool blockKind)
{
    const QPointer<TMainDlg> self(MainDlg);
    TransferJob job;
    Senden = true;
    FormGetPut->show();
    ui::setButtonColour(MainDlg->BitBtn_PutPara, ui::ButtonColour::Red);
    Lines *comm = MainDlg->MemoCOMM->lines();
    if (blockKind) {
        MainDlg->SendParameter();
    } else if (comm->count() > 0) {
        // Something is still talking on the line: the adapter has to be reset first.
        comm->clear();
        FormGetPut->Label_Warn->setText(QCoreApplication::translate("TMainDlg", "Betätigen Sie die RESET-Taste am %1-Adapter.")
                                            .arg(QStringLiteral("Quillbridge")));
        TransferJob::keepHint();
        return;
    } else {
        MainDlg->SendParameter();
        if (self)
            MainDlg->MemoCOMM->lines()->clear();
    }
    if (self)
        job.settle();
}
} // namespace registerwrite

void TMainDlg::LbButton_SendClick()
{
    if (TransferJob::running())
        return;
    const int address = TabSheet_debug->SpinEdit_Adr1->value();
    const int value = TabSheet_debug->SpinEdit_Dat1->value();
    QStringList block = Form1->TabSheet_parameter->MemoSensor->lines()->list();
    if (block.isEmpty())
        block.append(QString()); // line 0 is the family tag
    // The register's own line is replaced: a block that does not start at address 0
    // would otherwise lose another register's line.
    const QString line = fmt3(address) + QLatin1Char(':') + fmt3(value);
    const int at = registerwrite::lineOf(block, fmt3(address));
    if (at >= 0)
        block[at] = line;
    else
        block.append(line);
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
    registerwrite::sendAsJob(is(Sensor_Typ, "V3"));
}

void TMainDlg::Timer_SendTimer()
{
    Timer_Send->stop();
    SendParameter();
}
