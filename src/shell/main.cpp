/*
 * Runs the program and returns its exit code; the windows are deleted while the QApplication that
 * widgets need still exists.
 */
#include "shell/forms.h"
#include "shell/startup.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::PrepareHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(QB_PRODUCT_NAME));
    QApplication::setOrganizationName(QStringLiteral("Quillbridge"));

    startup::StartProgram();
    const int rc = startup::RunProgram();
    destroyAllForms();
    return rc;
}
