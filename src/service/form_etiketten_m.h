#pragma once
#include <QDialog>

class TForm_Etiketten_m : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Etiketten_m(QWidget *parent = nullptr);

    // The gavm response time in µs from the expert form's recipe word 0.
    int Get_Ansprechzeit() const;
};
