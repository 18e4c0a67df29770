/*
 * Two check boxes that pass their state on to controls of the expert form. The noise filter looks
 * up its target box by the current Sensor_Typ and V5_Protokoll, while the copy master writes 0 or
 * 1 into a fixed edit. Forwarding hangs on toggled, so changes made by code are passed on too; the
 * notice hangs on clicked and appears only for the user.
 */
#include "shell/panels/addonswitches.h"
#include "editors/hooks.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_qel_14.h"
#include "shell/forms.h"
#include "shell/panels/panelcontrols.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The noise-suppression bit of each family that has one.
struct NoiseBox {
    const char *typ;
    bool needsV5; // the qel sensors have it from the V5 protocol on
    const char *box;
};
const NoiseBox kNoiseBoxes[] = {
    {"zefa", false, "CheckBox_zefaFlags091_6"}, {"hub+", false, "CheckBox_zefaFlags091_6"},
    {"V3", true, "CheckBox_qel_FR3_0"},         {"kibo", false, "CheckBox_kiboFlags2_6"},
    {"welo", false, "CheckBox_kiboFlags2_6"},   {"fyrf", false, "CheckBox_kiboFlags2_6"},
    {"hovf", false, "CheckBox_kiboFlags2_6"},
};

// Null when the family has no row, or for "V3" without the V5 protocol; the click handler then
// forwards nothing.
const NoiseBox *noiseBox()
{
    for (const NoiseBox &n : kNoiseBoxes)
        if (Sensor_Typ == QLatin1String(n.typ) && (!n.needsV5 || V5_Protokoll))
            return &n;
    return nullptr;
}

} // namespace

AddonSwitches::AddonSwitches(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_AddonSwitches"));
    CheckBox_noise_supression = new SettingCheckBox("CheckBox_noise_supression", QCoreApplication::translate("TMainDlg", "Störgeräuschfilter"), this);
    CheckBox_noise_supression->setToolTip(QCoreApplication::translate("TMainDlg", "Filterung / Unterdrückung von Störgeräuschen"));
    CheckBox_DN = new SettingCheckBox("CheckBox_DN", QCoreApplication::translate("TMainDlg", "PairCopy Master"), this);
    CheckBox_DN->setToolTip(QCoreApplication::translate("TMainDlg", "Sensor wird zum Master für PairCopy Funktion"));
    // Disabling blocks only the user: setChecked from code still emits toggled and so still runs
    // CheckBox_DNClick.
    CheckBox_DN->setEnabled(false);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(CheckBox_noise_supression);
    lay->addWidget(CheckBox_DN);

    connect(CheckBox_noise_supression, &QCheckBox::toggled, this, &AddonSwitches::CheckBox_noise_supressionClick);
    // Qt emits clicked after toggled, so the new state has already been forwarded when the notice
    // appears.
    connect(CheckBox_noise_supression, &QCheckBox::clicked, this, &AddonSwitches::CheckBox_noise_supressionUserClick);
    connect(CheckBox_DN, &QCheckBox::toggled, this, &AddonSwitches::CheckBox_DNClick);
}

void AddonSwitches::CheckBox_noise_supressionClick()
{
    if (const NoiseBox *n = noiseBox())
        editors::setFormBox(n->box, CheckBox_noise_supression->isChecked());
}

void AddonSwitches::CheckBox_noise_supressionUserClick(bool checked)
{
    if (checked && (Sensor_Typ == QLatin1String("zefa") || Sensor_Typ == QLatin1String("hub+")))
        ui::showMessage(QCoreApplication::translate("TMainDlg", "Diese Funktion wird im IO-Link Modus nicht unterstützt!"));
}

void AddonSwitches::CheckBox_DNClick()
{
    if (!Form1)
        return;
    QLineEdit *dn = Form1->TabSheet_qel_14->Edit_DN;
    // Writing "0" first means that an edit already holding "1" still reports a text change when
    // the box is checked.
    dn->setText(QStringLiteral("0"));
    if (CheckBox_DN->isChecked())
        dn->setText(QStringLiteral("1"));
}
