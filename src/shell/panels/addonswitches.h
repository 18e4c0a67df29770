#pragma once
// The noise-suppression and copy-master boxes of the add-on area.
#include <QFrame>

class SettingCheckBox;

class AddonSwitches : public QFrame {
    Q_OBJECT
public:
    explicit AddonSwitches(QWidget *parent = nullptr);

    SettingCheckBox *CheckBox_noise_supression;
    SettingCheckBox *CheckBox_DN; // pairing master; disabled until a set-up enables it

    // The filter's state into the flag box of the connected family.
    void CheckBox_noise_supressionClick();
    // The user turned the filter on: the zefa sensors are told it has no effect in IO-Link mode.
    void CheckBox_noise_supressionUserClick(bool checked);
    void CheckBox_DNClick();
};
