#include "shell/forms.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(QB_PRODUCT_NAME));
    QApplication::setOrganizationName(QStringLiteral("Quillbridge"));

    createAllForms();
    MainDlg->resize(1024, 700);
    MainDlg->show();
    const int rc = app.exec();
    destroyAllForms();
    return rc;
}
