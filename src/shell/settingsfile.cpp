// Stands for the settings file loader and writer until they are built in full:
// it reads and writes the port (line 0), the language (line 2) and the
// parameter directory (line 3) of QUILB.INI and keeps the other lines as read.
#include "shell/mainwindow.h"
#include "link/state.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QStringList g_lines; // the file as last read, for the lines this stand-in does not own

QString withSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString iniIn(const QString &folder) { return withSeparator(folder) + QStringLiteral("QUILB.INI"); }

// The settings folder's own Parameter folder when there is one, else the one
// shipped beside the program.
QString defaultParameterPath()
{
    const QString own = withSeparator(Quilb_INI_path) + QStringLiteral("Parameter/");
    return QFileInfo(own).isDir() ? own : Quilb_EXE_Path + QStringLiteral("Parameter/");
}
} // namespace

void TMainDlg::LoadSettingsFile()
{
    const QString shared = Public_Data_Path + QStringLiteral("Quillbridge");
    if (QFileInfo::exists(iniIn(shared)))
        Quilb_INI_path = shared;
    else if (QFileInfo::exists(iniIn(Quilb_EXE_Path)))
        Quilb_INI_path = QDir::cleanPath(Quilb_EXE_Path);
    else if (Quilb_INI_path.isEmpty())
        Quilb_INI_path = shared;

    QFile file(iniIn(Quilb_INI_path));
    if (!file.open(QIODevice::ReadOnly)) {
        g_lines.clear();
        ComPort_Nr = 1;
        Parameter_Path = defaultParameterPath();
        return;
    }
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    g_lines = text.split(QLatin1Char('\n'));

    const QString port = g_lines.value(0);
    bool ok = port.startsWith(QLatin1String("Port"));
    const int n = ok ? port.mid(4).toInt(&ok) : 0;
    if (!ok || n < 1 || n > 100) {
        ui::information(tr("Port-Eintrag in INI-Datei falsch") + QLatin1Char('\n') + tr("Setze COM-Port auf COM1"));
        ComPort_Nr = 1;
    } else {
        ComPort_Nr = quint8(n);
    }
    if (erster_Start)
        Sprache = g_lines.value(2);
    const QString dir = g_lines.value(3);
    Parameter_Path = (!dir.isEmpty() && QFileInfo(dir).isDir()) ? withSeparator(dir) : defaultParameterPath();
}

void TMainDlg::SaveSettingsFile()
{
    QStringList lines = g_lines;
    while (lines.size() < 6)
        lines.append(QString());
    lines = lines.mid(0, 6);
    lines[0] = QStringLiteral("Port") + QString::number(ComPort_Nr);
    if (lines[1].isEmpty())
        lines[1] = QString(19, QLatin1Char('1'));
    lines[2] = Sprache;
    lines[3] = Parameter_Path;
    for (int i : {4, 5})
        if (lines[i].isEmpty())
            lines[i] = QStringLiteral("100");

    if (Quilb_INI_path.isEmpty())
        Quilb_INI_path = Public_Data_Path + QStringLiteral("Quillbridge");
    QDir().mkpath(Quilb_INI_path);
    QSaveFile file(iniIn(Quilb_INI_path));
    const bool ok = file.open(QIODevice::WriteOnly)
                    && file.write(lines.join(QLatin1String("\r\n")).toLatin1() + "\r\n") >= 0
                    && file.commit();
    if (!ok) {
        ui::showMessage(tr("Settings konnten nicht gespeichert werden."));
        return;
    }
    g_lines = lines;
}
