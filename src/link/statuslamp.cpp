#include "link/statuslamp.h"
#include "model/expert/form1.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/indicators.h"

#include <QApplication>
#include <QCoreApplication>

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

void showWriteResult(bool written, bool flashing)
{
    showStatusLamp(written ? QColor(Qt::green) : QColor(Qt::red), flashing); // clLime
    if (Form1 && Form1->AbLED1->isVisible())
        return;
    if (MainDlg)
        MainDlg->showResultMessage(written ? QCoreApplication::translate("TMainDlg", "Parameter geschrieben")
                                         : QCoreApplication::translate("TMainDlg", "Parameter nicht geschrieben"));
}
