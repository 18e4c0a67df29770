#pragma once
#include <QDialog>
#include <array>
#include <memory>

class LedLamp;
class QLabel;
namespace measure {
class LampPanel;
class WidgetLampPanel;
}

class StatusPanels;

class TNumericDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNumericDlg(QWidget *parent = nullptr);
    ~TNumericDlg() override;

    // The output lamps for the measured value.
    void LEDS(double Wert);
    measure::LampPanel &lampPanel();

    LedLamp *LUMI1;
    LedLamp *LUMI2;
    LedLamp *LUMI3;
    LedLamp *LUMI4;
    // Panels: article number, sensor, port, baud rate, voltage, current (4 and 5: analog readout).
    StatusPanels *StatusBar1;

private:
    std::unique_ptr<measure::WidgetLampPanel> m_lampPanel;
};
