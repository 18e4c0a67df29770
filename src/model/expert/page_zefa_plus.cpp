/*
 * Builds the page once in its constructor: the protected-area button on top, the TKF9 box below
 * it, then a grid of labelled edits for the device values. The grid is driven by a table that ties
 * each public edit pointer to its object name, so one loop creates the edit, stores it in the
 * member and places it. Reading or writing the device is not done here.
 */
#include "model/expert/page_zefa_plus.h"
#include "model/expert/mapforms.h"
#include "model/expert/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The member pointer lets the constructor's loop assign the field. An edit declared in the class
// but without an entry in the table keeps an uninitialised pointer.
struct DeviceEdit {
    QLineEdit *ZefaPlusPage::*member;
    const char *name;
};
const DeviceEdit kDeviceEdits[] = {
    {&ZefaPlusPage::Edit_zefa_67_68, "Edit_zefa_67_68"}, {&ZefaPlusPage::Edit_zefa_69, "Edit_zefa_69"},
    {&ZefaPlusPage::Edit_zefa_70_71, "Edit_zefa_70_71"}, {&ZefaPlusPage::Edit_zefa_72, "Edit_zefa_72"},
    {&ZefaPlusPage::Edit_zefa_73_74, "Edit_zefa_73_74"}, {&ZefaPlusPage::Edit_zefa_75_76, "Edit_zefa_75_76"},
    {&ZefaPlusPage::Edit_zefa_77, "Edit_zefa_77"},       {&ZefaPlusPage::Edit_zefa_78_79, "Edit_zefa_78_79"},
    {&ZefaPlusPage::Edit_zefa_80, "Edit_zefa_80"},       {&ZefaPlusPage::Edit_zefa_81, "Edit_zefa_81"},
    {&ZefaPlusPage::Edit_zefa_116, "Edit_zefa_116"},     {&ZefaPlusPage::Edit_zefa_117, "Edit_zefa_117"},
    {&ZefaPlusPage::Edit_zefa_118, "Edit_zefa_118"},     {&ZefaPlusPage::Edit_zefa_119, "Edit_zefa_119"},
    {&ZefaPlusPage::Edit_zefa_120, "Edit_zefa_120"},     {&ZefaPlusPage::Edit_zefa_121, "Edit_zefa_121"},
    {&ZefaPlusPage::Edit_zefa_122_123, "Edit_zefa_122_123"}, {&ZefaPlusPage::Edit_zefa_124, "Edit_zefa_124"},
    {&ZefaPlusPage::Edit_zefa_125, "Edit_zefa_125"},
};
constexpr int kColumns = 3;

} // namespace

ZefaPlusPage::ZefaPlusPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_zefa_plus"));
    auto *page = new QVBoxLayout(this);
    Button_zefa_geschuetzter_Bereich =
        expert::button("Button_zefa_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), this);
    page->addWidget(Button_zefa_geschuetzter_Bereich);
    QGroupBox *tkf9 = expert::groupBox("GroupBox_TKF9", tr("TKF9"), this);
    Edit_zefa_63_64 = expert::named<QLineEdit>("Edit_zefa_63_64", tkf9);
    (new QVBoxLayout(tkf9))->addWidget(Edit_zefa_63_64);
    page->addWidget(tkf9);
    // The register's address names each value: the page is for service staff.
    QGroupBox *device = expert::groupBox("GroupBox_zefa_Geraetewerte", tr("Gerätewerte"), this);
    auto *grid = new QGridLayout(device);
    int i = 0;
    for (const DeviceEdit &d : kDeviceEdits) {
        QLineEdit *e = expert::named<QLineEdit>(d.name, device);
        this->*d.member = e;
        // Each value takes two grid columns, label then edit. For i = 4: row 4 / 3 = 1, column 2 *
        // (4 % 3) = 2, so the label sits in column 2 and its edit in column 3.
        const int row = i / kColumns;
        const int column = 2 * (i % kColumns);
        grid->addWidget(new QLabel(expert::registerName(d.name, "Edit_zefa_"), device), row, column);
        grid->addWidget(e, row, column + 1);
        ++i;
    }
    page->addWidget(device);
    page->addStretch();
}
