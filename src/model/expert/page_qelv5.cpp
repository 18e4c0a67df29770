#include "model/expert/page_qelv5.h"

#include <QVBoxLayout>

QelV5Page::QelV5Page(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qelV5"));
    new QVBoxLayout(this);
}
