/*
 * Builds a tab widget of inner pages and fills them with controls generated from the gavx address
 * map. The constructor makes the pages first; buildMapControls then walks the map and adds one
 * labelled control for each row it accepts. Controls carry the map's target as object name, which
 * is how the constructor finds the conversion factor's edit afterwards.
 */
#include "model/expert/mapforms.h"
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
    // Only possible after buildMapControls, which makes this edit; the pointer is null if the map
    // has no accepted row of that name.
    Edit_gavx_Umrechnungsfaktor = findChild<QLineEdit *>(QStringLiteral("Edit_gavx_Umrechnungsfaktor"));
}

void GavxPage::buildMapControls()
{
    expert::MapForms forms(pages);
    for (const typenumber::MapRow &row : gavx::layout()) {
        // Rows for another window, or without a page or target, get no control here.
        if (row.window != typenumber::Window::Form1 || !row.page || !row.target)
            continue;
        // A null form means the row has no place on these pages and is passed over. Accepted rows
        // are appended, so a form keeps the map's order.
        QFormLayout *form = forms.formFor(row.page, row.target);
        if (!form)
            continue;
        QWidget *page = form->parentWidget();
        QWidget *control = nullptr;
        if (row.kind == typenumber::Kind::Item) {
            auto *c = expert::named<QComboBox>(row.target, page);
            c->addItems({tr("0  - nix"), tr("1  - Messdaten 0..255")});
            control = c;
        } else {
            auto *e = expert::named<QLineEdit>(row.target, page);
            // Starts at 0 so that the edit holds a number before any sensor data arrives.
            e->setText(QStringLiteral("0"));
            control = e;
        }
        form->addRow(expert::registerName(row.target, "gavx_"), control);
    }
}
