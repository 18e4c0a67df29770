#pragma once
// Page "vrt+": the vrt+ sensors on inner pages.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QTabWidget;
class RadioGroup;

class VrtPlusPage : public QWidget {
    Q_OBJECT
public:
    explicit VrtPlusPage(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *ssc1D2Page;
    QWidget *ssc2D1Page;
    QWidget *asc1Page;
    QWidget *ioLinkPage;
    QWidget *bedienelementePage;
    QWidget *messungPage;
    QWidget *temperaturkompensationPage;
    QWidget *muxSyncPage;
    QWidget *flags2Page;
    QWidget *strobePage;
    QWidget *verkBzPage;

    QComboBox *ComboBox_LCtrl_1_Messdatensatz; // first measurement data set
    QLineEdit *Edit1_Umrechnung_Messwert;      // divisor of 1000 of the measured value
    QLineEdit *Edit_vrtplus_MBE;               // measuring range, count
    // Blind zone (mm) and foreground suppression (count) on "Messung".
    QLineEdit *Edit_vrtplus_BZ;
    QLineEdit *Edit_vrtplus_FS;
    // Hystereses of the switching channels and the analog limits, counts.
    QLineEdit *Edit_SSC1_HY;
    QLineEdit *Edit_SSC2_HY;
    QLineEdit *Edit_ASC_S1;
    QLineEdit *Edit_ASC_S2;
    // "verk. BZ": the shortened blind zone's settings (counts) and the normal values
    // kept while the main window edits the shortened ones (type 21).
    QLineEdit *Edit_Blindzone_in_BZ;
    QLineEdit *Edit_VGA_in_BZ;
    QLineEdit *Edit_Umschaltpunkt_in_BZ;
    QLineEdit *Edit_KTW_in_BZ;
    QLineEdit *Edit_BZ_ret;
    QLineEdit *Edit_VGA_ret;
    QLineEdit *Edit_KTW_ret;
    // Strobe flag byte: bits 0-1, 2-3 and 4-5 are the curve of the three strobe
    // widths, bit 6 the main window's mute box.
    QLineEdit *Edit_strobe_flags;
    RadioGroup *RadioGroup_strobe_flags_schmal;
    RadioGroup *RadioGroup_strobe_flags_standard;
    RadioGroup *RadioGroup_strobe_flags_breit;

    void ComboBox_LCtrl_1_MessdatensatzChange();
    // Serves both edits: the blind zone in mm, the foreground suppression as count.
    void Edit_vrtplus_BZChange();
    void Edit_SSC1_HYChange();
    void Edit_SSC2_HYChange();
    void Edit_strobe_flagsChange();
    void RadioGroup_strobe_flags_schmalClick() { writeStrobeCurve(RadioGroup_strobe_flags_schmal, 0); }
    void RadioGroup_strobe_flags_standardClick() { writeStrobeCurve(RadioGroup_strobe_flags_standard, 2); }
    void RadioGroup_strobe_flags_breitClick() { writeStrobeCurve(RadioGroup_strobe_flags_breit, 4); }

private:
    void writeStrobeCurve(const RadioGroup *group, int shift);
    // The controls of the vrt+ address map that this page makes (the map's page column).
    void buildMapControls();
};
