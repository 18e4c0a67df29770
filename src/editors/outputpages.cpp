/*
 * Builds the tab control with the output pages and the fixed places inside them. OutputPages
 * creates or takes over its pages first, adds them as tabs in the form's order and hides each at
 * once, then lays the pictures, the sheet panel and the lamps on the web-edge pages. An OutputPage
 * stacks a paint box, a blind-zone panel and a range-end panel on one inner frame; the distance
 * scale reads widths back from the analog page, so these pixel sizes are part of the scale. Later,
 * pages are shown and hidden by widget through setPageVisible, and setGridCell fills a text grid
 * cell by cell.
 */
#include "editors/outputpages.h"
#include "editors/fzazones.h"
#include "editors/widgets.h"
#include "ui/controls.h"
#include "ui/indicators.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>

namespace {
// Both web-edge pages use this height, so the sheet pictures sit level on them.
constexpr int kSheetTop = 71; // the fork's mouth on the page

QFrame *frame(const QString &name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    return f;
}

// A label starts at the sensor picture's size, 180 × 150 at y 4; the sheet pictures replace that
// geometry straight after the call.
QLabel *picture(const char *name, QWidget *page, int x)
{
    auto *l = new QLabel(page);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, 4, 180, 150);
    return l;
}

// Made without a parent: addTab hands the page to the tab control, which then owns it.
QWidget *plainPage(const char *name)
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(name));
    return w;
}

// The pef page: one caption over each five-digit edit, in two rows of five.
void pefEdits(QWidget *page, QLineEdit *(&edits)[10])
{
    static const char *const kCaptions[10] = {
        QT_TRANSLATE_NOOP("OutputPages", "Sensortyp"),
        QT_TRANSLATE_NOOP("OutputPages", "SW Version"),
        QT_TRANSLATE_NOOP("OutputPages", "r-z"),
        QT_TRANSLATE_NOOP("OutputPages", "Wiederholzeit im Normalbetrieb"),
        QT_TRANSLATE_NOOP("OutputPages", "Zeit zum Kondensator entladen"),
        QT_TRANSLATE_NOOP("OutputPages", "Echolaufzeit bis Zylinder"),
        QT_TRANSLATE_NOOP("OutputPages", "Start Strobe"),
        QT_TRANSLATE_NOOP("OutputPages", "Zeit für Empfangsfreigabe"),
        QT_TRANSLATE_NOOP("OutputPages", "Amplitudenanstieg des R. echos"),
        QT_TRANSLATE_NOOP("OutputPages", "maximale Echoamplitude"),
    };
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    for (int n = 0; n < 10; ++n) {
        auto *caption = new QLabel(QCoreApplication::translate("OutputPages", kCaptions[n]), page);
        caption->setObjectName(QStringLiteral("Label_pef%1").arg(n));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        auto *edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("MaskEdit%1").arg(n));
        // Each 9 admits a digit without requiring one, and blanks show as spaces, so a value may
        // have fewer than five digits.
        edit->setInputMask(QStringLiteral("99999; "));
        edit->setMaxLength(5);
        edit->setMaximumWidth(80);
        // Caption and edit share a column and take two grid rows: n = 7 gives caption row 2, edit
        // row 3, column 2.
        grid->addWidget(caption, 2 * (n / 5), n % 5);
        grid->addWidget(edit, 2 * (n / 5) + 1, n % 5);
        edits[n] = edit;
    }
    // Row 4 is empty and takes the spare height, which keeps both groups together at the top.
    grid->setRowStretch(4, 1);
}

// A plain grid of text cells, as a string grid shows them: no headers.
QTableWidget *zdrGrid(QWidget *page)
{
    // Nine rows of 20 px plus 4 make the grid 184 px high, less than the 191 px of the distance
    // scale's panel.
    constexpr int kRows = 9, kRowHeight = 20;
    auto *g = new QTableWidget(kRows, 2, page);
    g->setObjectName(QStringLiteral("StringGrid_zdr"));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(kRowHeight);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Beside the service buttons and the battery time.
    g->setGeometry(400, 4, 236, kRows * kRowHeight + 4);
    return g;
}
} // namespace

