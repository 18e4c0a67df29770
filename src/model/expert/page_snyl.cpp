#include "model/expert/page_snyl.h"
#include "codecs/qel/nylplus.h"
#include "model/expert/widgets.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QFormLayout>
#include <QLineEdit>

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
    SpinEdit_Fenstermitte = spin("SpinEdit_Fenstermitte", tr("Fenstermitte"));
    SpinEdit_Fensterbreite = spin("SpinEdit_Fensterbreite", tr("Fensterbreite"));
    for (SpinEdit *s : {SpinEdit_Fenstermitte, SpinEdit_Fensterbreite})
        s->setLimits(0, 4095);
    SpinEdit_nylplus_Filtertyp = spin("SpinEdit_nylplus_Filtertyp", tr("Filtertyp"));
    SpinEdit_nylplus_Filtertyp->setLimits(0, 2);
    SpinEdit_nylplus_Filterstaerke = spin("SpinEdit_nylplus_Filterstaerke", tr("Filterstärke"));
    SpinEdit_nylplus_Filterstaerke->setLimits(0, 9);
    Edit_Product_ID = expert::named<QLineEdit>("Edit_Product_ID", this);
    Edit_Product_ID->setMaxLength(20);
    page->addRow(tr("Product ID"), Edit_Product_ID);
    // The block's registers: the page is for service staff, who know them by these names.
    // Labelled with the control's whole name: a register name alone may equal some
    // text's translation ("Offset"), which a language change would take for that text.
    codecs::dump::buildControls(nylplus::map(), this, "SpinEdit_", [page](QWidget *w) {
        page->addRow(w->objectName(), w);
    });
    Memo_Normierung = expert::named<Memo>("Memo_Normierung", this);
    Memo_Normierung->setMinimumHeight(120);
    page->addRow(tr("Linearisierung"), Memo_Normierung);
}
