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
