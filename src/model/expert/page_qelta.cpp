/*
 * Builds the sensitivity page of the qelta sensors: value and hold for three levels, the gain ramp
 * combo boxes and the strobe time. A table drives the creation of the six level edits, and the
 * rows below them follow from its length. A choice in the Value or Hold combo box goes to the gain
 * ramp helper, while the strobe time is stored in the global Wert_ST on exit.
 */
#include "model/expert/page_qelta.h"
#include "model/expert/gainramp.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QGridLayout>

using expert::named;

QeltaEmpfindlichkeitPage::QeltaEmpfindlichkeitPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qelta_Empfindlichkeit"));
    auto *page = new QGridLayout(this);
    page->addWidget(new QLabel(tr("Value"), this), 0, 1);
    page->addWidget(new QLabel(tr("Hold"), this), 0, 2);
    // Value and hold of each sensitivity level, 1..100.
    const struct {
        const char *caption;
        // A pointer to member names the field that the loop fills, so one table row ties together
        // caption, page member and object name of both edits. A row whose member and name do not
        // match would leave the edit findable under the wrong name.
        SpinEdit *QeltaEmpfindlichkeitPage::*value;
        const char *valueName;
        SpinEdit *QeltaEmpfindlichkeitPage::*hold;
        const char *holdName;
    } levels[] = {
        {QT_TR_NOOP("hoch"), &QeltaEmpfindlichkeitPage::SpinEdit_qelta_Value_hoch, "SpinEdit_qelta_Value_hoch",
         &QeltaEmpfindlichkeitPage::SpinEdit_qelta_Hold_hoch, "SpinEdit_qelta_Hold_hoch"},
        {QT_TR_NOOP("mittel"), &QeltaEmpfindlichkeitPage::SpinEdit_qelta_Value_mittel, "SpinEdit_qelta_Value_mittel",
         &QeltaEmpfindlichkeitPage::SpinEdit_qelta_Hold_mittel, "SpinEdit_qelta_Hold_mittel"},
        {QT_TR_NOOP("gering"), &QeltaEmpfindlichkeitPage::SpinEdit_qelta_Value_gering, "SpinEdit_qelta_Value_gering",
         &QeltaEmpfindlichkeitPage::SpinEdit_qelta_Hold_gering, "SpinEdit_qelta_Hold_gering"},
    };
    int row = 1;
    for (const auto &l : levels) {
        // QT_TR_NOOP only marks the caption for translation; the lookup happens here, at run time.
        page->addWidget(new QLabel(tr(l.caption), this), row, 0);
        this->*l.value = named<SpinEdit>(l.valueName, this);
        this->*l.hold = named<SpinEdit>(l.holdName, this);
        // Both members must be assigned before this point, as the list reads them back. Value goes
        // to column 1 and hold to column 2, under the headings of row 0.
        for (SpinEdit *spin : {this->*l.value, this->*l.hold}) {
            spin->setLimits(1, 100);
            page->addWidget(spin, row, spin == this->*l.value ? 1 : 2);
        }
        ++row;
    }
    ComboBox_qelta_Value = named<QComboBox>("ComboBox_qelta_Value", this);
    ComboBox_qelta_Hold = named<QComboBox>("ComboBox_qelta_Hold", this);
    ComboBox_qelta_VH_length = named<QComboBox>("ComboBox_qelta_VH_length", this);
    expert::fillGainRampCombos(ComboBox_qelta_Value, ComboBox_qelta_Hold, ComboBox_qelta_VH_length);
    // After the three levels `row` is 4, so the combo boxes stand in row 4, the strobe group in
    // row 5, and row 6 takes the spare height.
    page->addWidget(ComboBox_qelta_Value, row, 1);
    page->addWidget(ComboBox_qelta_Hold, row, 2);
    page->addWidget(ComboBox_qelta_VH_length, row, 3);
    QGroupBox *strobe = expert::groupBox("GroupBox_qelta_Strobezeitpunkt", tr("Strobezeitpunkt"), this);
    SpinEdit_qelta_Strobetime = named<SpinEdit>("SpinEdit_qelta_Strobetime", strobe);
    SpinEdit_qelta_Strobetime->setLimits(0, 65535);
    (new QVBoxLayout(strobe))->addWidget(SpinEdit_qelta_Strobetime);
    page->addWidget(strobe, row + 1, 0, 1, 3);
    page->setRowStretch(row + 2, 1);

    connect(ComboBox_qelta_Hold, &QComboBox::activated, this,
            [this] { ComboBox_qelta_HoldChange(ComboBox_qelta_Hold); });
    connect(ComboBox_qelta_Value, &QComboBox::activated, this,
            [this] { ComboBox_qelta_ValueChange(ComboBox_qelta_Value); });
    ui::onExit(SpinEdit_qelta_Strobetime, [this] { SpinEdit_qelta_StrobetimeExit(); });
}

// Wert_ST is shared with the qel+ page, so whichever strobe edit is left last sets it.
void QeltaEmpfindlichkeitPage::SpinEdit_qelta_StrobetimeExit()
{
    Wert_ST = quint16(SpinEdit_qelta_Strobetime->value());
}

// The changed combo box comes first and its counterpart third; ComboBox_qelta_ValueChange swaps
// the two and passes the value edit of the lowest level instead.
void QeltaEmpfindlichkeitPage::ComboBox_qelta_HoldChange(const QObject *sender)
{
    expert::gainRampComboChanged(ComboBox_qelta_Hold, sender, ComboBox_qelta_Value, ComboBox_qelta_VH_length,
                                 "ComboBox_qelta_VH_End", SpinEdit_qelta_Hold_gering);
}

void QeltaEmpfindlichkeitPage::ComboBox_qelta_ValueChange(const QObject *sender)
{
    expert::gainRampComboChanged(ComboBox_qelta_Value, sender, ComboBox_qelta_Hold, ComboBox_qelta_VH_length,
                                 "ComboBox_qelta_VH_End", SpinEdit_qelta_Value_gering);
}
