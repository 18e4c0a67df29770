#include "model/paramlist.h"

TParamList::TParamList(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParamList"));
    setWindowTitle(tr("Parameterliste"));
}
