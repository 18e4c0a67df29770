/*
 * Gives the dialog its object name and title, nothing more.
 */
#include "service/tempdlg.h"

TTempDlg::TTempDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TempDlg"));
    setWindowTitle(tr("Temperaturkompensation"));
}
