#include "model/expert/page_vrt.h"
#include "model/expert/widgets.h"

#include <QGridLayout>
#include <QLineEdit>

using expert::label;
using expert::named;

VrtPage::VrtPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_vrt"));
    auto *page = new QGridLayout(this);
    int row = 0;
    auto value = [&](const char *editName, const char *labelName, QLineEdit **edit, QLabel **shown) {
        *edit = named<QLineEdit>(editName, this);
        *shown = label(labelName, QString(), this);
        page->addWidget(new QLabel(QString::fromLatin1(editName + 5), this), row, 0);
        page->addWidget(*edit, row, 1);
        page->addWidget(*shown, row, 2);
        ++row;
    };
    value("Edit_RM", "Label_RM", &Edit_RM, &Label_RM);
    value("Edit_MS", "Label_MS", &Edit_MS, &Label_MS);
    value("Edit_NT", "Label_NT", &Edit_NT, &Label_NT);
    Button_vrt_geschuetzter_Bereich =
        expert::button("Button_vrt_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), this);
    page->addWidget(Button_vrt_geschuetzter_Bereich, row, 0, 1, 3);
    page->setRowStretch(row + 1, 1);
}
