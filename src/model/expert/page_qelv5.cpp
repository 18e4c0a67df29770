/*
 * Builds the V5 page: switching delays for four outputs, end values, strobe end, range variant and
 * the operating concept. The numeric fields share one helper that gives them the same limits, and
 * the page only creates and places them. The one input handled here is the radio group, whose
 * click updates the global Bedienkonzept.
 */
#include "model/expert/page_qelv5.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "ui/controls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using expert::groupBox;
using expert::named;

QelV5Page::QelV5Page(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qelV5"));
    auto *page = new QGridLayout(this);
    // Limits each field to 0..65535, the range of an unsigned 16-bit number. The parent is passed
    // in, so a field belongs to the group box it is shown in.
    auto spin = [](const char *name, QWidget *parent) {
        SpinEdit *s = named<SpinEdit>(name, parent);
        s->setLimits(0, 65535);
        return s;
    };

    QGroupBox *delays = groupBox("GroupBox_Verzoegerungen", tr("Ein-/Ausschaltverzögerung"), this);
    auto *d = new QGridLayout(delays);
    d->addWidget(new QLabel(tr("Ein"), delays), 0, 1);
    d->addWidget(new QLabel(tr("Aus"), delays), 0, 2);
    SpinEdit_EV_D1 = spin("SpinEdit_EV_D1", delays);
    SpinEdit_AV_D1 = spin("SpinEdit_AV_D1", delays);
    SpinEdit_EV_D2 = spin("SpinEdit_EV_D2", delays);
    SpinEdit_AV_D2 = spin("SpinEdit_AV_D2", delays);
    SpinEdit_EV_D3 = spin("SpinEdit_EV_D3", delays);
    SpinEdit_AV_D3 = spin("SpinEdit_AV_D3", delays);
    SpinEdit_EV_D4 = spin("SpinEdit_EV_D4", delays);
    SpinEdit_AV_D4 = spin("SpinEdit_AV_D4", delays);
    // One row per output, on-delay first and off-delay second, matching the headings above. The
    // loop bound 4 and the captions D1 to D4 rely on this order and length.
    SpinEdit *const rows[][2] = {{SpinEdit_EV_D1, SpinEdit_AV_D1}, {SpinEdit_EV_D2, SpinEdit_AV_D2},
                                       {SpinEdit_EV_D3, SpinEdit_AV_D3}, {SpinEdit_EV_D4, SpinEdit_AV_D4}};
    for (int i = 0; i < 4; ++i) {
        d->addWidget(new QLabel(QStringLiteral("D%1").arg(i + 1), delays), i + 1, 0);
        d->addWidget(rows[i][0], i + 1, 1);
        d->addWidget(rows[i][1], i + 1, 2);
    }
    page->addWidget(delays, 0, 0);

    QGroupBox *ends = groupBox("GroupBox_Endwerte", tr("Endwerte"), this);
    auto *e = new QFormLayout(ends);
    // Creates the field, adds its captioned row and returns it for the member. It captures locals
    // by reference and must not outlive the constructor.
    auto endRow = [&](const char *name, const QString &caption) {
        SpinEdit *s = spin(name, ends);
        e->addRow(caption, s);
        return s;
    };
    SpinEdit_vh_end = endRow("SpinEdit_vh_end", tr("VH"));
    SpinEdit_vl_end = endRow("SpinEdit_vl_end", tr("VL"));
    SpinEdit_ch_end = endRow("SpinEdit_ch_end", tr("CH"));
    SpinEdit_cl_end = endRow("SpinEdit_cl_end", tr("CL"));
    SpinEdit_UntEnf_Endwert = endRow("SpinEdit_UntEnf_Endwert", tr("Endwertbegrenzung unten [mm]"));
    SpinEdit_ObEnf_Endwert = endRow("SpinEdit_ObEnf_Endwert", tr("Endwertbegrenzung oben [mm]"));
    page->addWidget(ends, 0, 1);

    QGroupBox *strobe = groupBox("GroupBox_ST_AB", tr("Strobe Ende"), this);
    SpinEdit_ST_AB = spin("SpinEdit_ST_AB", strobe);
    (new QVBoxLayout(strobe))->addWidget(SpinEdit_ST_AB);
    page->addWidget(strobe, 1, 0);

    QGroupBox *variant = groupBox("GroupBox_TY_hps", tr("Reichweitenvariante"), this);
    Edit_TY_hps = named<QLineEdit>("Edit_TY_hps", variant);
    (new QVBoxLayout(variant))->addWidget(Edit_TY_hps);
    page->addWidget(variant, 1, 1);

    RadioGroup_Bedienkonzept = named<RadioGroup>("RadioGroup_Bedienkonzept", this);
    RadioGroup_Bedienkonzept->setTitle(tr("Bedienkonzept"));
    RadioGroup_Bedienkonzept->setItems({tr("Herstellerkonzept"), tr("Standardkonzept")});
    page->addWidget(RadioGroup_Bedienkonzept, 2, 0, 1, 2);
    page->setRowStretch(3, 1);

    connect(RadioGroup_Bedienkonzept, &RadioGroup::clicked, this, &QelV5Page::RadioGroup_BedienkonzeptClick);
}

// Choosing entry 1 replaces only a 255: with 255 stored the result is 0, with 7 stored it stays 7.
// Going from 7 to entry 0 and back ends at 0, as the 7 was overwritten by 255. An index other than
// 0 or 1 changes nothing.
void QelV5Page::RadioGroup_BedienkonzeptClick(int index)
{
    // 255 is the maker's concept; any other value the standard one, kept as the sensor had it.
    if (index == 0)
        Bedienkonzept = 255;
    else if (index == 1 && Bedienkonzept == 255)
        Bedienkonzept = 0;
}
