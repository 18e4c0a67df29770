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
    explicit Installed(const char *ending)
    {
        EXPECT_TRUE(m_catalogue.load(QStringLiteral(QB_BINARY_DIR "/Quillbridge.") + QLatin1String(ending)));
        QCoreApplication::installTranslator(&m_catalogue);
    }
    ~Installed() { QCoreApplication::removeTranslator(&m_catalogue); }

private:
    ui::Catalogue m_catalogue;
};

QString tr(const char *source) { return QCoreApplication::translate("TMainDlg", source); }

// Texts set before any catalogue, texts set by code in the language of the
// moment, and values that no catalogue knows, through two switches and back.
TEST(Retranslate, EveryTextFollowsTheInstalledLanguageAndValuesStay)
{
    ui::resetTranslationMemory();
    QWidget window;
    auto *fromStart = new QLabel(tr("Lesen"), &window);
    auto *setLater = new QLabel(&window);
    auto *value = new QLabel(QStringLiteral("12001"), &window);
    fromStart->setToolTip(tr("Parameter aus dem Sensor lesen"));

    auto english = std::make_unique<Installed>("ENG");
    ui::retranslate(&window);
    EXPECT_EQ(fromStart->text(), QLatin1String("Read"));
    EXPECT_EQ(fromStart->toolTip(), QLatin1String("Read the parameters from the sensor"));
    setLater->setText(tr("Schreiben"));
    ASSERT_EQ(setLater->text(), QLatin1String("Write"));

    english.reset();
    auto french = std::make_unique<Installed>("FRA");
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

} // namespace
