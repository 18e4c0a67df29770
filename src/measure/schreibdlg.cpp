#include "measure/schreibdlg.h"
#include "ui/statuspanels.h"

#include "measure/measurement.h"
#include "measure/widgetlamppanel.h"
#include "ui/indicators.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TSchreibDlg::TSchreibDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SchreibDlg"));
    setWindowTitle(tr("Schreiber"));

    auto *lamps = new QHBoxLayout;
    LedLamp **members[] = {&LUMI1, &LUMI2, &LUMI3, &LUMI4};
    for (int i = 0; i < 4; ++i) {
        *members[i] = new LedLamp(this);
        (*members[i])->setObjectName(QStringLiteral("LUMI%1").arg(i + 1));
        lamps->addWidget(*members[i]);
    }
    Label_Pin2_Pin4 = new QLabel(QStringLiteral("---"), this);
    Label_Pin2_Pin4->setObjectName(QStringLiteral("Label_Pin2_Pin4"));
    Label_TK_Phase = new QLabel(QStringLiteral("---"), this);
    Label_TK_Phase->setObjectName(QStringLiteral("Label_TK_Phase"));
    lamps->addWidget(Label_Pin2_Pin4);
    lamps->addWidget(Label_TK_Phase);
    lamps->addStretch();

    StatusBar1 = new StatusPanels({{tr("Artikelnummer"), 80}, {tr("Typ"), 200}, {tr("Port"), 60},
                                   {tr("Baudrate"), 80}, {tr("Spannung"), 80}, {tr("Strom"), 80}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lamps);
    layout->addStretch();
    layout->addWidget(StatusBar1);

    m_lampPanel = std::make_unique<measure::WidgetLampPanel>(
        std::array<LedLamp *, 4>{LUMI1, LUMI2, LUMI3, LUMI4}, StatusBar1->label(4), StatusBar1->label(5));
}

TSchreibDlg::~TSchreibDlg() = default;

void TSchreibDlg::LEDS(double Wert) { measure::LEDS(Wert, *m_lampPanel); }

measure::LampPanel &TSchreibDlg::lampPanel() { return *m_lampPanel; }
