#include "model/expert/form1.h"

TForm1::TForm1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("only for users, that got a lot of experience"));
}
