#pragma once
// The virtual zero point of the kzr model: one marker and edit on every output
// page, all showing Wert_VN5; moving it moves every point with it. And the
// mirrored outputs of the yqs sensors, whose pages D1 and D2 describe one
// inversely switching pair.
#include <QObject>
#include <array>
#include <optional>

class MarkerShape;
class OutputPages;
class SwitchOutputs;
class AnalogPage;
class ValueEdit;

namespace editors {
class Marker;

// One switching output's points as its edits show them (relative to the zero
// point); nullopt where the edit holds no number.
struct VnOutput {
    std::optional<double> x, y, x2; // near switch point, near hysteresis point, far switch point
    bool window = false;
};

struct VnInput {
    double fs = 0, kt = 0, dr = 0;
    double tempo = 1;
    int config = 0;                 // Ausgangskonfiguration
    std::array<VnOutput, 4> d;      // D1 ... D4
    std::optional<double> lo, hi;   // the analog limits, relative
};

// The zero point kept such that every point with a number stays inside the range;
// the tests run in their documented order, a later one may undo an earlier one.
double limitVn(double vn, const VnInput &in);

} // namespace editors

class VirtualZero : public QObject {
    Q_OBJECT
public:
    VirtualZero(OutputPages *pages, SwitchOutputs *outputs, AnalogPage *analog, QObject *parent = nullptr);

    // Index 0 ... 4: Shape_VN1 ... Shape_VN4 on D1 ... D4, Shape_VN5 on the analog page.
    std::array<MarkerShape *, 5> Shape_VN{};
    std::array<ValueEdit *, 5> Edit_VN{};
    std::array<editors::Marker *, 5> marker{};
    int Pos_VN = 0;

    // Keeps the zero point such that every point stays in range, moving the points with it.
    void Handle_VN();
    void Set_Pos_VN();
    // Places the markers and edits at Wert_VN5 as it stands: after a read they show
    // what the sensor holds, nothing is moved.
    void showVn();
    // Shows the markers for the kzr model only, enabled while every output they move is unlocked.
    void showForModel();

    void TabSheet_D1Exit();
    void TabSheet_D2Exit();
    // While set, a change of the page in front is the program's own and leaves no page.
    bool pagesRebuilding = false;

private:
    bool allowed() const;
    void mirror(int from, int to);

    OutputPages *m_pages;
    SwitchOutputs *m_outputs;
    AnalogPage *m_analog;
    QWidget *m_current = nullptr; // the page in front, to see which one is left
};
