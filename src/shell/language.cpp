#include "shell/language.h"
#include "editors/analogpage.h"
#include "shell/download/languagemodule.h"
#include "shell/panels/labelpanels.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/retranslate.h"
#include "ui/wait.h"
#include "version.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <memory>

namespace language {

namespace {

static const MenuLanguage kMenuLanguages[] = {
    {1031, "Deutsch", "help/deu/"},
    {2057, "English", "help/eng/"},
    {1036, "French", "help/fra/"},
};

struct Loaded {
    std::unique_ptr<ui::Catalogue> module;
    std::unique_ptr<QTranslator> qt;
    const MenuLanguage *shown = &kMenuLanguages[0];
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

void unload()
{
    Loaded &l = loaded();
    if (l.qt)
        QCoreApplication::removeTranslator(l.qt.get());
    if (l.module)
        QCoreApplication::removeTranslator(l.module.get());
    l.qt.reset();
    l.module.reset();
}

} // namespace

const MenuLanguage *menuLanguage(int localeId)
{
    for (const MenuLanguage &row : kMenuLanguages)
        if (row.localeId == localeId)
            return &row;
    return nullptr;
}

const MenuLanguage &shownLanguage() { return *loaded().shown; }

QLocale shownLocale()
{
    return QLocale(download::localeName(shownLanguage().localeId));
}

QString abbreviation(int localeId)
{
    return download::languageAbbreviation(localeId);
}

bool LoadLanguageModule(int localeId)
{
    // The program file has no extension here: the ending follows its name.
    const QString program = Quilb_EXE_Path + QStringLiteral(QB_PRODUCT_NAME) + QLatin1Char('.');
    auto module = std::make_unique<ui::Catalogue>();
    if (!download::loadModuleFile(*module, program, localeId))
        return false;
    module->indexContents();

    unload();
    Loaded &l = loaded();
    l.module = std::move(module);
    QCoreApplication::installTranslator(l.module.get());
    // Standard buttons, file dialogs and dates follow the chosen language.
    auto qt = std::make_unique<QTranslator>();
    if (download::loadQtCatalogue(*qt, localeId)) {
        l.qt = std::move(qt);
        QCoreApplication::installTranslator(l.qt.get());
    }
    if (const MenuLanguage *menu = menuLanguage(localeId))
        l.shown = menu;
    return true;
}

bool isLoaded(int localeId)
{
    const Loaded &l = loaded();
    return l.module && l.shown->localeId == localeId;
}

void ReloadForms()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->parentWidget())
            continue; // re-read with the window that owns it
        const QString name = w->objectName();
        if (name == QLatin1String("SplashForm") || name == QLatin1String("Form2"))
            continue;
        ui::retranslate(w);
    }
}

void reset()
{
    unload();
    loaded().shown = &kMenuLanguages[0];
    ui::resetTranslationMemory();
}

} // namespace language

namespace {
const char *const kLanguageShown = "_qb_languageShown";
}

void TMainDlg::SwitchLanguage(QAction *Sender)
{
    const int localeId = ui::tag(Sender);
    const int shownBefore = language::shownLanguage().localeId;
    // A module that cannot be loaded keeps the language, its help and the menu checks,
    // so the language saved at the close is the one shown.
    // Loading a module again would send every control a language change for nothing.
    const bool loaded = language::isLoaded(localeId) || language::LoadLanguageModule(localeId);
    if (loaded) {
        const QPoint position = pos();
        // Texts already in the language shown (German at every start) would come out
        // of the re-read as they went in; it costs a walk over every control.
        if (language::shownLanguage().localeId != shownBefore)
            language::ReloadForms();
        // The slope labels are built with their numbers: set again in the new language.
        analog->Berechne_Steigung();
        labels->retranslate();
        move(position);
    }
    // The menu toggled the picked item itself: only the language shown stays checked.
    for (QAction *item : {LanguageGerman, LanguageEnglish, LanguageFrench})
        item->setChecked(loaded ? item == Sender : item->property(kLanguageShown).toBool());
    for (QAction *item : {LanguageGerman, LanguageEnglish, LanguageFrench})
        item->setProperty(kLanguageShown, item->isChecked());
    const language::MenuLanguage &shown = language::shownLanguage();
    Sprache = QLatin1String(shown.sprache);
    MyHelpfile = QLatin1String(shown.helpDir);
    ShowStartScreen();
}

void TMainDlg::LanguageMenuClick(QAction *Sender)
{
    // Ends an open measurement protocol as the recorder's own Cancel does.
    if (SchreibDlg)
        SchreibDlg->close();
    Form2->move(pos());
    Form2->show();
    hide();
    Wait_ms(500);
    ui::startTimer(Form2->Timer_Hide, 1000);
    SwitchLanguage(Sender);
}
