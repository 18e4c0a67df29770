#include "measure/numericdlg.h"
#include "ui/statuspanels.h"

#include "measure/measurement.h"
#include "measure/widgetlamppanel.h"
#include "ui/indicators.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TNumericDlg::TNumericDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NumericDlg"));
    setWindowTitle(tr("Messwertanzeige"));

    auto *lamps = new QHBoxLayout;
    LedLamp **members[] = {&LUMI1, &LUMI2, &LUMI3, &LUMI4};
    for (int i = 0; i < 4; ++i) {
        *members[i] = new LedLamp(this);
        (*members[i])->setObjectName(QStringLiteral("LUMI%1").arg(i + 1));
        lamps->addWidget(*members[i]);
    }
    lamps->addStretch();

    StatusBar1 = new StatusPanels({{tr("Art.Nr"), 50}, {tr("Typ"), 200}, {tr("Port"), 50},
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

TNumericDlg::~TNumericDlg() = default;

void TNumericDlg::LEDS(double Wert) { measure::LEDS(Wert, *m_lampPanel); }

measure::LampPanel &TNumericDlg::lampPanel() { return *m_lampPanel; }
