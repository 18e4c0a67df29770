#include "shell/help.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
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

// The viewer reports a missing page itself; a viewer that cannot be started is reported here.
void openHelpPage(const QString &page)
{
    const QString path = helpFolder() + page;
    if (!ui::openExternal(path))
        ui::error(QCoreApplication::translate("TMainDlg", "Es ist ein Fehler aufgetreten."));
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
