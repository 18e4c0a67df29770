#pragma once
// What the setting panels of the main window share: a user's change reaches the
// sensor as one write while online programming is on.
#include <QCheckBox>
#include <functional>

class QComboBox;

namespace panels {

// Runs fn as the user's change: the writes it asks for, and the write at its end,
// go out once, after it.
void asUserChange(const std::function<void()> &fn);

// A combo box's handler for the user's choice (a choice set by code runs nothing).
void onUserChoice(QComboBox *combo, const std::function<void()> &handler);

// An add-on panel's controls are taller than the column beside the pages: they
// scroll inside the panel. The widget returned has a vertical layout.
QWidget *scrolledColumn(QWidget *panel);

// A check box or radio group that keeps one flag box of the expert form: ticked, or
// an item other than the first (inverted where `inverse`). While `paused` answers
// true (a set-up fills the panel), the control leaves the bit alone.
struct ControlBit {
    const char *control;
    const char *bit;
    bool inverse = false;
    bool (*paused)() = nullptr;
    const char *bit2 = nullptr; // a second bit that takes the same state
};
// Binds every row whose control lies under `root`; a change by user or code sets the
// bit, and the user's change writes once while online programming is on.
void bindControlBits(QObject *root, const ControlBit *rows, int count, QObject *context);

} // namespace panels

// A check box whose handler runs on every change (toggled) and whose click by the
// user (mouse or space key) also writes once while online programming is on.
class SettingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    SettingCheckBox(const char *name, const QString &caption, QWidget *parent);

protected:
    void nextCheckState() override;
};
