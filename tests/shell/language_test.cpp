#include "startfixture.h"
#include "model/expert/form1.h"
#include "model/expert/page_prod.h"
#include "shell/help.h"
#include "shell/language.h"
#include "shell/quilbini.h"
#include "shell/panels/startscreen.h"
#include "ui/controls.h"
#include "ui/retranslate.h"
#include "ui/wait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

namespace {

// Every text a window shows (captions, labels, buttons, tabs, items, menu entries).
QStringList textsOf(QWidget *window)
{
    QStringList out{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        // A dialog of its own (Qt's colour dialog follows Qt's catalogue), and the
        // status bar, which shows state.
        if (w->window() != window || qobject_cast<QStatusBar *>(w) || qobject_cast<QStatusBar *>(w->parentWidget()))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            out << l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            out << g->title();
        if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        for (QAction *a : w->actions())
            out << a->text();
    }
    return out;
}

// The program's windows by name: every window but the splash, which the close
// brings back anew.
QMap<QString, QWidget *> windows()
{
    QMap<QString, QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && !w->objectName().isEmpty() && w->objectName() != QLatin1String("SplashForm"))
            out.insert(w->objectName(), w);
    return out;
}

// A started program whose folder holds the built language modules and help pages,
// with a settings file that locks one input and names its own waits.
class Language : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        for (const char *ending : {"DEU", "ENG", "FRA"})
            copy(QStringLiteral(QB_BINARY_DIR "/Quillbridge.") + QLatin1String(ending),
                 programDir() + QStringLiteral("Quillbridge.") + QLatin1String(ending));
        for (const char *lang : {"deu", "eng", "fra"})
            for (const QString &page : QDir(helpSource(lang)).entryList(QDir::Files))
                copy(helpSource(lang) + page, programDir() + QStringLiteral("help/%1/").arg(QLatin1String(lang)) + page);
        writeList("12\tListe\t0\r\nqel V3 350 D\t12001\t1\r\n");
        writeFile(iniFile(), "Port1\r\n1111111111111011111\r\nDeutsch\r\n\r\n101\r\n999\r\n");
        dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
        start();
        MainDlg->show();
        ASSERT_TRUE(eventually([] { return !erster_Start; }));
        dialogs.clearShown();
    }

    // The program closed without saving and started anew with that language line.
    void restart(const char *sprache)
    {
        destroyAllForms();
        FreeSplashForm();
        resetProgramState();
        writeFile(iniFile(), "Port1\r\n1111111111111011111\r\n" + QByteArray(sprache) + "\r\n\r\n101\r\n999\r\n");
        Quilb_EXE_Path = programDir();
        dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
        start();
        MainDlg->show();
        ASSERT_TRUE(eventually([] { return !erster_Start; }));
        dialogs.clearShown();
    }

    // A German text's translations in the contexts that hold it, sorted.
    static QStringList translationsOf(const QString &german, int localeId)
    {
        ui::Catalogue catalogue;
        EXPECT_TRUE(catalogue.load(QStringLiteral(QB_BINARY_DIR "/Quillbridge.") +
                                   (localeId == 1036 ? QLatin1String("FRA") : QLatin1String("ENG"))));
        catalogue.indexContents();
        QStringList out;
        const QByteArray source = german.toUtf8();
        for (const QByteArray &context : catalogue.contextsOf(source)) {
            const QString t = catalogue.translate(context.constData(), source.constData());
            if (!t.isEmpty() && !out.contains(t))
                out << t;
        }
        out.sort();
        return out;
    }

    static QString helpSource(const char *lang)
    {
        return QStringLiteral(QB_BINARY_DIR "/help/%1/").arg(QLatin1String(lang));
    }
    static void copy(const QString &from, const QString &to)
    {
        QDir().mkpath(QFileInfo(to).path());
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }

    // The menu item as the user picks it; returns once the notice is gone again,
    // with the time from the pick until then.
    qint64 pick(QAction *item)
    {
        // Its showing at the end opens the port again.
        dialogs.answer(ui::Answer::Ok);
        QElapsedTimer began;
        began.start();
        item->trigger();
        EXPECT_TRUE(eventually([] { return !Form2->isVisible(); }, 10000));
        return began.elapsed();
    }
};

