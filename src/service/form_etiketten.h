#pragma once
#include <QDialog>

class TForm_Etiketten : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Etiketten(QWidget *parent = nullptr);
};
