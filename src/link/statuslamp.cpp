#include "link/statuslamp.h"
#include "model/expert/form1.h"
#include "shell/forms.h"
#include "ui/indicators.h"

#include <QApplication>

void showStatusLamp(const QColor &colour, bool flashing)
{
    if (!Form1)
        return;
    LedLamp *lamp = Form1->AbLED1;
    lamp->setOffColour(QApplication::palette(lamp).color(QPalette::Button));
    lamp->setOnColour(colour);
    lamp->setFlashing(flashing);
    lamp->setOn(true);
}
