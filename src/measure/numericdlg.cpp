#include "measure/numericdlg.h"

#include "codecs/format.h"
#include "editors/state.h"
#include "link/form_comm.h"
#include "link/formgetput.h"
#include "link/helpers.h"
#include "link/state.h"
#include "measure/measurement.h"
#include "measure/state.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/retranslate.h"
#include "ui/controls.h"
#include "ui/indicators.h"
#include "ui/refresh.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"
#include "version.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Holds a widget at the size the layout gives the holder. The held widget is of fixed
// size, so a new text repaints it alone instead of asking the whole window for a new
// layout on every measured line.
class SizeHolder : public QWidget {
public:
    SizeHolder(QWidget *held, QWidget *parent) : QWidget(parent), m_held(held), m_hint(held->sizeHint())
    {
        held->setParent(this);
        setMinimumSize(held->minimumSizeHint());
        setSizePolicy(held->sizePolicy());
    }
    QSize sizeHint() const override { return m_hint; }

protected:
    void resizeEvent(QResizeEvent *) override { m_held->setFixedSize(size()); }

private:
    QWidget *m_held;
    QSize m_hint;
};

} // namespace

TNumericDlg::TNumericDlg(QWidget *parent)
    : MeasureWindow(tr("Art.Nr"), 50, 50, parent),
      m_valueRefresh(std::make_unique<ui::LatestRefresh>([this] { showValue(); }))
{
    setObjectName(QStringLiteral("NumericDlg"));
    ui::keepTranslated(this, [this] { setWindowTitle(QStringLiteral(QB_PRODUCT_NAME " | ") + tr("Numerisch")); });
    setHelpContext(this, 1);

    lampRow()->addStretch();

    Panel_Alert = new QLabel(this);
    Panel_Alert->setObjectName(QStringLiteral("Panel_Alert"));
    Panel_Alert->setAlignment(Qt::AlignCenter);
    setBackground(Panel_Alert, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    Panel_Alert->hide();

    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(133);
    Label_Wert = new QLabel(QStringLiteral("9999,99"), this);
    Label_Wert->setObjectName(QStringLiteral("Label_Wert"));
    Label_Wert->setFont(big);
    Label_Wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBackground(Label_Wert, Qt::white);
    Label_mm = new QLabel(tr(" mm"), this);
    Label_mm->setObjectName(QStringLiteral("Label_mm"));
    Label_mm->setFont(big);
    Label_mm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBackground(Label_mm, Qt::white);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);

    CancelBtn = new QPushButton(tr("&Abbruch"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(tr("&Hilfe"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    connect(CancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpContext(1); });

    auto *value = new QHBoxLayout;
    value->addWidget(new SizeHolder(Label_Wert, this), 1);
    m_longestValue = Label_Wert->text().size();
    value->addWidget(Label_mm);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto *lay = static_cast<QVBoxLayout *>(layout());
    lay->insertWidget(0, Panel_Alert);
    lay->insertLayout(2, value);
    lay->insertWidget(3, Gauge1);
    lay->insertLayout(4, buttons);
    resize(800, 257);
}

void TNumericDlg::showEvent(QShowEvent *e)
{
    FormShow();
    MeasureWindow::showEvent(e);
}

bool TNumericDlg::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Not inside the activation itself: the start commands wait 200 ms.
        QTimer::singleShot(0, this, &TNumericDlg::FormActivate);
    }
    return MeasureWindow::event(e);
}

void TNumericDlg::FormShow()
{
    if (MainDlg) {
        MainDlg->BitBtn_Open->setEnabled(false);
        MainDlg->BitBtn_DF->setEnabled(false);
    }
    resize(800, height());
    if (Form_Comm)
        Form_Comm->SetBaudrate(38400);
    const bool noUnit = Sensor_Familie == QLatin1String("vrt")
        && (Typcode_vrt == QLatin1String("005") || Typcode_vrt == QLatin1String("009"));
    Label_mm->setText(noUnit ? QString() : tr(" mm"));
    if (Fensterfarbe.isValid())
        setBackground(this, Fensterfarbe);
    for (int i = 0; i < 6; ++i)
        StatusBar1->setText(i, i < 3 && MainDlg ? MainDlg->StatusBar1->label(i)->text() : QString());
    Panel_Alert->setText(tr("Bitte warten ..."));
    Panel_Alert->show();
    ui::setTag(Panel_Alert, 1);
    chooseLamps();
    m_valueRefresh->cancel(); // a number from before the window was shown stays away
    Label_Wert->clear();
    Gauge1->setMaximum(int(std::lrint(Wert_DR)));
    Gauge1->setValue(0);
    CancelBtn->setFocus();
}

TNumericDlg::~TNumericDlg() = default;

void TNumericDlg::FormActivate()
{
    if (!isVisible() || m_activating || !Form_Comm)
        return;
    if (FormGetPut && FormGetPut->isVisible())
        return;
    // A re-activation during the start commands' own wait sends nothing more.
    m_activating = true;
    const QPointer<TNumericDlg> self(this);
    auto startCommand = [&](const QByteArray &command) {
        Form_Comm->SetBaudrate(2400);
        Form_Comm->CommWrite(command);
        Form_Comm->CommWrite(command);
        Wait_ms(200);
        if (self && Form_Comm)
            Form_Comm->SetBaudrate(Baudrate);
    };
    if (Sensor_Familie == QLatin1String("vrt"))
        startCommand(QByteArrayLiteral("255\r"));
    else if (IsClassic_qel())
        startCommand(QByteArrayLiteral("QU\r"));
    if (!self || !Form_Comm)
        return;
    m_activating = false;
    Form_Comm->SetBaudrate(38400);
    Panel_Alert->hide();
    setBackground(Label_Wert, Qt::white);
}

void TNumericDlg::DoMeasure()
{
    LEDS(Messwert); // lamps follow every line: their switch bands depend on the sequence
    m_shownValue = Messwert;
    m_shownDecimals = Nachkommastellen;
    m_valueRefresh->request();
}

void TNumericDlg::showNoValue()
{
    m_valueRefresh->cancel();
    Label_Wert->clear();
    Gauge1->setValue(0);
    MeasureWindow::showNoValue();
}

void TNumericDlg::showValue()
{
    const double value = m_shownValue;
    const QString text = codecs::distanceText(value, m_shownDecimals);
    Label_Wert->setText(text);
    // A number longer than any before may need a wider window, as the label would have
    // asked for itself.
    if (text.size() > m_longestValue) {
        m_longestValue = text.size();
        QWidget *holder = Label_Wert->parentWidget();
        holder->setMinimumSize(holder->minimumSize().expandedTo(Label_Wert->minimumSizeHint()));
    }
    const long v = std::lrint(value);
    const int bar = int(std::max(0L, std::min(v, long(Gauge1->maximum()))));
    if (bar == Gauge1->value())
        return;
    // A progress bar repaints itself, and the window under it, at once on a new value;
    // at hundreds of lines a second the bar is drawn with the next window update instead.
    Gauge1->setUpdatesEnabled(false);
    Gauge1->setValue(bar);
    Gauge1->setUpdatesEnabled(true); // schedules the bar's own area
}

void TNumericDlg::FormClose()
{
    Messwert = 0.0;
    if (MainDlg) {
        MainDlg->BitBtn_Open->setEnabled(true);
        MainDlg->BitBtn_DF->setEnabled(true);
    }
}

void TNumericDlg::done(int r)
{
    FormClose();
    MeasureWindow::done(r);
}
