#include "model/expert/gainramp.h"
#include "model/expert/common.h"
#include "model/expert/outside.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QMap>
#include <QStringList>
#include <cmath>

namespace expert {
namespace {
QList<GainRampEntry> build()
{
    // Pairs with the same step count give the same ramp; of each group the pair
    // with the steepest rise (largest value/hold, then smallest value) is kept.
    QMap<int, GainRampEntry> byCount;
    for (int v = 1; v <= 20; ++v) {
        const int q = int(std::floor(255.0 / v + 0.5)); // halves up
        for (int h = 1; h <= 20; ++h) {
            const int n = h * q;
            auto it = byCount.find(n);
            if (it == byCount.end()) {
                byCount.insert(n, {v, h, 0});
                continue;
            }
            const qint64 mine = qint64(v) * it->hold;
            const qint64 theirs = qint64(it->value) * h;
            if (mine > theirs || (mine == theirs && v < it->value))
                *it = {v, h, 0};
        }
    }
    QList<GainRampEntry> table;
    for (auto it = byCount.cbegin(); it != byCount.cend(); ++it)
        table.append({it->value, it->hold, int(std::nearbyint(it.key() * 5.49639))});
    return table;
}
} // namespace

const QList<GainRampEntry> &gainRampTable()
{
    static const QList<GainRampEntry> table = build();
    return table;
}

} // namespace expert

namespace expert {

void fillGainRampCombos(QComboBox *value, QComboBox *hold, QComboBox *length)
{
    // Each list in one insertion: item by item costs the combo a model update per row.
    QStringList values, holds, lengths;
    for (const GainRampEntry &e : gainRampTable()) {
        values << QString::number(e.value);
        holds << QString::number(e.hold);
        lengths << QString::number(e.length);
    }
    value->addItems(values);
    hold->addItems(holds);
    length->addItems(lengths);
    for (QComboBox *c : {value, hold, length})
        c->setCurrentIndex(1);
    length->setEnabled(false); // display only
}

void gainRampComboChanged(QComboBox *combo, const QObject *sender, QComboBox *partner1,
                          QComboBox *partner2, const char *mainEndCombo, SpinEdit *gering)
{
    if (sender == combo) {
        const int i = combo->currentIndex();
        partner1->setCurrentIndex(i);
        partner2->setCurrentIndex(i);
        selectMainItem(mainEndCombo, i);
    }
    qint64 n = 0;
    if (parseInt(combo->currentText(), &n))
        gering->setValue(int(n));
}

} // namespace expert
