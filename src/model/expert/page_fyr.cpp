/*
 * Builds a page with a single button for reading the protected area; no click handler is connected
 * to it here.
 */
#include "model/expert/page_fyr.h"
#include "model/expert/widgets.h"

#include <QVBoxLayout>

FyrPage::FyrPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_fyr"));
    auto *page = new QVBoxLayout(this);
    Button_fyr_geschuetzter_Bereich =
        expert::button("Button_fyr_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), this);
    page->addWidget(Button_fyr_geschuetzter_Bereich);
}
