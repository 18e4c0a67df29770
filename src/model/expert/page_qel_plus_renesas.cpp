#include "model/expert/page_qel_plus_renesas.h"

#include <QVBoxLayout>

QelPlusRenesasPage::QelPlusRenesasPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qel_plus_Renesas"));
    new QVBoxLayout(this);
}
