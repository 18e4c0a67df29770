#pragma once
#include <QDialog>

class TForm_Kommunikation : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Kommunikation(QWidget *parent = nullptr);
};
