#include "shell/mainwindow.h"
#include "ui/memo.h"

#include <QTabWidget>

TMainDlg::TMainDlg(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainDlg"));
    setWindowTitle(tr("Quillbridge"));

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl_Main"));
    auto makeMemo = [pages](const char *name) {
        auto *m = new Memo(pages);
        m->setObjectName(QLatin1String(name));
        pages->addTab(m, QLatin1String(name));
        return m;
    };
    MemoCOMM = makeMemo("MemoCOMM");
    Memo2 = makeMemo("Memo2");
    Memo3 = makeMemo("Memo3");
    Memo5 = makeMemo("Memo5");
    setCentralWidget(pages);
}
