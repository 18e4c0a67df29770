#pragma once
// The measurement recorder: a strip chart of the live stream with the current value,
// quality strip, output lamps, trigger, time marks and switch-point markers.
#include "measure/measurewindow.h"
#include "measure/plotsweep.h"
#include "measure/protocol.h"
#include "ui/controls.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class LedLamp;
class LevelBar;
class Memo;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class RadioGroup;
class RecorderChart;
class SpinEdit;
namespace ui {
class LatestRefresh;
}

class TSchreibDlg : public MeasureWindow {
    Q_OBJECT
public:
    explicit TSchreibDlg(QWidget *parent = nullptr);
    ~TSchreibDlg() override;

    static constexpr int kChartWidth = 700;
    static constexpr int kChartHeight = 351;
    static constexpr int kStripHeight = 62;

    // Top bar
    QLabel *Label_Wert;
    QLabel *Label_mm1;
    QPushButton *LbButton1;
    QPushButton *BitBtn_Close;
    QPushButton *ClearPaintBox;
    QPushButton *Sensor;
    QPushButton *BitBtn_Proto;
    // Plot area
    QWidget *Panel_Mitte;
    QWidget *Panel_Graf;
    QProgressBar *Gauge1;
    QFrame *ShapeMinMax;
    QFrame *Shape1;
    RecorderChart *PaintBox1;
    QScrollBar *ScrollBar_Trigger;
    QLabel *Image1;
    QLabel *Label_trig;
    QLabel *LabelMax, *LabelMaxmm, *LabelMin, *LabelMinmm;
    QWidget *Panel3;
    QLabel *Label_Min, *Label_Max, *Label_mm2, *Label_mm3;
    QLabel *Label_Time;
    QLabel *Label_Zoom;
    LedLamp *AbLED_Aufwaermen;
    QCheckBox *CheckBox_3Messwert, *CheckBox_ungefiltert, *CheckBox_gefiltert, *CheckBox_Versatz;
    // Quality strip
    QWidget *Panel_Guete_Graf;
    QCheckBox *CheckBox_Guete, *CheckBox_Ampl;
    QLabel *Label_Guete_Wert, *Label_Ampl_Wert;
    RecorderChart *PaintBox_Guete;
    // Lower area
    QFrame *Panel5;
    QLabel *Panel_Alert;
    QCheckBox *CheckBox_Persist;
    QPushButton *Button_ADDON;
    QWidget *Panel_PageControl_Schreib;
    QTabWidget *PageControl_Schreib;
    QWidget *TabSheetMarkierungen, *TabSheetTrigger, *TabSheetDebug, *TabSheetMesswerte;
    // Trigger tab
    QComboBox *RadioGroup_TR;
    RadioGroup *RadioGroup_Edge;
    QPushButton *BitBtn_Reset;
    QCheckBox *CheckBox_TimeMarker;
    SpinEdit *SpinEdit_TimeMarker;
    QLabel *Label_Zeitmarker2;
    SpinEdit *SpinEdit_AddX;
    // Debug tab
    Memo *Memo_gewandelt;
    Memo *Memo_noData;
    QPushButton *Button_NoData;
    SpinEdit *SpinEdit_pef;
    QLabel *LbStaticText_Messungen;
    // Values tab
    QLabel *Label_ungefiltert_, *Label_Temperatur_;
    QWidget *Panel_vrtplus;
    QWidget *Panel_Ampl_TAb;
    LevelBar *AbBar_Guete_;
    QProgressBar *Guete_;
    QLabel *Label_Guete1_;
    // vrt+ diagnostics, written by the decoder whether or not the window is shown.
    QLabel *Label_Pin2_Pin4;
    QLabel *Label_TK_Phase;
    // Markers tab
    QCheckBox *CheckBox_AllSPoints;
    QCheckBox *Checkbox_tempo;
    QCheckBox *CheckBox_obereSchaltschwelle;
    QCheckBox *CheckBox_snyl;
    QWidget *Panel_leer1, *Panel_qrv, *Panel_spleiss, *Panel_snyl, *Panel_qrv_Messen_mit;
    QLabel *Label_qrv_Messen_mit, *Label_Verstaerkungsfaktor, *Label_Schaltschwelle, *Label_Sendeimpulse;
    // Zoom on the trigger tab
    SpinEdit *SpinEdit_Zoom_min;
    SpinEdit *SpinEdit_Zoom_max;
    QPushButton *Button_Zoom;
    // The protocol overlay: while shown, the graphics are off.
    QFrame *Panel_Protokoll;
    QLabel *Label12;

    QTimer *Timer_Clear;
    QTimer *Timer_Start;
    QTimer *Timer_Guete;

    // Background strips copied into the charts ahead of the sweep.
    QPixmap Image_lines;
    QPixmap Image_Guete;

