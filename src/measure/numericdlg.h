#pragma once
// The numeric display: the measured distance as a large number with its unit, a
// bar from 0 to the detect range, the sensor's output lamps and, in the status bar,
// identity, port, baud rate and analog output.
#include "measure/measurewindow.h"

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
namespace ui {
class LatestRefresh;
}

class TNumericDlg : public MeasureWindow {
    Q_OBJECT
public:
    explicit TNumericDlg(QWidget *parent = nullptr);
    ~TNumericDlg() override;

    QLabel *Panel_Alert;
    QLabel *Label_Wert;
    QLabel *Label_mm;
    QProgressBar *Gauge1;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;

    // Shows the current Messwert: the lamps at once, the number and bar when the event
    // loop next runs (the last value of a burst of lines).
    void DoMeasure();
    void showNoValue() override;
    void FormShow();
    // Makes the older kinds start streaming; nothing while a transfer runs.
    void FormActivate();
    void FormClose();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    void showValue();
    bool m_activating = false;
    double m_shownValue = 0;
    int m_shownDecimals = 0;
    std::unique_ptr<ui::LatestRefresh> m_valueRefresh;
    qsizetype m_longestValue = 0; // characters of the longest number the label was sized for
};
