/*
 * Translates between three forms of the same filter setting: type and strength on the main window,
 * the seven global filter values, and the flag boxes of the form. Change_vrt_Filter goes from type
 * and strength through the table to the values, then to the boxes and direct controls.
 * Set_new_vrt_Filter takes the table the other way, while the methods for old sensors and YQ4 work
 * out the filter method from boxes and values without it. The lookups use m_table, not the grid,
 * so a table must be loaded before them if the built-in one is not wanted.
 */
#include "model/expert/page_vrtfilter.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>

using expert::FilterTable;
using expert::FilterValues;

namespace {
// show() reads one caption per table column, so this list must have at least FilterTable::kColumns
// entries in column order. The last three are not marked for translation.
const char *const kGridHeader[] = {
    QT_TRANSLATE_NOOP("VrtFilterPage", "Typ"),      QT_TRANSLATE_NOOP("VrtFilterPage", "Stärke"),
    QT_TRANSLATE_NOOP("VrtFilterPage", "Methode"),  QT_TRANSLATE_NOOP("VrtFilterPage", "Entf."),
    QT_TRANSLATE_NOOP("VrtFilterPage", "Annäh."),   QT_TRANSLATE_NOOP("VrtFilterPage", "Mittelw."),
    QT_TRANSLATE_NOOP("VrtFilterPage", "Tol.band"), "a", "a2a", "-"};

// The type welo shares the flag boxes of kibo. This test reads the sensor type, while the one for
// vrt reads the sensor family.
bool isKibo() { return Sensor_Typ == QLatin1String("kibo") || Sensor_Typ == QLatin1String("welo"); }
} // namespace

FilterValues expert::currentFilterValues()
{
    // The values go in by position, so their order must match the fields of FilterValues.
    return {Wert_EM, int(Haltezeit_groesser), int(Haltezeit_kleiner), Wert_AT, Wert_TB, Filter_a, Filter_a2a};
}

// The casts keep only the low 8 bits of EM, a and a2a and the low 16 bits of the others, so values
// must already be in range: an EM of 300 would become 44.
void expert::setFilterValues(const FilterValues &v)
{
    Wert_EM = quint8(v.EM);
    Haltezeit_groesser = quint16(v.groesser);
    Haltezeit_kleiner = quint16(v.kleiner);
    Wert_AT = quint16(v.AT);
    Wert_TB = quint16(v.TB);
    Filter_a = quint8(v.a);
    Filter_a2a = quint8(v.a2a);
}

// The form is only stored here; bit() and setBit() search it at each call, so it must still exist
// then.
VrtFilterPage::VrtFilterPage(TForm1 *form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("TabSheet_vrtFilter"));
    auto *page = new QHBoxLayout(this);
    Filter_Tabelle_vrt = expert::named<QTableWidget>("Filter_Tabelle_vrt", this);
    Filter_Tabelle_vrt->setColumnCount(FilterTable::kColumns);
    // The table is a value of its own; the grid shows it.
    Filter_Tabelle_vrt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Filter_Tabelle_vrt->horizontalHeader()->hide();
    Filter_Tabelle_vrt->verticalHeader()->hide();
    Filter_Tabelle_vrt->horizontalHeader()->setDefaultSectionSize(56);
    Memo_vrtfilter = expert::named<Memo>("Memo_vrtfilter", this);
    Memo_vrtfilter->setReadOnly(true);
    page->addWidget(Filter_Tabelle_vrt, 3);
    page->addWidget(Memo_vrtfilter, 1);
    show(FilterTable::builtIn());
}

// Replaces the table, its memo lines and the grid together. Grid row 0 holds the captions in place
// of the hidden header, so table row r appears in grid row r + 1.
void VrtFilterPage::show(const FilterTable &table)
{
    m_table = table;
    Memo_vrtfilter->lines()->setList(table.lines());
    Filter_Tabelle_vrt->clearContents();
    Filter_Tabelle_vrt->setRowCount(int(table.rows().size()) + 1);
    for (int c = 0; c < FilterTable::kColumns; ++c)
        Filter_Tabelle_vrt->setItem(0, c, new QTableWidgetItem(tr(kGridHeader[c])));
    for (int r = 0; r < table.rows().size(); ++r)
        for (int c = 0; c < FilterTable::kColumns; ++c)
            Filter_Tabelle_vrt->setItem(r + 1, c, new QTableWidgetItem(table.rows().at(r).value(c)));
}

void VrtFilterPage::Set_Filter_Tabelle_vrt()
{
    show(FilterTable::load(Parameter_Path, Quilb_EXE_Path));
}

// A name without a box in the form reads as false, just like an unticked box, and setBit() passes
// over such a name silently. A misspelt name therefore shows no error.
bool VrtFilterPage::bit(const char *box) const
{
    const auto *b = m_form->findChild<QCheckBox *>(QLatin1String(box));
    return b && b->isChecked();
}

void VrtFilterPage::setBit(const char *box, bool on)
{
    // The box's flag editor follows, so the flag byte does too.
    if (auto *b = m_form->findChild<QCheckBox *>(QLatin1String(box)))
        b->setChecked(on);
}

void VrtFilterPage::showDirectControls()
{
    expert::selectMainItem("ComboBox_EM", Wert_EM);
    expert::setMainPosition("ScrollBar_OffDelay", Haltezeit_groesser);
    expert::setMainPosition("ScrollBar_OnDelay", Haltezeit_kleiner);
    // A scroll bar limits its position to its maximum, so the range has to be set before the
    // value.
    expert::setMainMaximum("ScrollBar_MW", 255);
    expert::setMainPosition("ScrollBar_MW", Wert_AT);
    expert::setMainPosition("ScrollBar_TB", Wert_TB);
}

