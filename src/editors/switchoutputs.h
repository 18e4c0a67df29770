#pragma once
// The switching outputs D1 to D4 on their output pages: the mode column (window
// mode, "Hysterese fix", Schließer / Öffner), the six points of each output with
// their markers and edits, and the drawing of the switching characteristic.
// One descriptor row per output (switchoutputs.cpp) says what differs; every
// routine below is one routine over those rows, the output given by its number.
#include "editors/switchlimits.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <array>

class MarkerShape;
class OutputPage;
class OutputPages;
class QCheckBox;
class QPainter;
class QRadioButton;
class QTabWidget;
class QWidget;
class ValueEdit;

namespace editors {
class Marker;
struct OutputRow;
} // namespace editors

class SwitchOutputs : public QObject {
    Q_OBJECT
public:
    using Point = editors::SwitchPoint;

    SwitchOutputs(OutputPages *pages, QObject *parent = nullptr);

    // The controls and positions of one output.
    struct Output {
        const editors::OutputRow *row = nullptr;
        OutputPage *page = nullptr;
        QTabWidget *modeColumn = nullptr; // sub-pages "Modus" and "EV / AV"
        QWidget *TabSheet_Modus = nullptr;
        QWidget *TabSheet_EVAV = nullptr;  // TabSheet_D1B ... TabSheet_D4B
        QCheckBox *Fenster = nullptr;      // CheckBox_D1Fenster ...
        QCheckBox *Hysterese = nullptr;    // CheckBox_Hysterese_D1 ...
        QRadioButton *Schliesser = nullptr;
        QRadioButton *Oeffner = nullptr;
        // By point X, Y, H, Y', X', H'; the hysteresis values have no shape.
        std::array<ValueEdit *, editors::kSwitchPoints> edit{};
        std::array<MarkerShape *, editors::kSwitchPoints> shape{};
        std::array<editors::Marker *, editors::kSwitchPoints> marker{};
        std::array<int, editors::kSwitchPoints> Pos{}; // Pos_XA ... of the output
        std::array<QByteArray, editors::kSwitchPoints> editName;
        QColor pen; // the paint box's pen: blue between changes
    };

    // n = 1 ... 4.
    Output &output(int n);
    const Output &output(int n) const;
    // The value of a point of output n (Wert_XA ... by the output's table row).
    double &value(int n, Point p) const;

    QCheckBox *CheckBox_Mute = nullptr; // on the mode column of D2

    // Draw_Dn with the current pen; Erase_Dn and Redraw_Dn around every change.
    void Draw(int n, QPainter &p);
    void Erase(int n);
    void Redraw(int n);

    // Handle_DnWindowmode: the window state from Sender (a check box).
    void Handle_Windowmode(int n, QObject *Sender);
    // Handle_Dnnonc: radio buttons, NO/NC bit and Wert_OM in step; Sender may be null.
    void Handle_nonc(int n, QObject *Sender);
    // Set_DnWindowmode: the page from the loaded values.
    void Set_Windowmode(int n);
    void CheckBox_HystereseClick(int n);
    void CheckBox_FensterMouseUp(int n);
    void CheckBox_D2FensterMouseDown();
    void RadioButtonMouseUp(int n, QObject *Sender);
    // OnClick of a radio button of output n: bit 0 of the channel flags.
    void RadioButtonClick(int n);
    void CheckBox_MuteClick();
    void Handle_TapSense_Fenster(bool Fenster);

    // Handle_XA ...: limits, then edit, marker and the dependent point. `Edit` is
    // the edit the user changed a hysteresis in (it couples the two hysteresis values).
    void Handle(int n, Point p, QObject *Edit = nullptr);
    // Set_Pos_XA ...: erase, position from the value, place.
    void Set_Pos(int n, Point p, QObject *Edit = nullptr);
    // The output's six apply routines in their order, a repaint and its "Hysterese fix" state.
    void place(int n);

private:
    void build(int n, OutputPage *page);
    bool fixed(const Output &o, Point p) const;
    void showHysteresis(Output &o, Point h);
    int homeOf(const Output &o, size_t i) const;
    void keepEditsApart(Output &o);
    void setFarVisible(Output &o, bool visible);
    void applyV5Rule(Output &o);
    bool coupled(const Output &o) const;
    editors::SwitchValues values(const Output &o) const;

    std::array<Output, 4> m_outputs;
};
