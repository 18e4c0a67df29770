#include "shell/help.h"
#include "ui/dialogs.h"

#include <QCoreApplication>

// Stands in for the language-aware help of the language issue: German pages only.
void ShowHelpContext(int context)
{
    const QString page = QCoreApplication::applicationDirPath()
        + QStringLiteral("/help/deu/%1.html").arg(context);
    ui::openExternal(page);
}
