// The Updater speaks the language that the settings file's language line chooses.
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTranslator>

#include "model/textfile.h"
#include "shell/download/updatesettings.h"
#include "support/fixtures.h"
#include "updater/form_update.h"
#include "updater/language.h"

namespace {

class UpdaterLanguage : public StateTest {
protected:
    void TearDown() override
    {
        // Translators left on the application would also translate the texts of the next test or
        // case. The search returns a list of its own, so deleting the children while walking
        // through it is fine.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        StateTest::TearDown();
    }
};

TEST_F(UpdaterLanguage, WindowAndQuestionFollowTheSettingsFile)
{
    struct Case {
        const char *sprache;
        int localeId;
        const char *title;
        const char *question;
    };
    const Case cases[] = {
        {"English", 2057, "Quillbridge update", "Do you want to cancel the update?"},
        {"French", 1036, "Mise à jour de Quillbridge", "Voulez-vous annuler la mise à jour ?"},
        {"Deutsch", 1031, "Quillbridge Update", "Wollen Sie das Update abbrechen?"},
    };
    ASSERT_TRUE(QDir().mkpath(download::settingsFolder()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sprache);
        // Gives each language fresh program state without the previous translator. The pair stays
        // balanced with the SetUp before the test and the TearDown after it.
        TearDown();
        SetUp();
        // The language is the third line; the others only fill the places around it.
        ASSERT_TRUE(textfile::writeLines(QDir(download::settingsFolder()).filePath(QStringLiteral("QUILB.INI")),
            {QStringLiteral("Port1"), QStringLiteral("1111111111111111111"), QString::fromUtf8(c.sprache),
             QString(), QStringLiteral("100"), QStringLiteral("100")}));
        // German returns its own id, 1031, which differs from the 0 returned when no module is
        // found.
        EXPECT_EQ(updater::installLanguage(QStringLiteral(QB_BINARY_DIR)), c.localeId);

        // Built after the language is installed, so that its texts are looked up in that language.
        updater::TForm_Update form;
        QStringList questions;
        // Stands in for the question box: it records the text and answers no, so nothing waits for
        // a user.
        form.confirm = [&questions](const QString &t) {
            questions << t;
            return false;
        };
        form.btnCancelClick();
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(questions, QStringList{QString::fromUtf8(c.question)});
    }
}

// The settings ask for English, but the folder holds no module for it. The result is 0 and the
// window keeps its German title, which differs from the English one only in the capital U of
// "Update".
TEST_F(UpdaterLanguage, WithoutItsModuleTheUpdaterStaysGerman)
{
    ASSERT_TRUE(QDir().mkpath(download::settingsFolder()));
    ASSERT_TRUE(textfile::writeLines(QDir(download::settingsFolder()).filePath(QStringLiteral("quilb.ini")),
        {QStringLiteral("Port1"), QStringLiteral("1111111111111111111"), QStringLiteral("English")}));
    EXPECT_EQ(updater::installLanguage(QDir::tempPath() + QStringLiteral("/no-modules-here")), 0);
    updater::TForm_Update form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quillbridge Update"));
}

} // namespace
