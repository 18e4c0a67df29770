#include "model/expert/form1.h"
#include "ui/indicators.h"

TForm1::TForm1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("only for users, that got a lot of experience"));
    AbLED1 = new LedLamp(this);
    AbLED1->setObjectName(QStringLiteral("AbLED1"));
}
