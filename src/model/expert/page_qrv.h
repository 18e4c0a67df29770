#pragma once
// Page "qrv": flag registers, material classes and further values of the qrv sensors.
#include <QWidget>

class QCheckBox;
class QTabWidget;

class QrvPage : public QWidget {
    Q_OBJECT
public:
    explicit QrvPage(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *flagregisterPage;        // "Flagregister"
    QWidget *bedruckstoffklassenPage; // "Bedruckstoffklassen"
    QWidget *diversesPage;            // "qrv - Diverses"
    // Hidden mirrors of two flag bits, read by the parameter list; no handler.
    QCheckBox *CheckBox_AGC;
    QCheckBox *CheckBox_MWAusgabe;
};
