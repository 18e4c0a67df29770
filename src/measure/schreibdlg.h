#pragma once
#include "measure/measurewindow.h"

class QLabel;

class TSchreibDlg : public MeasureWindow {
    Q_OBJECT
public:
    explicit TSchreibDlg(QWidget *parent = nullptr);

    // vrt+ diagnostics, written by the decoder whether or not the window is shown.
    QLabel *Label_Pin2_Pin4;
    QLabel *Label_TK_Phase;
};
