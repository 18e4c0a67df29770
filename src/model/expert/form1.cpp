/*
 * Builds the expert dialog, a head of device fields above a scrolling set of tab pages, and keeps
 * it in step with the program-wide sensor state. The constructor makes the head, then the pages,
 * then the flag editors and connections, which need those widgets to exist. Each showing picks the
 * visible tabs from the sensor family, and hiding or closing ends a running nyl calibration.
 * Sensor traffic goes through the hooks of outside(), which may be unset and are tested first.
 * Waits can let other events run, so code after them checks that the form still lives.
 */
#include "model/expert/form1.h"
#include "ui/scrollpage.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/calibration.h"
#include "model/expert/outside.h"
#include "model/expert/page_abg_snyl.h"
#include "model/expert/page_abgleich_kibo.h"
#include "model/expert/page_abgleich_qel.h"
#include "model/expert/page_abgleich_zefa.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_fyr.h"
#include "model/expert/page_gak.h"
#include "model/expert/page_gavm.h"
#include "model/expert/page_gavx.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_nyl113.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/page_qelta.h"
#include "model/expert/page_qelv5.h"
#include "model/expert/page_qelv5_flags.h"
#include "model/expert/page_qrv.h"
#include "model/expert/page_settings.h"
#include "model/expert/page_snyl.h"
#include "model/expert/page_tabelle.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_vrtfilter.h"
#include "model/expert/page_vrtplus.h"
#include "model/expert/page_zefa_plus.h"
#include "model/expert/servicecontrols.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/state.h"
#include <QApplication>
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <iterator>

using expert::Page;
using expert::named;
using expert::outside;

namespace {
// Output configuration by item of ComboBox_OT.
struct OutputItem {
    const char *item;
    // Goes into Ausgangskonfiguration when the item is chosen. Each row has a different single
    // bit.
    quint8 configuration;
};
// ComboBox_OT is filled in this order and ComboBox_OTChange uses the combo index as row number, so
// item 3, "/DDDD", gives 32. The combo must hold exactly these rows, in this order.
const OutputItem kOutputItems[] = {
    {"/D", 2}, {"/DD", 1}, {"/IU", 4}, {"/DDDD", 32}, {"/DIU", 8}, {"/DDIU", 16}, {"/DDD", 64},
};

// The position is the stored value: ComboBox_TYChange writes the index to Reichweitentyp, except
// for index 7. An entry inserted in the middle would renumber those after it and move the "nyl+"
// exception to the wrong text.
const char *const kRangeClasses[] = {"25er", "35er", "130er", "340er", "600er", "100er", "15er", "nyl+", "-"};

// Keep leaves the widget as the previous showing left it, so a box once hidden stays hidden until
// a family asks for Shown.
void applyShow(QWidget *w, expert::Show s)
{
    if (s != expert::Show::Keep)
        w->setVisible(s == expert::Show::Shown);
}
} // namespace

