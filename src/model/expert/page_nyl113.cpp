#include "model/expert/page_nyl113.h"
#include "model/expert/widgets.h"

Nyl113Page::Nyl113Page(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_nyl113"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    ioLinkPage = expert::innerPage(pages, "ioLinkPage", tr("IO-Link"));
}
