#pragma once
#include <QDialog>

class TForm_Comm : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Comm(QWidget *parent = nullptr);
};
