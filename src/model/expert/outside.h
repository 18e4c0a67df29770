#pragma once
// What the expert form calls in other windows and codecs.
// Routines that other parts of the program have not built yet are hooks: an empty
// hook is skipped, so the form works alone; the owner installs the real routine
// when it exists and tests install probes. Controls of the main window are found
// by their object name, so they take effect as soon as the main window has them.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace expert {

struct OutsideHooks {
    // Main window: output pages (Sender Edit_DR: after a new detect range), cycle
    // time, status bar panels.
    std::function<void(QObject *Sender)> Handle_IU_D1_D2;
    std::function<void()> Berechne_Zykluszeit;
    std::function<void(int panel, const QString &text)> setStatusPanel;
    // vrt-group codecs: the blind zone as sensor timer value (callers keep 16 bits).
    std::function<int()> BlindzoneToRegister_vrt000;
    std::function<int()> BlindzoneToRegister_yqs;
    std::function<int()> BlindzoneToRegister_ssi;
    std::function<int()> BlindzoneToRegister_yq4;
    // Serial front end: SetBaudrate (with its status text), the port's own speed
    // (no status text) and CommWrite.
    std::function<void(int baud)> SetBaudrate;
    std::function<void(int baud)> setPortSpeed;
    std::function<void(const QByteArray &bytes)> CommWrite;
    // Program start: the ten texts of the version information, in their order.
    std::function<QStringList()> ReadVersionInfo;
    // Progress dialog: the dialog colour Fensterfarbe.
    std::function<QColor()> Fensterfarbe;
    // Links between flag bits and the main window, each with the box as Sender:
    // temperature compensation and touch key, NO/NC and window mode of D1/D2.
    std::function<void(QObject *Sender)> Handle_TempComp;
    std::function<void(QObject *Sender)> Handle_TapSense;
    std::function<void(QObject *Sender)> Handle_D1nonc;
    std::function<void(QObject *Sender)> Handle_D2nonc;
    std::function<void(QObject *Sender)> Handle_D1Windowmode;
    std::function<void(QObject *Sender)> Handle_D2Windowmode;
    // Filter controls of the main window from the flag bits of older vrt firmware.
    std::function<void(QObject *Sender)> Set_old_vrt_Filter;
    // The one write operation (TMainDlg::PutPara).
    std::function<void()> PutPara;
    // Main window: lays out the direct filter controls for Wert_EM.
    std::function<void()> ComboBox_EMChange;
};

OutsideHooks &outside();
// All hooks back to their defaults (tests).
void resetOutside();

// Calls that skip an empty hook.
void call(const std::function<void()> &hook);
std::optional<int> callInt(const std::function<int()> &hook);
void call(const std::function<void(QObject *)> &hook, QObject *Sender);

// A control of the main window by its object name; null while it has none.
QWidget *mainControl(const char *name);
// Text of a label, edit or button of the main window (its own change handler runs).
void setMainText(const char *name, const QString &text);
// Index of a combo box of the main window; like any index set by code, runs nothing.
void selectMainItem(const char *name, int index);
// State of a check box of the main window; a change runs its handler.
void setMainChecked(const char *name, bool checked);
void setMainVisible(const char *name, bool visible);
// Item index of a combo box of the main window; -1 while it has none.
int mainItemIndex(const char *name);
// Position and maximum of a scroll bar of the main window; a change runs its handler.
void setMainPosition(const char *name, int value);
void setMainMaximum(const char *name, int maximum);

} // namespace expert
