#pragma once
// The temperature compensation and touch-key boxes of the main window, whose links
// (TForm1::Handle_TempComp, TMainDlg::Handle_TapSense) keep them and each family's
// flag bit in step both ways; the nyl113 add-on boxes and the splice sensor's limit
// boxes, which set bits of the expert form.
#include <QWidget>

class QCheckBox;
class QGroupBox;

// A pair of limit boxes: which box is tested first (the clicked one, or always the
// upper) and the two flag bits that follow the pair.
struct SpliceBit {
    const char *box;
    bool (*value)(bool upper, bool lower);
};
struct SpliceRow {
    QCheckBox *upper;
    QCheckBox *lower;
    bool upperFirst;
    SpliceBit bits[2];
};

class TempCompPanel : public QWidget {
    Q_OBJECT
public:
    explicit TempCompPanel(QWidget *area);

    QCheckBox *CheckBox_TC;        // "Temperatur Komp."
    QCheckBox *CheckBox_TapSense;  // "TapSense"
    // Page "ADD ON" of the nyl113 sensor: bits 0 and 2 of SpinEdit_Messung_flags.
    QGroupBox *GroupBox_nyl113;
    QCheckBox *CheckBox_Tempkomp;
    QCheckBox *CheckBox_Linearisierung;
    // "Spleißsensor schaltet auf": bits 3 and 5 of the gak flag register 8.
    QGroupBox *GroupBox_Spleiss;
    QCheckBox *CheckBox_obererGW;
    QCheckBox *CheckBox_untererGW;

    void CheckBox_TCClick();
    void CheckBox_TapSenseClick();
    void CheckBox_TempkompClick();
    void CheckBox_LinearisierungClick();
    void CheckBox_obererGWClick();
    void CheckBox_untererGWClick();

    // One of the two limits always stays ticked; the register follows the pair.
    static void spliceLimits(const SpliceRow &row, QCheckBox *clicked);

private:
    void measurementFlag(int bit, bool on);
};
