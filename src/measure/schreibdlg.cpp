#include "measure/schreibdlg.h"

#include <QHBoxLayout>
#include <QLabel>

TSchreibDlg::TSchreibDlg(QWidget *parent) : MeasureWindow(tr("Artikelnummer"), 80, 60, parent)
{
    setObjectName(QStringLiteral("SchreibDlg"));
    setWindowTitle(tr("Schreiber"));

    Label_Pin2_Pin4 = new QLabel(QStringLiteral("---"), this);
    Label_Pin2_Pin4->setObjectName(QStringLiteral("Label_Pin2_Pin4"));
    Label_TK_Phase = new QLabel(QStringLiteral("---"), this);
    Label_TK_Phase->setObjectName(QStringLiteral("Label_TK_Phase"));
    lampRow()->addWidget(Label_Pin2_Pin4);
    lampRow()->addWidget(Label_TK_Phase);
    lampRow()->addStretch();
}