// When the lookup gives neither values nor a bad cell, the present values stay, and their flag
// boxes and controls are set from them again.
bool VrtFilterPage::Change_vrt_Filter()
{
    const FilterTable::Forward found = m_table.lookup(expert::mainItemIndex("ComboBox_Filtertyp"),
                                                      expert::mainItemIndex("ComboBox_Filterparameter"));
    if (found.values) {
        expert::setFilterValues(*found.values);
        expert::setMainVisible("Panel_ADDON_old_Filtersettings", false);
        expert::setMainVisible("Panel_ADDON_qel", true);
    }
    // Leaves before any flag box or direct control is touched.
    if (found.bad) {
        expert::reportInvalidInteger(found.bad->text);
        return false;
    }

    struct Bits {
        const char *variant, *filter, *band;
    };
    // Stays empty for sensors that are neither kibo, welo nor vrt; these get the values and
    // controls but no flag boxes. With Flag_pic set, a vrt sensor has no variant box to write.
    std::optional<Bits> bits;
    if (isKibo())
        bits = Bits{"CheckBox_kiboFlags1_7", "CheckBox_kiboFlags1_5", "CheckBox_kiboFlags1_6"};
    else if (Sensor_Familie == QLatin1String("vrt"))
        bits = Bits{Flag_pic ? nullptr : "F1_7", "F1_5", "F1_6"};
    if (bits) {
        // Editors that write at once write the three bits as one set.
        expert::runAsOneWrite([&] {
            // The variant box is off for a2a and on for a, the same coding that setOldFilter reads
            // back. If both are 0 the box keeps its state, as the filter is then off.
            if (bits->variant && Filter_a == 0 && Filter_a2a == 1)
                setBit(bits->variant, false);
            else if (bits->variant && Filter_a == 1 && Filter_a2a == 0)
                setBit(bits->variant, true);
            // The filter counts as on when either variant is set. With a = 0, a2a = 1 and a
            // tolerance band of 5, the variant box goes off and the filter and band boxes go on.
            const bool filterOn = Filter_a != 0 || Filter_a2a != 0;
            if (!filterOn)
                Wert_EM = 0;
            setBit(bits->filter, filterOn);
            setBit(bits->band, Wert_TB != 0);
        });
    }
    // Must follow the block above, which may have set Wert_EM to 0.
    showDirectControls();
    return true;
}

// Looks for the type and strength that stand for the present values. A bad table cell is reported
// and leaves the main window as it is.
void VrtFilterPage::Set_new_vrt_Filter()
{
    const FilterTable::Reverse found = m_table.lookup(expert::currentFilterValues());
    if (found.bad) {
        expert::reportInvalidInteger(found.bad->text);
        return;
    }
    // No type and strength stand for these values, so the handler of the method list takes over.
    if (!found.typeStrength) {
        expert::call(expert::outside().ComboBox_EMChange);
        return;
    }
    const auto [type, strength] = *found.typeStrength;
    expert::selectMainItem("ComboBox_Filtertyp", type);
    expert::selectMainItem("ComboBox_Filterparameter", strength);
    expert::setMainVisible("Panel_ADDON_old_Filtersettings", false);
    expert::setMainVisible("Panel_ADDON_qel", true);
    // Type 0 has no strength to choose, so the strength list and Label6 are hidden.
    expert::setMainVisible("ComboBox_Filterparameter", type > 0);
    expert::setMainVisible("Label6", type > 0);
}

// Works out the method from the tolerance band box, Wert_AT and the two hold times, then the
// variant from its box. The values of the sensor must already be in the globals, and the boxes
// must already be set.
void VrtFilterPage::setOldFilter(const char *toleranceBand, const char *variant, bool vrt)
{
    expert::setMainPosition("ScrollBar_TB", Wert_TB);
    Wert_EM = quint8(expert::filterMethodFromBits(bit(toleranceBand), Wert_AT, Haltezeit_groesser, Haltezeit_kleiner));
    showDirectControls();
    const bool a = bit(variant);
    Filter_a = a ? 1 : 0;
    Filter_a2a = a ? 0 : 1;
    // These sensors use a2a whatever the box says, just as Change_vrt_Filter leaves the variant
    // box alone when Flag_pic is set. The vrt argument keeps kibo sensors out of this case.
    if (vrt && Typcode_vrt == QLatin1String("000") && Flag_pic) {
        Filter_a = 0;
        Filter_a2a = 1;
    }
    // Method 0 means no filter, so the remaining values are cleared too and currentFilterValues()
    // returns only zeros.
    if (Wert_EM == 0) {
        Filter_a = Filter_a2a = 0;
        Haltezeit_groesser = Haltezeit_kleiner = 0;
        Wert_AT = Wert_TB = 0;
    }
}

void VrtFilterPage::Set_old_vrt_Filter(QObject *)
{
    setOldFilter("F1_6", "F1_7", true);
}

void VrtFilterPage::Set_old_kibo_Filter(QObject *)
{
    setOldFilter("CheckBox_kiboFlags1_6", "CheckBox_kiboFlags1_7", false);
}

// Differs from setOldFilter in two ways: the method comes from two boxes and Wert_AT without the
// hold times, and method 0 clears only the variant, so hold times, Wert_AT and Wert_TB stay.
void VrtFilterPage::Set_YQ4_Filter(QObject *)
{
    expert::setMainPosition("ScrollBar_TB", Wert_TB);
    Wert_EM = quint8(expert::filterMethodFromBits_yq4(bit("F1_6"), bit("F1_5"), Wert_AT));
    showDirectControls();
    const bool a = bit("F1_7");
    Filter_a = a ? 1 : 0;
    Filter_a2a = a ? 0 : 1;
    if (Wert_EM == 0)
        Filter_a = Filter_a2a = 0;
}