void setGridCell(QTableWidget *grid, int row, int column, const QString &text)
{
    if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount())
        return;
    // item() is null for a cell that was never filled; the new item then belongs to the grid.
    if (QTableWidgetItem *item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

OutputPage::OutputPage(const QString &page, const QString &innen, int drWidth, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_") + page);
    // Fixed places: the distance scale counts in these pixels.
    panelInnen = frame(innen, this);
    panelInnen->setGeometry(kInnerLeft, 0, kInnerWidth, kInnerHeight);
    // A child frame paints its palette's window colour only with this switched on; the same goes
    // for panelBZ.
    panelInnen->setAutoFillBackground(true);
    QPalette inner = panelInnen->palette();
    inner.setColor(QPalette::Window, ui::bgr(16245198));
    panelInnen->setPalette(inner);
    // Created before the two panels so that they lie above it: later siblings are stacked on top.
    paintBox = new PaintBox(QStringLiteral("PaintBox_") + page, panelInnen);
    paintBox->setGeometry(0, 0, kInnerWidth, kInnerHeight);
    panelBZ = frame(QStringLiteral("Panel_%1_BZ").arg(page), panelInnen);
    panelBZ->setGeometry(0, 0, kBzWidth, kInnerHeight);
    panelBZ->setAutoFillBackground(true);
    QPalette p = panelBZ->palette();
    p.setColor(QPalette::Window, ui::skyBlue());
    panelBZ->setPalette(p);
    panelDR = frame(QStringLiteral("Panel_%1_DR").arg(page), panelInnen);
    // With a drWidth of 82 the panel runs from 586 to 668, inside the 670 px of the inner panel.
    panelDR->setGeometry(kDrLeft, 0, drWidth, kInnerHeight);
}

OutputPages::OutputPages(QWidget *qrvPage, QWidget *debugPage, QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControl_Main"));
    TabSheet_D1 = new OutputPage(QStringLiteral("D1"), QStringLiteral("Panel_D1Innen"), 82);
    TabSheet_D2 = new OutputPage(QStringLiteral("D2"), QStringLiteral("Panel_D2innen"), 82);
    TabSheet_D3 = new OutputPage(QStringLiteral("D3"), QStringLiteral("Panel_D3Innen"), 82);
    TabSheet_D4 = new OutputPage(QStringLiteral("D4"), QStringLiteral("Panel_D4Innen"), 82);
    TabSheet_IU = new OutputPage(QStringLiteral("IU"), QStringLiteral("Panel_IUinnen"), 85);
    // One object under two names: fza keeps the page's own type, the other serves where any page
    // will do.
    fza = new FzaPage;
    TabSheet_Festzielausblendung = fza;
    TabSheet_SSI = plainPage("TabSheet_SSI");
    TabSheet_nyl = plainPage("TabSheet_nyl");
    TabSheet_qrv = qrvPage;
    TabSheet_pef = plainPage("TabSheet_pef");
    pefEdits(TabSheet_pef, MaskEdit);
    TabSheet_gak = plainPage("TabSheet_gak");
    TabSheet_nylplus = plainPage("TabSheet_nylplus");
    TabSheet_gavm = plainPage("TabSheet_gavm");
    TabSheet_gavX = plainPage("TabSheet_gavX");
    TabSheet_qrvplus = plainPage("TabSheet_qrvplus");
    TabSheet_zdr = plainPage("TabSheet_zdr");
    StringGrid_zdr = zdrGrid(TabSheet_zdr);
    TabSheet_nyl113 = plainPage("TabSheet_nyl113");
    // Its switching and analog outputs stand side by side.
    auto *nyl113Row = new QHBoxLayout(TabSheet_nyl113);
    nyl113Row->setContentsMargins(4, 4, 4, 4);
    nyl113Row->addStretch(1);
    TabSheet_debug = debugPage;

    // The row order is the tab order. Captions repeat ("nyl+" stands for both TabSheet_nylplus and
    // TabSheet_nyl113), so a tab has to be found by its page.
    struct PageRow {
        QWidget *page;
        const char *caption;
    };
    // The pages in the form's order, with their tab captions.
    const PageRow kPages[] = {
        {TabSheet_D1, "D1"},
        {TabSheet_D2, "D2"},
        {TabSheet_D3, "D3"},
        {TabSheet_D4, "D4"},
        {TabSheet_IU, "IU"},
        {TabSheet_Festzielausblendung, "SES"},
        {TabSheet_SSI, "SSI"},
        {TabSheet_nyl, "nyl"},
        {TabSheet_qrv, "qrv"},
        {TabSheet_pef, "pef"},
        {TabSheet_gak, "gak"},
        {TabSheet_nylplus, "nyl+"},
        {TabSheet_gavm, "gav+"},
        {TabSheet_gavX, "gav SSP"},
        {TabSheet_qrvplus, "qrvplus"},
        {TabSheet_zdr, "zdr"},
        {TabSheet_nyl113, "nyl+"},
        {TabSheet_debug, "debug"},
    };
    for (const PageRow &row : kPages) {
        addTab(row.page, QString::fromUtf8(row.caption));
        // Until a parameter set chooses its pages, none is shown.
        setPageVisible(row.page, false);
    }
    Image_nyl = picture("Image_nyl", TabSheet_nyl, 4);
    // The web pictures (90 × 16) run through the fork's mouth.
    Image_nyl_sheet = picture("Image_nyl_sheet", TabSheet_nyl, 41);
    Image_nyl_sheet->setGeometry(41, kSheetTop, 90, 16);
    Image_nylplus = picture("Image_nylplus", TabSheet_nylplus, 4);
    // The sheet picture is a child of this panel: its x counts from the panel's left edge, and it
    // is cut off at the panel's 185 px.
    Panel_sheet = frame(QStringLiteral("Panel_sheet"), TabSheet_nylplus);
    Panel_sheet->setGeometry(4, kSheetTop, 185, 16);
    Image_nylplus_sheet = picture("Image_nylplus_sheet", Panel_sheet, 41);
    Image_nylplus_sheet->setGeometry(41, 0, 90, 16);
    // Lamps stand 24 px apart at y 40, 64 and 88, right of the picture, which ends at x 184.
    auto lamp = [](const char *name, QWidget *page, int i) {
        auto *l = new LedLamp(page);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(196, 40 + 24 * i, 16, 16);
        return l;
    };
    AbLED1 = lamp("AbLED1", TabSheet_nyl, 0);
    AbLED2 = lamp("AbLED2", TabSheet_nyl, 1);
    AbLED3 = lamp("AbLED3", TabSheet_nyl, 2);
    AbLED_nylplus1 = lamp("AbLED_nylplus1", TabSheet_nylplus, 0);
    AbLED_nylplus2 = lamp("AbLED_nylplus2", TabSheet_nylplus, 1);
    AbLED_nylplus3 = lamp("AbLED_nylplus3", TabSheet_nylplus, 2);
    setTabWidth(54);
}

void OutputPages::setTabWidth(int width)
{
    m_tabWidth = width;
    // Replaces the tab bar's whole style sheet, so any other rule set there would be lost.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(width));
}

// The tab is looked up by its widget; a page that is not among the tabs gives index -1.
void OutputPages::setPageVisible(QWidget *page, bool visible) { setTabVisible(indexOf(page), visible); }

bool OutputPages::isPageVisible(QWidget *page) const { return isTabVisible(indexOf(page)); }