TForm1::TForm1(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("only for users, that got a lot of experience"));
    // Client area 796 x 566; the original's outer height limits 585..595 less its title bar.
    resize(796, 566);
    setMinimumHeight(566);
    setMaximumHeight(576);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The head comes first because the connections and followModusWort below use its fields.
    layout->addWidget(buildTopArea());

    PageControl1 = named<QTabWidget>("PageControl1", this);
    PageControl1->setDocumentMode(true);
    // The families' pages need more height than the form may take on a 1024x768
    // screen: the pages scroll inside the form instead of squeezing their controls.
    layout->addWidget(new ui::ScrollPage(PageControl1), 1);
    // Returns the page with its own type, so that the member can reach the page's controls without
    // a cast. The order of the calls is the order of the tabs.
    auto add = [this](auto *page, const QString &caption) {
        PageControl1->addTab(page, caption);
        return page;
    };
    TabSheet_parameter = add(new ParameterPage(PageControl1), tr("parameter"));
    TabSheet12 = add(new SettingsPage(PageControl1), tr("Settings"));
    TabSheet_Tabelle = add(new TabellePage(PageControl1), tr("Tabelle"));
    TabSheet_divs = add(new DivsPage(this, PageControl1), tr("divs"));
    TabSheet_qel_family = add(new QelFamilyPage(PageControl1), tr("qel+ / fyr / zefa+"));
    TabSheet_qel_plus = add(new QelPlusPage(this, PageControl1), tr("qel+"));
    TabSheet_qelV5_Flags = add(new QelV5FlagsPage(PageControl1), tr("qelV5 Flags"));
    TabSheet_qelV5 = add(new QelV5Page(PageControl1), tr("qelV5 "));
    TabSheet_zefa_plus = add(new ZefaPlusPage(PageControl1), tr("zefa+"));
    TabSheet_fyr = add(new FyrPage(PageControl1), tr("fyr"));
    TabSheet_qel_14 = add(new Qel14Page(this, PageControl1), tr("qel"));
    TabSheet_vrt = add(new VrtPage(PageControl1), tr("vrt"));
    TabSheet_vrtFilter = add(new VrtFilterPage(this, PageControl1), tr("vrt/kibo-filter"));
    TabSheet_qrv = add(new QrvPage(PageControl1), tr("qrv"));
    TabSheet_gak = add(new GakPage(PageControl1), tr("gak"));
    TabSheet_Prod = add(new ProdPage(PageControl1), tr("Produktion"));
    TabSheet_Abgleich_qel = add(new AbgleichQelPage(PageControl1), tr("Abgleich qel"));
    TabSheet_snyl = add(new SnylPage(PageControl1), tr("nyl+"));
    TabSheet_Abg_snyl = add(new AbgSnylPage(PageControl1), tr("Abgleich nyl+"));
    TabSheet_Abgleich_zefa = add(new AbgleichZefaPage(PageControl1), tr("Abgleich zefa"));
    TabSheet_kibo = add(new KiboPage(PageControl1), tr("kibo"));
    TabSheet_gavm = add(new GavmPage(PageControl1), tr("gav"));
    TabSheet_vrtplus = add(new VrtPlusPage(PageControl1), tr("vrt+"));
    TabSheet_gavx = add(new GavxPage(PageControl1), tr("gavx"));
    TabSheet_qelta_Empfindlichkeit = add(new QeltaEmpfindlichkeitPage(PageControl1), tr("Empfindlichkeit qelta"));
    TabSheet_qel_plus_Renesas = add(new QelPlusRenesasPage(PageControl1), tr("qel+ Renesas"));
    TabSheet_nyl113 = add(new Nyl113Page(PageControl1), tr("nyl+"));
    // Must follow the creation of the pages, since the editors are built onto them.
    expert::buildFlagEditors(this);
    expert::connectServiceControls(this);

    // For the three combos activated is used, which Qt emits only for a choice by the user. A
    // setCurrentIndex from code, as in Edit_DIChange, therefore does not run these handlers back.
    connect(ComboBox_OT, &QComboBox::activated, this, &TForm1::ComboBox_OTChange);
    connect(ComboBox_DI, &QComboBox::activated, this, &TForm1::ComboBox_DIChange);
    connect(ComboBox_TY, &QComboBox::activated, this, &TForm1::ComboBox_TYChange);
    // Unlike activated, toggled also comes when code changes the box, so the flag register follows
    // a filled display too.
    connect(TabSheet_nyl113->CheckBox_Sender, &QCheckBox::toggled, this, &TForm1::CheckBox_SenderClick);
    // Handlers that serve controls of other pages.
    connect(TabSheet_zefa_plus->Edit_zefa_63_64, &QLineEdit::textChanged, TabSheet_qel_family,
            &QelFamilyPage::Edit_zefa_63_64Change);
    for (QLineEdit *limit : {TabSheet_vrtplus->Edit_ASC_S1, TabSheet_vrtplus->Edit_ASC_S2})
        connect(limit, &QLineEdit::textChanged, TabSheet_kibo, &KiboPage::Edit_kibo_HYChange);
    connect(Edit_DI, &QLineEdit::textChanged, this, &TForm1::Edit_DIChange);
    connect(Edit_FAN1, &QLineEdit::textChanged, this, &TForm1::Edit_FAN1Change);
    connect(Edit_FAN2, &QLineEdit::textChanged, this, &TForm1::Edit_FAN1Change);
    connect(SpinEdit_Nachkommastellen1, &QSpinBox::valueChanged, this, &TForm1::SpinEdit_Nachkommastellen1Change);
    connect(CheckBox_pym, &QCheckBox::toggled, this, [](bool on) { Flag_pym = on; });
    connect(BitBtn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(shellstate::modusWortNotifier(), &shellstate::ModusWortNotifier::changed, this,
            &TForm1::followModusWort);

    // The notifier reports changes only, so the present mode is taken over once by hand.
    followModusWort();
    FormCreate();
}

