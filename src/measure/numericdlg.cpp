#include "measure/numericdlg.h"
#include "ui/statuspanels.h"

TNumericDlg::TNumericDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NumericDlg"));
    setWindowTitle(tr("Messwertanzeige"));
    StatusBar1 = new StatusPanels({{tr("Art.Nr"), 50}, {tr("Typ"), 200}, {tr("Port"), 50},
                                   {tr("Baudrate"), 80}, {tr("Spannung"), 80}, {tr("Strom"), 80}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
}
