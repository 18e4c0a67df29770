#pragma once
#include <QDialog>

class TForm_Etiketten : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Etiketten(QWidget *parent = nullptr);

    // The gak/gav response time in µs: register 57 of the parameter image, or 1950
    // with the fixed repetition rate (F1gak_0).
    int Get_Ansprechzeit() const;
};
