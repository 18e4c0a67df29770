/*
 * Loads the default parameter file of the sensor, writes it after a delay, and sends the two
 * service telegrams. BitBtn_DFClick sets the Default mode word, asks the user, loads the file, has
 * Handle_Parameter decode it and starts Timer_DoDefault, whose handler writes the set and then
 * clears the mode. The service buttons build a telegram for sendServiceTelegram, which leaves it
 * in shared link variables and runs the exchange under a TransferJob. Neither path starts while
 * another job is running.
 */
#include "model/defaults.h"

#include "editors/outputpages.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/job.h"
#include "link/state.h"
#include "link/telegram.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/family.h"
#include "model/open_dlg.h"
#include "model/state.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimeZone>
#include <QTimer>
#include <cmath>

namespace defaults {

namespace {
// An empty string is not a number here, which also rejects a missing article. The comparison with
// '0' to '9' is narrower than QChar::isDigit, which accepts digits of other scripts too.
bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool oneOf(const QString &s, std::initializer_list<const char *> list)
{
    for (const char *t : list)
        if (s == QLatin1String(t))
            return true;
    return false;
}
} // namespace

QString defaultFileName(const QStringList &names, const QStringList &articles, const QString &sensor,
                        const QString &folder)
{
    QString candidate;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i) != sensor)
            continue;
        // Cleared at each entry of that name, so an earlier hit does not survive. With articles
        // 100 and 200 for one sensor, the result is empty when 200.QEL is missing, even if 100.QEL
        // exists.
        candidate.clear();
        // The list arrives by web update: a name that is not a plain number could
        // lead out of the folder.
        const QString article = articles.value(i);
        if (!allDigits(article))
            continue;
        const QString path = textfile::findFile(folder, article + QStringLiteral(".QEL"));
        if (!path.isEmpty())
            candidate = QFileInfo(path).fileName();
    }
    return candidate;
}

qint64 localSeconds(const QDateTime &local)
{
    // Relabels the wall-clock reading as UTC without converting it, so 1970-01-01 01:00 gives 3600
    // whatever the time zone.
    const QDateTime asUtc(local.date(), local.time(), QTimeZone::utc());
    // In the default rounding mode 2500 ms gives 2 and 3500 ms gives 4.
    return qint64(std::nearbyint(double(asUtc.toMSecsSinceEpoch()) / 1000.0));
}

QByteArray batteryData(const QDateTime &local)
{
    // 255 seconds would give "0100FF". Present-day times take eight hex digits, which makes ten
    // characters with the "01", the 5 bytes that batteryTelegram announces.
    return "01" + QByteArray::number(localSeconds(local), 16).toUpper().rightJustified(4, '0');
}

QByteArray batteryTelegram(const QDateTime &local)
{
    return telegram::wrTelegram(0x00DB, 5, QString::fromLatin1(batteryData(local))).toLatin1();
}

QByteArray transportTelegram() { return telegram::wrTelegram(0xB000, 0, QString()).toLatin1(); }

// A listed typ decides by itself; the type code counts only within the family vrt.
bool measuresWithRecorder(const QString &typ, const QString &familie, const QString &typcode)
{
    return oneOf(typ, {"nyl+", "gavm", "gavx", "pef"})
           || (familie == QLatin1String("vrt") && oneOf(typcode, {"005", "009", "011", "012"}));
}

QString loadDefaultFile()
{
    Form1->AbColBitBtn_Online->setChecked(false);
    // The chooser's list is refreshed first, because GetDefaultfile searches its list boxes.
    Open_Dlg->Sort();
    Open_Dlg->LeseVerzeichnis();
    const QString name = MainDlg->GetDefaultfile();
    QStringList lines;
    // An empty name skips the read. Both failures end in the same error box and return before the
    // memo is filled.
    if (name.isEmpty() || !textfile::readLines(Parameter_Path + name, &lines)) {
        ui::error(QCoreApplication::translate("TMainDlg", "Kann Default - Parameterdatei %1 im %2-Verzeichnis nicht finden")
                      .arg(MainDlg->StatusBar1->text(0), QStringLiteral("Quillbridge")));
        return {};
    }
    Open_Dlg->MemoDatei->lines()->setList(lines);
    return name;
}

} // namespace defaults

void TMainDlg::createServiceCommands()
{
    Timer_DoDefault = new QTimer(this);
    Timer_DoDefault->setObjectName(QStringLiteral("Timer_DoDefault"));
    Timer_DoDefault->setInterval(1000);
    connect(Timer_DoDefault, &QTimer::timeout, this, &TMainDlg::Timer_DoDefaultTimer);

    QWidget *page = PageControl_Main->TabSheet_zdr;
    auto button = [page](const char *name, const QString &caption, int y) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(8, y, 170, 25);
        return b;
    };
    BitBtn_SensorimTransportmodus = button("BitBtn_SensorimTransportmodus", tr("Sensor in Transportmodus"), 8);
    BitBtn_Batterie_eingesetzt = button("BitBtn_Batterie_eingesetzt", tr("Batterie eingesetzt"), 40);
    Label_Batterie_eingesetzt = new QLabel(page);
    Label_Batterie_eingesetzt->setObjectName(QStringLiteral("Label_Batterie_eingesetzt"));
    Label_Batterie_eingesetzt->setGeometry(186, 44, 200, 17);

    connect(BitBtn_SensorimTransportmodus, &QPushButton::clicked, this,
            &TMainDlg::BitBtn_SensorimTransportmodusClick);
    connect(BitBtn_Batterie_eingesetzt, &QPushButton::clicked, this, &TMainDlg::BitBtn_Batterie_eingesetztClick);
    // These three buttons are not created here and must exist before this runs, since connect() on
    // a null sender makes no connection and only prints a warning.
    connect(BitBtn_DF, &QPushButton::clicked, this, &TMainDlg::BitBtn_DFClick);
    connect(BitBtn_Print, &QPushButton::clicked, this, &TMainDlg::BitBtn_PrintClick);
    connect(BitBtn_Messen, &QPushButton::clicked, this, &TMainDlg::BitBtn_MessenClick);
}

