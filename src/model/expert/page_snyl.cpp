#include "model/expert/page_snyl.h"
#include "model/expert/widgets.h"
#include "ui/controls.h"

#include <QFormLayout>

SnylPage::SnylPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_snyl"));
    auto *page = new QFormLayout(this);
    auto spin = [&](const char *name, const QString &caption) {
        SpinEdit *s = expert::named<SpinEdit>(name, this);
        page->addRow(caption, s);
        return s;
    };
    SpinEdit_nylplus_VH = spin("SpinEdit_nylplus_VH", tr("VH"));
    SpinEdit_nylplus_VL = spin("SpinEdit_nylplus_VL", tr("VL"));
    SpinEdit_nylplus_CH = spin("SpinEdit_nylplus_CH", tr("CH"));
    SpinEdit_nylplus_CL = spin("SpinEdit_nylplus_CL", tr("CL"));
    SpinEdit_Seriennummer = spin("SpinEdit_Seriennummer", tr("Seriennummer"));
    SpinEdit_FAN2 = spin("SpinEdit_FAN2", tr("FAN2"));
}
