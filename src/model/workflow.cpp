#include "model/workflow.h"

#include "codecs/typenumber/block.h"
#include "link/form_kommunikation.h"
#include "link/formgetput.h"
#include "link/job.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/appsettings.h"
#include "shell/panels/debugsheet.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

QString Softwarestand_Text;

namespace workflow {

std::function<void()> sendParameter;
std::function<bool()> qel_vrt_auslesen;

void resetSeams()
{
    sendParameter = [] { MainDlg->SendParameter(); };
    qel_vrt_auslesen = [] { return Form_Kommunikation->qel_vrt_auslesen(); };
}

namespace {
const bool kSeamsSet = [] { resetSeams(); return true; }();
}

namespace {


bool in(const QString &s, std::initializer_list<const char *> list)
{
    for (const char *t : list)
        if (s == QLatin1String(t))
            return true;
    return false;
}
} // namespace

bool olderDesignation(const QString &bezeichnung, const QString &familie)
{
    if (familie == QLatin1String("vrt"))
        return !in(bezeichnung, {"qrv", "gak", "gav"});
    if (familie == QLatin1String("qel"))
        return !in(bezeichnung, {"V3", "nyl+", "hub+", "gavm", "gavx", "fyr", "fyrf", "hovf", "kibo", "welo",
                                 "pef", "zefa", "vrt+", "vqe", "q_ta"});
    return false;
}

bool identityThroughDetection()
{
    // The block kinds (vrt+, gavx, q_ta, vqe) are read by detection too: the
    // classic register read does not know their layout.
    return in(Sensor_Typ, {"V3", "nyl+", "hub+", "gavm", "zefa", "kibo", "welo", "fyr", "fyrf", "hovf", "pef",
                           "vrt+", "gavx", "q_ta", "vqe"}) ||
           (Sensor_Familie == QLatin1String("vrt") && in(Typcode_vrt, {"009", "011", "012", "013"}));
}

void reset()
{
    Softwarestand_Text.clear();
}

} // namespace workflow

namespace {

bool is(const QString &s, const char *t) { return s == QLatin1String(t); }
bool defaultMode() { return Modus_Wort.intern() == ModusWort::Intern::Default; }
// The test-file state lies over the typed word; no typed word can produce it.
bool testFileMode() { return Modus_Wort.intern() == ModusWort::Intern::TestFile; }

// How long the user has to press the adapter's RESET key before a write gives up.
constexpr int kAdapterResetMs = 30000;

QString resetText()
{
    return QCoreApplication::translate("TMainDlg", "Betätigen Sie die RESET-Taste am %s-Adapter.").replace(QLatin1String("%s"), QStringLiteral("Quillbridge"));
}
} // namespace

void TMainDlg::createWorkflow()
{
    Timer_Putpara = new QTimer(this);
    Timer_Putpara->setObjectName(QStringLiteral("Timer_Putpara"));
    Timer_Putpara->setInterval(200);
    connect(Timer_Putpara, &QTimer::timeout, this, &TMainDlg::Timer_PutparaTimer);
}

void TMainDlg::BitBtn_GetParaClick()
{
    if (!Kommu || TransferJob::running())
        return;
    if (ui::messageBox(ui::MsgKind::Confirmation, tr("Parameter aus Sensor lesen?"), ui::Buttons::YesNo) !=
        ui::Answer::Yes)
        return;
    if (QAction *item = portItem(ComPort_Nr))
        SetComPortClick(item);
    GetPara();
}

void TMainDlg::GetPara()
{
    // A read of its own is a job, and one the user asked for is decoded; the
    // identity read of a write runs inside the write's job.
    std::optional<TransferJob> own;
    if (!TransferJob::running()) {
        own.emplace();
        nur_auslesen = false;
    }
    closeKommu();
    Senden = false;
    FormGetPut->Label_Warn->setText(tr("Bitte warten ..."));
    FormGetPut->show();
    Abfrage_Sensor_einlesen = false;
    const QPointer<TMainDlg> self(this);
    {
        const ui::HourglassGuard hourglass;
        ui::setButtonColour(BitBtn_GetPara, ui::ButtonColour::Red);
        if (Debugmodus)
            Memo5->lines()->add(QStringLiteral("vor ErkenneSensor"));
        vrtplus_Probe_gesendet = false;
        Form_Kommunikation->beginRequestedRead();
        try {
            Form_Kommunikation->ErkenneSensor();
        } catch (const std::exception &) {
            // The cursor comes back whatever detection did; it reports its own failures.
        }
    }
    if (own && self)
        own->settle();
}

