#include "model/expert/page_gavx.h"
#include "model/expert/widgets.h"

using expert::innerPage;

GavxPage::GavxPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_gavx"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    ssc1D2Page = innerPage(pages, "ssc1D2Page", tr("SSC1-D2"));
    ssc2D1Page = innerPage(pages, "ssc2D1Page", tr("SSC2-D1"));
    ioLinkPage = innerPage(pages, "ioLinkPage", tr("IO-Link"));
    bedienelementePage = innerPage(pages, "bedienelementePage", tr("Bedienelemente"));
    messungPage = innerPage(pages, "messungPage", tr("Messung"));
    temperaturkompensationPage = innerPage(pages, "temperaturkompensationPage", tr("Temperaturkompensation"));
    muxSyncPage = innerPage(pages, "muxSyncPage", tr("MUX_Sync"));
    divPage = innerPage(pages, "divPage", tr("Div"));
}
