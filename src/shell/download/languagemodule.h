#pragma once
// The language choice and the language modules, shared by Quillbridge and the
// Updater so that both speak the language of the settings file's language line.
#include <QLocale>
#include <QString>

class QTranslator;

namespace download {

// The locale identifier of a locale the language choice knows; 0 for any other.
int localeIdentifier(const QLocale &locale);

// The language to start in: the settings file's line ("Deutsch", "English",
// "French"), else the system's German or French, else English.
int startLanguageId(const QString &sprache, int uiLocaleId);

// The locale's abbreviated language name ("DEU", "ENG", "FRA"); empty when unknown.
QString languageAbbreviation(int localeId);
// The language of Qt's own catalogue ("de", "en", "fr") and the locale name; empty when unknown.
QString qtLanguage(int localeId);
QString localeName(int localeId);

// Loads the module `programBase` + the abbreviation (Quillbridge.ENG), or + its
// first two letters when that file is missing, into `module`. Only the named file
// counts: QTranslator's own search would also take "Quillbridge.qm".
bool loadModuleFile(QTranslator &module, const QString &programBase, int localeId);

// Qt's own catalogue of that language (standard buttons, file dialogs).
bool loadQtCatalogue(QTranslator &qt, int localeId);

// The language line of QUILB.INI, from the first of `folders` that holds the
// file; empty when none does.
QString settingsLanguageLine(const QStringList &folders);

} // namespace download
