// The write of the block in the expert form's MemoParams: the type checks, then the
// telegram of the sensor kind, which detection sends.
#include "codecs/qel/conversion.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/helpers.h"
#include "link/job.h"
#include "link/pending.h"
#include "link/registerwrite.h"
#include "link/state.h"
#include "link/statuslamp.h"
#include "link/telegram.h"
#include "model/blocktext.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_snyl.h"
#include "model/family.h"
#include "model/paramfiles.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/appsettings.h"
#include "shell/form_konv.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <optional>

namespace {

// "Default" is set only by the default-parameter write, the test-file word only by
// the test-file write; typed words are lower-cased and never produce either.
bool productionMode() { return Modus_Wort.isProduktion(); }
bool testFileMode() { return Modus_Wort.intern() == ModusWort::Intern::TestFile; }

QString notWritten() { return QCoreApplication::translate("TMainDlg", "Sensor wird nicht ") + QCoreApplication::translate("TMainDlg", "parametrisiert"); }

// Nothing is sent: the write is over, and the next sensor that announces itself
// must not be written with this set.
void refuse(const QString &first)
{
    linkjob::clearJobFlags();
    FormGetPut->close();
    ui::showMessage(first + QLatin1Char('\r') + notWritten());
}

void typeMismatch() { refuse(QCoreApplication::translate("TMainDlg", "Sensortypen sind ungleich")); }
void zeroCalibration() { refuse(QCoreApplication::translate("TMainDlg", "Fehler: alle Abgleichwerte = 0")); }

// Lines n of the sensor's block (line 0 the family tag) and the registers they hold
// equal in both blocks. The register of line n is taken from the sensor's block, so
// that a line missing or added in the block to write cannot hide a difference.
bool linesEqual(const QStringList &sensor, const QStringList &params, std::initializer_list<int> lines)
{
    for (int line : lines) {
        const QString address = sensor.value(line).left(3);
        if (registerwrite::valueAt(sensor, address) != registerwrite::valueAt(params, address))
            return false;
    }
    return true;
}

// Lines 1..count of the set are address lines, each with its value.
bool holdsAddressLines(const QStringList &params, int count)
{
    if (params.size() <= count)
        return false;
    for (int i = 1; i <= count; ++i)
        if (!BlockText::isRegisterLine(params.at(i)))
            return false;
    return true;
}

bool zeroCalibrationValues()
{
    if (Ausgangskonfiguration != 4 && Ausgangskonfiguration != 8 && Ausgangskonfiguration != 16)
        return false;
    const ProdPage *p = Form1->TabSheet_Prod;
    for (const QLineEdit *e : {p->Edit_VH, p->Edit_VL, p->Edit_CH, p->Edit_CL})
        if (e->text() != QLatin1String("0"))
            return false;
    return true;
}

bool zeroCalibrationNylPlus()
{
    const SnylPage *p = Form1->TabSheet_snyl;
    return p->SpinEdit_nylplus_VH->value() == 0 && p->SpinEdit_nylplus_VL->value() == 0
           && p->SpinEdit_nylplus_CH->value() == 0 && p->SpinEdit_nylplus_CL->value() == 0;
}

void startDetection()
{
    const ui::HourglassGuard hourglass;
    Form_Kommunikation->ErkenneSensor();
}

void progressMax(int m) { FormGetPut->ProgressBar1->setMaximum(m); }

void endFailed(const QString &why)
{
    linkjob::clearJobFlags();
    FormGetPut->close();
    Parameter_gelesen = false;
    showWriteResult(false);
    ui::showMessage(why + QLatin1Char('\r') + notWritten());
}

// The device number of the connected sensor from lines 22 and 23 of its block; none
// when they hold no numbers.
std::optional<quint16> connectedDeviceNumber(const QStringList &sensor)
{
    bool okLo = false;
    bool okHi = false;
    const int lo = sensor.value(22).mid(4, 3).toInt(&okLo);
    const int hi = sensor.value(23).mid(4, 3).toInt(&okHi);
    if (!okLo || !okHi || lo < 0 || lo > 255 || hi < 0 || hi > 255)
        return std::nullopt;
    return quint16(lo + 256 * hi);
}

QString explanation(bool converted)
{
    const QString name = QStringLiteral("Quillbridge");
    if (converted)
        return QCoreApplication::translate("TMainDlg", "%s hat die Parameter konvertiert. ").replace(QLatin1String("%s"), name)
               + QLatin1Char(' ')
               + QCoreApplication::translate("TMainDlg", "Wir empfehlen Ihnen dringend, die konvertierten Parameter zunächst in der Bildschirmmaske zu prüfen.")
               + QLatin1Char(' ')
               + QCoreApplication::translate("TMainDlg", "Alternativ können Sie die konvertierten Parameter sofort in den Sensor schreiben.");
    return QCoreApplication::translate("TMainDlg", "Ein oder mehrere Parameter konnte %s nicht konvertieren.").replace(QLatin1String("%s"), name)
           + QLatin1Char(' ')
           + QCoreApplication::translate("TMainDlg", "%s hat hierfür den nächstmöglichen Wert gewählt.").replace(QLatin1String("%s"), name)
           + QLatin1Char(' ')
           + QCoreApplication::translate("TMainDlg", "Das liegt in der Regel daran, dass der ursprüngliche Parameter außerhalb der Spezifikation oder außerhalb der Empfehlungen von haldeck lag.")
           + QLatin1Char(' ')
           + QCoreApplication::translate("TMainDlg", "Bitte prüfen Sie jetzt die Werte in der Bildschirmmaske und vergleichen Sie diese mit den ursprünglichen Parametern.");
}

// A classic qel set for a V3 sensor: converted through the main window, written only
// when the user chooses to in the conversion dialog.
void convertClassicSet(TMainDlg *m)
{
    const QString oldArticle = m->StatusBar1->text(0);
    const QString oldName = m->StatusBar1->text(1);
    Merke_Einstellungen();

    // The file is named only by the number the sensor list gives, inside the
    // parameter folder; a device number that does not read finds no file.
    const std::optional<quint16> di = connectedDeviceNumber(Form1->TabSheet_parameter->MemoSensor->lines()->list());
    if (!di || !openConversionFile(GetFileNrfromDI(*di))) {
        linkjob::clearJobFlags();
        FormGetPut->close();
        ui::warning(QCoreApplication::translate("TMainDlg", "Es wurde keine entsprechende Parameterdatei gefunden."));
        return;
    }
    if (Reichweitentyp != Konv_Abbild.Reichweitentyp || Ausgangskonfiguration != Konv_Abbild.Ausgangskonfiguration) {
        typeMismatch();
        return;
    }
    Setze_Einstellungen();
    ParamList->Memo_Head->lines()->setList({QCoreApplication::translate("TMainDlg", "Konvertierte Daten zur Prüfung")});
    FormGetPut->close();

    Form_Konv->Label_alterSensor->setText(oldName);
    Form_Konv->Label_alteArtNr->setText(QCoreApplication::translate("TForm_Konv", "Artikelnummer: ") + oldArticle);
    Form_Konv->Label_neuerSensor->setText(m->StatusBar1->text(1));
    Form_Konv->Label_neueArtNr->setText(QCoreApplication::translate("TForm_Konv", "Artikelnummer: ") + m->StatusBar1->text(0));
    const bool converted = Pruefe_Konvertierung();
    Form_Konv->Button_schreiben->setVisible(converted);
    Form_Konv->Label6->setText(explanation(converted));
    ui::execModal(Form_Konv);
    if (ui::tag(Form_Konv) == 1) {
        ui::startTimer(m->Timer_Putpara, 200);
        Senden = true;
    }
}

// Count of the V3 dump: the first matching row; 0 keeps Anzahl_Adressen.
struct V3CountRow {
    bool (*when)();
    int count;
    const char *message;
};
const V3CountRow kV3Count[] = {
    {[] { return XW_send; }, 500, nullptr},
    {[] { return YW_send; }, 500, nullptr},
    {[] { return V5_Variante == QLatin1String("V5") && V5_Protokoll; }, 255, nullptr},
    {[] { return V5_Variante == QLatin1String("V5-3") && V5_Protokoll; }, 255,
     QT_TRANSLATE_NOOP("TMainDlg",
                       "Mit der geladenen Parameterdatei erhält der angeschlossene Sensor einige zusätzliche Funktionen.")},
    {[] { return V5_Variante == QLatin1String("V3") && V5_Protokoll; }, 100, nullptr},
    {[] { return V5_Variante == QLatin1String("V5") && !V5_Protokoll; }, 100,
     QT_TRANSLATE_NOOP("TMainDlg", "Achtung! Mit der geladenen Parameterdatei verliert der Sensor einige Zusatzfunktionen.")},
    {[] { return (V5_Variante == QLatin1String("V5-3") || V5_Variante == QLatin1String("V3")) && !V5_Protokoll; }, 100,
     nullptr},
};

int v3Count()
{
    for (const V3CountRow &row : kV3Count) {
        if (!row.when())
            continue;
        if (row.message)
            ui::showMessage(QCoreApplication::translate("TMainDlg", row.message));
        return row.count;
    }
    return Anzahl_Adressen;
}

// The chain of the block and dump kinds. `lines` are compared between the sensor's
// block and the block to write; `calibration` adds the zero-calibration check.
enum class Action { Dump, DumpV3, WrPair, RegisterCheckOnly };
struct KindRow {
    std::initializer_list<const char *> designations;
    std::initializer_list<int> lines;
    bool calibration;
    int progress;
    Action action;
    int count;        // values sent (dump and WR pair)
    int defaultStart; // WR pair: start of the default area
    bool probe;       // WR pair: the probe preparation first
};

} // namespace