// Fills the head in rows of eight group boxes and sets the head's member pointers. The sixteen
// groups make two full rows, from output to FAN1 and from FAN2 to Familie, with the check boxes,
// lamp and close button in a row below.
QWidget *TForm1::buildTopArea()
{
    constexpr int kPerRow = 8;
    auto *top = new QWidget(this);
    auto *rows = new QVBoxLayout(top);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    QHBoxLayout *row = nullptr;
    int inRow = 0;
    // Puts the widgets into a titled box and appends it to the current row, opening a new row at
    // the first call and after every eighth box.
    auto group = [&](const char *name, const QString &title, std::initializer_list<QWidget *> widgets) {
        if (!row || inRow == kPerRow) {
            row = new QHBoxLayout;
            rows->addLayout(row);
            inRow = 0;
        }
        QGroupBox *g = expert::groupBox(name, title, top);
        auto *h = new QHBoxLayout(g);
        h->setContentsMargins(3, 3, 3, 3);
        for (QWidget *w : widgets) {
            w->setParent(g);
            // Caps the width at 64 but keeps a smaller limit set before, such as the 28 of
            // Edit_OT. A field that needs more room must get its larger maximum after the call to
            // group, or this line would cut it again.
            w->setMaximumWidth(qMin(w->maximumWidth(), 64));
            h->addWidget(w);
        }
        row->addWidget(g);
        ++inRow;
    };

    ComboBox_OT = named<QComboBox>("ComboBox_OT", top);
    for (const OutputItem &o : kOutputItems)
        ComboBox_OT->addItem(QString::fromLatin1(o.item));
    // Qt selects the first item added to an empty combo. Without this the head would show "/D"
    // before any configuration is known.
    ComboBox_OT->setCurrentIndex(-1);
    Edit_OT = named<QLineEdit>("Edit_OT", top);
    // One digit typed; the combo's handler writes the whole value (also two digits).
    Edit_OT->setValidator(new QIntValidator(0, 9, Edit_OT));
    Edit_OT->setMaximumWidth(28);
    group("GroupBox_output", tr("output"), {ComboBox_OT, Edit_OT});
    // The four-output item "/DDDD" needs a little more than the head's narrow fields.
    ComboBox_OT->setMaximumWidth(70);

    ComboBox_TY = named<QComboBox>("ComboBox_TY", top);
    for (const char *c : kRangeClasses)
        ComboBox_TY->addItem(QString::fromUtf8(c));
    ComboBox_TY->setToolTip(tr("Reichweitentyp"));
    group("GroupBox_type", tr("type"), {ComboBox_TY});

    Edit_DI = named<QLineEdit>("Edit_DI", top);
    Edit_DI->setMaximumWidth(36);
    ComboBox_DI = named<QComboBox>("ComboBox_DI", top);
    // Wide enough for a designation such as "qel V3 350 D" or "kibo 600 D2".
    ComboBox_DI->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox_DI->setMinimumContentsLength(15);
    group("GroupBox_device_ID", tr("device ID"), {Edit_DI, ComboBox_DI});
    // It shows the sensor's designation, which the narrow fields of the head would cut.
    ComboBox_DI->setMaximumWidth(QWIDGETSIZE_MAX);
    ComboBox_Art = named<QComboBox>("ComboBox_Art", top);
    group("GroupBox_Item_no", tr("Item no."), {ComboBox_Art});
    Edit_VS = named<QLineEdit>("Edit_VS", top);
    group("GroupBox_Firmware_Sensor", tr("Firmware Sensor"), {Edit_VS});
    Edit_VS_file = named<QLineEdit>("Edit_VS_file", top);
    group("GroupBox_Firmware_Datei", tr("Firmware Datei"), {Edit_VS_file});
    Edit_serial = named<QLineEdit>("Edit_serial", top);
    group("GroupBox_serial_no", tr("serial no."), {Edit_serial});
    Edit_FAN1 = named<QLineEdit>("Edit_FAN1", top);
    group("GroupBox_FAN1", tr("FAN1"), {Edit_FAN1});
    Edit_FAN2 = named<QLineEdit>("Edit_FAN2", top);
    group("GroupBox_FAN2", tr("FAN2"), {Edit_FAN2});

    SpinEdit_Nachkommastellen1 = named<SpinEdit>("SpinEdit_Nachkommastellen1", top);
    // The value is used directly as the number of decimals of the distance fields, so 0 to 3
    // decimals can be chosen.
    SpinEdit_Nachkommastellen1->setLimits(0, 3);
    group("GroupBox_Nachkomma", tr("Nachkomma"), {SpinEdit_Nachkommastellen1});
    SpinEdit_Wait = named<SpinEdit>("SpinEdit_Wait", top);
    SpinEdit_Wait->setValue(100);
    group("GroupBox_Wait", tr("Wait"), {SpinEdit_Wait});
    SpinEdit_WaitEsc = named<SpinEdit>("SpinEdit_WaitEsc", top);
    SpinEdit_WaitEsc->setValue(100);
    group("GroupBox_WaitEsc", tr("Wait  esc"), {SpinEdit_WaitEsc});
    Edit_OM = named<QLineEdit>("Edit_OM", top);
    group("GroupBox_OM", tr("OM"), {Edit_OM});

    // Marks a label with a green background. A label does not paint its Window colour unless
    // autoFillBackground is on, so the palette alone would change nothing.
    auto lime = [](QLabel *l) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
        l->setPalette(p);
        l->setAutoFillBackground(true);
    };
    Label_angSensor = expert::label("Label_angSensor", QString(), top);
    lime(Label_angSensor);
    group("GroupBox_angSensor", tr("angeschlossener Sensor"), {Label_angSensor});
    Label_gelSensor = expert::label("Label_gelSensor", QString(), top);
    lime(Label_gelSensor);
    group("GroupBox_gelSensor", tr("gelesener Sensor"), {Label_gelSensor});
    Label_gelSensor->setMaximumWidth(96); // the longest kind shown: "gav IO-Link"
    Label_angFamily = expert::label("Label_angFamily", QString(), top);
    group("GroupBox_Familie", tr("Familie"), {Label_angFamily});

    CheckBox_pym = named<QCheckBox>("CheckBox_pym", top);
    CheckBox_pym->setText(tr("pym"));
    CheckBox_le = named<QCheckBox>("CheckBox_le", top);
    CheckBox_le->setText(tr("only_le"));
    AbColBitBtn_Online = named<QCheckBox>("AbColBitBtn_Online", top);
    AbColBitBtn_Online->setText(tr("Onlineprogrammierung"));
    AbColBitBtn_Online->setVisible(false);
    AbLED1 = named<LedLamp>("AbLED1", top);
    // Needs AbLED1, which it paints at once, so it cannot move above the line that creates the
    // lamp.
    setProdCycle(ProdCycle::Initial);
    BitBtn_Close = expert::button("BitBtn_Close", tr("Schließen"), top);
    auto *buttons = new QHBoxLayout;
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(CheckBox_pym), static_cast<QWidget *>(CheckBox_le),
                       static_cast<QWidget *>(AbColBitBtn_Online), static_cast<QWidget *>(AbLED1),
                       static_cast<QWidget *>(BitBtn_Close)})
        buttons->addWidget(w);
    rows->addLayout(buttons);
    return top;
}

