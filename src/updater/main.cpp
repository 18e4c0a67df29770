// The Updater: fetches the package of default parameter files, checks its
// signature, runs it and removes it. Its exit code tells the main program
// whether all of that succeeded.
#include <QApplication>

#include "updater/form_update.h"
#include "updater/language.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Updater"));
    updater::installLanguage(QCoreApplication::applicationDirPath());
    updater::TForm_Update Form_Update;
    Form_Update.show();
    app.exec();
    return Form_Update.exitCode();
}
