/*
 * Loads the translator for the language that the settings line and the system locale yield, then
 * adds Qt's own catalogue, which is tried only once that module is in.
 */
#include "updater/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "shell/download/languagemodule.h"
#include "shell/download/updatesettings.h"

namespace updater {

int installLanguage(const QString &programFolder)
{
    const QString sprache = download::settingsLanguageLine({download::settingsFolder(), programFolder});
    const int localeId = download::startLanguageId(sprache, download::localeIdentifier(QLocale::system()));
    auto *module = new QTranslator(QCoreApplication::instance());
    if (!download::loadModuleFile(*module, QDir(programFolder).filePath(QStringLiteral("Quillbridge.")), localeId)) {
        delete module;
        return 0;
    }
    // From here on the application owns the module; the failure branch above has to delete it.
    QCoreApplication::installTranslator(module);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (download::loadQtCatalogue(*qt, localeId))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Returned even when Qt's catalogue failed to load.
    return localeId;
}

} // namespace updater
