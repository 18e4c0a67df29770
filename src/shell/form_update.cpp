#include "shell/form_update.h"

TForm_Update::TForm_Update(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Update"));
    setWindowTitle(tr("Quillbridge Update"));
}
