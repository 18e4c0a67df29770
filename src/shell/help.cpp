#include "shell/help.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {
const char *const kHelpContext = "HelpContext";

// HelpFile is the current language's page folder, set by the start screen.
QString helpFolder()
{
    if (MainDlg && !MainDlg->HelpFile.isEmpty())
        return MainDlg->HelpFile;
    return Quilb_EXE_Path + QStringLiteral("help/deu/");
}

// The viewer reports a missing page itself. Without one (no desktop launcher) the
// technician learns which page it was and where it lies, to open it by hand.
void openHelpPage(const QString &page)
{
    const QString path = helpFolder() + page;
    if (ui::openExternal(path))
        return;
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (QFileInfo::exists(path))
        ui::error(QCoreApplication::translate("TMainDlg",
            "Die Hilfeseite konnte nicht geöffnet werden: es ist kein Programm zum Anzeigen von HTML-Seiten "
            "eingerichtet.\nÖffnen Sie die Seite in einem Browser:\n%1").arg(shown));
    else
        ui::error(QCoreApplication::translate("TMainDlg",
            "Die Hilfeseite konnte nicht geöffnet werden: die Datei fehlt.\n%1").arg(shown));
}
} // namespace

void ShowHelpContext(int context)
{
    openHelpPage(QStringLiteral("%1.html").arg(context));
}

void TMainDlg::Inhalt1Click()
{
    openHelpPage(QStringLiteral("index.html"));
}

void setHelpContext(QObject *o, int context) { o->setProperty(kHelpContext, context); }

int helpContext(const QObject *o) { return o->property(kHelpContext).toInt(); }

int helpContextFor(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (const int context = helpContext(w))
            return context;
        if (w->isWindow())
            break;
    }
    return 0;
}
