#pragma once
#include <QDialog>

class TForm_Konv : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Konv(QWidget *parent = nullptr);
};
