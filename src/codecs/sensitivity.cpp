/*
 * Carries the sensitivity and the weak-gain pair from the global values into the panel and the
 * expert page's combos. The combos are parallel tables: one row index stands for the same ramp in
 * all of them. Only rebuildRampList with copyRow sends table texts on to the pair's spin edits.
 */
#include "codecs/sensitivity.h"

#include "editors/beampanel.h"
#include "editors/state.h"
#include "model/dispatch.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/gainramppanel.h"
#include "ui/controls.h"

#include <QComboBox>
#include <initializer_list>

namespace codecs {

void setupThirdItem(SensitivityPanel *s, bool variableRamp)
{
    s->setRampItem(variableRamp);
    if (variableRamp && Empfindlichkeit == 3) {
        MainDlg->beam->Check_ST();
        s->setRampVisible(true);
        s->ComboBox_VH_End->setCurrentIndex(1);
        for (QWidget *w : std::initializer_list<QWidget *>{s->SpinEdit_StrobeWay, s->ComboBox_VH_End, s->AbSpinButton_End})
            w->setEnabled(true);
    }
}

void selectSensitivity(SensitivityPanel *s)
{
    // Items count from 0, so 1..3 become 0..2; a 0 or a 7 falls to item 1, just as 2 does.
    s->ComboBox_Empfindlichkeit->setCurrentIndex(Empfindlichkeit >= 1 && Empfindlichkeit <= 3 ? Empfindlichkeit - 1 : 1);
}

bool rebuildRampList(SensitivityPanel *s, const RampPage &page, bool copyRow)
{
    QComboBox *end = s->ComboBox_VH_End;
    const int start = s->SpinEdit_StrobeWay->value();
    const int rows = page.value->count();
    bool matched = false;
    while (end->count() > rows)
        end->removeItem(end->count() - 1);
    for (int i = 0; i < rows; ++i) {
        // A length of 150 with a start of 100 shows 250; a length that is no number counts as 0
        // and shows the start itself.
        const QString text = QString::number(page.length->itemText(i).toInt() + start);
        if (i < end->count())
            end->setItemText(i, text);
        else
            end->addItem(text);
        // Texts compare as integers, and the loop runs on after a match, so the last of several
        // equal rows wins.
        if (page.value->itemText(i).toInt() == Wert_Value_gering && page.hold->itemText(i).toInt() == Wert_Hold_gering) {
            matched = true;
            for (QComboBox *c : {page.value, page.hold, page.length, end})
                c->setCurrentIndex(i);
        }
    }
    // A pair the table does not hold stays the block's: the row shown before would
    // replace the sensor's own values on the next write.
    if (copyRow && matched) {
        page.valueGering->setValue(page.value->currentText().toInt());
        page.holdGering->setValue(page.hold->currentText().toInt());
    }
    return matched;
}

} // namespace codecs