TEST_F(Language, MenuSwitchRetranslatesEveryWindowButTheNoticeAndRebuildsTheStart)
{
    ASSERT_EQ(MainDlg->Sprache, QLatin1String("Deutsch"));
    ASSERT_TRUE(MainDlg->LanguageGerman->isChecked());
    const QMap<QString, QWidget *> all = windows();
    QMap<QString, QStringList> german;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        german.insert(it.key(), textsOf(it.value()));
    const QStringList notice = textsOf(Form2);

    const struct {
        QAction *TMainDlg::*item;
        const char *sprache;
        const char *helpDir;
        const char *read; // the read button's caption
        const char *expertTab;
        char dateSeparator;
    } steps[] = {
        {&TMainDlg::LanguageEnglish, "English", "help/eng/", "Read", "Production", '/'},
        {&TMainDlg::LanguageFrench, "French", "help/fra/", "Lire", "Production", '/'},
        {&TMainDlg::LanguageGerman, "Deutsch", "help/deu/", "Lesen", "Produktion", '.'},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.sprache);
        MainDlg->move(140, 70);
        const QPoint position = MainDlg->pos();
        MainDlg->startScreen->hide();
        Form1->SpinEdit_Wait->setValue(5);
        Sperren->Boxen[3]->setChecked(false);

        const qint64 took = pick(MainDlg->*step.item);

        EXPECT_GE(took, 1000) << "the notice hides at least 1000 ms after the switch began";
        EXPECT_TRUE(MainDlg->isVisible());
        EXPECT_EQ(MainDlg->pos(), position);
        EXPECT_TRUE(MainDlg->startScreen->isVisible());
        EXPECT_EQ(Form1->SpinEdit_Wait->value(), 101);
        EXPECT_EQ(Form1->SpinEdit_WaitEsc->value(), 999);
        for (int i = 0; i < quilbini::kLockCount; ++i) // the file locks the detect range only
            EXPECT_EQ(Sperren->Boxen[i]->isChecked(), i != 13) << i;
        EXPECT_EQ(MainDlg->Sprache, QLatin1String(step.sprache));
        EXPECT_EQ(MainDlg->MyHelpfile, QLatin1String(step.helpDir));
        EXPECT_EQ(MainDlg->HelpFile, programDir() + QLatin1String(step.helpDir));
        for (QAction *a : {MainDlg->LanguageGerman, MainDlg->LanguageEnglish, MainDlg->LanguageFrench})
            EXPECT_EQ(a->isChecked(), a == MainDlg->*step.item) << a->objectName().toStdString();
        EXPECT_EQ(MainDlg->BitBtn_GetPara->text(), QLatin1String(step.read));
        EXPECT_EQ(Form1->PageControl1->tabText(Form1->PageControl1->indexOf(Form1->TabSheet_Prod)),
                  QLatin1String(step.expertTab));
        EXPECT_EQ(textsOf(Form2), notice);
        EXPECT_TRUE(MainDlg->Label_DateNow->text().contains(QLatin1Char(step.dateSeparator)))
            << MainDlg->Label_DateNow->text().toStdString();
        const bool german_ = MainDlg->Sprache == QLatin1String("Deutsch");
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.key() == QLatin1String("Form2"))
                continue;
            const std::string now = textsOf(it.value()).join(QLatin1Char('|')).toStdString();
            const std::string before = german.value(it.key()).join(QLatin1Char('|')).toStdString();
            // The family side forms show family names and fixed service captions only;
            // the file viewer its fixed developer's names.
            static const QStringList kFamilyForms = {"Form_kibo", "Form_nylplus", "Form_gavm",
                                                     "Form_show_measurements"};
            const bool sameInEveryLanguage = kFamilyForms.contains(it.key());
            if (german_ || sameInEveryLanguage)
                EXPECT_EQ(now, before) << it.key().toStdString();
            else
                EXPECT_NE(now, before) << it.key().toStdString();
        }
    }
}

