/*
 * Lays out a firmware edit above a two by two grid of four command buttons, reads in the left
 * column and writes in the right. The page only creates, names and places its widgets; it connects
 * no signals, and the buttons get their behaviour through the public pointers.
 */
#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/widgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

QelPlusRenesasPage::QelPlusRenesasPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qel_plus_Renesas"));
    auto *page = new QVBoxLayout(this);
    auto *values = new QFormLayout;
    page->addLayout(values);
    Edit_VS_Renesas = expert::named<QLineEdit>("Edit_VS_Renesas", this);
    // Blocks typing only; code can still set the text.
    Edit_VS_Renesas->setReadOnly(true);
    values->addRow(tr("Firmware Controller"), Edit_VS_Renesas);

    GroupBox_Renesas = expert::groupBox("GroupBox_Renesas", tr("only Renesas"), this);
    auto *grid = new QGridLayout(GroupBox_Renesas);
    XR_Renesas = expert::button("XR_Renesas", tr("XR: HR Renesas"), GroupBox_Renesas);
    XW_Renesas = expert::button("XW_Renesas", tr("XW: HW Renesas"), GroupBox_Renesas);
    YR_Renesas = expert::button("YR_Renesas", tr("YR: DR Renesas"), GroupBox_Renesas);
    YW_Renesas = expert::button("YW_Renesas", tr("YW: DW Renesas"), GroupBox_Renesas);
    grid->addWidget(XR_Renesas, 0, 0);
    grid->addWidget(XW_Renesas, 0, 1);
    grid->addWidget(YR_Renesas, 1, 0);
    grid->addWidget(YW_Renesas, 1, 1);
    page->addWidget(GroupBox_Renesas);
    page->addStretch();
}
