#pragma once
#include <QDialog>

class TForm_nylplus : public QDialog {
    Q_OBJECT
public:
    explicit TForm_nylplus(QWidget *parent = nullptr);
};