    int MaxMWert = 0;
    int Maxmm = 0;
    int Minmm = 0;
    measure::PlotSweep sweep;
    double WertOld = 0, Wert2Old = 0, Wert3Old = 0, Wert4Old = 0, Wert5Old = 0;
    bool Schreib_Firsttime = false;
    bool stop_messen = false;
    int schmal = 1;
    int breit = 3;
    int Persist = 20;
    bool MouseIsDown = false;
    bool machZoom = true;
    // The zoom band in pixels from the scale's start edge: Max_/Min_ while dragging,
    // Max/Min committed; the rubber band's press point and last corner.
    int Max = 0, Min = 0, Max_ = 0, Min_ = 0;
    int StartX1 = 0, StartY1 = 0, StartX2 = 0, StartY2 = 0;
    bool FileIsOpen = false;
    QString Aufwaermtext; // "warm", "cold" or "-", for the protocol row

    // The protocol file and its state.
    measure::ProtocolFile F;
    quint32 mwzaehler = 0;
    quint32 Mytime = 0;
    ui::ButtonColour Protokoll_Color = ui::ButtonColour::Idle;
    measure::RowCycle cycle;
    QStringList Memo_Druck; // the parameter list the header is written from
    // Where the protocol takes its time: the time stamp of the rows and cycle, and the
    // tick count the duration runs on. Tests put a clock of their own here.
    struct ProtocolClock {
        std::function<QDateTime()> now;
        std::function<quint32()> ticks;
    } protocolClock;

    // A marker check box by its suffix ("BZ", "XA", "ASC_sp1", ...); null if none.
    QCheckBox *markerBox(const QString &suffix) const;
    QWidget *markerPanel(const QString &suffix) const;

    void FormShow();
    void FormActivate();
    void FormClose();
    void FormHide();
    void DoMeasure();
    void showNoValue() override;
    void DoPaintClick();
    void TriggerClick();
    // byUser: the "&Lösche" button, which also resets the min/max display.
    void ClearPaintBox_Click(bool byUser = false);
    void RadioGroup_TRClick();
    void BitBtn_ResetClick();
    // fromBar: the user moved the bar; else the bar follows Triggerlevel.
    void ScrollBar_TriggerChange(bool fromBar = false);
    void SpinEdit_TimeMarkerChange();
    void CheckBox_VersatzClick();
    void Sensor_Click();
    void Button_ADDONClick();
    void Panel5Click();
    void Timer_StartTimer();
    void Timer_GueteTimer();
    void Timer_ClearTimer();
    void BitBtn_Close_Click();
    void CheckBox_SwitchPointsClick();
    void CheckBox_AllSPointsClick();
    void Hide_Markierungen();
    void Show_Markierungen();
    static double RundeAufStelle(int stellen, double zahl);

    // Zoom and min/max display.
    void PaintBox1MouseDown(Qt::MouseButton button, const QPoint &pos);
    void PaintBox1MouseMove(const QPoint &pos);
    void PaintBox1MouseUp(Qt::MouseButton button, const QPoint &pos);
    void Button_ZoomClick();
    void Zoom_aus();
    void Zoom_ein();
    void BitBtn_MinMaxClick();
    void Update_MinMax();

    // The protocol file: the button starts or stops it, every processed line runs the
    // row writer, every close of the window ends it.
    void AbColBitBtn_ProtoClick();
    void Protokoll_Schritt();
    void Protokoll_Ende();
    void Set_Protokollmodus();
    QStringList Get_Parameterliste();

    // The labels of the last line are drawn when the event loop next runs.
    void flushLabels();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Marker;
    void buildMarkers(QWidget *tab);
    void setUpKind();
    void setThresholdCaptions();
    void setGaugeColours(const QColor &background, const QColor &bar);
    void drawMarker(int v, const QColor &colour);
    void showLabels();
    bool sensorTop() const;
    bool protocolOverlayShown() const;
    int yChart(double v) const;
    void showScaleLabels();
    // Gauge, trigger bar and zoom fields on the scale, the trigger level in its middle,
    // the chart cleared soon.
    void applyScale();
    // Pixel distance of a chart row from the scale's start edge.
    int scalePixels(int y) const;
    void showMinMaxBar(double minv, double maxv);
    void startProtocol();
    void stopProtocol();
    void endByDuration(const QDateTime &now);
    void protocolButtonIdle();
    void watchdog(bool on);
    // Closes the file; false (after a message naming the file) when it could not be written.
    bool closeProtocolFile();
    void protocolFailed();
    // "---" and "End: " with date and time: the lines of a protocol the window's close ends.
    void writeCloseLines();
    // The message naming the protocol file that could not be written.
    void reportUnwritable(const QString &why);

    std::vector<Marker> m_markers;
    QWidget *m_minMaxColumn = nullptr;
    QTimer *m_flushTimer = nullptr;
    bool m_watchdogHeld = false; // a protocol switched the main window's watchdog off
    measure::ColumnSet m_columns = measure::ColumnSet::Standard;
    QVBoxLayout *m_leftColumn = nullptr;
    QColor m_background;
    bool m_firstShowing = true;
    bool m_lampsShown = true; // Panel_LED
    bool m_activating = false;
    std::unique_ptr<ui::LatestRefresh> m_labels;
    struct Shown {
        double wert = 0, ungefiltert = 0, temperatur = 0, amplitude = 0;
        quint8 guete = 0;
        QChar vorzeichen;
        int decimals = 0;
    } m_shown;
};
