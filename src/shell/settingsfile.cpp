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
#include <QFile>
#include <QFileInfo>

namespace {

QString withSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// The Parameter folder shipped beside the program.
QString shippedParameterPath()
{
    const QString program = Quilb_EXE_Path.isEmpty() ? QCoreApplication::applicationDirPath() : Quilb_EXE_Path;
    return withSeparator(program) + QStringLiteral("Parameter/");
}

bool sameFolder(const QString &a, const QString &b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// Gives the default folder the shipped files it lacks; a file already there,
// perhaps from an update, is never replaced.
void fillFromShipped(const QString &target)
{
    const QString shipped = shippedParameterPath();
    if (!QFileInfo(shipped).isDir() || sameFolder(shipped, target) || !QDir().mkpath(target))
        return;
    const QDir from(shipped);
    for (const QString &name : from.entryList(QDir::Files)) {
        if (textfile::findFile(target, name).isEmpty())
            QFile::copy(from.filePath(name), target + name);
    }
}

// The default parameter directory: the settings folder's own Parameter folder,
// which the Updater writes, so that an update reaches the program. At the first
// start it gets the shipped files it lacks.
QString defaultParameterPath(const QString &settingsFolder)
{
    const QString path = withSeparator(settingsFolder) + QStringLiteral("Parameter/");
    if (erster_Start)
        fillFromShipped(path);
    return path;
}

// The settings file holds the parameter directory in Windows-1252; a path that
// code page cannot hold is also kept exactly in Quillbridge.conf.
const QLatin1String kExactParameterPath("Parameter_Path");

QString ansiForm(const QString &text)
{
    return textfile::fromAnsi(textfile::toAnsi(text));
}

// Line 3 as read back; the exact path when the line is that path's code-page form.
QString parameterPathFromLine(const QString &line)
{
    const QString exact = appsettings::value(kExactParameterPath, QString()).toString();
    if (!exact.isEmpty() && ansiForm(exact) == line)
        return exact;
    return line;
}

// Line 3 when it names a folder of the user's; the shipped folder (which an
// earlier version wrote there) stands for the default.
QString chosenParameterPath(const QString &line)
{
    if (line.isEmpty() || !QFileInfo(line).isDir() || sameFolder(line, shippedParameterPath()))
        return {};
    return withSeparator(line);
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
    Parameter_Path = chosenParameterPath(parameterPathFromLine(v.parameterPath));
    if (Parameter_Path.isEmpty())
        Parameter_Path = defaultParameterPath(Quilb_INI_path);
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
    if (!QDir().mkpath(Quilb_INI_path) || !textfile::writeLines(path, lines)) {
        ui::showMessage(tr("Settings konnten nicht gespeichert werden."));
        return;
    }
    if (ansiForm(Parameter_Path) == Parameter_Path)
        appsettings::remove(kExactParameterPath);
    else
        appsettings::setValue(kExactParameterPath, Parameter_Path);
}

