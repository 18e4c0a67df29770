#pragma once
// The sensitivity panels of the main window with their variable gain ramp: one for
// the qel V3/V5 sensors (`Panel_Empfindlichkeit`) and one for the qelta sensors
// (`Panel_qelta_Empfindlichkeit`). Both work alike on their own controls and on
// their own page of the expert form.
#include <QFrame>
#include <QPolygon>

class QComboBox;
class QLabel;
class QPainter;
class QToolButton;
class SpinEdit;

namespace panels {

// The band drawn under a characteristic: a line along the middle up to the ramp
// start p1 that widens to the band between h + 10 and H - h - 10 at the ramp end p2.
QPolygon rampBand(int p1, int p2, int W, int H, int h);

// The band on a paint box of the output pages, where a ramp is shown.
void Draw_Verstaerkungsband(QPainter &p, const QWidget *paintBox);

// The rwm sensors' ramp after a new start: recoloured and redrawn only.
void Handle_Value_Hold_rwm();

} // namespace panels

// Down and up buttons beside a combo, repeating every 100 ms after 500 ms.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(const char *name, QWidget *parent);

    QToolButton *downButton;
    QToolButton *upButton;

signals:
    void downClick();
    void upClick();
    // The user let go of a button: a held button's repeated steps are over.
    void released();
};

class SensitivityPanel : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Qel, Qelta };
    SensitivityPanel(Kind kind, QWidget *parent);

    QComboBox *ComboBox_Empfindlichkeit; // ComboBox_qelta_Empfindlichkeit for qelta
    SpinEdit *SpinEdit_StrobeWay;        // start of the ramp in mm
    QComboBox *ComboBox_VH_End;          // end of the ramp in mm, one item per table entry
    SpinButton *AbSpinButton_End;        // SpinButton_qelta_End for qelta
    QLabel *Label_Start;
    QLabel *Label_StartUnit;
    QLabel *Label_End;
    QLabel *Label_EndUnit;

    Kind kind() const { return m_kind; }

    void ComboBox_EmpfindlichkeitChange();
    // Rebuild the end list from the start and carry the chosen entry into the
    // expert form.
    void Handle_Value_Hold();
    void ComboBox_VH_EndChange(const QObject *Sender);
    void SpinEdit_StrobeWayChange();
    void EndDownClick();
    void EndUpClick();
    // The start, end, buttons and their four labels.
    void setRampVisible(bool visible);
    // The third sensitivity item: "variabel" where the sensor has a variable ramp,
    // else "gering". The state, not the translated text, decides what the item does.
    void setRampItem(bool variable);
    bool rampItem() const { return m_variableRamp; }

private:
    void fillEndItems(int count, int start);

    Kind m_kind;
    bool m_variableRamp = false;
    int m_confirmedStart = 0; // the start when the user entered the spin edit or last confirmed it
};

// The sound-field width of the rwm sensors (`Panel_rwm_Empfindlichkeit`): the
// choice goes to the expert form and narrows the beam of the zone diagram.
class RwmPanel : public QFrame {
    Q_OBJECT
public:
    explicit RwmPanel(QWidget *parent);

    QComboBox *ComboBox_rwm_Empfindlichkeit; // "Schmal / Gering", "Normal / Standard", "Breit / Hoch"

    void ComboBox_rwm_EmpfindlichkeitChange();
};
