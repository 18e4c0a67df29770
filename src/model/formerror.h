#pragma once
#include <QDialog>

class TFormError : public QDialog {
    Q_OBJECT
public:
    explicit TFormError(QWidget *parent = nullptr);
};
