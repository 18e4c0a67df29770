#include "link/form_comm.h"

TForm_Comm::TForm_Comm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Comm"));
    setWindowTitle(tr("Suche virtuellen COM Port"));
}
