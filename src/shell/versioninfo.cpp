/*
 * Supplies the version texts of the running program and builds the version string shown to the
 * user. ReadVersionInfo accepts only the program's own file and takes its data from the build
 * constants, or from the replacement an OverrideGuard has set. The longer version with the sensor
 * list's number is kept in the globals of the shell state.
 */
#include "shell/versioninfo.h"
#include "shell/state.h"
#include "version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Kept apart from the optional, because an empty override is a valid one and means that the file
// has no version data.
bool g_overridden = false;
std::optional<VersionInfo> g_override;

bool isProgramFile(const QString &fileName)
{
    const QFileInfo f(fileName);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // Canonical paths make links and relative names compare equal. A missing file has an empty
    // canonical path, hence the test for existence.
    return f.exists() && f.canonicalFilePath() == self.canonicalFilePath();
}
} // namespace

namespace versioninfo {
VersionInfo builtIn()
{
    // Filled by position, so the order must match the fields of VersionInfo.
    return {QStringLiteral(QB_COMPANY_NAME), QStringLiteral(QB_FILE_DESCRIPTION),
            QStringLiteral(QB_FILE_VERSION), QStringLiteral(QB_INTERNAL_NAME),
            QStringLiteral(QB_LEGAL_COPYRIGHT), QStringLiteral(QB_LEGAL_TRADEMARKS),
            QStringLiteral(QB_ORIGINAL_FILENAME), QStringLiteral(QB_PRODUCT_NAME),
            QStringLiteral(QB_PRODUCT_VERSION), QStringLiteral(QB_COMMENTS)};
}

QString programVersion() { return Programmversion; }

void setSensorListVersion(const QString &listVersion)
{
    // From the file version each time, so a second reading does not append twice.
    Programmversion = Dateiversion + QLatin1Char('.') + listVersion;
}

// Saves the earlier override first, so guards can be nested; they must end in reverse order.
OverrideGuard::OverrideGuard(std::optional<VersionInfo> data)
    : m_hadPrevious(g_overridden), m_previous(g_override)
{
    g_overridden = true;
    g_override = std::move(data);
}

OverrideGuard::~OverrideGuard()
{
    g_overridden = m_hadPrevious;
    g_override = m_previous;
}
} // namespace versioninfo

bool ReadVersionInfo(const QString &fileName, VersionInfo &info)
{
    if (!isProgramFile(fileName))
        return false;
    std::optional<VersionInfo> data = g_overridden ? g_override : versioninfo::builtIn();
    if (!data)
        return false;
    // Both arrays must list the fields in the same order, or texts would land in the wrong field
    // without any error.
    QString *const out[] = {&info.CompanyName, &info.FileDescription, &info.FileVersion,
        &info.InternalName, &info.LegalCopyright, &info.LegalTrademarks, &info.OriginalFilename,
        &info.ProductName, &info.ProductVersion, &info.Comments};
    const QString in[] = {data->CompanyName, data->FileDescription, data->FileVersion,
        data->InternalName, data->LegalCopyright, data->LegalTrademarks, data->OriginalFilename,
        data->ProductName, data->ProductVersion, data->Comments};
    for (size_t i = 0; i < std::size(out); ++i)
        *out[i] = in[i].trimmed();
    // Tested after trimming, so a text of blanks counts as missing. info has been filled by then
    // even if the result is false.
    return !info.InternalName.isEmpty() && !info.FileVersion.isEmpty();
}
