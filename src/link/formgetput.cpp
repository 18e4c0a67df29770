#include "link/formgetput.h"

TFormGetPut::TFormGetPut(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGetPut"));
    setWindowTitle(tr("Kommunikation mit Sensor"));
}
