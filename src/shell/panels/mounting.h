#pragma once
// The mounting distance of the gak/gav and qrv sensors: a vertical scroll bar, the
// sensor picture moving beside it and the distance in mm. One routine serves both
// families; a row names their controls and the model bit of the formula.
#include <QFrame>
#include <functional>

class QLabel;
class QScrollBar;

class MountingDistance : public QFrame {
    Q_OBJECT
public:
    struct Names {
        const char *frame;
        const char *scrollBar;
        const char *label;
        const char *picture;
        const char *modelBox; // expert-form box choosing the alternative formula
    };
    MountingDistance(const Names &names, int maximum, QWidget *parent = nullptr);

    QScrollBar *scrollBar;
    QLabel *distance; // d, beside a label "mm"
    QLabel *picture;

    // The change handler: places the picture and shows d always; register 44 only
    // while MontageabstandChange is set.
    void change();

    // Chooses the alternative formula in place of the model box when set.
    std::function<bool()> alternativeFormula;

    // The distance (mm) a register-44 byte stands for: the 500 kHz / qrv+2 formula when
    // `alternative`, else the standard one.
    static double distanceMm(int b, bool alternative);
    // The set-ups' step: the range smallest..largest mm, the distance of byte `b` on the
    // bar (limited to the range), then the change handler once, as on entering the bar,
    // so that register 44 holds the distance shown.
    void show(int smallest, int largest, int b, bool alternative);

private:
    const char *m_modelBox;
};
