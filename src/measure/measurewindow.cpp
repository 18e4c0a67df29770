#include "measure/measurewindow.h"

#include "measure/measurement.h"
#include "measure/widgetlamppanel.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

MeasureWindow::MeasureWindow(const QString &articleCaption, int articleWidth, int portWidth, QWidget *parent)
    : QDialog(parent), m_lampRow(new QHBoxLayout)
{
    LedLamp **members[] = {&LUMI1, &LUMI2, &LUMI3, &LUMI4};
    for (int i = 0; i < 4; ++i) {
        *members[i] = new LedLamp(this);
        (*members[i])->setObjectName(QStringLiteral("LUMI%1").arg(i + 1));
        m_lampRow->addWidget(*members[i]);
    }

    StatusBar1 = new StatusPanels({{articleCaption, articleWidth}, {tr("Typ"), 200}, {tr("Port"), portWidth},
                                   {tr("Baudrate"), 80}, {tr("Spannung"), 80}, {tr("Strom"), 80}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_lampRow);
    layout->addStretch();
    layout->addWidget(StatusBar1);

    m_lampPanel = std::make_unique<measure::WidgetLampPanel>(
        std::array<LedLamp *, 4>{LUMI1, LUMI2, LUMI3, LUMI4}, StatusBar1->label(4), StatusBar1->label(5));
}

MeasureWindow::~MeasureWindow() = default;

void MeasureWindow::LEDS(double Wert) { measure::LEDS(Wert, *m_lampPanel); }

measure::LampPanel &MeasureWindow::lampPanel() { return *m_lampPanel; }
