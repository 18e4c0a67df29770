#include "measure/numericdlg.h"

#include <QHBoxLayout>

TNumericDlg::TNumericDlg(QWidget *parent) : MeasureWindow(tr("Art.Nr"), 50, 50, parent)
{
    setObjectName(QStringLiteral("NumericDlg"));
    setWindowTitle(tr("Messwertanzeige"));
    lampRow()->addStretch();
}
