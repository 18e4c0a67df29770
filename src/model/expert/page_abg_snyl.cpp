#include "model/expert/page_abg_snyl.h"
#include "model/expert/widgets.h"

AbgSnylPage::AbgSnylPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Abg_snyl"));
    auto *page = new QVBoxLayout(this);
    Button_nyl_doTM = expert::button("Button_nyl_doTM", tr("Abgleich starten"), this);
    page->addWidget(Button_nyl_doTM);
    page->addStretch();
}
