#include "model/expert/page_gak.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "ui/controls.h"

#include <QFormLayout>

GakPage::GakPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_gak"));
    auto *page = new QFormLayout(this);
    SpinEdit_startwert_sendeimpulse = expert::named<SpinEdit>("SpinEdit_startwert_sendeimpulse", this);
    SpinEdit_startwert_sendeimpulse->setLimits(1, 14);
    page->addRow(tr("Startwert Sendeimpulse"), SpinEdit_startwert_sendeimpulse);
    SpinEdit_AnzahlSendeimpulse = expert::named<SpinEdit>("SpinEdit_AnzahlSendeimpulse", this);
    SpinEdit_AnzahlSendeimpulse->setLimits(0, 255);
    page->addRow(tr("Anzahl Sendeimpulse"), SpinEdit_AnzahlSendeimpulse);
    SpinEdit_Schaltschwelle = expert::named<SpinEdit>("SpinEdit_Schaltschwelle", this);
    SpinEdit_Schaltschwelle->setLimits(0, 255);
    page->addRow(tr("Schaltschwelle ADC DB"), SpinEdit_Schaltschwelle);
    SpinEdit_obereSchaltschwelle = expert::named<SpinEdit>("SpinEdit_obereSchaltschwelle", this);
    SpinEdit_obereSchaltschwelle->setLimits(0, 255);
    page->addRow(tr("obere Schaltschwelle für Spleiß"), SpinEdit_obereSchaltschwelle);
    // The writer takes these registers from the image: they show it, typing there
    // would be lost.
    for (SpinEdit *s : {SpinEdit_AnzahlSendeimpulse, SpinEdit_Schaltschwelle, SpinEdit_obereSchaltschwelle}) {
        s->setReadOnly(true);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    connect(SpinEdit_startwert_sendeimpulse, &QSpinBox::valueChanged, this,
            &GakPage::SpinEdit_startwert_sendeimpulseChange);
}

void GakPage::SpinEdit_startwert_sendeimpulseChange()
{
    // The gak and gav codecs keep register 61, the transmit-pulse count, at element 60;
    // the spin edit's range then keeps the value at 1 at least.
    const int count = Parameter_Abbild[60];
    if (SpinEdit_startwert_sendeimpulse->value() >= count)
        SpinEdit_startwert_sendeimpulse->setValue(count - 1);
}
