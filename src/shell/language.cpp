#include "shell/language.h"
#include "editors/analogpage.h"
#include "shell/panels/labelpanels.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/retranslate.h"
#include "ui/wait.h"
#include "version.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <memory>

namespace language {

namespace {

static const MenuLanguage kMenuLanguages[] = {
    {1031, "Deutsch", "help/deu/"},
    {2057, "English", "help/eng/"},
    {1036, "French", "help/fra/"},
};

// The locale identifiers the program may meet, with the system's abbreviated
// language name and the language of Qt's own catalogue.
struct LocaleRow {
    int localeId;
    const char *abbreviation;
    const char *qtLanguage;
    const char *locale;
};
static const LocaleRow kLocales[] = {
    {1031, "DEU", "de", "de_DE"}, {3079, "DEA", "de", "de_AT"}, {2055, "DES", "de", "de_CH"},
    {2057, "ENG", "en", "en_GB"}, {1033, "ENU", "en", "en_US"},
    {1036, "FRA", "fr", "fr_FR"}, {2060, "FRB", "fr", "fr_BE"}, {4108, "FRS", "fr", "fr_CH"},
    {3084, "FRC", "fr", "fr_CA"},
};

const LocaleRow *localeRow(int localeId)
{
    for (const LocaleRow &row : kLocales)
        if (row.localeId == localeId)
            return &row;
    return nullptr;
}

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
    return QLocale(QString::fromLatin1(localeRow(shownLanguage().localeId)->locale));
}

QString abbreviation(int localeId)
{
    const LocaleRow *row = localeRow(localeId);
    return row ? QString::fromLatin1(row->abbreviation) : QString();
}

bool LoadLanguageModule(int localeId)
{
    const QString abbrev = abbreviation(localeId);
    if (abbrev.isEmpty())
        return false;
    // The program file has no extension here: the ending follows its name.
    const QString program = Quilb_EXE_Path + QStringLiteral(QB_PRODUCT_NAME) + QLatin1Char('.');
    auto module = std::make_unique<ui::Catalogue>();
    // A catalogue is data: QTranslator only reads it. Only the named file counts:
    // QTranslator's own search would also take "Quillbridge.qm" or the program itself.
    const auto loadFile = [&module](const QString &path) {
        return QFileInfo(path).isFile() && module->load(path, QString(), QLatin1String(""), QLatin1String(""));
    };
    if (!loadFile(program + abbrev) && !loadFile(program + abbrev.left(2)))
        return false;

    unload();
    Loaded &l = loaded();
    l.module = std::move(module);
    QCoreApplication::installTranslator(l.module.get());
    // Standard buttons, file dialogs and dates follow the chosen language.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + QLatin1String(localeRow(localeId)->qtLanguage),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        l.qt = std::move(qt);
        QCoreApplication::installTranslator(l.qt.get());
    }
    if (const MenuLanguage *menu = menuLanguage(localeId))
        l.shown = menu;
    return true;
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
    // A module that cannot be loaded keeps the language, its help and the menu checks,
    // so the language saved at the close is the one shown.
    const bool loaded = language::LoadLanguageModule(localeId);
    if (loaded) {
        const QPoint position = pos();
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
