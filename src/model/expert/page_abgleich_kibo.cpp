#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/widgets.h"

AbgleichKiboPage::AbgleichKiboPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Abgleich_kibo"));
    auto *page = new QVBoxLayout(this);
    QGroupBox *sender = expert::groupBox("GroupBox_Abgleich_Sender", tr("Abgleich Sender"), this);
    Abgleich_kibo_Sender_Start = expert::button("Abgleich_kibo_Sender_Start", tr("Start"), sender);
    (new QVBoxLayout(sender))->addWidget(Abgleich_kibo_Sender_Start);
    QGroupBox *analog = expert::groupBox("GroupBox_Abgleich_Analogausgang", tr("Abgleich Analogausgang"), this);
    Abgleich_kibo_IU_Start = expert::button("Abgleich_kibo_IU_Start", tr("Start"), analog);
    (new QVBoxLayout(analog))->addWidget(Abgleich_kibo_IU_Start);
    page->addWidget(sender);
    page->addWidget(analog);
    page->addStretch();
}
