#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/vrtplusmainpage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QFrame *panel(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    return f;
}
} // namespace

AddonArea::AddonArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddonArea"));

    Panel_div = panel(this, "Panel_div");
    PageControl_ADDON_vrtplus = new QTabWidget(Panel_div);
    PageControl_ADDON_vrtplus->setObjectName(QStringLiteral("PageControl_ADDON_vrtplus"));
    TabSheet_ADDON_vrtplus_main = new QWidget;
    TabSheet_ADDON_vrtplus_main->setObjectName(QStringLiteral("TabSheet_ADDON_vrtplus_main"));
    PageControl_ADDON_vrtplus->addTab(TabSheet_ADDON_vrtplus_main, QStringLiteral("vrt+"));
    auto *divLayout = new QVBoxLayout(Panel_div);
    divLayout->setContentsMargins(0, 0, 0, 0);
    divLayout->addWidget(PageControl_ADDON_vrtplus);
    Panel_div->hide();

    Panel_ADDON_old_Filtersettings = panel(this, "Panel_ADDON_old_Filtersettings");
    Panel_ADDON_old_Filtersettings->hide();
    Panel_ADDON_qel = panel(this, "Panel_ADDON_qel");
    Panel_ADDON_qel->hide();
    qel = new QelAddonPanel(Panel_ADDON_qel, this);
    vrtplusMain = new VrtplusMainPage(TabSheet_ADDON_vrtplus_main, this);
    switches = new AddonSwitches(this);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(switches);
    lay->addWidget(Panel_div);
    lay->addWidget(Panel_ADDON_old_Filtersettings);
    lay->addWidget(Panel_ADDON_qel);
    lay->addStretch(1);
}
