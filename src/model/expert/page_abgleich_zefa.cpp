#include "model/expert/page_abgleich_zefa.h"
#include "model/expert/widgets.h"
#include "ui/controls.h"

#include <QGridLayout>

AbgleichZefaPage::AbgleichZefaPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Abgleich_zefa"));
    auto *page = new QGridLayout(this);
    int row = 0;
    auto point = [&](const char *spinName, const char *buttonName, const char *caption, int start,
                     SpinEdit **spin, QPushButton **button) {
        *spin = expert::named<SpinEdit>(spinName, this); // no limits
        (*spin)->setValue(start);
        *button = expert::button(buttonName, QString::fromLatin1(caption), this);
        page->addWidget(*spin, row, 0);
        page->addWidget(*button, row, 1);
        ++row;
    };
    point("SpinEdit_zefa_vh", "Button_zefa_vh", "VH", 36850, &SpinEdit_zefa_vh, &Button_zefa_vh);
    point("SpinEdit_zefa_vl", "Button_zefa_vl", "VL", 0, &SpinEdit_zefa_vl, &Button_zefa_vl);
    point("SpinEdit_zefa_ch", "Button_zefa_ch", "CH", 36850, &SpinEdit_zefa_ch, &Button_zefa_ch);
    point("SpinEdit_zefa_cl", "Button_zefa_cl", "CL", 32768, &SpinEdit_zefa_cl, &Button_zefa_cl);
    Button_zefa_Abgleich = expert::button("Button_zefa_Abgleich", tr("Messen"), this);
    page->addWidget(Button_zefa_Abgleich, row, 0, 1, 2);
    page->setRowStretch(row + 1, 1);
}
