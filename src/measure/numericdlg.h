#pragma once
#include "measure/measurewindow.h"

class TNumericDlg : public MeasureWindow {
    Q_OBJECT
public:
    explicit TNumericDlg(QWidget *parent = nullptr);
};
