#include "model/expert/page_gavm.h"

#include <QVBoxLayout>

GavmPage::GavmPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_gavm"));
    new QVBoxLayout(this);
}
