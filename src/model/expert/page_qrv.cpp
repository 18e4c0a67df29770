#include "model/expert/page_qrv.h"
#include "model/expert/widgets.h"

QrvPage::QrvPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qrv"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    flagregisterPage = expert::innerPage(pages, "flagregisterPage", tr("Flagregister"));
    bedruckstoffklassenPage = expert::innerPage(pages, "bedruckstoffklassenPage", tr("Bedruckstoffklassen"));
    diversesPage = expert::innerPage(pages, "diversesPage", tr("qrv - Diverses"));
}
