#pragma once
// The expert form: the program's store of raw parameter values. A frame with the
// identity area on top and one page class per page of PageControl1; the family
// codecs fill its controls whether it is visible or not.
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>

#include "model/expert/pagerules.h"

class LedLamp;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SpinEdit;

class ParameterPage;
class SettingsPage;
class TabellePage;
class DivsPage;
class QelFamilyPage;
class QelPlusPage;
class QelV5FlagsPage;
class QelV5Page;
class ZefaPlusPage;
class FyrPage;
class Qel14Page;
class VrtPage;
class VrtFilterPage;
class QrvPage;
class GakPage;
class ProdPage;
class AbgleichQelPage;
class SnylPage;
class AbgSnylPage;
class AbgleichZefaPage;
class KiboPage;
class GavmPage;
class VrtPlusPage;
class GavxPage;
class QeltaEmpfindlichkeitPage;
class QelPlusRenesasPage;
class Nyl113Page;
namespace expert {
class FlagByteEditor;
}

// The production tab's load-and-send cycle, shown on AbLED1. A send needs Loaded:
// every send attempt and every write's end leave it, so each send needs a new load.
enum class ProdCycle { Initial, Loaded, Sending, Refused, NoLoad, Written, Failed, Cancelled };

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Top area.
    QComboBox *ComboBox_OT;  // output configuration
    QLineEdit *Edit_OT;
    QComboBox *ComboBox_TY;  // range class
    QLineEdit *Edit_DI;      // device ID; item n of the two combos belongs to ID n
    QComboBox *ComboBox_DI;
    QComboBox *ComboBox_Art;
    QLineEdit *Edit_VS;      // firmware of the sensor
    QLineEdit *Edit_VS_file; // firmware of the opened file
    QLineEdit *Edit_serial;
    QLineEdit *Edit_FAN1;    // production numbers; FAN1 editable in the production mode only
    QLineEdit *Edit_FAN2;
    SpinEdit *SpinEdit_Nachkommastellen1; // decimals of all displayed distances
    SpinEdit *SpinEdit_Wait;    // ms pause of the detection after a baud change or probe
    SpinEdit *SpinEdit_WaitEsc; // ms pause before a banner is answered
    QLineEdit *Edit_OM;
    QLabel *Label_angSensor; // connected sensor
    QLabel *Label_gelSensor; // read sensor
    QLabel *Label_angFamily; // family group
    QCheckBox *CheckBox_pym;
    QCheckBox *CheckBox_le;        // "only_le": no new sensor is read in
    QCheckBox *AbColBitBtn_Online; // online programming: every change is written at once
    QPushButton *BitBtn_Close;
    LedLamp *AbLED1;               // status lamp of the last transfer
    ProdCycle prodCycle() const { return m_prodCycle; }
    void setProdCycle(ProdCycle cycle);

    QTabWidget *PageControl1;
    ParameterPage *TabSheet_parameter;
    SettingsPage *TabSheet12;
    TabellePage *TabSheet_Tabelle;
    DivsPage *TabSheet_divs;
    QelFamilyPage *TabSheet_qel_family;
    QelPlusPage *TabSheet_qel_plus;
    QelV5FlagsPage *TabSheet_qelV5_Flags;
    QelV5Page *TabSheet_qelV5;
    ZefaPlusPage *TabSheet_zefa_plus;
    FyrPage *TabSheet_fyr;
    Qel14Page *TabSheet_qel_14;
    VrtPage *TabSheet_vrt;
    VrtFilterPage *TabSheet_vrtFilter;
    QrvPage *TabSheet_qrv;
    GakPage *TabSheet_gak;
    ProdPage *TabSheet_Prod;
    AbgleichQelPage *TabSheet_Abgleich_qel;
    SnylPage *TabSheet_snyl;
    AbgSnylPage *TabSheet_Abg_snyl;
    AbgleichZefaPage *TabSheet_Abgleich_zefa;
    KiboPage *TabSheet_kibo;
    GavmPage *TabSheet_gavm;
    VrtPlusPage *TabSheet_vrtplus;
    GavxPage *TabSheet_gavx;
    QeltaEmpfindlichkeitPage *TabSheet_qelta_Empfindlichkeit;
    QelPlusRenesasPage *TabSheet_qel_plus_Renesas;
    Nyl113Page *TabSheet_nyl113;

    // The page that was active when the window was last hidden.
    QWidget *my_aktive_Tabsheet = nullptr;

    void ComboBox_OTChange();
    void ComboBox_DIChange();
    void Edit_DIChange();
    void Edit_FAN1Change(); // also the change of Edit_FAN2
    void SpinEdit_Nachkommastellen1Change();

    // Temperature of the classic qel sensor: sends "ts" at 2400 baud and takes the
    // line after the echo from the communication log; 0 without a usable reply.
    // The write path's follow-up command after a write stays off although this can
    // now answer (it never answered before).
    quint8 Get_TS();
    // Label_MS of the vrt page from the blind zone.
    void MSChange();

    // Flag-byte editors (flageditor.h), found by their routine's name ("Set_qel_FR1").
    expert::FlagByteEditor *flagEditor(const char *name) const;
    static QChar CheckboxToChar(bool Checked);
    // The fyr one-way barrier mode: when its bit is ticked, the bits and main-window
    // settings that do not go with it are cleared and fixed values set.
    void Handle_fyr_Einwegschranke();
    // The main window's temperature box and the family's temperature bit in step, both ways.
    void Handle_TempComp(QObject *Sender);
    // Bit 3 ("Sender an") of the nyl113 measurement flags.
    void CheckBox_SenderClick();
    // Reichweitentyp from the range class; "nyl+" is 255.
    void ComboBox_TYChange();

    // Ends a running nyl+ calibration (Button_nyl_doTM red): three "NM", 2400 baud,
    // settleMs for the sensor, then the idle button and the main window's read and
    // write buttons back. Also run when the form is hidden or closed.
    void endNylCalibration(int settleMs = 0);

    QWidget *page(expert::Page p) const;
    bool isPageVisible(expert::Page p) const;
    void setPageVisible(expert::Page p, bool visible);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormClose();
    void placeFirstTime();
    void followModusWort();
    QWidget *buildTopArea();

    bool m_endingCalibration = false;
    ProdCycle m_prodCycle = ProdCycle::Initial;
};

namespace expert {

// Positions of the main window and the expert form at the form's first showing:
// beside the main window when the screen is wide enough for both, else the form
// goes 30 pixels from the right and bottom screen edges (never left or up).
struct Placement {
    QPoint main;
    QPoint form;
};
Placement firstPlacement(const QRect &mainFrame, const QRect &formFrame, const QSize &screen);

// The first line after the echo of a command among the lines received since it was sent.
std::optional<QString> replyAfterEcho(const QStringList &lines, const QString &echo);
// A temperature reply as a byte (its low eight bits); 0 when it is no number.
quint8 tsValue(const QString &reply);

} // namespace expert
