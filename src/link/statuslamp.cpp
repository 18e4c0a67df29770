/*
 * Turns the outcome of a write into the expert form's production cycle, with a main window message
 * when the lamp is not visible.
 */
#include "link/statuslamp.h"
#include "model/expert/form1.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/indicators.h"

#include <QApplication>
#include <QCoreApplication>

// Every colour but green counts as not written; `flashing` then picks Cancelled over Failed and
// has no effect with green.
void showStatusLamp(const QColor &colour, bool flashing)
{
    if (!Form1)
        return;
    // The lamp also shows the production cycle: a write's end leaves nothing loaded to send.
    if (colour == QColor(Qt::green))
        Form1->setProdCycle(ProdCycle::Written);
    else
        Form1->setProdCycle(flashing ? ProdCycle::Cancelled : ProdCycle::Failed);
}

void showWriteResult(bool written, bool flashing)
{
    showStatusLamp(written ? QColor(Qt::green) : QColor(Qt::red), flashing); // clLime
    // isVisible() is also false while a parent window is hidden, so a closed form leads to the
    // message.
    if (Form1 && Form1->AbLED1->isVisible())
        return;
    if (MainDlg)
        MainDlg->showResultMessage(written ? QCoreApplication::translate("TMainDlg", "Parameter geschrieben")
                                         : QCoreApplication::translate("TMainDlg", "Parameter nicht geschrieben"));
}
