#pragma once
#include <QDialog>

class TSperren : public QDialog {
    Q_OBJECT
public:
    explicit TSperren(QWidget *parent = nullptr);
};
