// Stands for the language switch until the language modules exist: with no
// module to load, every switch ends in German, as a switch whose module is
// missing does, and then rebuilds the start screen.
#include "shell/mainwindow.h"

void TMainDlg::SwitchLanguage(QAction *)
{
    Sprache = QStringLiteral("Deutsch");
    MyHelpfile = QStringLiteral("Quillbridge_D.chm");
    ShowStartScreen();
}
