/*
 * Builds the inner pages of the kibo family and copies six of their values into shared variables
 * while they are edited. Small helper lambdas wrap each edit in a titled group box and place it in
 * a grid. The change handlers all go through take, which parses the text and assigns the variable
 * only on success. The identity edits and most of the compensation edits have no handler here and
 * merely hold their text.
 */
#include "model/expert/page_kibo.h"
#include "editors/state.h"
#include "model/expert/common.h"
#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/widgets.h"
#include "model/state.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The whole number of an edit into a variable; a text that is none changes nothing.
template <class T>
void take(const QLineEdit *edit, T &variable)
{
    // The conversion to T keeps the low bits of a number that is too large: 300 ends as 44 in an
    // 8-bit variable, 70000 as 4464 in a 16-bit one. No message is shown for that or for a text
    // that fails to parse.
    qint64 n = 0;
    if (expert::parseInt(edit->text(), &n))
        variable = T(n);
}
} // namespace

KiboPage::KiboPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_kibo"));
    PageControl_kibo = expert::named<QTabWidget>("PageControl_kibo", this);
    (new QVBoxLayout(this))->addWidget(PageControl_kibo);
    kiboPage = expert::innerPage(PageControl_kibo, "kiboPage", tr("kibo/hov/hovf/fyrf"));
    tempKompPage = expert::innerPage(PageControl_kibo, "tempKompPage", tr("TempKomp"));
    ioLinkPage = expert::innerPage(PageControl_kibo, "ioLinkPage", tr("IO-Link / Poti"));
    // This tab is a page class of its own and is therefore added by hand instead of through
    // innerPage.
    TabSheet_Abgleich_kibo = new AbgleichKiboPage(PageControl_kibo);
    PageControl_kibo->addTab(TabSheet_Abgleich_kibo, tr("Abgleich "));

    Button_kibo_geschuetzter_Bereich =
        expert::button("Button_kibo_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), kiboPage);
    // The inner page stacks its widgets in the order they are added: this button, the teach
    // values, the identity block and last the stretch.
    kiboPage->layout()->addWidget(Button_kibo_geschuetzter_Bereich);

    auto *values = new QWidget(kiboPage);
    auto *grid = new QGridLayout(values);
    grid->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    // Each call takes the next column of the single grid row, so the order of the calls below is
    // the order on screen, from left to right. The edit is returned so that the caller can keep it
    // in its member.
    auto value = [&](const char *group, const QString &title, const char *name) {
        QGroupBox *g = expert::groupBox(group, title, values);
        QLineEdit *e = expert::named<QLineEdit>(name, g);
        (new QVBoxLayout(g))->addWidget(e);
        grid->addWidget(g, 0, column++);
        return e;
    };
    Edit_kibo_GT = value("GroupBox_kibo_GT", tr("gr. Teachw. (GT)"), "Edit_kibo_GT");
    Edit_kibo_KT = value("GroupBox_kibo_KT", tr("kl. Teachw. (KT)"), "Edit_kibo_KT");
    Edit_kibo_HY = value("GroupBox_kibo_HY", tr("Hy Teach (HY)"), "Edit_kibo_HY");
    Edit_kibo_TM = value("GroupBox_kibo_TM", tr("Temp.offset (TM)"), "Edit_kibo_TM");
    Edit_kibo_LT = value("GroupBox_kibo_LT", tr("Laufzeitoff (LT)"), "Edit_kibo_LT");
    kiboPage->layout()->addWidget(values);

    // One labelled edit per cell of `grid`, row by row, `perRow` to a row.
    auto cell = [](QWidget *box, QGridLayout *g, int index, int perRow, const char *group, const QString &title,
                   const char *name) {
        QGroupBox *gb = expert::groupBox(group, title, box);
        QLineEdit *e = expert::named<QLineEdit>(name, gb);
        (new QVBoxLayout(gb))->addWidget(e);
        // Integer division gives the row and the remainder the column: with two to a row, index 2
        // lands in row 1, column 0; with four to a row, index 5 lands in row 1, column 1.
        g->addWidget(gb, index / perRow, index % perRow);
        return e;
    };
    auto *identity = new QWidget(kiboPage);
    auto *identityGrid = new QGridLayout(identity);
    identityGrid->setContentsMargins(0, 0, 0, 0);
    Edit_AST_hov = cell(identity, identityGrid, 0, 2, "GroupBox_AST_hov", tr("AST"), "Edit_AST_hov");
    // Limits what can be entered to the 32 characters of the tag.
    Edit_AST_hov->setMaxLength(32);
    Edit_Produktname_hov =
        cell(identity, identityGrid, 1, 2, "GroupBox_Produktname_hov", tr("Produktname"), "Edit_Produktname_hov");
    Edit_Device_ID_hov = cell(identity, identityGrid, 2, 2, "GroupBox_Device_ID_hov", tr("Device ID"), "Edit_Device_ID_hov");
    MaskEdit_Product_ID = cell(identity, identityGrid, 3, 2, "GroupBox_Product_ID", tr("Product ID"), "MaskEdit_Product_ID");
    kiboPage->layout()->addWidget(identity);
    // The cast relies on innerPage giving the page a QVBoxLayout, since a plain QLayout has no
    // addStretch. The stretch must come after the last widget, or that widget would be pushed to
    // the bottom.
    static_cast<QVBoxLayout *>(kiboPage->layout())->addStretch();

    auto *temperature = new QWidget(tempKompPage);
    auto *temperatureGrid = new QGridLayout(temperature);
    temperatureGrid->setContentsMargins(0, 0, 0, 0);
    // Counts the cells, so an edit inserted between the others moves the later ones along. The
    // seven edits fill a row of four and a row of three.
    int t = 0;
    Edit_TKF45 = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TKF45", tr("TKF45"), "Edit_TKF45");
    Edit_TOFF = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TOFF", tr("T_Offset"), "Edit_TOFF");
    Edit_TKF9Ref = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TKF9Ref", tr("TKF9Ref"), "Edit_TKF9Ref");
    Edit_TKF0Ref = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TKF0Ref", tr("TKF0Ref"), "Edit_TKF0Ref");
    Edit_TKF9 = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TKF9", tr("TKF9"), "Edit_TKF9");
    Edit_TKF0 = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TKF0", tr("TKF0"), "Edit_TKF0");
    Edit_TAU = cell(temperature, temperatureGrid, t++, 4, "GroupBox_TAU", tr("Tau"), "Edit_TAU");
    tempKompPage->layout()->addWidget(temperature);
    static_cast<QVBoxLayout *>(tempKompPage->layout())->addStretch();

    QGroupBox *poti = expert::groupBox("GroupBox_Poti", tr("Poti"), ioLinkPage);
    Edit_kibo_poti = expert::named<QLineEdit>("Edit_kibo_poti", poti);
    (new QVBoxLayout(poti))->addWidget(Edit_kibo_poti);
    ioLinkPage->layout()->addWidget(poti);
    static_cast<QVBoxLayout *>(ioLinkPage->layout())->addStretch();

    // Connected only after all edits exist. textChanged fires on every keystroke and also when
    // code sets the text, so the variables follow a value filled in by the program without the
    // user leaving the edit.
    connect(Edit_kibo_GT, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_GTChange);
    connect(Edit_kibo_TM, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_TMChange);
    connect(Edit_TKF45, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_TMChange);
    connect(Edit_kibo_HY, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_HYChange);
    connect(Edit_kibo_KT, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_KTChange);
    connect(Edit_kibo_LT, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_LTChange);
    connect(Edit_kibo_poti, &QLineEdit::textChanged, this, &KiboPage::Edit_kibo_potiChange);
}

// The variable's own type picks the instance of take and with it the width the number is cut to.
void KiboPage::Edit_kibo_GTChange() { take(Edit_kibo_GT, Wert_GT); }
void KiboPage::Edit_kibo_TMChange() { take(Edit_kibo_TM, Wert_TM); }
void KiboPage::Edit_kibo_HYChange() { take(Edit_kibo_HY, Wert_HY); }
void KiboPage::Edit_kibo_KTChange() { take(Edit_kibo_KT, Wert_KT); }
void KiboPage::Edit_kibo_LTChange() { take(Edit_kibo_LT, Wert_LT); }
void KiboPage::Edit_kibo_potiChange() { take(Edit_kibo_poti, Wert_poti); }
