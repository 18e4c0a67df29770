#pragma once
// The switching channels SSC1 (output D2) and SSC2 (output D1) of the vrt+ and q_ta
// sensors: their controls in the mode columns of the output pages, the set point
// of the offset modes on the output's inner panel, and what they write into the
// expert form. One descriptor row per channel (sscchannels.cpp) says what differs;
// every routine below is one routine over those rows, the channel given by its number.
// Also the small switching-output panel of the nyl113 page.
#include "editors/switchlimits.h"

#include <QObject>
#include <array>

class MarkerShape;
class OutputPage;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;
class RadioGroup;
class SpinEdit;
class SwitchOutputs;
class ValueEdit;

namespace editors {
class Marker;
struct ChannelRow;

// The items of the mode combos, by index.
enum class SscMode { Aus, Einzelpunkt, Fenster, Zweipunkt, EinzelpOffset, FensterOffset, Antivalent };

// The set point of a channel in an offset mode and the points it gives its output.
struct SetPointInput {
    double sp = 0;
    SscMode mode = SscMode::Einzelpunkt;
    double offset = 0; // o, per cent
    double fs = 0, kt = 0, dr = 0, gt = 0;
    double m = 0; // far margin
    double h = 0, h2 = 0;
};
struct SetPointResult {
    double sp = 0;
    bool near = false, far = false; // which triples the mode derives
    SwitchValues points;            // X, Y (near) and Y', X' (far) where derived
};
SetPointResult limitSetPoint(const SetPointInput &in);

// The hysteresis spin value after its limits (mode 5's stepping done at once).
struct HysteresisInput {
    int hy = 0, minimum = 1;
    SscMode mode = SscMode::Einzelpunkt;
    double gt = 0, fs = 0, dr = 0;
    double x = 0, x2 = 0; // the output's near and far switch points
    double offset = 0, sp = 0;
};
int limitHysteresis(const HysteresisInput &in);

// The offset spin value after its limit; hy is the hysteresis spin value in mm.
int limitOffset(int offset, SscMode mode, double gt, double fs, double hy, double sp);

} // namespace editors

class SscChannels : public QObject {
    Q_OBJECT
public:
    using Point = editors::SwitchPoint;
    using SscMode = editors::SscMode;

    SscChannels(SwitchOutputs *outputs, QObject *parent = nullptr);

    // The controls of one channel.
    struct Channel {
        const editors::ChannelRow *row = nullptr;
        int output = 0; // 2 for SSC1, 1 for SSC2
        QGroupBox *GroupBox_Modus = nullptr;
        QComboBox *ComboBox_Modus = nullptr;
        QGroupBox *GroupBox_Hy = nullptr;     // "Hysterese in mm"
        SpinEdit *SpinEdit_Hy = nullptr;
        QGroupBox *GroupBox_Offset = nullptr; // "Offset in %"
        SpinEdit *SpinEdit_Offset = nullptr;
        QGroupBox *GroupBox_OnDelay = nullptr;
        SpinEdit *SpinEdit_OnDelay = nullptr;  // seconds
        QGroupBox *GroupBox_OFFDelay = nullptr;
        SpinEdit *SpinEdit_OFFDelay = nullptr;
        MarkerShape *Shape_SP1 = nullptr;
        ValueEdit *Edit_SP1 = nullptr;
        int Pos_SP1 = 0;
        QLabel *Panel_disabled = nullptr; // Panel_D2_disabled / Panel_D1_disabled
        editors::Marker *marker = nullptr; // drag, keys and exit of the set point
    };

    // c = 1 (SSC1) or 2 (SSC2).
    Channel &channel(int c);
    const Channel &channel(int c) const;
    SscMode mode(int c) const;

    // ComboBox_SSC1_ModusChange / ComboBox_SSC2_ModusChange: the output page for the
    // mode, then the set point.
    void ModusChange(int c);
    // Handle_SSC1_SP1 / Handle_SSC2_SP1.
    void Handle_SP1(int c);
    // Set_Pos_SSC1_SP1 / Set_Pos_SSC2_SP1: vrt+ and q_ta in modes 4 and 5 only.
    void Set_Pos_SP1(int c);
    void Shape_SP1_Refresh(int c);
    // Shape_XA_Refresh ... Shape_XD_Refresh: a switch point (X or X') from where its marker stands.
    void Shape_Refresh(int output, Point p);
    void SpinEdit_HyChange(int c);
    void SpinEdit_OffsetChange(int c);
    void SpinEdit_OnDelayChange(int c);
    void SpinEdit_OFFDelayChange(int c);

    // The nyl113 page's switching output.
    QGroupBox *GroupBox_nyl113_modus = nullptr;
    QComboBox *ComboBox_SSC_modus = nullptr;
    QGroupBox *GroupBox_SSC_SP1 = nullptr;
    SpinEdit *SpinEdit_SSC_sp1 = nullptr;
    QGroupBox *GroupBox_SSC_SP2 = nullptr;
    SpinEdit *SpinEdit_SSC_sp2 = nullptr;
    RadioGroup *RadioGroup_Logik = nullptr;
    QGroupBox *GroupBox_SSC_hysterese = nullptr;
    SpinEdit *SpinEdit_SSC_hysterese = nullptr;
    QGroupBox *GroupBox_Einschaltverzug = nullptr;
    SpinEdit *SpinEdit_onDelay = nullptr;
    QGroupBox *GroupBox_Ausschaltverzug = nullptr;
    SpinEdit *SpinEdit_offDelay = nullptr;
    void ComboBox_SSC_modusChange();
    void SpinEdit_SSC_sp1Change();
    void SpinEdit_SSC_sp2Change();

private:
    void build(int c, SwitchOutputs *outputs);
    void buildNyl113(QWidget *page);
    void setFar(Channel &ch, bool window);
    void reapplyLocks(const Channel &ch);
    void refreshAfterSpin(int c, bool fromShapes);
    void setDelay(int c, bool on);

    SwitchOutputs *m_outputs;
    std::array<Channel, 2> m_channels;
};