QChar TForm1::CheckboxToChar(bool Checked)
{
    return expert::CheckboxToChar(Checked);
}

// Carries the check box into bit 3 of the flag register, value 8. Ticking turns 5 into 13, and
// clearing masks with 247, which turns 13 back into 5 and leaves the other seven bits alone.
void TForm1::CheckBox_SenderClick()
{
    SpinEdit *flags = TabSheet_nyl113->SpinEdit_Messung_flags;
    flags->setValue(TabSheet_nyl113->CheckBox_Sender->isChecked() ? flags->value() | 8 : flags->value() & 247);
}

void TForm1::ComboBox_TYChange()
{
    const int item = ComboBox_TY->currentIndex();
    // With nothing selected the index is -1, which the cast below would turn into 255, the value
    // of "nyl+".
    if (item < 0)
        return;
    // The index is the value for all entries but one: "600er" stores 4 and "-" stores 8, while
    // item 7 stores 255.
    Reichweitentyp = item == 7 ? 255 : quint8(item); // "nyl+"
}

// Maps the page number used by the visibility sets to its widget. Abgleich_kibo is a tab inside
// the kibo page, not of PageControl1, so callers must pick the tab control to match. Count is no
// page and gives null.
QWidget *TForm1::page(Page p) const
{
    // There is no default branch, so a compiler that warns about unhandled enumerators points out
    // a new Page without a line here.
    switch (p) {
    case Page::parameter: return TabSheet_parameter;
    case Page::Settings: return TabSheet12;
    case Page::Tabelle: return TabSheet_Tabelle;
    case Page::divs: return TabSheet_divs;
    case Page::qel_family: return TabSheet_qel_family;
    case Page::qel_plus: return TabSheet_qel_plus;
    case Page::qelV5_Flags: return TabSheet_qelV5_Flags;
    case Page::qelV5: return TabSheet_qelV5;
    case Page::zefa_plus: return TabSheet_zefa_plus;
    case Page::fyr: return TabSheet_fyr;
    case Page::qel_14: return TabSheet_qel_14;
    case Page::vrt: return TabSheet_vrt;
    case Page::vrtFilter: return TabSheet_vrtFilter;
    case Page::qrv: return TabSheet_qrv;
    case Page::gak: return TabSheet_gak;
    case Page::Prod: return TabSheet_Prod;
    case Page::Abgleich_qel: return TabSheet_Abgleich_qel;
    case Page::snyl: return TabSheet_snyl;
    case Page::Abg_snyl: return TabSheet_Abg_snyl;
    case Page::Abgleich_zefa: return TabSheet_Abgleich_zefa;
    case Page::kibo: return TabSheet_kibo;
    case Page::gavm: return TabSheet_gavm;
    case Page::vrtplus: return TabSheet_vrtplus;
    case Page::gavx: return TabSheet_gavx;
    case Page::qelta_Empfindlichkeit: return TabSheet_qelta_Empfindlichkeit;
    case Page::qel_plus_Renesas: return TabSheet_qel_plus_Renesas;
    case Page::nyl113: return TabSheet_nyl113;
    case Page::Abgleich_kibo: return TabSheet_kibo->TabSheet_Abgleich_kibo;
    case Page::Count: break;
    }
    return nullptr;
}

