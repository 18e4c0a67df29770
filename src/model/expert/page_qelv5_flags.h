#pragma once
// Page "qelV5 Flags": the flag registers 2 to 6 of the V5 generation.
#include <QWidget>

class QelV5FlagsPage : public QWidget {
    Q_OBJECT
public:
    explicit QelV5FlagsPage(QWidget *parent = nullptr);
};