void TMainDlg::SendParameter()
{
    Sende_Index = 0;
    ErrorCount = 0;
    const QStringList params = Form1->TabSheet_parameter->MemoParams->lines()->list();
    const QStringList sensor = Form1->TabSheet_parameter->MemoSensor->lines()->list();
    const bool bypass = productionMode() || testFileMode();
    const bool classic = IsClassic_qel();

    if (classic) {
        Senden = false;
        if (Sensor_Bezeichnung == QLatin1String("V3")) {
            convertClassicSet(this);
            return;
        }
        if (sensor.value(29).isEmpty() || (!productionMode() && !linesEqual(sensor, params, {29}))) {
            typeMismatch();
            return;
        }
    }

    static const KindRow kKinds[] = {
        {{"nyl+"}, {53, 54, 55, 56}, false, 200, Action::Dump, 255, 0, false},
        {{"hub+"}, {22, 23}, true, 200, Action::Dump, 128, 0, false},
        {{"gavm"}, {1, 2, 3, 4}, false, 200, Action::Dump, 255, 0, false},
        {{"V3"}, {22, 23}, true, 200, Action::DumpV3, 0, 0, false},
        {{"kibo"}, {125, 126}, true, 200, Action::RegisterCheckOnly, 0, 0, false},
        {{"welo", "fyrf", "hovf"}, {125, 126}, true, 200, Action::WrPair, 128, 0x0080, false},
        {{"vrt+", "q_ta", "gavx"}, {1, 2}, true, 200, Action::WrPair, 500, 0x2000, false},
        {{"vqe"}, {1, 2}, false, 400, Action::WrPair, 1280, 0x2000, true},
        {{"fyr", "zefa"}, {22, 23}, true, 200, Action::RegisterCheckOnly, 0, 0, false},
    };

    auto designation = [](std::initializer_list<const char *> names) {
        for (const char *d : names)
            if (Sensor_Bezeichnung == QLatin1String(d))
                return true;
        return false;
    };
    auto checksPass = [&](const KindRow &row) {
        if (!linesEqual(sensor, params, row.lines) && !bypass) {
            typeMismatch();
            return false;
        }
        if (row.calibration && zeroCalibrationValues()) {
            zeroCalibration();
            return false;
        }
        if (Sensor_Bezeichnung == QLatin1String("nyl+") && zeroCalibrationNylPlus()) {
            zeroCalibration();
            return false;
        }
        return true;
    };

    const bool vrtFamily = Sensor_Familie == QLatin1String("vrt");
    const bool commandKind = designation({"qrv", "gak", "gav"});
    const bool loopA = classic
                       || (vrtFamily && Sensor_Typ != QLatin1String("qrv") && Sensor_Typ != QLatin1String("gak")
                           && Sensor_Typ != QLatin1String("gav"));
    const bool detectKind = designation({"fyr", "zefa", "kibo", "pef"});
    bool known = loopA || detectKind || commandKind;

    for (const KindRow &row : kKinds) {
        if (!designation(row.designations))
            continue;
        known = true;
        if (!checksPass(row))
            return;
        progressMax(row.progress);
        switch (row.action) {
        case Action::RegisterCheckOnly:
            break;
        case Action::Dump:
        case Action::DumpV3: {
            // The telegram's own count: Anzahl_Adressen stays the size of the set,
            // which a later save writes.
            const int count = row.action == Action::DumpV3 ? v3Count() : row.count;
            if (!holdsAddressLines(params, count)) {
                // A telegram claiming more values than it carries would shift them.
                refuse(tr("Der Parameterdatensatz ist unvollständig."));
                return;
            }
            const int check = Build_dump_CHK_neu(params, count);
            Letzte_CHK = check;
            dump = telegram::dumpBody(count, dump, Sensor_CHK, check);
            startDetection();
            break;
        }
        case Action::WrPair: {
            Anzahl_Adressen = row.count;
            const QByteArray data = Build_dump_welo(params);
            if (data.isEmpty()) {
                // A value that is no byte would leave the telegram short of data.
                refuse(tr("Der Parameterdatensatz ist unvollständig."));
                return;
            }
            dump = data;
            const QString hexData = QString::fromLatin1(data);
            dump_Arbeitsbereich = telegram::wrTelegram(0, row.count, hexData).toLatin1();
            Letzte_CHK = build_CHK_welo(dump_Arbeitsbereich.left(dump_Arbeitsbereich.size() - 2));
            dump_Default = telegram::wrTelegram(row.defaultStart, row.count, hexData).toLatin1();
            Letzte_CHK = build_CHK_welo(dump_Default.left(dump_Default.size() - 2));
            if (row.probe || Sensor_Bezeichnung == QLatin1String("vrt+")) {
                MemoCOMM->lines()->clear();
                Form_Comm->SetBaudrate(38400);
                Wait_ms(quint32(qMax(0, Form1->SpinEdit_Wait->value())));
                vrtplus_Probe_gesendet = false;
            }
            startDetection();
            break;
        }
        }
    }

    // The vrt group is checked on its own lines and only production bypasses it.
    if (vrtFamily && !linesEqual(sensor, params, {4, 5}) && !productionMode()) {
        Form_Kommunikation->Error = QStringLiteral("Sensortypen sind ungleich");
        typeMismatch();
        return;
    }

    const QPointer<TMainDlg> self(this);
    if (classic)
        registerwrite::unlockClassicQel();
    if (loopA && self)
        registerwrite::loopA();
    if (detectKind && self)
        registerwrite::detectThenWrite();
    if (commandKind && self)
        registerwrite::detectThenCommands();
    if (!self)
        return;

    // A kind without a write form would otherwise leave the job waiting for nothing.
    if (!known) {
        endFailed(tr("Dieser Sensor kann nicht parametrisiert werden."));
        return;
    }

    if (Modus_Wort.intern() == ModusWort::Intern::Default)
        setModusWort(ModusWort::Intern::None);
}
