#include "model/expert/page_prod.h"
#include "model/expert/widgets.h"

#include <QFormLayout>
#include <QLineEdit>

using expert::named;

ProdPage::ProdPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Prod"));
    auto *page = new QVBoxLayout(this);
    QGroupBox *fromSensor = expert::groupBox("GroupBox_Abgleichwerte_vom_Sensor", tr("Abgleichwerte vom Sensor"), this);
    auto *form = new QFormLayout(fromSensor);
    auto edit = [&](const char *name, const char *caption) {
        QLineEdit *e = named<QLineEdit>(name, fromSensor);
        e->setEnabled(false);
        form->addRow(QString::fromLatin1(caption), e);
        return e;
    };
    Edit_VH = edit("Edit_VH", "VH");
    Edit_VL = edit("Edit_VL", "VL");
    Edit_CH = edit("Edit_CH", "CH");
    Edit_CL = edit("Edit_CL", "CL");
    form->addRow(new QLabel(tr("diese werden beim Senden über Hauptmaske benutzt"), fromSensor));
    page->addWidget(fromSensor);
    BitBtn_aut_Abgleich = expert::button("BitBtn_aut_Abgleich", tr("aut. Abgleich"), this);
    BitBtn_TempTest = expert::button("BitBtn_TempTest", tr("Temp. Test"), this);
    page->addWidget(BitBtn_aut_Abgleich);
    page->addWidget(BitBtn_TempTest);
    page->addStretch();
}
