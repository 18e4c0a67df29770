#pragma once
// The environment every benchmark program starts in.
#include <QTemporaryDir>
#include <QtGlobal>

// Before the QApplication: offscreen unless a platform is set, and a fresh home.
inline void benchEnvironment(const QTemporaryDir &home)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
}
