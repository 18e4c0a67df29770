#include "model/expert/page_zefa_plus.h"
#include "model/expert/widgets.h"

#include <QLineEdit>
#include <QVBoxLayout>

ZefaPlusPage::ZefaPlusPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_zefa_plus"));
    auto *page = new QVBoxLayout(this);
    Button_zefa_geschuetzter_Bereich =
        expert::button("Button_zefa_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), this);
    page->addWidget(Button_zefa_geschuetzter_Bereich);
    QGroupBox *tkf9 = expert::groupBox("GroupBox_TKF9", tr("TKF9"), this);
    Edit_zefa_63_64 = expert::named<QLineEdit>("Edit_zefa_63_64", tkf9);
    (new QVBoxLayout(tkf9))->addWidget(Edit_zefa_63_64);
    page->addWidget(tkf9);
    page->addStretch();
}
