#pragma once
#include <QFrame>

class QTabWidget;
class AddonSwitches;
class QelAddonPanel;
class RwmPanel;
class VrtplusMainPage;

// The add-on area beside the pages: `Panel_div` with the vrt+ pages (toggled by
// `Button_ADDON`) and the family add-on panels that the family codecs show.
class AddonArea : public QWidget {
    Q_OBJECT
public:
    explicit AddonArea(QWidget *parent = nullptr);

    QFrame *Panel_div;
    QTabWidget *PageControl_ADDON_vrtplus;
    QWidget *TabSheet_ADDON_vrtplus_main;
    QFrame *Panel_ADDON_old_Filtersettings;
    QFrame *Panel_ADDON_qel;
    // The label, splice, web-edge and double-sheet families' panels, filled by
    // their panel classes; PageControl_nyl113 has the page "ADD ON".
    QFrame *Panel_ADDON_gak;
    QFrame *Panel_ADDON_gavm;
    QFrame *Panel_ADDON_gavx;
    QFrame *Panel_ADDON_nyl;
    QFrame *Panel_ADDON_nylplus;
    QFrame *Panel_ADDON_qrv;
    QFrame *Panel_Achtung_qrv;
    QTabWidget *PageControl_nyl113;
    QWidget *TabSheet_ADDON_nyl113;
    QelAddonPanel *qel;           // fills Panel_ADDON_qel
    VrtplusMainPage *vrtplusMain; // fills TabSheet_ADDON_vrtplus_main
    // The main-window fields of the vrt+ address map: the IO-Link tags and the
    // values of type 20, on the vrt+ add-on page.
    QFrame *Panel_vrtplus_Tags;
    QFrame *Panel_vrtplus_Typ20;
    AddonSwitches *switches;      // noise suppression, copy master
    RwmPanel *rwm;                // Panel_rwm_Empfindlichkeit on the vrt+ page

    // The application tag holds at most kTagLength characters; any of the three
    // tag edits runs the check.
    static constexpr int kTagLength = 32;
    void Edit_IO_Link_ASTChange();

    // Shows the map's fields the shown set fills: the values of type 20, or the
    // IO-Link tags of the other types. Run after each layout and when the page opens.
    void showTypeFields();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
