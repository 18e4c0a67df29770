#include "link/form_kommunikation.h"
#include "shell/forms.h"

#include <QTimer>

TForm_Kommunikation::TForm_Kommunikation(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Kommunikation"));
    setWindowTitle(tr("Kommunikation"));

    Timer_ProgressBar_Max = new QTimer(this);
    Timer_ProgressBar_Max->setObjectName(QStringLiteral("Timer_ProgressBar_Max"));
    Timer_ProgressBar_Max->setInterval(100);
    connect(Timer_ProgressBar_Max, &QTimer::timeout, this, [] {
        if (FormGetPut)
            FormGetPut->Timer_ProgressBar_MaxTimer();
    });
}

void TForm_Kommunikation::Handle_Memo1Change(QObject *)
{
}
