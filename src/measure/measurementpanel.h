#pragma once
// The measurement controls of the main window: the switch that decides whether
// received lines are decoded, the stream watchdog with its alert and heartbeat
// lamp, the target marker with its distance label on the beam picture, and the
// signal bars of the vrt+ kinds that report amplitude and quality.
#include <QObject>
#include <QtGlobal>

class LedLamp;
class LevelBar;
class QCheckBox;
class QFrame;
class QLabel;
class QTimer;
class QWidget;
namespace ui {
class LatestRefresh;
}

class MeasurementPanel : public QObject {
    Q_OBJECT
public:
    // bar: where the switch, alert and signal bars sit (the button bar);
    // beam: the beam picture the marker moves on.
    MeasurementPanel(QObject *owner, QWidget *bar, QWidget *beam);

    QWidget *Panel_Messwerte; // holds the switch, heartbeat, alert and signal bars
    QCheckBox *CheckBox_Messwerte;
    LedLamp *AbLED4;
    QLabel *Panel_Alert;
    QLabel *Label_Amplitude;
    LevelBar *AbBar_Amplitude;
    QLabel *Label_Guete;
    LevelBar *AbBar_Guete;
    QFrame *Panel_Messung;      // the target marker
    QFrame *Panel_Target;
    QFrame *Panel_Label_Target; // holds Label_Target
    QLabel *Label_Target;

    QTimer *Timer_Refresh; // 1500 ms stream watchdog
    // LineCounter_new at the last tick that saw new lines.
    quint32 LineCounter_old = 0;

    void CheckBox_MesswerteClick();
    // The user ticked or unticked the switch: a port lost earlier is opened again.
    void CheckBox_MesswerteUserClick();
    void Timer_RefreshTimer();
    // The port was lost: every display shows no value and grey lamps at once.
    void lineLost();
    // The marker, its label and the signal bars for the value just decoded: whether the
    // marker shows at once, where it stands and what it reads when the event loop next
    // runs (the last value of a burst of lines).
    void showMeasurement();

private:
    void placeMarker();
    ui::LatestRefresh *m_markerRefresh;
    double m_markerValue = 0;
    int m_markerDecimals = 0;
    bool m_markerBars = false;
    double m_amplitude = 0, m_quality = 0;
};
