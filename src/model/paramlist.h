#pragma once
#include <QDialog>

class TParamList : public QDialog {
    Q_OBJECT
public:
    explicit TParamList(QWidget *parent = nullptr);
};
