#pragma once
// The version data of a program file. Ours comes from constants configured by
// the build (version.h); other files have none.
#include <QString>
#include <optional>

struct VersionInfo {
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
};

// The company name the build must carry; any other shows the red panel of the splash.
inline constexpr const char *kExpectedCompanyName = "haldeck GmbH";

// Fills the ten texts (trimmed) from the version data of `fileName` and returns
// true when InternalName and FileVersion are both set. A file without version
// data returns false and leaves `info` untouched.
bool ReadVersionInfo(const QString &fileName, VersionInfo &info);

namespace versioninfo {
// The version data the build gave the program.
VersionInfo builtIn();

// The program's version as every window and file shows it: the file version and,
// once the sensor list was read, the list's version ("1.0.0.0.1").
QString programVersion();
// Takes the sensor list's version into it.
void setSensorListVersion(const QString &listVersion);

// Tests replace the program's own version data while the guard lives
// (std::nullopt: the program file has none).
class OverrideGuard {
public:
    explicit OverrideGuard(std::optional<VersionInfo> data);
    ~OverrideGuard();
    OverrideGuard(const OverrideGuard &) = delete;
    OverrideGuard &operator=(const OverrideGuard &) = delete;
private:
    bool m_hadPrevious;
    std::optional<VersionInfo> m_previous;
};
} // namespace versioninfo