QString TMainDlg::GetDefaultfile()
{
    auto items = [](const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    };
    // Row i of the name list and row i of the file list belong together; the sensor name looked up
    // is the one in status panel 1.
    return defaults::defaultFileName(items(Open_Dlg->ListBox_Sensornamen), items(Open_Dlg->ListBox_Filenamen),
                                     StatusBar1->text(1), Parameter_Path);
}

void TMainDlg::BitBtn_DFClick()
{
    // A running job's telegrams and mode word are its own.
    if (TransferJob::running())
        return;
    // Every early return after the mode word is set goes through this, so that Default does not
    // stay behind for a later write.
    auto abandon = [] { setModusWort(ModusWort::Intern::None); };
    // The Default word replaces whatever the mode word held, and abandon() does not bring it back,
    // so the user is told beforehand.
    if (!Modus_Wort.isEmpty())
        ui::showMessage(tr("Das Passwort wird zurückgesetzt."));
    setModusWort(ModusWort::Intern::Default);
    if (ui::messageBox(ui::MsgKind::Confirmation,
                       tr("Wollen Sie die Parameter für die Grundeinstellung des gewählten Sensor laden?"),
                       ui::Buttons::YesNo) != ui::Answer::Yes) {
        abandon();
        return;
    }
    const QString name = defaults::loadDefaultFile();
    if (name.isEmpty()) {
        abandon();
        return;
    }
    ParameterPage *page = Form1->TabSheet_parameter;
    page->Button_file->setText(QStringLiteral("file\n") + Parameter_Path + name);
    page->MemoDatei->lines()->setList(Open_Dlg->MemoDatei->lines()->list());
    // MemoParams is the text that Handle_Parameter decodes, so the file has to arrive here before
    // that call.
    page->MemoParams->lines()->setList(page->MemoDatei->lines()->list());

    // Read before Handle_Parameter, because decoding fills the window from the file and can
    // overwrite this field.
    const QString fan1 = Form1->Edit_FAN1->text();
    Sensor_Familie = GetFamandVSfromLine1();
    if (Sensor_Familie.isEmpty()) {
        ui::showMessage(tr("Sensor unbekannt"));
        abandon();
        return;
    }
    {
        // Tells Handle_Parameter that the set comes from a file, and puts the old value back at
        // the end of the block, even after an exception.
        const QScopedValueRollback<bool> fromFile(aus_Datei, true);
        Handle_Parameter();
    }
    // The timer fires from the event loop, so the article number restored below is in place before
    // PutPara runs.
    ui::startTimer(Timer_DoDefault, 1000);
    // The connected sensor keeps its own article number.
    Form1->Edit_FAN1->setText(fan1);
    FAN1_Text = fan1.left(7);
}

void TMainDlg::Timer_DoDefaultTimer()
{
    // QTimer repeats by default. Stopping it first makes this a single shot, and no further tick
    // can start a second write should PutPara process events.
    Timer_DoDefault->stop();
    PutPara();
    // The write has settled. Had it not run (line busy) or ended early, a "Default"
    // left standing would send the next ordinary write to the default area too.
    if (Modus_Wort.intern() == ModusWort::Intern::Default)
        setModusWort(ModusWort::Intern::None);
}

void TMainDlg::sendServiceTelegram(const QByteArray &telegram, int count)
{
    if (TransferJob::running())
        return;
    // Turns null if the window is destroyed during the wait or the exchange; from then on no
    // member may be touched.
    const QPointer<TMainDlg> self(this);
    TransferJob job;
    Senden = true;
    Anzahl_Adressen = count;
    dump_Arbeitsbereich = telegram;
    // Takes the last two characters of the telegram as a hex number: an ending of "3F" gives 63.
    Letzte_CHK = telegram.right(2).toInt(nullptr, 16);
    if (Sensor_Bezeichnung == QLatin1String("vrt+")) {
        MemoCOMM->lines()->clear();
        Form_Comm->SetBaudrate(telegram::kBlockRate);
        // qMax stops a negative setting from becoming a huge unsigned waiting time.
        Wait_ms(quint32(qMax(0, Form1->SpinEdit_Wait->value())));
        if (!self)
            return;
        vrtplus_Probe_gesendet = false;
    }
    {
        const ui::HourglassGuard hourglass;
        Form_Kommunikation->ErkenneSensor();
    }
    if (self)
        job.settle();
}

void TMainDlg::BitBtn_SensorimTransportmodusClick() { sendServiceTelegram(defaults::transportTelegram(), 1); }

void TMainDlg::BitBtn_Batterie_eingesetztClick()
{
    // Tested here as well as in sendServiceTelegram; otherwise the label and dump would change for
    // a telegram that is not sent.
    if (TransferJob::running())
        return;
    // One reading of the clock serves the label, dump and the telegram, so the time shown is the
    // time sent.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    Label_Batterie_eingesetzt->setText(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                       + locale.toString(now.time(), QLocale::LongFormat));
    dump = defaults::batteryData(now);
    sendServiceTelegram(defaults::batteryTelegram(now), 5);
}

void TMainDlg::BitBtn_PrintClick() { ui::execModal(ParamList); }

void TMainDlg::BitBtn_MessenClick()
{
    if (defaults::measuresWithRecorder(Sensor_Typ, Sensor_Familie, Typcode_vrt))
        SchreibDlg->show();
    else
        MessaskDlg->show();
}
