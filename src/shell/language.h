#pragma once
// Language modules: Qt catalogues beside the program, named after it with the
// locale's three-letter language abbreviation as ending (Quillbridge.ENG), or its
// first two letters when that file is missing. German is the source language.
#include <QLocale>
#include <QString>

namespace language {

// The languages of the Language menu.
struct MenuLanguage {
    int localeId;         // the menu item's tag
    const char *sprache;  // the settings file's language line
    const char *helpDir;  // MyHelpfile: the help pages' folder below the program
};
// The menu language of a locale identifier; null for one the menu does not offer.
const MenuLanguage *menuLanguage(int localeId);
// The language the windows show now (German until a module was loaded).
const MenuLanguage &shownLanguage();

// The locale of the language shown: dates follow the language.
QLocale shownLocale();

// The locale's abbreviated language name ("DEU", "ENG", "FRA"); empty when unknown.
QString abbreviation(int localeId);

// Loads the module of that locale with Qt's own catalogue of the language, in
// place of the ones loaded before. A module that cannot be loaded leaves
// everything as it was.
bool LoadLanguageModule(int localeId);
// Whether the module of that locale is the one loaded (the start loads it before it
// builds the windows).
bool isLoaded(int localeId);

// Re-reads the texts of every window but the splash and the notice.
void ReloadForms();

// Unloads every module: German again (test fixtures).
void reset();

} // namespace language
