#pragma once
#include <QDialog>

class TForm_show_measurements : public QDialog {
    Q_OBJECT
public:
    explicit TForm_show_measurements(QWidget *parent = nullptr);
};
