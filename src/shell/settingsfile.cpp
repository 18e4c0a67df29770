// The settings file QUILB.INI: LoadSettingsFile applies it to the program, the
// writer at the close collects it again (values and format in shell/quilbini.h).
#include "link/state.h"
#include "model/expert/page_settings.h"
#include "model/textfile.h"
#include "shell/appsettings.h"
#include "shell/forms.h"
#include "shell/quilbini.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString withSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// The settings folder's own Parameter folder when there is one, else the one
// shipped beside the program.
QString defaultParameterPath(const QString &settingsFolder)
{
    const QString own = withSeparator(settingsFolder) + QStringLiteral("Parameter/");
    if (QFileInfo(own).isDir())
        return own;
    const QString program = Quilb_EXE_Path.isEmpty() ? QCoreApplication::applicationDirPath() : Quilb_EXE_Path;
    return withSeparator(program) + QStringLiteral("Parameter/");
}

} // namespace

void TMainDlg::LoadSettingsFile()
{
    const QString publicFolder =
        Public_Data_Path.isEmpty() ? QString() : withSeparator(Public_Data_Path) + QStringLiteral("Quillbridge");
    Quilb_INI_path =
        quilbini::chooseFolder(publicFolder, Quilb_EXE_Path, Quilb_INI_path, appsettings::settingsFolder());

    QStringList lines;
    const QString path = quilbini::existingFileIn(Quilb_INI_path);
    if (path.isEmpty() || !textfile::readLines(path, &lines)) {
        ComPort_Nr = 1;
        Parameter_Path = defaultParameterPath(Quilb_INI_path);
        return;
    }
    if (Form1)
        Form1->TabSheet12->Memo_Settings->lines()->setList(lines);
    const quilbini::Values v = quilbini::parse(lines);

    if (!v.port) {
        ui::information(tr("Port-Eintrag in INI-Datei falsch") + QLatin1Char('\n') + tr("Setze COM-Port auf COM1"));
        ComPort_Nr = 1;
    } else {
        ComPort_Nr = quint8(*v.port);
    }
    if (Sperren)
        Sperren->setLocks(v.allowed);
    if (erster_Start)
        Sprache = v.language;
    Parameter_Path = (!v.parameterPath.isEmpty() && QFileInfo(v.parameterPath).isDir())
                         ? withSeparator(v.parameterPath)
                         : defaultParameterPath(Quilb_INI_path);
    if (Form1) {
        if (v.wait)
            Form1->SpinEdit_Wait->setValue(*v.wait);
        if (v.waitEsc)
            Form1->SpinEdit_WaitEsc->setValue(*v.waitEsc);
    }
}

void TMainDlg::SaveSettingsFile()
{
    quilbini::Values v;
    v.port = ComPort_Nr;
    if (Sperren)
        v.allowed = Sperren->locks();
    v.language = Sprache;
    v.parameterPath = Parameter_Path;
    if (Form1) {
        v.wait = Form1->SpinEdit_Wait->value();
        v.waitEsc = Form1->SpinEdit_WaitEsc->value();
    }
    const QStringList lines = quilbini::lines(v);
    if (Form1)
        Form1->TabSheet12->Memo_Settings->lines()->setList(lines);

    if (Quilb_INI_path.isEmpty())
        Quilb_INI_path = appsettings::settingsFolder();
    QString path = quilbini::existingFileIn(Quilb_INI_path);
    if (path.isEmpty())
        path = quilbini::fileIn(Quilb_INI_path);
    if (!QDir().mkpath(Quilb_INI_path) || !textfile::writeLines(path, lines))
        ui::showMessage(tr("Settings konnten nicht gespeichert werden."));
}

