#pragma once
#include <QDialog>
#include <array>
#include <memory>

class LedLamp;
class QLabel;
class QStatusBar;
namespace measure {
class LampPanel;
class WidgetLampPanel;
}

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
    QStatusBar *StatusBar1;
    // Panels 0..5 of StatusBar1; 4 and 5 hold the analog readout.
    std::array<QLabel *, 6> StatusPanels;

private:
    std::unique_ptr<measure::WidgetLampPanel> m_lampPanel;
};
