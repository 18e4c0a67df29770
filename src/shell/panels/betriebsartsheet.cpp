/*
 * Lays out a page that holds a picture label at the top left, with a stretch below taking the
 * spare height.
 */
#include "shell/panels/betriebsartsheet.h"

#include <QLabel>
#include <QVBoxLayout>

BetriebsartSheet::BetriebsartSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Betriebsart"));
    Image_Sensor = new QLabel(this);
    Image_Sensor->setObjectName(QStringLiteral("Image_Sensor"));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Image_Sensor, 0, Qt::AlignLeft | Qt::AlignTop);
    lay->addStretch(1);
}
