#pragma once
// The analog output page "IU": the output type, a rising or falling
// characteristic between the near limit LO and the far limit HI, and the
// optional end-value limit MP beyond which the output returns to its start.
#include <QObject>
#include <QString>

class MarkerShape;
class OutputPage;
class OutputPages;
class QCheckBox;
class QLabel;
class QPainter;
class QRadioButton;
class QWidget;
class RadioGroup;
class ValueEdit;

namespace editors {
class Marker;

// The limits of LO and HI, pure over the sensor kind and the distance model.
struct AnalogLimits {
    QString typ;      // Sensor_Typ
    int vsNummer = 0; // VS_Nummer
    bool v5 = false;  // V5_Protokoll
    bool kzr = false; // "V3" with Modellvariante "kzr"
    double bz = 0, fs = 0, dr = 0, kt = 0, gt = 0, vn5 = 0;
};
// The margin kept beyond FS and BZ: 0 for the kinds that stop at KT, else 1.
double analogTempo(const QString &typ);
double limitLo(double lo, double hi, const AnalogLimits &l);
double limitHi(double hi, double lo, double mp, const AnalogLimits &l);

// The texts of Label_SteigungU and Label_SteigungI; both empty when HI equals LO.
struct SlopeTexts {
    QString u, i;
};
SlopeTexts slopeTexts(double lo, double hi, bool falling);

} // namespace editors

class AnalogPage : public QObject {
    Q_OBJECT
public:
    AnalogPage(OutputPages *pages, QObject *parent = nullptr);

    OutputPage *page;           // TabSheet_IU
    QWidget *Panel_IU;          // the mode column
    RadioGroup *RadioGroup_IU;  // "automatisch", "Spannung", "Strom"
    QRadioButton *RadioButton_steigend;
    QRadioButton *RadioButton_fallend;
    QCheckBox *CheckBox_MP;
    ValueEdit *Edit_LO;
    ValueEdit *Edit_HI;
    ValueEdit *Edit_MP;
    MarkerShape *Shape_LO;
    MarkerShape *Shape_HI;
    MarkerShape *Shape_MP;
    QLabel *Label_SteigungU;
    QLabel *Label_SteigungI;
    editors::Marker *markerLO;
    editors::Marker *markerHI;
    editors::Marker *markerMP;

    int Pos_LO = 0, Pos_HI = 0, Pos_MP = 0;
    double tempo = 1;

    void RadioGroup_IUClick();
    void Set_RadioGroup_IU();
    void Berechne_Steigung();
    void Draw_IU(QPainter &p);
    // Both repaint the characteristic from the current state.
    void Erase_IU();
    void Redraw_IU();
    void Handle_steigendfallend();
    // The user's choice of the characteristic; writes only with a radio button as Sender.
    void RadioButton_steigendMouseUp(QObject *Sender);
    void CheckBox_MPClick();
    void Handle_LO();
    void Handle_HI();
    void Handle_MP();
    void Set_Pos_LO();
    void Set_Pos_HI();
    void Set_Pos_MP();
    // Band colour back after a ramp change, all output pages repainted.
    void Timer_StrobecolorTimer();

    static editors::AnalogLimits limits();

private:
    void build();
    void placeMpEdit();
    int editHeight() const;
    int boxHeight() const;
};
