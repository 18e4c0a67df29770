#include "measure/form_show_measurements.h"

TForm_show_measurements::TForm_show_measurements(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_show_measurements"));
    setWindowTitle(tr("Messdateien"));
}
