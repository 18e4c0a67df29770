/*
 * Maps locales to numeric identifiers through one constant table and uses an identifier to find
 * translation files. The line returned by settingsLanguageLine and the number returned by
 * localeIdentifier fit the two parameters of startLanguageId, and the identifier chosen there
 * selects what loadModuleFile and loadQtCatalogue load. Nothing is cached between calls, so a
 * lookup depends on its arguments and the files on disk. An unknown identifier gives an empty
 * string or false rather than a substitute language.
 */
#include "shell/download/languagemodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace download {

namespace {

// The locale identifiers the programs may meet, with the system's abbreviated
// language name and the language of Qt's own catalogue.
struct LocaleRow {
    int localeId;
    const char *abbreviation;
    const char *qtLanguage;
    const char *locale;
    QLocale::Language language;
    QLocale::Territory territory;
};
// Each identifier and each pair of language and territory occurs once, so the order of the rows
// does not affect a lookup. The abbreviation of a row is also the ending of its module file.
const LocaleRow kLocales[] = {
    {1031, "DEU", "de", "de_DE", QLocale::German, QLocale::Germany},
    {3079, "DEA", "de", "de_AT", QLocale::German, QLocale::Austria},
    {2055, "DES", "de", "de_CH", QLocale::German, QLocale::Switzerland},
    {2057, "ENG", "en", "en_GB", QLocale::English, QLocale::UnitedKingdom},
    {1033, "ENU", "en", "en_US", QLocale::English, QLocale::UnitedStates},
    {1036, "FRA", "fr", "fr_FR", QLocale::French, QLocale::France},
    {2060, "FRB", "fr", "fr_BE", QLocale::French, QLocale::Belgium},
    {4108, "FRS", "fr", "fr_CH", QLocale::French, QLocale::Switzerland},
    {3084, "FRC", "fr", "fr_CA", QLocale::French, QLocale::Canada},
};

const LocaleRow *rowOf(int localeId)
{
    for (const LocaleRow &row : kLocales)
        if (row.localeId == localeId)
            return &row;
    return nullptr;
}

// Counted from zero: the language stands in the third line of the file.
constexpr int kLanguageLine = 2;

} // namespace

// Language and territory must both match: German in Austria gives 3079, German in Luxembourg gives
// 0.
int localeIdentifier(const QLocale &locale)
{
    for (const LocaleRow &row : kLocales)
        if (locale.language() == row.language && locale.territory() == row.territory)
            return row.localeId;
    return 0;
}

// The names are compared exactly, including letter case; any other text leaves the choice to the
// system's identifier.
int startLanguageId(const QString &sprache, int uiLocaleId)
{
    if (sprache == QLatin1String("Deutsch"))
        return 1031;
    if (sprache == QLatin1String("English"))
        return 2057;
    if (sprache == QLatin1String("French"))
        return 1036;
    if (uiLocaleId == 1031 || uiLocaleId == 1036)
        return uiLocaleId;
    return 2057;
}

QString languageAbbreviation(int localeId)
{
    const LocaleRow *row = rowOf(localeId);
    return row ? QString::fromLatin1(row->abbreviation) : QString();
}

QString qtLanguage(int localeId)
{
    const LocaleRow *row = rowOf(localeId);
    return row ? QString::fromLatin1(row->qtLanguage) : QString();
}

QString localeName(int localeId)
{
    const LocaleRow *row = rowOf(localeId);
    return row ? QString::fromLatin1(row->locale) : QString();
}

bool loadModuleFile(QTranslator &module, const QString &programBase, int localeId)
{
    const QString abbrev = languageAbbreviation(localeId);
    if (abbrev.isEmpty())
        return false;
    // The file must exist under exactly this name before QTranslator is asked, because its load
    // would otherwise go on to try shortened names. For 2057 the two attempts end in "ENG" and
    // then "EN".
    const auto loadFile = [&module](const QString &path) {
        return QFileInfo(path).isFile() && module.load(path, QString(), QLatin1String(""), QLatin1String(""));
    };
    return loadFile(programBase + abbrev) || loadFile(programBase + abbrev.left(2));
}

bool loadQtCatalogue(QTranslator &qt, int localeId)
{
    const QString language = qtLanguage(localeId);
    return !language.isEmpty() &&
           qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString settingsLanguageLine(const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        // The file may come from another system with its name in other letter case.
        const QStringList names = QDir(folder).entryList(QDir::Files);
        // The first match decides: if that file cannot be opened or is too short, the later
        // folders are not tried.
        for (const QString &name : names) {
            if (name.compare(QLatin1String("QUILB.INI"), Qt::CaseInsensitive) != 0)
                continue;
            QFile f(QDir(folder).filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                return {};
            // Splitting at the line feed leaves a carriage return on lines with Windows endings.
            // It is removed below, since "Deutsch\r" would not equal "Deutsch" in startLanguageId.
            const QList<QByteArray> lines = f.readAll().split('\n');
            if (lines.size() <= kLanguageLine)
                return {};
            // Windows-1252; the language names are plain ASCII.
            return QString::fromLatin1(lines.at(kLanguageLine)).remove(QLatin1Char('\r'));
        }
    }
    return {};
}

} // namespace download
