#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

QelPlusRenesasPage::QelPlusRenesasPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qel_plus_Renesas"));
    auto *page = new QVBoxLayout(this);
    auto *values = new QFormLayout;
    page->addLayout(values);
    Edit_VS_Renesas = expert::named<QLineEdit>("Edit_VS_Renesas", this);
    Edit_VS_Renesas->setReadOnly(true);
    values->addRow(tr("Firmware Controller"), Edit_VS_Renesas);
    page->addStretch();
}
