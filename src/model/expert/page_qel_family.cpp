#include "model/expert/page_qel_family.h"
#include "model/expert/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using expert::groupBox;
using expert::label;
using expert::named;

QelFamilyPage::QelFamilyPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qel_family"));
    auto *page = new QVBoxLayout(this);
    auto *values = new QFormLayout;
    page->addLayout(values);
    Edit_LT = named<QLineEdit>("Edit_LT", this);
    values->addRow(tr("Laufzeitoffset (LT)"), Edit_LT);
    Edit_KT = named<QLineEdit>("Edit_KT", this);
    values->addRow(tr("kleinster teachbarer SP/KP [mm]"), Edit_KT);

    GroupBox_RM = groupBox("GroupBox_RM", tr(" Wiederholrate bei Messwertausgabe [ms]"), this);
    Edit_RMfyr = named<QLineEdit>("Edit_RMfyr", GroupBox_RM);
    Label_RMfyr = label("Label_RMfyr", QString(), GroupBox_RM);
    auto *rm = new QHBoxLayout(GroupBox_RM);
    rm->addWidget(Edit_RMfyr);
    rm->addWidget(Label_RMfyr);
    page->addWidget(GroupBox_RM);

    QGroupBox *qelPlus = groupBox("GroupBox_nur_qel_plus", tr("Nur für qel+"), this);
    auto *onlyQel = new QVBoxLayout(qelPlus);
    QGroupBox *tm = groupBox("GroupBox_TM", tr("Temp.offset  [°C]"), qelPlus);
    Edit_TM = named<QLineEdit>("Edit_TM", tm);
    Label_TM = label("Label_TM", QString(), tm);
    auto *tmRow = new QHBoxLayout(tm);
    tmRow->addWidget(Edit_TM);
    tmRow->addWidget(Label_TM);
    onlyQel->addWidget(tm);
    GroupBox_TT = groupBox("GroupBox_TT", tr("Temp. bei Kal. [°C]"), qelPlus);
    Edit_TT = named<QLineEdit>("Edit_TT", GroupBox_TT);
    Label_TT = label("Label_TT", QString(), GroupBox_TT);
    auto *ttRow = new QHBoxLayout(GroupBox_TT);
    ttRow->addWidget(Edit_TT);
    ttRow->addWidget(Label_TT);
    onlyQel->addWidget(GroupBox_TT);
    QGroupBox *sno = groupBox("GroupBox_SNO", tr("Schaltausgang deaktivieren"), qelPlus);
    ComboBox_SNO = named<QComboBox>("ComboBox_SNO", sno);
    ComboBox_SNO->addItems({tr("0 = alle Schaltausgänge aktiv"), tr("1 = D1 deaktiv"), tr("2 = D2 deaktiv"),
                            tr("3 = D3 deaktiv"), tr("4 = D4 deaktiv")});
    (new QVBoxLayout(sno))->addWidget(ComboBox_SNO);
    onlyQel->addWidget(sno);
    page->addWidget(qelPlus);
    page->addStretch();
}
