#include "model/expert/page_vrtfilter.h"

#include <QVBoxLayout>

VrtFilterPage::VrtFilterPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_vrtFilter"));
    new QVBoxLayout(this);
}
