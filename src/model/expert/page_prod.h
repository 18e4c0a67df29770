#pragma once
// Page "Produktion": the production functions; offered in the production mode only.
// An operator loads the default file of an article number, writes it with the
// sensor's identity and calibration values into a new sensor, and compares file
// and sensor.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;
class LedLamp;

class ProdPage : public QWidget {
    Q_OBJECT
public:
    explicit ProdPage(QWidget *parent = nullptr);

    QLineEdit *Edit_ArtNr;
    QLineEdit *Edit_FAN;
    // Calibration values to write ("für Sensor").
    QLineEdit *Edit_VH_;
    QLineEdit *Edit_VL_;
    QLineEdit *Edit_CH_;
    QLineEdit *Edit_CL_;
    // Calibration values as read from the sensor (display only).
    QLineEdit *Edit_VH;
    QLineEdit *Edit_VL;
    QLineEdit *Edit_CH;
    QLineEdit *Edit_CL;
    QPushButton *BitBtn1;
    QPushButton *BitBtn_loadfile;
    QPushButton *BitBtn_directSend;
    QPushButton *Button_Vergleich;
    // These have no behaviour.
    QPushButton *BitBtn_aut_Abgleich;
    QPushButton *BitBtn_TempTest;
    LedLamp *AbLED_Sensorwechsel;

    void BitBtn_loadfileClick();
    void BitBtn_directSendClick();
    void Button_VergleichClick();
    void BitBtn1Click();
    void Edit_FANKeyUp();

private:
    void refuse(const QString &text);
};

namespace prod {

// The block the production load builds from a default file's lines: the family
// tag, every address line with its leading zeros restored (header text drops
// out), and in the production mode the default-bank copies of the tag.
QStringList loadedBlock(const QStringList &file, bool production);

// What the patches read.
struct PatchInputs {
    QString familie, typ, typcode;
    int typnummer = 0;
    bool v5Protokoll = false;
    bool classicQel = false;
    bool production = false;
    QString fan;                // Edit_FAN1, at least six characters
    QString vh, vl, ch, cl;     // the calibration edits
    QString poti;               // Edit_kibo_poti
    QString serial, fan2, vs;   // Edit_serial, Edit_FAN2, Edit_VS
    qint64 sn = 0, sf2 = 0;     // SpinEdit_Seriennummer, SpinEdit_FAN2
    QStringList file;           // MemoDatei, for the gavm check word
};

struct PatchOutcome {
    enum class End { Done, NoCalibration, InvalidInteger, Refused };
    End end = End::Done;
    QString text; // the text that is no integer, or the refusal
};

// Writes the identity and calibration lines of the sensor kind into `block`, group
// by group. A patch replaces the line that holds its address and leaves the block
// alone when none does. An ending other than Done stops there; the lines patched
// before stay patched.
PatchOutcome applyPatches(QStringList *block, const PatchInputs &in);

// The compare text of file and sensor block: the header, then every differing line
// (CR, file line, TAB, sensor line); nothing when either block is empty.
std::optional<QString> compareText(const QStringList &file, const QStringList &sensor);

} // namespace prod
