#include "shell/panels/panelcontrols.h"
#include "editors/hooks.h"
#include "model/expert/flageditor.h"

#include <QComboBox>

namespace panels {

void asUserChange(const std::function<void()> &fn)
{
    expert::runAsOneWrite([&] {
        fn();
        editors::writeIfOnline();
    });
}

void onUserChoice(QComboBox *combo, const std::function<void()> &handler)
{
    QObject::connect(combo, &QComboBox::activated, combo, [handler] { asUserChange(handler); });
}

} // namespace panels

SettingCheckBox::SettingCheckBox(const char *name, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(QLatin1String(name));
}

void SettingCheckBox::nextCheckState()
{
    // Only the user's click comes here; the toggled handler runs inside.
    panels::asUserChange([this] { QCheckBox::nextCheckState(); });
}