// A start in English or French builds the windows in that language rather than
// re-reading them at the first showing: every window reads as after a German start
// switched to it, and a switch back to German gives the German start's texts.
TEST_F(Language, StartInAnotherLanguageShowsWhatTheSwitchToItShows)
{
    const struct {
        QAction *TMainDlg::*item;
        const char *sprache;
        int localeId;
    } languages[] = {{&TMainDlg::LanguageEnglish, "English", 2057}, {&TMainDlg::LanguageFrench, "French", 1036}};
    for (const auto &language : languages) {
        SCOPED_TRACE(language.sprache);
        restart("Deutsch");
        QMap<QString, QStringList> german, switched;
        const QMap<QString, QWidget *> before = windows();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            german.insert(it.key(), textsOf(it.value()));
        pick(MainDlg->*language.item);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            switched.insert(it.key(), textsOf(it.value()));

        restart(language.sprache);
        ASSERT_EQ(MainDlg->Sprache, QLatin1String(language.sprache));
        const QMap<QString, QWidget *> after = windows();
        ASSERT_EQ(after.keys(), before.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (it.key() == QLatin1String("Form2"))
                continue; // the notice is never translated
            const QStringList now = textsOf(it.value());
            const QStringList expected = switched.value(it.key());
            const QStringList source = german.value(it.key());
            ASSERT_EQ(now.size(), expected.size()) << it.key().toStdString();
            ASSERT_EQ(now.size(), source.size()) << it.key().toStdString();
            for (int i = 0; i < now.size(); ++i) {
                if (now.at(i) == expected.at(i))
                    continue;
                // Names, not words (a range class, the sensor list's header row): the
                // switch takes them for like-spelled captions of other pages.
                if (now.at(i) == source.at(i) && QStringList{"100er", "Liste"}.contains(now.at(i)))
                    continue;
                // One German word translated apart in two contexts: the switch may
                // take the other context's translation, the build takes its own.
                const QStringList translations = translationsOf(source.at(i), language.localeId);
                EXPECT_TRUE(translations.contains(now.at(i)) && translations.contains(expected.at(i)))
                    << it.key().toStdString() << " text " << i << ": " << now.at(i).toStdString() << " for "
                    << expected.at(i).toStdString();
            }
        }

        // And back. Two German spellings of one word with one translation may trade
        // places: a window built in another language cannot tell which it came from.
        pick(MainDlg->LanguageGerman);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QStringList now = textsOf(it.value());
            const QStringList expected = german.value(it.key());
            ASSERT_EQ(now.size(), expected.size()) << it.key().toStdString();
            for (int i = 0; i < now.size(); ++i) {
                if (now.at(i) == expected.at(i))
                    continue;
                EXPECT_EQ(translationsOf(now.at(i), language.localeId), translationsOf(expected.at(i), language.localeId))
                    << it.key().toStdString() << " text " << i << ": " << now.at(i).toStdString() << " for "
                    << expected.at(i).toStdString();
            }
        }
    }
}

TEST_F(Language, ModuleThatCannotBeLoadedKeepsTheLanguageAndTheTwoLetterFileIsTaken)
{
    pick(MainDlg->LanguageEnglish);
    ASSERT_EQ(MainDlg->BitBtn_GetPara->text(), QLatin1String("Read"));
    const QString french = programDir() + QStringLiteral("Quillbridge.FRA");
    QFile::rename(french, programDir() + QStringLiteral("Quillbridge.FR.bak"));
    // A stray catalogue under another name is not the French one.
    const QString stray = programDir() + QStringLiteral("Quillbridge.qm");
    ASSERT_TRUE(QFile::copy(programDir() + QStringLiteral("Quillbridge.DEU"), stray));

    pick(MainDlg->LanguageFrench);
    QFile::remove(stray);
    EXPECT_EQ(MainDlg->BitBtn_GetPara->text(), QLatin1String("Read"));
    EXPECT_EQ(MainDlg->Sprache, QLatin1String("English"));
    EXPECT_EQ(MainDlg->MyHelpfile, QLatin1String("help/eng/"));
    EXPECT_TRUE(MainDlg->LanguageEnglish->isChecked());
    EXPECT_FALSE(MainDlg->LanguageFrench->isChecked());
    EXPECT_TRUE(MainDlg->isVisible());

    // The saved language is the one shown.
    MainDlg->SaveSettingsFile();
    QFile ini(iniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().split('\n').value(2), QByteArray("English\r"));
    QFile::rename(programDir() + QStringLiteral("Quillbridge.FR.bak"), programDir() + QStringLiteral("Quillbridge.FR"));
    pick(MainDlg->LanguageFrench);
    EXPECT_EQ(MainDlg->BitBtn_GetPara->text(), QLatin1String("Lire"));
    EXPECT_EQ(MainDlg->Sprache, QLatin1String("French"));
    EXPECT_TRUE(MainDlg->LanguageFrench->isChecked());
}

