#pragma once
// The picture library haldeck.rcc beside the program. It is registered only
// while a ResourceLibrary object lives, so a missing or replaced file is noticed
// at every load, as the pictures and the icon are loaded one by one.
#include <QString>

class ResourceLibrary {
public:
    ResourceLibrary();
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary &) = delete;
    ResourceLibrary &operator=(const ResourceLibrary &) = delete;

    bool isLoaded() const { return m_loaded; }
    // Resource path of an entry ("BMP", "splash"); empty when the library does
    // not hold it.
    QString entry(const QString &type, const QString &name) const;

    static QString fileName();
    // Tests point the program at another library file (empty: beside the program).
    static void setFileName(const QString &path);

private:
    QString m_file;
    bool m_loaded = false;
};
