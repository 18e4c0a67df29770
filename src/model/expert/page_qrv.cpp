/*
 * Builds the page with its three inner pages and shows one material class table at a time. The
 * private show() is the path for table data: it replaces m_table, the memo lines and the grid
 * cells together, so the three stay in step. The constructor ends by showing the built-in table,
 * and Set_Materialklasse_Tabelle_qrv replaces that with the loaded one. The grid is read-only, and
 * table() returns m_table, not the cells.
 */
#include "model/expert/page_qrv.h"
#include "model/expert/widgets.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>

using expert::MaterialTable;

QrvPage::QrvPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qrv"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    flagregisterPage = expert::innerPage(pages, "flagregisterPage", tr("Flagregister"));
    bedruckstoffklassenPage = expert::innerPage(pages, "bedruckstoffklassenPage", tr("Bedruckstoffklassen"));
    diversesPage = expert::innerPage(pages, "diversesPage", tr("qrv - Diverses"));
    CheckBox_AGC = expert::named<QCheckBox>("CheckBox_AGC", this);
    CheckBox_AGC->setText(tr("automatische Verstärkungseinstellung"));
    // Neither box joins a layout, so a visible one would lie over the page's top left corner.
    CheckBox_AGC->setVisible(false);
    CheckBox_MWAusgabe = expert::named<QCheckBox>("CheckBox_MWAusgabe", this);
    CheckBox_MWAusgabe->setText(tr("Messwertausgabe"));
    CheckBox_MWAusgabe->setVisible(false);

    QGroupBox *materials = expert::groupBox("GroupBox_Materialwerte", tr("Materialwerte"), bedruckstoffklassenPage);
    auto *grid = new QGridLayout(materials);
    auto spin = [materials](const char *name) {
        SpinEdit *s = expert::named<SpinEdit>(name, materials);
        s->setLimits(0, 255);
        return s;
    };
    SpinEdit_VF0 = spin("SpinEdit_VF0");
    SpinEdit_VF1 = spin("SpinEdit_VF1");
    SpinEdit_VF2 = spin("SpinEdit_VF2");
    SpinEdit_VF3 = spin("SpinEdit_VF3");
    SpinEdit_VF4 = spin("SpinEdit_VF4");
    SpinEdit_SS3 = spin("SpinEdit_SS3");
    SpinEdit_SI0 = spin("SpinEdit_SI0");
    SpinEdit_SI1 = spin("SpinEdit_SI1");
    SpinEdit_SI2 = spin("SpinEdit_SI2");
    SpinEdit_SI3 = spin("SpinEdit_SI3");
    grid->addWidget(new QLabel(tr("Verstärkung"), materials), 0, 1);
    grid->addWidget(new QLabel(tr("Schwelle"), materials), 0, 2);
    grid->addWidget(new QLabel(tr("Sendeimpulse"), materials), 0, 3);
    // A null pointer leaves its cell empty: only the teach-in row has a threshold, and the VF3 row
    // has a gain alone. The array copies the member pointers, so it must stay below their
    // assignments.
    const struct {
        const char *caption;
        SpinEdit *gain, *threshold, *pulses;
    } rows[] = {
        {QT_TR_NOOP("Material 1"), SpinEdit_VF1, nullptr, SpinEdit_SI1},
        {QT_TR_NOOP("Material 2"), SpinEdit_VF2, nullptr, SpinEdit_SI2},
        {QT_TR_NOOP("Material 3"), SpinEdit_VF0, nullptr, SpinEdit_SI0},
        {QT_TR_NOOP("Teach-in-Wert"), SpinEdit_VF4, SpinEdit_SS3, SpinEdit_SI3},
        {"VF3", SpinEdit_VF3, nullptr, nullptr},
    };
    int r = 1;
    for (const auto &row : rows) {
        grid->addWidget(new QLabel(tr(row.caption), materials), r, 0);
        // The column is counted before the null check, so a missing control still takes up its
        // place. For Material 1 the gain goes to column 1, column 2 stays empty and the pulses go
        // to column 3, under their heading.
        for (int c = 0; SpinEdit *s : {row.gain, row.threshold, row.pulses}) {
            ++c;
            if (s)
                grid->addWidget(s, r, c);
        }
        ++r;
    }
    bedruckstoffklassenPage->layout()->addWidget(materials);

    QGroupBox *divers = expert::groupBox("GroupBox_qrv_Diverses", tr("Diverses"), diversesPage);
    auto *diversGrid = new QGridLayout(divers);
    // The pointer to member lets one loop create each spin edit, store it in its field and set its
    // range. A new value needs a row here and a field in the class.
    const struct {
        SpinEdit *QrvPage::*member;
        const char *name;
        const char *caption;
        int maximum;
    } diversRows[] = {
        {&QrvPage::SpinEdit_Teachintimer, "SpinEdit_Teachintimer", QT_TR_NOOP("Teach In Timer"), 65535},
        {&QrvPage::SpinEdit_Filter_EB, "SpinEdit_Filter_EB", QT_TR_NOOP("Filterstärke EB"), 5},
        {&QrvPage::SpinEdit_Filter_FB, "SpinEdit_Filter_FB", QT_TR_NOOP("Filterstärke FB"), 5},
        {&QrvPage::SpinEdit_Filter_US, "SpinEdit_Filter_US", QT_TR_NOOP("Filterstärke ÜS"), 5},
    };
    for (int i = 0; const auto &row : diversRows) {
        SpinEdit *s = this->*row.member = expert::named<SpinEdit>(row.name, divers);
        s->setLimits(0, row.maximum);
        diversGrid->addWidget(new QLabel(tr(row.caption), divers), i, 0);
        // The index moves on only after the spin edit is placed, so label and edit share a row.
        diversGrid->addWidget(s, i++, 1);
    }
    // The empty third column takes the spare width and keeps the edits beside their labels.
    diversGrid->setColumnStretch(2, 1);
    diversesPage->layout()->addWidget(divers);

    Tabelle_qrv = expert::named<QTableWidget>("Tabelle_qrv", diversesPage);
    // show() sets only the number of rows, so the columns must be fixed before its first call.
    Tabelle_qrv->setColumnCount(MaterialTable::kColumns);
    // The table is a value of its own; the grid shows it.
    Tabelle_qrv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle_qrv->horizontalHeader()->hide();
    Tabelle_qrv->verticalHeader()->hide();
    Memo_qrv = expert::named<Memo>("Memo_qrv", diversesPage);
    Memo_qrv->setReadOnly(true);
    diversesPage->layout()->addWidget(Tabelle_qrv);
    diversesPage->layout()->addWidget(Memo_qrv);
    // Must come last, because show() writes to the memo and the grid made above.
    show(MaterialTable::builtIn());
}

// This overload hides QWidget::show() for calls through a QrvPage; making the page itself visible
// needs a QWidget pointer or setVisible(true).
void QrvPage::show(const MaterialTable &table)
{
    m_table = table;
    Memo_qrv->lines()->setList(table.lines());
    // Clearing deletes the old items. The grid takes ownership of the new ones set below, so
    // repeated calls do not pile them up.
    Tabelle_qrv->clearContents();
    Tabelle_qrv->setColumnWidth(0, 50);
    Tabelle_qrv->setRowCount(int(table.rows().size()));
    for (int r = 0; r < table.rows().size(); ++r)
        for (int c = 0; c < MaterialTable::kColumns; ++c)
            Tabelle_qrv->setItem(r, c, new QTableWidgetItem(table.rows().at(r).value(c)));
}

void QrvPage::Set_Materialklasse_Tabelle_qrv()
{
    show(MaterialTable::load(Parameter_Path, Quilb_EXE_Path));
}