TEST_F(Language, HelpOpensThePageOfTheContextInTheCurrentLanguage)
{
    pick(MainDlg->LanguageEnglish);
    dialogs.clearShown();
    QApplication::setActiveWindow(MainDlg);
    MainDlg->BitBtn_GetPara->setFocus();
    dialogs.answerExternal(true);
    QTest::keyClick(MainDlg->BitBtn_GetPara, Qt::Key_F1);
    dialogs.answerExternal(true);
    PasswordDlg->BitBtn_Help->click();
    dialogs.answerExternal(true);
    MainDlg->Inhalt1->trigger();
    const QStringList opened = [this] {
        QStringList l;
        for (const ui::Shown &s : dialogs.shown())
            l << s.text;
        return l;
    }();
    EXPECT_EQ(opened.join(QLatin1Char('\n')).toStdString(),
              QStringList({programDir() + QStringLiteral("help/eng/11.html"),
                           programDir() + QStringLiteral("help/eng/37.html"),
                           programDir() + QStringLiteral("help/eng/index.html")})
                  .join(QLatin1Char('\n'))
                  .toStdString());

    // Without a viewer the message names the page and where it lies, in the language shown.
    const QString page = programDir() + QStringLiteral("help/%1/1.html");
    const struct {
        QAction *language;
        const char *lang;
        QString text;
    } cases[] = {
        {MainDlg->LanguageEnglish, "eng",
         QStringLiteral("The help page could not be opened: no program for viewing HTML pages is set up.\n"
                        "Open the page in a browser:\n")},
        {MainDlg->LanguageFrench, "fra",
         QStringLiteral("Impossible d'ouvrir la page d'aide : aucun programme d'affichage des pages HTML "
                        "n'est configuré.\nOuvrez la page dans un navigateur :\n")},
        {MainDlg->LanguageGerman, "deu",
         QStringLiteral("Die Hilfeseite konnte nicht geöffnet werden: es ist kein Programm zum Anzeigen von "
                        "HTML-Seiten eingerichtet.\nÖffnen Sie die Seite in einem Browser:\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        pick(c.language);
        dialogs.clearShown();
        dialogs.answerExternal(false);
        dialogs.answer(ui::Answer::Ok);
        ShowHelpContext(1);
        EXPECT_EQ(dialogs.messages(), QStringList{c.text + page.arg(QLatin1String(c.lang))});
    }

    // A page that is not there is named as missing.
    QFile::remove(page.arg(QLatin1String("deu")));
    dialogs.clearShown();
    dialogs.answerExternal(false);
    dialogs.answer(ui::Answer::Ok);
    ShowHelpContext(1);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Die Hilfeseite konnte nicht geöffnet werden: die Datei "
                                                             "fehlt.\n") + page.arg(QLatin1String("deu"))});
}

TEST(HelpPages, EveryContextHasAPageInEveryLanguage)
{
    static const int kContexts[] = {1, 2, 3, 5, 9, 11, 14, 16, 18, 26, 37, 38, 39};
    for (const char *lang : {"deu", "eng", "fra"}) {
        const QString dir = QStringLiteral(QB_BINARY_DIR "/help/%1/").arg(QLatin1String(lang));
        EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("index.html"))) << lang;
        for (int context : kContexts) {
            QFile page(dir + QStringLiteral("%1.html").arg(context));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << lang << " " << context;
            // A page explains its window: its controls and what the technician does there.
            const QByteArray html = page.readAll();
            EXPECT_TRUE(html.contains("<dt>") && html.contains("<li>")) << lang << " " << context;
        }
    }
}

} // namespace
