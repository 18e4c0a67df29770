/*
 * Shows whether measured values are arriving and where the latest one lies on the beam picture.
 * The check box is the central state: its toggled signal sets the line rate and shows or hides the
 * marker and lamp panel, whether the user, the watchdog or a lost port changed it. The watchdog
 * compares the line counter from tick to tick and sets the box accordingly. A decoded value takes
 * another path: showMeasurement copies it into members and requests a refresh, and placeMarker
 * later draws from those copies, not from the globals.
 */
#include "measure/measurementpanel.h"

#include "codecs/format.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/formgetput.h"
#include "link/job.h"
#include "link/state.h"
#include "measure/lamps.h"
#include "measure/numericdlg.h"
#include "measure/schreibdlg.h"
#include "measure/state.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/startscreen.h"
#include "ui/indicators.h"
#include "ui/refresh.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <cmath>

namespace {

template <class T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

// The controls belong to bar and beam through their Qt parents, while this object and its timer go
// with owner. The timer gets its interval but is not started here.
MeasurementPanel::MeasurementPanel(QObject *owner, QWidget *bar, QWidget *beam) : QObject(owner)
{
    setObjectName(QStringLiteral("measurement"));
    Panel_Messwerte = named(new QWidget(bar), "Panel_Messwerte");
    auto *row = new QHBoxLayout(Panel_Messwerte);
    row->setContentsMargins(0, 0, 0, 0);

    CheckBox_Messwerte = named(new QCheckBox(tr("AB"), Panel_Messwerte), "CheckBox_Messwerte");
    CheckBox_Messwerte->setToolTip(tr("aktiv, wenn Messwerte empfangen werden"));
    AbLED4 = named(new LedLamp(Panel_Messwerte), "AbLED4");
    Panel_Alert = named(new QLabel(tr("keine Messdaten"), Panel_Messwerte), "Panel_Alert");
    Panel_Alert->hide();
    Label_Amplitude = named(new QLabel(tr("Amplitude"), Panel_Messwerte), "Label_Amplitude");
    AbBar_Amplitude = named(new LevelBar(Qt::Horizontal, Panel_Messwerte), "AbBar_Amplitude");
    Label_Guete = named(new QLabel(tr("Güte"), Panel_Messwerte), "Label_Guete");
    AbBar_Guete = named(new LevelBar(Qt::Horizontal, Panel_Messwerte), "AbBar_Guete");
    for (QWidget *w : {static_cast<QWidget *>(Label_Amplitude), static_cast<QWidget *>(AbBar_Amplitude),
                       static_cast<QWidget *>(Label_Guete), static_cast<QWidget *>(AbBar_Guete)})
        w->hide(); // only the vrt+ kinds that report them show the bars
    for (QWidget *w : {static_cast<QWidget *>(CheckBox_Messwerte), static_cast<QWidget *>(AbLED4),
                       static_cast<QWidget *>(Panel_Alert), static_cast<QWidget *>(Label_Amplitude),
                       static_cast<QWidget *>(AbBar_Amplitude), static_cast<QWidget *>(Label_Guete),
                       static_cast<QWidget *>(AbBar_Guete)})
        row->addWidget(w);

    Panel_Messung = named(new QFrame(beam), "Panel_Messung");
    Panel_Messung->setGeometry(181, 22, 3, 40);
    QPalette red = Panel_Messung->palette();
    red.setColor(QPalette::Window, Qt::red);
    Panel_Messung->setPalette(red);
    // A child widget does not fill itself with its palette's window colour by default; without
    // this the marker would show no red.
    Panel_Messung->setAutoFillBackground(true);
    Panel_Target = named(new QFrame(beam), "Panel_Target");
    Panel_Target->setGeometry(181, 62, 3, 8);
    Panel_Label_Target = named(new QFrame(beam), "Panel_Label_Target");
    Panel_Label_Target->setGeometry(100, 70, 90, 16);
    Label_Target = named(new QLabel(Panel_Label_Target), "Label_Target");
    // Fixed: a new text then repaints the label alone, with no layout request.
    Label_Target->setFixedSize(90, 16);
    Label_Target->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget *w : {static_cast<QWidget *>(Panel_Messung), static_cast<QWidget *>(Panel_Target),
                       static_cast<QWidget *>(Panel_Label_Target)})
        w->hide();

    m_markerRefresh = new ui::LatestRefresh([this] { placeMarker(); }, this);

    Timer_Refresh = named(new QTimer(this), "Timer_Refresh");
    Timer_Refresh->setInterval(1500);
    connect(Timer_Refresh, &QTimer::timeout, this, &MeasurementPanel::Timer_RefreshTimer);
    // toggled fires on every change, also from setChecked in code; clicked fires only for the
    // user's action, and after toggled. Reopening the port hangs on clicked, so the watchdog's own
    // ticking does not trigger it.
    connect(CheckBox_Messwerte, &QCheckBox::toggled, this, &MeasurementPanel::CheckBox_MesswerteClick);
    connect(CheckBox_Messwerte, &QCheckBox::clicked, this, &MeasurementPanel::CheckBox_MesswerteUserClick);
}

