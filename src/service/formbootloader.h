#pragma once
#include <QDialog>

class TFormBootloader : public QDialog {
    Q_OBJECT
public:
    explicit TFormBootloader(QWidget *parent = nullptr);
};
