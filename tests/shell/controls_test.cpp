// The controls that the family dispatch's neutral window and the input locks name:
// the main window carries every one of them but those of family panels still to come.
#include "model/dispatch.h"
#include "shell/mainwindow.h"
#include "shell/sperren.h"
#include "support/fixtures.h"

#include <QSet>
#include <QWidget>

namespace {

class MainWindowControls : public FormsTest {};

TEST_F(MainWindowControls, OnlyLaterFamilyPanelsAreMissing)
{
    QStringList named = resetWindowControls();
    for (const sperren::Row &row : sperren::table())
        for (const char *c : row.controls)
            named << QLatin1String(c);

    // Panels of families whose codecs are built later.
    const QSet<QString> later = {};
    QStringList missing;
    for (const QString &n : std::as_const(named))
        if (!MainDlg->findChild<QWidget *>(n) && !missing.contains(n))
            missing << n;
    QStringList unexpected;
    for (const QString &n : std::as_const(missing))
        if (!later.contains(n))
            unexpected << n;
    EXPECT_EQ(unexpected, QStringList()) << "missing: " << missing.join(QLatin1Char(' ')).toStdString();
    // A later panel that has been built leaves the list.
    for (const QString &n : later)
        EXPECT_TRUE(missing.contains(n)) << n.toStdString() << " exists now";
}

} // namespace
