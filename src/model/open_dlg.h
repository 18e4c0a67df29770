#pragma once
#include <QDialog>

class TOpen_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TOpen_Dlg(QWidget *parent = nullptr);
};
