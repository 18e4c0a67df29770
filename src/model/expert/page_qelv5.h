#pragma once
// Page "qelV5 ": end-value limitation, switch delays, strobe cut-off and operating concept of the V5 generation.
#include <QWidget>

class QelV5Page : public QWidget {
    Q_OBJECT
public:
    explicit QelV5Page(QWidget *parent = nullptr);
};