// Tells whether the tab is offered, not whether its page is in front. For Abgleich_kibo it looks
// at the inner tab only, which can be visible while the kibo tab itself is hidden. A page not
// found has index -1 and counts as not visible.
bool TForm1::isPageVisible(Page p) const
{
    QTabWidget *pages = p == Page::Abgleich_kibo ? TabSheet_kibo->PageControl_kibo : PageControl1;
    return pages->isTabVisible(pages->indexOf(page(p)));
}

// The tab is hidden, not removed, so the indexes of the other tabs stay the same and the page
// keeps its contents.
void TForm1::setPageVisible(Page p, bool visible)
{
    QTabWidget *pages = p == Page::Abgleich_kibo ? TabSheet_kibo->PageControl_kibo : PageControl1;
    pages->setTabVisible(pages->indexOf(page(p)), visible);
}

// Gives the window a provisional position and fills the version label. Runs last in the
// constructor because the label belongs to the divs page.
void TForm1::FormCreate()
{
    move(10, 10);
    const QStringList info = outside().ReadVersionInfo ? outside().ReadVersionInfo() : QStringList();
    QString text = QStringLiteral("Application Info = ");
    // Ten entries are always written: value() gives an empty string past the end of the list, so a
    // short list or an unset hook leaves blank lines instead of failing. The first entry stands on
    // the line of the heading.
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += info.value(i);
    }
    text += QLatin1Char('\n') + QCoreApplication::applicationFilePath();
    TabSheet_divs->Label_VInfo->setText(text);
}

void TForm1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising. They
    // must not choose the tabs anew, as a showing by the program does.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimising is spontaneous too and must not end a running calibration.
    if (!event->spontaneous())
        FormHide();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The base class then hides the dialog, which leads to FormHide and endNylCalibration again.
    // That second call finds the button no longer red and returns.
    FormClose();
    QDialog::closeEvent(event);
}

