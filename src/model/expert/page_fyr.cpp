#include "model/expert/page_fyr.h"

#include <QVBoxLayout>

FyrPage::FyrPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_fyr"));
    new QVBoxLayout(this);
}
