#include "link/read.h"

#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/state.h"
#include "link/telegram.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

quint8 Sendeversuche = 0;

namespace readpending {

std::optional<Codec> identityCodecFor(const QString &designation, int typeNumber)
{
    struct Row {
        const char *designation;
        Codec codec;
    };
    static const Row kRows[] = {
        {"welo", Codec::kibo},    {"fyrf", Codec::kibo},   {"hovf", Codec::kibo},   {"vrt+", Codec::vrtplus},
        {"q_ta", Codec::qelta},   {"gavx", Codec::gavx},   {"vqe", Codec::qrvplus}, {"V3", Codec::qelV3},
        {"nyl+", Codec::nylplus}, {"hub+", Codec::zefa},   {"gavm", Codec::gavm},
    };
    if (designation == QLatin1String("vrt+") && typeNumber == 22)
        return Codec::nyl113;
    for (const Row &r : kRows)
        if (designation == QLatin1String(r.designation))
            return r.codec;
    return std::nullopt;
}

void reset()
{
    Sendeversuche = 0;
}

} // namespace readpending

namespace {


Lines *memoSensor() { return Form1->TabSheet_parameter->MemoSensor->lines(); }
Lines *memoParams() { return Form1->TabSheet_parameter->MemoParams->lines(); }

void closeProgress()
{
    if (FormGetPut)
        FormGetPut->close();
}

void statusBarHints()
{
    if (MainDlg)
        MainDlg->showStatusBarHints();
}

QString checkFailedText()
{
    return QCoreApplication::translate("TMainDlg", "Checksumme falsch") + QLatin1Char('\r')
        + QCoreApplication::translate("TMainDlg", "Datenübertragung fehlgeschlagen, \rParameter konnten nicht ausgelesen werden");
}

// Both reply forms end here once their check held.
void takeOver()
{
    Form_Kommunikation->endRequestedRead();
    Parameter_gelesen = true;
    Sendeversuche = 0;
    memoParams()->setList(memoSensor()->list());
    closeProgress();
    // An identity re-read for a write neither asks nor decodes over the user's unsent
    // edits, also when a bad check made it a read that nobody asked for.
    if (nur_auslesen) {
        Abfrage_Sensor_einlesen = true;
        return;
    }
    if (!Abfrage_Sensor_einlesen) {
        Abfrage_Sensor_einlesen = true;
        Handle_Parameter();
        statusBarHints();
        return;
    }
    // The sensor announced itself: nothing may arrive while the user decides.
    Form_Comm->CommClose();
    if (ui::confirm(QCoreApplication::translate("TMainDlg", "Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?"))) {
        Sensor_Typ = Sensor_Bezeichnung.left(4);
        Handle_Parameter();
        statusBarHints();
    } else if (const std::optional<Codec> c = readpending::identityCodecFor(Sensor_Bezeichnung, Sensor_Typnummer)) {
        // The window keeps the earlier set; the next write carries this sensor's identity,
        // or reads it again when it did not read.
        runIdentity(*c);
    }
    if (Form_Comm)
        Form_Comm->CommOpen();
}

bool isOneOf(const QString &s, std::initializer_list<const char *> list)
{
    for (const char *x : list)
        if (s == QLatin1String(x))
            return true;
    return false;
}

} // namespace

void Memo1ToMemoSensor()
{
    Lines *sensor = memoSensor();
    sensor->clear();
    const bool pef = Sensor_Typ == QLatin1String("pef");
    const bool qel = Sensor_Familie == QLatin1String("qel");
    const QString &b = Sensor_Bezeichnung;
    QString tag;
    if (pef)
        tag = QStringLiteral("pef");
    else if (qel && b == QLatin1String("fyr"))
        tag = QStringLiteral("fyr");
    else if (isOneOf(b, {"zefa", "hub+", "kibo"}))
        tag = b;
    else if (b == QLatin1String("welo"))
        tag = QStringLiteral("welo");
    else
        tag = Sensor_Familie;

    // Only the classic qel echoes carry "rd" before the address.
    const bool stripRd = qel && !pef
        && !isOneOf(b, {"fyr", "zefa", "hub+", "kibo", "welo", "fyrf", "hovf", "vrt+", "q_ta"});
    QStringList out{tag};
    const QStringList replies = MainDlg->Memo2->lines()->list();
    for (int i = 0; i + 1 < replies.size(); i += 2) {
        const QString echo = replies.at(i).trimmed();
        const QString address = stripRd ? echo.mid(2) : echo;
        // A value that is no number reads as 0, as the family readers read it.
        const int value = replies.at(i + 1).trimmed().toInt();
        out << address + QLatin1Char(':') + QString::asprintf(pef ? "%.5d" : "%.3d", value);
    }
    sensor->setList(out);
    memoParams()->setList(out);
}

void Memo1RPToMemoForm()
{
    TForm_Kommunikation *k = Form_Kommunikation;
    const QStringList held = memoSensor()->list();
    memoSensor()->clear();
    const telegram::RpFrame rp = telegram::parseRp(k->HexRead);
    QStringList out{Sensor_Bezeichnung};
    const std::optional<QStringList> lines = telegram::rpBlockLines(rp.data, k->Adresse);
    const bool checkOk = lines && rp.count >= 0 && rp.data.size() == 2 * rp.count
        && MainDlg->Test_CHK_welo(quint8(rp.check.toInt(nullptr, 16)), k->HexRead.left(k->HexRead.size() - 2));
    if (lines) {
        out << *lines;
        k->Adresse += int(lines->size());
    }
    if (!checkOk) {
        // Rejected values must never stand where a write or a save can take them.
        memoSensor()->setList(held);
        Abfrage_Sensor_einlesen = true;
        Sendeversuche = 0;
        closeProgress();
        ui::error(checkFailedText());
        return;
    }
    memoSensor()->setList(out);
    takeOver();
}

void Memo1HRToMemoForm()
{
    const QString &hex = Form_Kommunikation->HexRead;
    const QStringList held = memoSensor()->list();
    const int heldChk = Sensor_CHK;
    memoSensor()->clear();
    const int n = Anzahl_Adressen;
    // A check field that is missing or not three digits fails the check; the check
    // of an earlier block must not stand in for it.
    const QString field = hex.mid(3 * n + 3, 3);
    bool ok = false;
    const int chk = field.toInt(&ok);
    const bool fieldOk = ok && field.size() == 3 && chk >= 0 && chk <= 255
                         && std::all_of(field.begin(), field.end(), [](QChar c) { return c.isDigit(); });
    const QString values = hex.mid(3, 3 * n);
    QStringList out{Sensor_Bezeichnung == QLatin1String("V3") ? QStringLiteral("qelV3") : Sensor_Bezeichnung};
    out << telegram::dumpBlockLines(values, n);

    if (!fieldOk || !MainDlg->Test_CHK(quint8(chk), values)) {
        // Rejected values must never stand where a write or a save can take them.
        memoSensor()->setList(held);
        Sensor_CHK = heldChk;
        Abfrage_Sensor_einlesen = true;
        if (Sendeversuche < 5) {
            ++Sendeversuche;
            Senden = false;
            ui::startTimer(MainDlg->Timer_GetParams, 2000);
            return;
        }
        Sendeversuche = 0;
        closeProgress();
        ui::error(checkFailedText());
        return;
    }
    Sensor_CHK = chk;
    memoSensor()->setList(out);
    takeOver();
    Form_Comm->SetBaudrate(2400);
}