// Brings the window up to date with the sensor state at each showing: colour, family label,
// visible tabs and group boxes, and last the active tab, which depends on the tabs chosen before.
void TForm1::FormShow()
{
    // The form's Tag is 0 until the first showing, which places the window once.
    if (ui::tag(this) == 0) {
        ui::setTag(this, 1);
        PageControl1->setCurrentWidget(TabSheet_parameter);
        my_aktive_Tabsheet = TabSheet_parameter;
        placeFirstTime();
    }

    if (outside().Fensterfarbe) {
        QPalette p = palette();
        p.setColor(QPalette::Window, outside().Fensterfarbe());
        setPalette(p);
    }
    Label_angFamily->setText(Sensor_Familie);
    // Runs before the two loops below, so these have the last word on the Prod tab if one of their
    // sets names it.
    followModusWort();

    setPageVisible(Page::parameter, true);
    // Hiding comes first and the family's pages are shown afterwards, so a page in both sets ends
    // visible. A page in neither set keeps its state from before, apart from the parameter page,
    // shown above as the fallback for the active tab.
    const expert::PageSet hidden = expert::pagesHiddenOnShow();
    for (int i = 0; i < expert::kPageCount; ++i)
        if (hidden.test(size_t(i)))
            setPageVisible(Page(i), false);
    const expert::FamilyPages family =
        expert::familyPages({Sensor_Familie, Sensor_Typ, Typcode_vrt, Sensor_Typnummer, V5_Protokoll});
    for (int i = 0; i < expert::kPageCount; ++i)
        if (family.pages.test(size_t(i)))
            setPageVisible(Page(i), true);
    applyShow(TabSheet_qel_plus->GroupBox_Display, family.boxes.Display);
    applyShow(TabSheet_qel_family->GroupBox_TT, family.boxes.TT);
    applyShow(TabSheet_qel_family->Edit_TT, family.boxes.Edit_TT);
    applyShow(TabSheet_qel_plus->GroupBox_DF, family.boxes.DF);
    applyShow(TabSheet_qel_plus->GroupBox_Strobezeitpunkt, family.boxes.Strobezeitpunkt);
    applyShow(TabSheet_qel_family->GroupBox_RM, family.boxes.RM);

    // A page whose tab is hidden now cannot be the active one: Qt would show its
    // contents without a tab.
    QWidget *active = my_aktive_Tabsheet;
    // The index is -1 for null or for a widget that is no page of PageControl1; the parameter page
    // then takes over.
    const int index = PageControl1->indexOf(active);
    if (index < 0 || !PageControl1->isTabVisible(index))
        active = TabSheet_parameter;
    PageControl1->setCurrentWidget(active);
}

// Places form and main window side by side if they fit. Without a screen both stay where they are.
// Without a main window its frame is empty, with width 0 and top 0, so a form that fits goes to
// (10, 0).
void TForm1::placeFirstTime()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect mainFrame = MainDlg ? MainDlg->frameGeometry() : QRect();
    const expert::Placement p = expert::firstPlacement(mainFrame, frameGeometry(), s->geometry().size());
    if (MainDlg)
        MainDlg->move(p.main);
    move(p.form);
}

// Shows the Prod tab and frees Edit_FAN1 in production mode only. Called from the constructor, at
// each showing and on each change of the mode word, so a change also reaches an open form.
// Disabling blocks the user, while code can still set the text.
void TForm1::followModusWort()
{
    const bool production = expert::productionMode();
    setPageVisible(Page::Prod, production);
    Edit_FAN1->setEnabled(production);
}

// Keeps the state of the production cycle and shows it on the lamp by the matching table row.
// Loaded, for example, gives a lit, flashing yellow, and Refused an unlit lamp in the button
// colour. A cycle without a row would be stored but leave the lamp unchanged.
void TForm1::setProdCycle(ProdCycle cycle)
{
    struct LampRow {
        ProdCycle cycle;
        QColor on;
        bool silver; // the form's own off colour, else the button face
        bool flashing;
        bool lit;
    };
    static const LampRow kLamp[] = {
        {ProdCycle::Initial, Qt::red, true, false, false},
        {ProdCycle::Loaded, Qt::yellow, false, true, true},
        {ProdCycle::Sending, Qt::red, false, true, true},
        {ProdCycle::Refused, Qt::red, false, false, false},
        {ProdCycle::NoLoad, Qt::red, false, false, true},
        {ProdCycle::Written, Qt::green, false, false, true},
        {ProdCycle::Failed, Qt::red, false, false, true},
        {ProdCycle::Cancelled, Qt::red, false, true, true},
    };
    m_prodCycle = cycle;
    for (const LampRow &row : kLamp) {
        if (row.cycle != cycle)
            continue;
        // The button colour is read at each call, not kept in the static table, so it fits the
        // palette in force at that moment.
        AbLED1->setOffColour(row.silver ? QColor(0xC0, 0xC0, 0xC0) : QApplication::palette(AbLED1).color(QPalette::Button));
        AbLED1->setOnColour(row.on);
        AbLED1->setFlashing(row.flashing);
        AbLED1->setOn(row.lit);
    }
}

void TForm1::FormHide()
{
    // FormShow returns to this tab at the next showing if the family still offers it.
    my_aktive_Tabsheet = PageControl1->currentWidget();
    endNylCalibration();
}

