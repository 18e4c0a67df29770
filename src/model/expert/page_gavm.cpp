#include "model/expert/page_gavm.h"
#include "codecs/qel/gavm.h"

#include <QFormLayout>
#include <QVBoxLayout>

GavmPage::GavmPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_gavm"));
    auto *page = new QVBoxLayout(this);
    auto *fields = new QWidget(this);
    auto *form = new QFormLayout(fields);
    // The block's fields: the page is for service staff, who know them by these names.
    codecs::dump::buildControls(gavm::map(), fields, "MaskEdit_", [form](QWidget *w) {
        form->addRow(w->objectName().mid(int(qstrlen("MaskEdit_"))), w);
    });
    page->addWidget(fields);
}