void TMainDlg::BitBtn_PutParaClick()
{
    Form1->AbColBitBtn_Online->setChecked(false);
    // A running job's mode word and second telegram are its own: clearing DW_send
    // in its pause would make it send the default area again.
    if (TransferJob::running())
        return;
    if (defaultMode())
        setModusWort(QString());
    DW_send = false;
    PutPara();
}

void TMainDlg::Timer_PutparaTimer()
{
    Timer_Putpara->stop();
    const ModusWort kept = Modus_Wort;
    setModusWort(ModusWort::Intern::TestFile);
    PutPara();
    setModusWort(kept);
    ShowModusWort();
}

void TMainDlg::runPendingWrite()
{
    if (!onlineWritePending || !Kommu || TransferJob::running())
        return;
    onlineWritePending = false;
    if (Form1->AbColBitBtn_Online->isChecked())
        PutPara();
}

void TMainDlg::PutPara()
{
    using workflow::olderDesignation;
    auto bookkeeping = [this](bool senden) {
        if (testFileMode())
            setModusWort(ModusWort::Intern::None);
        if (defaultMode() && DW_send)
            setModusWort(ModusWort::Intern::None);
        ShowModusWort();
        static const char *const kTelegramKinds[] = {"V3", "nyl+", "hub+", "gavm", "welo", "fyrf",
                                                     "vrt+", "vqe", "q_ta", "gavx", "hovf"};
        bool keep = false;
        for (const char *k : kTelegramKinds)
            keep = keep || is(Sensor_Typ, k);
        if (senden && !keep)
            Senden = false;
    };

    // A codec filling the windows shows what the sensor or its file holds already.
    if (fillingWindow)
        return;
    // The window holds no values of this set: a writer would send the last sensor's.
    if (undecodedSet) {
        if (defaultMode())
            setModusWort(ModusWort::Intern::None);
        ShowModusWort();
        onlineWritePending = false;
        linkjob::clearJobFlags();
        ui::error(tr("Diese Sensorart wird nicht dekodiert, es wird nichts geschrieben."));
        return;
    }

    // A change while a transfer runs or the interlock is closed is written when the
    // interlock opens: the sensor must not keep an older set than the window shows.
    // A running job's flags are its own.
    if (!Kommu || TransferJob::running()) {
        if (Form1->AbColBitBtn_Online->isChecked())
            onlineWritePending = true;
        bookkeeping(!TransferJob::running());
        return;
    }
    onlineWritePending = false;

    // Confirmation.
    const bool ask = !testFileMode() && !Form1->AbColBitBtn_Online->isChecked() &&
                     BK_tempo <= 0;
    if (ask && ui::messageBox(ui::MsgKind::Confirmation, tr("Parameter in Sensor schreiben?"),
                              ui::Buttons::YesNo) != ui::Answer::Yes) {
        if (defaultMode())
            setModusWort(ModusWort::Intern::None);
        ShowModusWort();
        linkjob::clearJobFlags();
        return;
    }

    // From here the write is a job: Kommu is closed, so a change made meanwhile
    // cannot start a second write; the job's end clears its flags.
    const QPointer<TMainDlg> self(this);
    TransferJob job;
    auto endEarly = [] { FormGetPut->close(); };

    // Adapter check: a sensor that talks while the rate changes has to be reset.
    if (!Sensor_Bezeichnung.isEmpty() && olderDesignation(Sensor_Bezeichnung, Sensor_Familie)) {
        FormGetPut->show();
        MemoCOMM->lines()->clear();
        for (QPushButton *b : {TabSheet_debug->Button2400, TabSheet_debug->Button38400,
                               TabSheet_debug->Button19200}) {
            ButtonBDClick(b);
            Wait_ms(200);
        }
        ButtonBDClick(TabSheet_debug->Button2400);
        if (MemoCOMM->lines()->count() > 0) {
            ESC_senden = true;
            FormGetPut->Label_Warn->setText(resetText());
            // The user resets the adapter, aborts, or the wait runs out.
            WaitUntil([] { return !ESC_senden; }, kAdapterResetMs);
            Abbruch = false;
            if (ESC_senden) {
                ESC_senden = false;
                endEarly();
                ui::error(tr("Timeout, Parameter konnten nicht geschrieben werden."));
                return;
            }
        }
        FormGetPut->close();
        Wait_ms(300);
        MemoCOMM->lines()->clear();
    }

    // Identity of the connected sensor.
    if (!Parameter_gelesen) {
        FormGetPut->Label_Warn->setText(tr("Bitte warten ..."));
        FormGetPut->show();
        if (workflow::identityThroughDetection()) {
            nur_auslesen = true;
            Form_Kommunikation->Error.clear();
            GetPara();
            // Read, or given up by detection (not recognised) or by the read itself.
            WaitUntil([] {
                const QString &e = Form_Kommunikation->Error;
                return Parameter_gelesen || e == QLatin1String("Sensor nicht erkannt")
                       || e == QLatin1String("Timeout, Parameter konnten nicht gelesen werden.");
            }, 6000);
            if (!Parameter_gelesen) {
                endEarly();
                ui::error(tr("Timeout, Parameter konnten nicht gelesen werden."));
                return;
            }
        } else {
            if (!WaitUntil([] { return wait4blah; }, Timeout_078)) {
                endEarly();
                ui::error(tr("Timeout, Parameter konnten nicht geschrieben werden."));
                wait4blah = true;
                return;
            }
            if (!workflow::qel_vrt_auslesen || !workflow::qel_vrt_auslesen()) {
                endEarly();
                wait4blah = true;
                return;
            }
        }
        // pef has no identity reader of its own. An identity that cannot be read
        // writes nothing.
        if (!is(Sensor_Typ, "pef") && !runIdentity(identityCodec())) {
            endEarly();
            bookkeeping(true);
            return;
        }
        // The type-number families' identity steps set the whole 32-bit production
        // number; the seven-character copy would cut it.
        if (!typenumber::isTypeNumberCodec(identityCodec()))
            Form1->Edit_FAN1->setText(FAN1_Text);
        Form1->Edit_VS->setText(Softwarestand_Text);
        MemoCOMM->lines()->clear();
        Parameter_gelesen = true;
    }

    // Job start.
    Senden = true;
    FormGetPut->show();
    closeKommu();
    ui::setButtonColour(BitBtn_PutPara, ui::ButtonColour::Red);

    // Writer.
    if (!is(Sensor_Familie, "vrt") && !is(Sensor_Familie, "qel")) {
        endEarly();
        ui::error(tr("Sensor-Typ") + tr("  unbekannt"));
        if (testFileMode())
            setModusWort(ModusWort::Intern::None);
        ShowModusWort();
        return;
    }
    const std::optional<Codec> writer = writeCodec();
    if (!writer) {
        // Sending the unchanged block would report success without the user's edits.
        endEarly();
        ui::error(tr("Fehler, Sensor nicht bekannt"));
        bookkeeping(true);
        return;
    }
    const auto &write = familyRoutines(*writer).writer;
    if (!write) {
        endEarly();
        ui::error(tr("Sensortyp %1 wird noch nicht unterstützt").arg(codecName(*writer)));
        bookkeeping(true);
        return;
    }
    // A set the writer refuses is not sent.
    if (!runRoutine(write)) {
        endEarly();
        bookkeeping(true);
        return;
    }

    // Send.
    static const char *const kBlockDesignations[] = {"V3", "fyr", "zefa", "qrv", "kibo", "welo", "fyrf", "hovf", "gak",
                                                     "gav", "nyl+", "hub+", "gavm", "vrt+", "vqe", "q_ta", "gavx"};
    bool block = false;
    for (const char *d : kBlockDesignations)
        block = block || is(Sensor_Bezeichnung, d);
    if (block) {
        if (workflow::sendParameter)
            workflow::sendParameter();
    } else if (MemoCOMM->lines()->count() == 0) {
        if (workflow::sendParameter)
            workflow::sendParameter();
        for (int i = 0; i < 3; ++i)
            Wait_ms(300);
        MemoCOMM->lines()->clear();
    } else {
        // The sensor spoke on its own since the identity read: its adapter needs a reset.
        MemoCOMM->lines()->clear();
        FormGetPut->Label_Warn->setText(resetText());
        TransferJob::keepHint();
    }
    if (!self)
        return;
    bookkeeping(true);
    // The telegram kinds go on in detection, their replies and a second telegram.
    job.settle();
}
