#include "model/expert/page_abgleich_qel.h"
#include "model/expert/widgets.h"

#include <QCheckBox>

AbgleichQelPage::AbgleichQelPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Abgleich_qel"));
    auto *page = new QVBoxLayout(this);
    Button_qel_Abgleich_Unterbrechung =
        expert::button("Button_qel_Abgleich_Unterbrechung", tr("Abgleich starten!"), this);
    CheckBox_Bank1 = expert::named<QCheckBox>("CheckBox_Bank1", this);
    CheckBox_Bank1->setText(tr("Endwertbegrenzung"));
    page->addWidget(Button_qel_Abgleich_Unterbrechung);
    page->addWidget(CheckBox_Bank1);
    page->addStretch();
}
