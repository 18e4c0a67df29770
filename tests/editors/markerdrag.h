#pragma once
// A drag of a point's marker so that its centre ends at `mm`, as the user does it.
#include "editors/widgets.h"
#include "editors/scale.h"

#include <QTest>

inline void drag(MarkerShape *s, double mm)
{
    const int pressedLeft = s->x();
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(s->Halbe, 10));
    QTest::mouseMove(s, QPoint(editors::EdittoPos(mm) - pressedLeft, 10));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(s->Halbe, 10));
}
