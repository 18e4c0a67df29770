#include "model/expert/page_kibo.h"
#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/widgets.h"

#include <QLineEdit>

KiboPage::KiboPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_kibo"));
    PageControl_kibo = expert::named<QTabWidget>("PageControl_kibo", this);
    (new QVBoxLayout(this))->addWidget(PageControl_kibo);
    kiboPage = expert::innerPage(PageControl_kibo, "kiboPage", tr("kibo/hov/hovf/fyrf"));
    tempKompPage = expert::innerPage(PageControl_kibo, "tempKompPage", tr("TempKomp"));
    ioLinkPage = expert::innerPage(PageControl_kibo, "ioLinkPage", tr("IO-Link / Poti"));
    TabSheet_Abgleich_kibo = new AbgleichKiboPage(PageControl_kibo);
    PageControl_kibo->addTab(TabSheet_Abgleich_kibo, tr("Abgleich "));

    Button_kibo_geschuetzter_Bereich =
        expert::button("Button_kibo_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), kiboPage);
    kiboPage->layout()->addWidget(Button_kibo_geschuetzter_Bereich);
    static_cast<QVBoxLayout *>(kiboPage->layout())->addStretch();

    QGroupBox *poti = expert::groupBox("GroupBox_Poti", tr("Poti"), ioLinkPage);
    Edit_kibo_poti = expert::named<QLineEdit>("Edit_kibo_poti", poti);
    (new QVBoxLayout(poti))->addWidget(Edit_kibo_poti);
    ioLinkPage->layout()->addWidget(poti);
    static_cast<QVBoxLayout *>(ioLinkPage->layout())->addStretch();
}
