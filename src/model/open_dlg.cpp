#include "model/open_dlg.h"

TOpen_Dlg::TOpen_Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Open_Dlg"));
    setWindowTitle(tr("Parameterdatei öffnen"));
}
