/*
 * Registers the picture library under a root of its own for the lifetime of one object and turns
 * type and name into a resource path.
 */
#include "shell/resourcelib.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace {
const QString kRoot = QStringLiteral("/haldeck");
QString g_fileName;
} // namespace

ResourceLibrary::ResourceLibrary() : m_file(fileName())
{
    // Without a regular, loadable file the object still exists, but entry() returns empty strings.
    m_loaded = QFileInfo(m_file).isFile() && QResource::registerResource(m_file, kRoot);
}

ResourceLibrary::~ResourceLibrary()
{
    // Needs the same file and root as the registration; m_file keeps them equal even if
    // setFileName() was called meanwhile.
    if (m_loaded)
        QResource::unregisterResource(m_file, kRoot);
}

QString ResourceLibrary::entry(const QString &type, const QString &name) const
{
    // A slash would let the name reach outside its type's folder.
    if (!m_loaded || name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    const QString path = QLatin1Char(':') + kRoot + QLatin1Char('/') + type + QLatin1Char('/') + name;
    return QFile::exists(path) ? path : QString();
}

QString ResourceLibrary::fileName()
{
    if (!g_fileName.isEmpty())
        return g_fileName;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/haldeck.rcc");
}

void ResourceLibrary::setFileName(const QString &path)
{
    g_fileName = path;
}
