#pragma once
#include <QDialog>

class TForm_Etiketten_m : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Etiketten_m(QWidget *parent = nullptr);
};
