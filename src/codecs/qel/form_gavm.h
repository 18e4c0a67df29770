#pragma once
#include <QDialog>

class TForm_gavm : public QDialog {
    Q_OBJECT
public:
    explicit TForm_gavm(QWidget *parent = nullptr);
};