void MeasurementPanel::CheckBox_MesswerteUserClick()
{
    if (!CheckBox_Messwerte->isChecked() || !Form_Comm || Form_Comm->Comm->isConnected())
        return;
    // The adapter is back after a loss: the stream needs the port open, not just a rate.
    if (!Form_Comm->CommOpen()) {
        // Runs CheckBox_MesswerteClick through toggled, which hides the marker and lamp panel
        // again.
        CheckBox_Messwerte->setChecked(false);
        return;
    }
    Panel_Alert->hide();
    // The first tick comes a whole interval after the port opened, so that the stream
    // has had its time to arrive.
    LineCounter_old = LineCounter_new;
    if (Timer_Refresh->isActive())
        ui::startTimer(Timer_Refresh, 1500);
}

void MeasurementPanel::lineLost()
{
    CheckBox_Messwerte->setChecked(false);
    // A placement still pending would write the old distance back into the label cleared next.
    m_markerRefresh->cancel();
    Label_Target->clear();
    Panel_Alert->setText(tr("keine Messdaten"));
    Panel_Alert->show();
    Messwert = 0.0;
    if (MainDlg)
        measure::showNoValue(MainDlg->lampPanel());
    if (NumericDlg)
        NumericDlg->showNoValue();
    if (SchreibDlg)
        SchreibDlg->showNoValue();
}

void MeasurementPanel::CheckBox_MesswerteClick()
{
    const bool on = CheckBox_Messwerte->isChecked();
    if (Form_Comm)
        Form_Comm->SetBaudrate(on ? 38400 : 2400);
    if (!on)
        Panel_Target->hide();
    Panel_Messung->setVisible(on);
    Panel_Label_Target->setVisible(on);
    if (MainDlg) {
        MainDlg->Panel_LED->setVisible(on);
        if (!on) {
            MainDlg->StatusBar1->setText(4, QString());
            MainDlg->StatusBar1->setText(5, QString());
        }
    }
}

void MeasurementPanel::Timer_RefreshTimer()
{
    // Returns before the counters are compared, so lines counted meanwhile still pass as new at
    // the next full tick.
    if (!MainDlg || MainDlg->startScreen->isVisible())
        return;
    // A read or write sets its own rates; a tick must not switch them under it.
    if (TransferJob::running() || (FormGetPut && FormGetPut->isVisible()))
        return;
    AbLED4->setOn(!AbLED4->isOn());
    // With old 40 and new 40 the interval was silent, so the alert appears and the box is
    // unticked; with new 52, old becomes 52 and the box is ticked.
    if (LineCounter_new == LineCounter_old) {
        Panel_Alert->setText(tr("keine Messdaten"));
        Panel_Alert->show();
        CheckBox_Messwerte->setChecked(false);
        Messwert = 0.0;
    } else {
        LineCounter_old = LineCounter_new;
        Panel_Alert->hide();
        // setChecked emits toggled only on a change, so a steady stream does not set the rate
        // again at each tick.
        CheckBox_Messwerte->setChecked(true);
    }
}

void MeasurementPanel::showMeasurement()
{
    if (DR_Vergleich) {
        // With Wert_DR at 500, a value of 501 still shows the marker and 502 hides it. Without
        // DR_Vergleich the visibility is left as it was.
        const bool inRange = Wert_DR + 1 >= Messwert;
        Panel_Messung->setVisible(inRange);
        Panel_Label_Target->setVisible(inRange);
        if (!inRange)
            Panel_Target->hide();
    }
    m_markerValue = Messwert;
    m_markerDecimals = Nachkommastellen;
    // Decides only whether placeMarker updates the bars; it does not show or hide them.
    m_markerBars = Sensor_Typ == QLatin1String("vrt+") && (Sensor_Typnummer == 7 || Sensor_Typnummer == 21);
    m_amplitude = Messwert_Amplitude;
    m_quality = Messwert_Guete;
    m_markerRefresh->request();
}

void MeasurementPanel::placeMarker()
{
    // If EdittoPos gives 48, the marker stands at 181 and the 90 wide label at 81, which leaves a
    // gap of 10 before the marker. Only x changes; the heights stay as the constructor set them.
    const int x = editors::EdittoPos(m_markerValue) + 133;
    Panel_Messung->move(x, Panel_Messung->y());
    Panel_Target->move(x, Panel_Target->y());
    Panel_Label_Target->move(x - Panel_Label_Target->width() - 10, Panel_Label_Target->y());
    Label_Target->setText(codecs::distanceText(m_markerValue, m_markerDecimals) + QStringLiteral(" mm"));
    if (m_markerBars) {
        // Divided by nine and rounded to the nearest whole number: 100 gives 11.1, so the bar gets
        // 11.
        AbBar_Amplitude->setValue(double(std::lrint(m_amplitude / 9)));
        AbBar_Guete->setValue(double(std::lrint(m_quality / 9.0)));
    }
}
