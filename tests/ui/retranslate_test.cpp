#include "ui/retranslate.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// A catalogue of the build installed for the test's span.
class Installed {
public:
    Installed(const char *ending, bool indexed)
    {
        EXPECT_TRUE(m_catalogue.load(QStringLiteral(QB_BINARY_DIR "/Quillbridge.") + QLatin1String(ending)));
        if (indexed)
            m_catalogue.indexContents();
        QCoreApplication::installTranslator(&m_catalogue);
    }
    ~Installed() { QCoreApplication::removeTranslator(&m_catalogue); }

private:
    ui::Catalogue m_catalogue;
};

QString tr(const char *source) { return QCoreApplication::translate("TMainDlg", source); }

// Texts set before any catalogue, texts set by code in the language of the
// moment, and values that no catalogue knows, through two switches and back;
// the same with catalogues that know their contents and ask only where a text can be.
TEST(Retranslate, EveryTextFollowsTheInstalledLanguageAndValuesStay)
{
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "not indexed");
        ui::resetTranslationMemory();
        QWidget window;
        auto *fromStart = new QLabel(tr("Lesen"), &window);
        auto *setLater = new QLabel(&window);
        auto *value = new QLabel(QStringLiteral("12001"), &window);
        fromStart->setToolTip(tr("Parameter aus dem Sensor lesen"));

        auto english = std::make_unique<Installed>("ENG", indexed);
        ui::retranslate(&window);
        EXPECT_EQ(fromStart->text(), QLatin1String("Read"));
        EXPECT_EQ(fromStart->toolTip(), QLatin1String("Read the parameters from the sensor"));
        setLater->setText(tr("Schreiben"));
        ASSERT_EQ(setLater->text(), QLatin1String("Write"));

        english.reset();
        auto french = std::make_unique<Installed>("FRA", indexed);
        ui::retranslate(&window);
        EXPECT_EQ(fromStart->text(), QLatin1String("Lire"));
        EXPECT_EQ(setLater->text(), QStringLiteral("\u00c9crire"));
        EXPECT_EQ(value->text(), QLatin1String("12001"));

        french.reset();
        ui::retranslate(&window);
        EXPECT_EQ(fromStart->text(), QLatin1String("Lesen"));
        EXPECT_EQ(setLater->text(), QLatin1String("Schreiben"));
        EXPECT_EQ(fromStart->toolTip(), QLatin1String("Parameter aus dem Sensor lesen"));
        EXPECT_EQ(value->text(), QLatin1String("12001"));
        ui::resetTranslationMemory();
    }
}

TEST(Retranslate, CatalogueIndexNamesTheContextsOfEachSourceText)
{
    ui::Catalogue catalogue;
    EXPECT_TRUE(catalogue.mayHave("QLabel", "Lesen")) << "an unread catalogue may have anything";
    ASSERT_TRUE(catalogue.load(QStringLiteral(QB_BINARY_DIR "/Quillbridge.ENG")));
    catalogue.indexContents();
    EXPECT_TRUE(catalogue.mayHave("TMainDlg", "Lesen"));
    EXPECT_TRUE(catalogue.mayHave("Lesen"));
    EXPECT_FALSE(catalogue.mayHave("QLabel", "Lesen"));
    EXPECT_FALSE(catalogue.mayHave("12001"));
    // What the index rules out the catalogue does not translate.
    EXPECT_TRUE(catalogue.translate("QLabel", "Lesen").isEmpty());
    EXPECT_TRUE(catalogue.translate("TMainDlg", "12001").isEmpty());
}

} // namespace
