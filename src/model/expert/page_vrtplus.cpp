#include "model/expert/page_vrtplus.h"
#include "model/expert/widgets.h"
#include "model/state.h"

#include <QComboBox>

using expert::innerPage;

VrtPlusPage::VrtPlusPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_vrtplus"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    ssc1D2Page = innerPage(pages, "ssc1D2Page", tr("SSC1-D2"));
    ssc2D1Page = innerPage(pages, "ssc2D1Page", tr("SSC2-D1"));
    asc1Page = innerPage(pages, "asc1Page", tr("ASC1"));
    ioLinkPage = innerPage(pages, "ioLinkPage", tr("IO-Link"));
    bedienelementePage = innerPage(pages, "bedienelementePage", tr("Bedienelemente"));
    messungPage = innerPage(pages, "messungPage", tr("Messung"));
    temperaturkompensationPage = innerPage(pages, "temperaturkompensationPage", tr("Temperaturkompensation"));
    muxSyncPage = innerPage(pages, "muxSyncPage", tr("MUX_Sync"));
    flags2Page = innerPage(pages, "flags2Page", tr("Flags 2"));
    strobePage = innerPage(pages, "strobePage", tr("Strobe"));
    verkBzPage = innerPage(pages, "verkBzPage", tr("verk. BZ"));

    ComboBox_LCtrl_1_Messdatensatz = expert::named<QComboBox>("ComboBox_LCtrl_1_Messdatensatz", messungPage);
    // The item index is the register value; the data sets 2 to 14 have no names of their own.
    QStringList items = {tr("0  - nix"), tr("1  - Messdaten 0..255")};
    for (int i = 2; i <= 14; ++i)
        items << QString::number(i);
    items << tr("15 - 0,4 µs Messwertauflösung (LBF)") << tr("16 - 1,0 µs Messwertauflösung (LBF)");
    ComboBox_LCtrl_1_Messdatensatz->addItems(items);
    messungPage->layout()->addWidget(ComboBox_LCtrl_1_Messdatensatz);
    static_cast<QVBoxLayout *>(messungPage->layout())->addStretch();

    connect(ComboBox_LCtrl_1_Messdatensatz, &QComboBox::activated, this,
            &VrtPlusPage::ComboBox_LCtrl_1_MessdatensatzChange);
}

void VrtPlusPage::ComboBox_LCtrl_1_MessdatensatzChange()
{
    // The two data sets of the finer time resolution set the measurement output flags.
    switch (ComboBox_LCtrl_1_Messdatensatz->currentIndex()) {
    case 15: Wert_PC = 1; break;
    case 16: Wert_PC = 2; break;
    default: break;
    }
}
