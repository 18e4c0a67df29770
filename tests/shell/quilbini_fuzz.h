#pragma once
// Shared by the libFuzzer target (tools/fuzz) and the replay of its seed corpus:
// a settings file QUILB.INI of any bytes.
#include "model/textfile.h"
#include "shell/quilbini.h"

#include <QByteArray>
#include <QString>

namespace quilbinifuzz {

// Empty when everything held; else what went wrong.
inline QString exercise(const QByteArray &bytes)
{
    const quilbini::Values v = quilbini::parse(textfile::splitLines(textfile::fromAnsi(bytes)));
    if (v.port && (*v.port < 1 || *v.port > 100))
        return QStringLiteral("port out of range: %1").arg(*v.port);
    for (const std::optional<int> &w : {v.wait, v.waitEsc}) {
        if (w && (*w <= 100 || *w >= 1000))
            return QStringLiteral("pause out of range: %1").arg(*w);
    }
    // What is written at the close reads back as the same settings.
    const QStringList written = quilbini::lines(v);
    if (written.size() != 6)
        return QStringLiteral("not six lines");
    QByteArray file;
    for (const QString &line : written)
        file += textfile::toAnsi(line) + "\r\n";
    const quilbini::Values back = quilbini::parse(textfile::splitLines(textfile::fromAnsi(file)));
    if (back.port.value_or(1) != v.port.value_or(1) || back.allowed != v.allowed || back.wait != v.wait
        || back.waitEsc != v.waitEsc || back.language != v.language)
        return QStringLiteral("settings not kept by a save");
    // The folder's name is one line of the file: a line end in it would shift the rest.
    if (back.parameterPath != v.parameterPath)
        return QStringLiteral("parameter folder not kept: ") + v.parameterPath;
    return {};
}

} // namespace quilbinifuzz
