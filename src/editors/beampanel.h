#pragma once
// The beam panel at the top of the main window: the sensor face, the beam, the
// foreground-suppression marker and the detect range, which bound every other
// editor; with the strobe start that follows the foreground suppression and the
// cycle time that follows the detect range.
#include <QFrame>

class MarkerShape;
class PaintBox;
class QLabel;
class ValueEdit;

namespace editors {
class Marker;
struct FsInput;
struct DrInput;
} // namespace editors

class BeamPanel : public QFrame {
    Q_OBJECT
public:
    explicit BeamPanel(QWidget *parent = nullptr);

    static constexpr int kHeight = 115;

    QFrame *Panel_Beam_innen;
    QFrame *Bevel_0;  // the sensor face, x 133
    QFrame *Bevel_FS; // origin of the beam's scale, x 181
    QFrame *Bevel7;   // x 719
    PaintBox *PaintBox_Beam;
    QLabel *Label_bz;
    QLabel *Label_bz_Wert; // the blind zone in whole millimetres
    MarkerShape *Shape_FS;
    QFrame *Panel_FS; // moves with the FS marker
    QLabel *Label_FS;
    ValueEdit *Edit_FS;
    QLabel *Label11; // "Tastweite", beside Edit_DR
    ValueEdit *Edit_DR;
    QLabel *Label_RR1; // the cycle time

    editors::Marker *markerFS;

    int Pos_FS = 0;     // centre of Shape_FS on the beam panel
    double tempo = 0;   // margin kept below the nearest point
    QString FS_Message; // text of the last limit with a message, empty when none
    double DR_temp = 0; // the detect range when Edit_DR got the focus
    int Zykluszeit = 0; // time of one measurement, µs

    // Foreground suppression: limits, then edit, panel and shape.
    void Handle_FS();
    void Set_Pos_FS();
    // Detect range: validates Edit_DR's text and takes it.
    void Handle_DR();
    void Check_ST();
    void Berechne_Zykluszeit();

    void Edit_DREnter();
    // True when the key was taken.
    bool Edit_DRKeyDown(int key);
    void Edit_DRExit();

    // The limits' inputs as the window and the expert form hold them now.
    static editors::FsInput fsInput();
    static editors::DrInput drInput();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void afterFsChange();
};
