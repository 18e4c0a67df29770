#pragma once
#include <QDialog>

class TFormGetPut : public QDialog {
    Q_OBJECT
public:
    explicit TFormGetPut(QWidget *parent = nullptr);
};
