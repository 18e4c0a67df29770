#pragma once
#include <QWidget>

class QLabel;

// The page `TabSheet_Betriebsart` shown at start; the general setting controls
// (filter, delays, display, synchronisation, sensitivity) are placed here by
// their panels.
class BetriebsartSheet : public QWidget {
    Q_OBJECT
public:
    explicit BetriebsartSheet(QWidget *parent = nullptr);

    QLabel *Image_Sensor; // picture of the sensor shown
};
