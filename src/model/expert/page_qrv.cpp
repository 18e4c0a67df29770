#include "model/expert/page_qrv.h"
#include "model/expert/widgets.h"

#include <QCheckBox>

QrvPage::QrvPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qrv"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    flagregisterPage = expert::innerPage(pages, "flagregisterPage", tr("Flagregister"));
    bedruckstoffklassenPage = expert::innerPage(pages, "bedruckstoffklassenPage", tr("Bedruckstoffklassen"));
    diversesPage = expert::innerPage(pages, "diversesPage", tr("qrv - Diverses"));
    CheckBox_AGC = expert::named<QCheckBox>("CheckBox_AGC", this);
    CheckBox_AGC->setText(tr("automatische Verstärkungseinstellung"));
    CheckBox_AGC->setVisible(false);
    CheckBox_MWAusgabe = expert::named<QCheckBox>("CheckBox_MWAusgabe", this);
    CheckBox_MWAusgabe->setText(tr("Messwertausgabe"));
    CheckBox_MWAusgabe->setVisible(false);
}
