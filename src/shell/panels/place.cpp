/*
 * Appends panels to a shared area in the order they are added, keeping a closing stretch last; an
 * area whose layout is not a box layout is left unchanged.
 */
#include "shell/panels/place.h"

#include <QBoxLayout>
#include <QWidget>

namespace panels {

void addTo(QWidget *area, QWidget *w)
{
    auto *box = qobject_cast<QBoxLayout *>(area->layout());
    if (!box) {
        if (area->layout())
            return;
        box = new QVBoxLayout(area);
        box->setContentsMargins(2, 2, 2, 2);
    }
    int at = box->count();
    if (at > 0 && box->itemAt(at - 1)->spacerItem())
        --at;
    box->insertWidget(at, w);
}

} // namespace panels
