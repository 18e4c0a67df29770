#pragma once
// The switching channels SSC1 (output D2) and SSC2 (output D1) of the vrt+ and q_ta
// sensors in the mode columns of their output pages. So far the offset spin edits,
// which the vrt+ reader fills; the channel logic comes with its handlers.
#include <QObject>

class QGroupBox;
class SpinEdit;
class SwitchOutputs;

class SscChannels : public QObject {
    Q_OBJECT
public:
    SscChannels(SwitchOutputs *outputs, QObject *parent = nullptr);

    QGroupBox *GroupBox_SSC1_Offset; // "Offset in %"
    QGroupBox *GroupBox_SSC2_Offset;
    SpinEdit *SpinEdit_SSC1_Offset; // 2 .. 20
    SpinEdit *SpinEdit_SSC2_Offset;
};
