// Test main: an offscreen QApplication, a German default locale, a temporary
// HOME and XDG_CONFIG_HOME, and a dialog script that fails the test on any
// unscripted dialog instead of blocking.
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbridge"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    ui::DialogScript::setFailureHandler([](const QString &why) {
        ADD_FAILURE() << why.toStdString();
    });
    // The program never shows a dialog in tests unless a test scripts it.
    ui::DialogScript baseline;
    return RUN_ALL_TESTS();
}
