/*
 * Fills the sheet with a hidden tab widget of two numbered pages, each holding a single label with
 * placeholder text.
 */
#include "shell/panels/qrvpluspages.h"

#include "ui/controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace panels {

void buildQrvplusPages(QWidget *sheet)
{
    auto *pages = ui::named<QTabWidget>(QStringLiteral("PageControl_qrvplus"), sheet);
    const char *const kPlaceholders[] = {
        QT_TRANSLATE_NOOP("TMainDlg", "ADDON 1 für die neue qrv mit IOL"),
        QT_TRANSLATE_NOOP("TMainDlg", "ADDON 2 für die neue qrv mit IOL"),
    };
    int n = 0;
    for (const char *text : kPlaceholders) {
        // Created without a parent because addTab hands the page to the tab widget.
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet_qrvplus_addon%1").arg(++n));
        auto *label = new QLabel(QCoreApplication::translate("TMainDlg", text), page);
        (new QVBoxLayout(page))->addWidget(label);
        pages->addTab(page, QStringLiteral("ADDON %1").arg(n));
    }
    // A widget can have only one layout, so an existing one is used and a new one is made just for
    // a bare sheet.
    if (!sheet->layout())
        new QVBoxLayout(sheet);
    sheet->layout()->addWidget(pages);
    pages->hide();
}

} // namespace panels
