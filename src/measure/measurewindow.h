#pragma once
#include <QDialog>
#include <array>
#include <memory>

class LedLamp;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class StatusPanels;
namespace measure {
class LampPanel;
class WidgetLampPanel;
}

// What the numeric display and the recorder share: the four output lamps, the
// status bar whose panels 4 and 5 show the analog readout, and the lamp model.
class MeasureWindow : public QDialog {
    Q_OBJECT
public:
    ~MeasureWindow() override;

    // The output lamps for the measured value.
    void LEDS(double Wert);
    measure::LampPanel &lampPanel();
    // The captions of the lamps LUMI1..LUMI4 the sensor uses; null: the lamp stays hidden.
    static std::array<const char *, 4> lampCaptions();
    // The line is gone: no value, grey lamps and no analog readout.
    virtual void showNoValue();

    LedLamp *LUMI1;
    LedLamp *LUMI2;
    LedLamp *LUMI3;
    LedLamp *LUMI4;
    // The lamps' captions ("D1" .. "D4", or the kind's own), beside the lamps.
    std::array<QLabel *, 4> Label_LUMI{};
    // Panels: article number, sensor, port, baud rate, voltage, current.
    StatusPanels *StatusBar1;

protected:
    // articleWidth, portWidth: the two panels whose design widths differ per window.
    MeasureWindow(const QString &articleCaption, int articleWidth, int portWidth, QWidget *parent);
    QHBoxLayout *lampRow() const { return m_lampRow; }
    // A widget filled with colour c.
    static void setBackground(QWidget *w, const QColor &c);
    // Shows the lamps the sensor uses with their captions; shown false: none.
    void chooseLamps(bool shown = true);

private:
    QHBoxLayout *m_lampRow;
    std::unique_ptr<measure::WidgetLampPanel> m_lampPanel;
};
