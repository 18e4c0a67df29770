#pragma once
#include <QDialog>

class TForm_kibo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_kibo(QWidget *parent = nullptr);
};