void TForm1::FormClose()
{
    endNylCalibration();
}

// Ends a nyl calibration if one runs; the red colour of Button_nyl_doTM is the mark for that. It
// sends NM three times, sets 2400 baud, waits settleMs more if above 0, then resets the button and
// frees the transfer buttons. The call blocks for about 300 ms plus settleMs.
void TForm1::endNylCalibration(int settleMs)
{
    QPushButton *doTM = TabSheet_Abg_snyl->Button_nyl_doTM;
    // A start still running ends the calibration itself when it has run.
    if (TabSheet_Abg_snyl->endAfterStart())
        return;
    if (m_endingCalibration || ui::buttonColour(doTM) != ui::ButtonColour::Red)
        return;
    // Closing during the waits below must not start a second ending.
    QScopedValueRollback<bool> ending(m_endingCalibration, true);
    // Becomes null if the form is destroyed during a wait; the members must not be touched after
    // that.
    QPointer<TForm1> self(this);
    // The pause stands before each send. All three go out before the baud rate is changed below,
    // so at the rate the calibration was using.
    for (int i = 0; i < 3; ++i) {
        Wait_ms(100);
        if (!self)
            return;
        if (outside().CommWrite)
            outside().CommWrite(QByteArrayLiteral("NM\r"));
    }
    if (outside().SetBaudrate)
        outside().SetBaudrate(2400);
    if (settleMs > 0)
        Wait_ms(quint32(settleMs));
    if (!self)
        return;
    ui::setButtonColour(doTM, ui::ButtonColour::Idle);
    doTM->setText(tr("Abgleich starten"));
    // The start took them away from the user.
    expert::setTransferButtonsEnabled(true);
}

// Stores the configuration of the chosen item and shows it as a number: "/DDIU", item 5, puts 16
// into Edit_OT. Without a valid index the stored value stays, but the edit and Handle_IU_D1_D2 are
// still brought up to date from it.
void TForm1::ComboBox_OTChange()
{
    const int i = ComboBox_OT->currentIndex();
    if (i >= 0 && i < int(std::size(kOutputItems)))
        Ausgangskonfiguration = kOutputItems[i].configuration;
    Edit_OT->setText(QString::number(Ausgangskonfiguration));
    expert::call(outside().Handle_IU_D1_D2, nullptr);
}

// The list index is the device ID. Setting the text runs Edit_DIChange, which sets both lists and
// DI_Anzeige. Qt sends no textChanged for an equal text, so the article list and the status panel
// are also set here.
void TForm1::ComboBox_DIChange()
{
    const int i = ComboBox_DI->currentIndex();
    Edit_DI->setText(QString::number(i));
    ComboBox_Art->setCurrentIndex(i);
    if (outside().setStatusPanel) {
        outside().setStatusPanel(1, ComboBox_DI->currentText());
        outside().setStatusPanel(0, ComboBox_Art->currentText());
    }
}

// The counterpart of ComboBox_DIChange for an ID typed or read from the sensor: it selects the
// same index in both lists and passes their texts to the status panel. It runs at each change of
// the text, so typing 12 first selects 1.
void TForm1::Edit_DIChange()
{
    qint64 n = 0;
    // The codecs always write a number; a text that is none (also while the user
    // types) leaves the lists as they are.
    if (!expert::parseInt(Edit_DI->text(), &n))
        return;
    // With 30 entries the IDs 0 to 29 are valid and 30 is reported as unknown. In that case
    // ComboBox_Art, DI_Anzeige and the status panel keep their previous contents.
    if (n < 0 || n >= ComboBox_DI->count()) {
        // The ID stays as read: a write gives every sensor its own ID back.
        ComboBox_DI->setCurrentIndex(0);
        ui::showMessage(tr("unbekannte Device ID"));
        return;
    }
    ComboBox_DI->setCurrentIndex(int(n));
    ComboBox_Art->setCurrentIndex(int(n));
    // Read after the index is set, because it takes the text of the newly selected item.
    DI_Anzeige = ComboBox_DI->currentText();
    if (outside().setStatusPanel) {
        outside().setStatusPanel(0, ComboBox_Art->currentText());
        outside().setStatusPanel(1, ComboBox_DI->currentText());
    }
}

void TForm1::Edit_FAN1Change()
{
    // Keeps at most the first seven characters; a shorter text is taken whole. The edit itself
    // still shows everything typed.
    FAN1_Text = Edit_FAN1->text().left(7);
}

