#include "model/expert/page_gavx.h"
#include "codecs/typenumber/gavx_map.h"
#include "model/expert/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>

using expert::innerPage;

GavxPage::GavxPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_gavx"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    ssc1D2Page = innerPage(pages, "ssc1D2Page", tr("SSC1-D2"));
    ssc2D1Page = innerPage(pages, "ssc2D1Page", tr("SSC2-D1"));
    ioLinkPage = innerPage(pages, "ioLinkPage", tr("IO-Link"));
    bedienelementePage = innerPage(pages, "bedienelementePage", tr("Bedienelemente"));
    messungPage = innerPage(pages, "messungPage", tr("Messung"));
    temperaturkompensationPage = innerPage(pages, "temperaturkompensationPage", tr("Temperaturkompensation"));
    muxSyncPage = innerPage(pages, "muxSyncPage", tr("MUX_Sync"));
    divPage = innerPage(pages, "divPage", tr("Div"));
    buildMapControls();
    Edit_gavx_Umrechnungsfaktor = findChild<QLineEdit *>(QStringLiteral("Edit_gavx_Umrechnungsfaktor"));
}

void GavxPage::buildMapControls()
{
    QHash<QWidget *, QFormLayout *> forms;
    for (const typenumber::MapRow &row : gavx::layout()) {
        if (row.window != typenumber::Window::Form1 || !row.page || !row.target)
            continue;
        QWidget *page = pages->findChild<QWidget *>(QLatin1String(row.page));
        if (!page || page->findChild<QWidget *>(QLatin1String(row.target)))
            continue;
        QFormLayout *&form = forms[page];
        if (!form) {
            auto *box = new QWidget(page);
            form = new QFormLayout(box);
            page->layout()->addWidget(box);
        }
        QWidget *control = nullptr;
        if (row.kind == typenumber::Kind::Item) {
            auto *c = expert::named<QComboBox>(row.target, page);
            c->addItems({tr("0  - nix"), tr("1  - Messdaten 0..255")});
            control = c;
        } else {
            auto *e = expert::named<QLineEdit>(row.target, page);
            e->setText(QStringLiteral("0"));
            control = e;
        }
        // The register's own name: the page is for service staff.
        const QString name = QLatin1String(row.target);
        form->addRow(name.mid(name.indexOf(QLatin1String("gavx_")) + 5), control);
    }
}
