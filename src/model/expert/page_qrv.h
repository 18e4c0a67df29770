#pragma once
// Page "qrv": flag registers, material classes and further values of the qrv sensors.
#include <QWidget>

class QTabWidget;

class QrvPage : public QWidget {
    Q_OBJECT
public:
    explicit QrvPage(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *flagregisterPage;        // "Flagregister"
    QWidget *bedruckstoffklassenPage; // "Bedruckstoffklassen"
    QWidget *diversesPage;            // "qrv - Diverses"
};