void TForm1::SpinEdit_Nachkommastellen1Change()
{
    // During the first start the displays are not rewritten and Nachkommastellen keeps its value.
    if (erster_Start)
        return;
    Nachkommastellen = SpinEdit_Nachkommastellen1->value();
    // Both fields are formatted from the stored values, not from the text shown, so going from 3
    // decimals to 0 and back loses no digits.
    expert::setMainText("Edit_DR", expert::fixedText(Wert_DR, Nachkommastellen));
    expert::setMainText("Edit_BZ", expert::fixedText(Wert_BZ, Nachkommastellen));
    expert::call(outside().Handle_IU_D1_D2, nullptr);
}

// Asks the sensor for its ts value at 2400 baud and reads the answer from the communication memo.
// The result 0 can mean a reply of 0, but also no reply in time, a reply that is no number, or a
// missing memo or form.
quint8 TForm1::Get_TS()
{
    Lines *memoTS = TabSheet_qel_14->Memo_TS->lines();
    memoTS->clear();
    QPointer<Memo> log = MainDlg ? MainDlg->MemoCOMM : nullptr;
    // Taken before the command is sent, so that only lines arriving from here on count and an
    // older ts exchange in the memo is not mistaken for the answer.
    const qint64 mark = log ? log->lines()->mark() : 0;
    if (outside().setPortSpeed)
        outside().setPortSpeed(2400);
    if (outside().CommWrite)
        outside().CommWrite(QByteArrayLiteral("ts\r"));

    const QString echo = QStringLiteral("ts");
    QPointer<TForm1> self(this);
    // Ends as soon as a line follows the echo, at the latest after the limit of 200. The log is
    // tested in each pass because the memo can vanish during the wait.
    WaitUntil([&] { return log && expert::replyAfterEcho(log->lines()->linesSince(mark), echo).has_value(); },
              200);
    if (!self || !log)
        return 0;
    // Fetched again after the wait, so that after a timeout Memo_TS still shows whatever did
    // arrive.
    const QStringList received = log->lines()->linesSince(mark);
    // The memo shows the exchange as the sensor gave it: the echo, then the reply.
    TabSheet_qel_14->Memo_TS->lines()->setList(received);
    const std::optional<QString> reply = expert::replyAfterEcho(received, echo);
    return reply ? expert::tsValue(*reply) : 0;
}

// Shows a value derived from Wert_BZ: 8 gives (8 + 7) * 1.0869565 = 16.3043, shown with two
// decimals.
void TForm1::MSChange()
{
    TabSheet_vrt->Label_MS->setText(expert::fixedText((Wert_BZ + 2 + 5) * 1.0869565, 2));
}

namespace expert {

// Works out both positions without moving anything. Frames 1000 and 812 wide need 1822 with the
// gap of 10: on a screen 1920 wide the main window goes to x 0 and the form to x 1010, at the main
// window's height. On one 1366 wide they overlap, with the main window at (0, 0).
Placement firstPlacement(const QRect &mainFrame, const QRect &formFrame, const QSize &screen)
{
    const int W = screen.width();
    const int H = screen.height();
    if (mainFrame.width() + formFrame.width() + 10 < W)
        return {QPoint(0, mainFrame.top()), QPoint(mainFrame.width() + 10, mainFrame.top())};
    QPoint form = formFrame.topLeft();
    // The form only moves right or down, until 30 pixels are left to the edge: x 10 on a 1366 wide
    // screen with an 812 wide form becomes 524. A form already nearer to the edge, or too large
    // for the screen, keeps its coordinate.
    if (form.x() + 30 < W - formFrame.width())
        form.setX(W - formFrame.width() - 30);
    if (form.y() + 30 < H - formFrame.height())
        form.setY(H - formFrame.height() - 30);
    return {QPoint(0, 0), form};
}

// Gives the line after the first one that equals the echo. The lines "ts", "17" give "17"; "ts"
// alone gives nothing yet, so a waiting caller goes on waiting. Blanks and line ends around the
// echo are ignored, while the reply is returned untrimmed.
std::optional<QString> replyAfterEcho(const QStringList &lines, const QString &echo)
{
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines.at(i).trimmed() == echo)
            return lines.at(i + 1);
    return std::nullopt;
}

quint8 tsValue(const QString &reply)
{
    qint64 n = 0;
    // The cast keeps the low eight bits, so 300 becomes 44. A text that is no number gives 0.
    return parseInt(reply, &n) ? quint8(n) : 0;
}

} // namespace expert
