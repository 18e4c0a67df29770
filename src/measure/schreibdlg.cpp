#include "measure/schreibdlg.h"
#include "ui/statuspanels.h"

TSchreibDlg::TSchreibDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SchreibDlg"));
    setWindowTitle(tr("Schreiber"));
    StatusBar1 = new StatusPanels({{tr("Artikelnummer"), 80}, {tr("Typ"), 200}, {tr("Port"), 60},
                                   {tr("Baudrate"), 80}, {tr("Spannung"), 80}, {tr("Strom"), 80}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
}
