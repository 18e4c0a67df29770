#pragma once
// The numeric display: the measured distance as a large number with its unit, a
// bar from 0 to the detect range, the sensor's output lamps and, in the status bar,
// identity, port, baud rate and analog output.
#include "measure/measurewindow.h"

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

class TNumericDlg : public MeasureWindow {
    Q_OBJECT
public:
    explicit TNumericDlg(QWidget *parent = nullptr);

    QLabel *Panel_Alert;
    QLabel *Label_Wert;
    QLabel *Label_mm;
    QProgressBar *Gauge1;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;
    // The lamps' captions ("D1" .. "D4", or the kind's own), beside the lamps.
    std::array<QLabel *, 4> Label_LUMI{};

    // Shows the current Messwert: lamps, number and bar.
    void DoMeasure();
    void FormShow();
    // Makes the older kinds start streaming; nothing while a transfer runs.
    void FormActivate();
    void FormClose();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    void chooseLamps();
    bool m_activating = false;
    qsizetype m_longestValue = 0; // characters of the longest number the label was sized for
};
