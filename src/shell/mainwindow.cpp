/*
 * Builds the main window and leads the program through its start, its menus, keys and port choice,
 * and its end. The constructor makes menus, button bar and pages, each using widgets of the
 * earlier parts, and finishes with FormCreate. Later showEvent calls FormShow, which loads
 * settings and language, checks the sensor list, opens the port and starts the timers for a file
 * argument and the sensor detection. Much state is global and shared with the other windows, such
 * as Sensor_Typ, ComPort_Nr and erster_Start. closeEvent asks, saves the settings and leaves the
 * event loop.
 */
#include "shell/mainwindow.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/sscchannels.h"
#include "editors/switchoutputs.h"
#include "editors/virtualzero.h"
#include "link/commport.h"
#include "link/comports.h"
#include "link/state.h"
#include "link/telegram.h"
#include "model/state.h"
#include "shell/appsettings.h"
#include "shell/download/languagemodule.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/language.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qrv.h"
#include "model/expert/page_vrtfilter.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/debugsheet.h"
#include "shell/panels/betriebsartsheet.h"
#include "shell/panels/filterpanel.h"
#include "editors/beamanimation.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgecalib.h"
#include "shell/panels/webedgepanels.h"
#include "shell/panels/nyl113addon.h"
#include "shell/panels/qrvpluspages.h"
#include "shell/panels/qrvsheet.h"
#include "shell/panels/startscreen.h"
#include "measure/measurement.h"
#include "measure/widgetlamppanel.h"
#include "measure/measurementpanel.h"
#include "model/paramfiles.h"
#include "ui/indicators.h"
#include "shell/resourcelib.h"
#include "shell/splashform.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/versioninfo.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/scrollpage.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"
#include "version.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {
const QString kProduct = QStringLiteral(QB_PRODUCT_NAME);

// The menu owns the action it returns; the member that keeps the pointer must not delete it.
QAction *menuItem(QMenu *menu, const char *name, const QString &caption)
{
    auto *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

QMenu *subMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
}

// A menu inside a menu is two objects: the QMenu and the action that stands for it in the parent.
// Both get the name, so a search by name finds either one by its type.
QMenu *subMenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *m = parent->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// Changes two roles in a copy of the palette and leaves the others as they were. Without
// autoFillBackground a plain child widget would not paint its Window colour and the parent would
// show through.
void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString comName(int n) { return QStringLiteral("COM%1").arg(n); }

// A control's hint: its tool tip (shown for 10 s) and its status-bar text.
void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setToolTipDuration(10000);
    w->setStatusTip(hint);
}

} // namespace

// The order below matters. The memos and check labels must exist before buildPages, which hands
// them to the DebugSheet; the button bar must exist before the pages, which insert the readings
// into it; the lamp panel needs both the lamps of the bar and the status bar. This is the first
// window created, so Form1, Form_Comm and the others are still null here.
TMainDlg::TMainDlg(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainDlg"));
    setWindowTitle(kProduct);

    MemoCOMM = new Memo;
    MemoCOMM->setObjectName(QStringLiteral("MemoCOMM"));
    Memo2 = new Memo;
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo3 = new Memo;
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo5 = new Memo;
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo4 = new Memo;
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Label_CHK_alt = new QLabel;
    Label_CHK_alt->setObjectName(QStringLiteral("Label_CHK_alt"));
    Label_CHK_neu = new QLabel;
    Label_CHK_neu->setObjectName(QStringLiteral("Label_CHK_neu"));

    buildMenus();
    buildButtonBar();
    buildPages();

    // Every change of the mode word reaches the label.
    connect(shellstate::modusWortNotifier(), &shellstate::ModusWortNotifier::changed, this,
            &TMainDlg::ShowModusWort);
    connect(Sperr, &QAction::triggered, this, &TMainDlg::SperrClick);
    connect(BitBtn_Temp, &QPushButton::clicked, this, &TMainDlg::BitBtn_TempClick);

    // The widths add up to 50 + 450 + 80 + 100 + 60 + 254 = 994 pixels. The captions are only
    // start texts: ShowStartScreen writes all six panels anew.
    StatusBar1 = new StatusPanels({{tr("Art.Nr"), 50}, {tr("Typ"), 450}, {tr("Port"), 80},
                                   {tr("Baudrate"), 100}, {tr("Spannung"), 60}, {tr("Strom"), 254}},
                                  this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The panels are wider than the 800-pixel window; the last ones are cut off there.
    StatusBar1->setMinimumWidth(1);
    setStatusBar(StatusBar1);
    // Takes the four lamps made by buildLampPanel and the status panels 4 and 5 (voltage and
    // current, counted from 0), so it can only be built after both. LEDS and lampPanel dereference
    // it without a test.
    m_lampPanel = std::make_unique<measure::WidgetLampPanel>(
        std::array<LedLamp *, 4>{LUMI1, LUMI2, LUMI3, LUMI4}, StatusBar1->label(4), StatusBar1->label(5));

    createWriteTimers();
    // Only prepared here; FormShow starts it at the first show. Its handler stops it at once, so
    // it fires a single time although it is not a single-shot timer. The detection timer below
    // works the same way.
    Timer_OpenFile = new QTimer(this);
    Timer_OpenFile->setObjectName(QStringLiteral("Timer_OpenFile"));
    Timer_OpenFile->setInterval(100);
    connect(Timer_OpenFile, &QTimer::timeout, this, &TMainDlg::Timer_OpenFileTimer);
    Timer_ErkenneSensordaserstemal = new QTimer(this);
    Timer_ErkenneSensordaserstemal->setObjectName(QStringLiteral("Timer_ErkenneSensordaserstemal"));
    Timer_ErkenneSensordaserstemal->setInterval(100);
    connect(Timer_ErkenneSensordaserstemal, &QTimer::timeout, this,
            &TMainDlg::Timer_ErkenneSensordaserstemalTimer);
    // The editors recolour the ramp and start it; its handler is theirs.
    Timer_Strobecolor = new QTimer(this);
    Timer_Strobecolor->setObjectName(QStringLiteral("Timer_Strobecolor"));
    Timer_Strobecolor->setInterval(2000);
    Timer_Strobecolor->setSingleShot(true);
    connect(Timer_Strobecolor, &QTimer::timeout, analog, &AnalogPage::Timer_StrobecolorTimer);

    createWorkflow();
    createServiceCommands();

    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));

    // Key preview: the window sees the keys of all its controls first.
    qApp->installEventFilter(this);

    // Last, because it reaches into measurement, startScreen, betriebsart and filter, which
    // buildPages has created.
    FormCreate();
}

// The array holds the addresses of the member pointers, so the loop can assign LUMI1 to LUMI4
// themselves; the object names count from 1 as the members do.
void TMainDlg::buildLampPanel()
{
    Panel_LED = new QFrame;
    Panel_LED->setObjectName(QStringLiteral("Panel_LED"));
    auto *row = new QHBoxLayout(Panel_LED);
    row->setContentsMargins(0, 0, 0, 0);
    LedLamp **members[] = {&LUMI1, &LUMI2, &LUMI3, &LUMI4};
    for (int i = 0; i < 4; ++i) {
        *members[i] = new LedLamp(Panel_LED);
        (*members[i])->setObjectName(QStringLiteral("LUMI%1").arg(i + 1));
        (*members[i])->hide(); // a loaded parameter set shows the lamps its kind uses
        row->addWidget(*members[i]);
    }
}

void TMainDlg::LEDS(double Wert) { measure::LEDS(Wert, *m_lampPanel); }

measure::LampPanel &TMainDlg::lampPanel() { return *m_lampPanel; }

TMainDlg::~TMainDlg()
{
    // Removed first: the filter reads members of this window, while the child widgets are
    // destroyed only after this body, in the base classes, and still cause events then.
    qApp->removeEventFilter(this);
    // An edit that loses the focus runs its exit handler; let that happen while
    // the window is still whole, not while its children are being destroyed.
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

// Creates every menu item, also those that stay invisible: the Baudrate and Protokoll menus are
// hidden, yet their items keep the checks that Menu_BDClick and Menu_PC0Click set. There is no
// QActionGroup, so the handlers themselves must see to it that one item of a menu is checked.
void TMainDlg::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Datei1 = subMenu(bar, "Datei1", tr("&Datei"));
    Oeffnen = menuItem(Datei1, "Oeffnen", tr("\u00d6&ffnen..."));
    Speichernunter = menuItem(Datei1, "Speichernunter", tr("Speichern &unter..."));
    Speichernunter->setEnabled(false);
    Sperr = menuItem(Datei1, "Sperr", tr("&Eingaben Sperren"));
    Beenden1 = menuItem(Datei1, "Beenden1", tr("&Beenden"));
    connect(Beenden1, &QAction::triggered, this, &TMainDlg::Beenden1Click);
    connect(Oeffnen, &QAction::triggered, this, [this] { OeffnenClick(Oeffnen); });
    connect(Speichernunter, &QAction::triggered, this, [this] { SpeichernunterClick(Speichernunter); });

    Setup = subMenu(bar, "Setup", tr("Set&up"));
    // The product name is put in after tr(), so the catalogue holds the text with its %1.
    // ShowStartScreen composes this caption again, which gives it the current language.
    Portsuchen1 = menuItem(Setup, "Portsuchen1", tr("&%1 Adapter suchen").arg(kProduct));
    connect(Portsuchen1, &QAction::triggered, this, &TMainDlg::Portsuchen1Click);
    Port1 = subMenu(Setup, "Port1", tr("&Port"));
    Port1->menuAction()->setStatusTip(tr("Wahl des seriellen Ports"));

    Baudrate1 = subMenu(Setup, "Baudrate1", tr("&Baudrate"));
    Baudrate1->menuAction()->setVisible(false);
    Menu_BD5 = menuItem(Baudrate1, "Menu_BD5", QStringLiteral("2400"));
    Menu_BD6 = menuItem(Baudrate1, "Menu_BD6", QStringLiteral("4800"));
    Menu_BD7 = menuItem(Baudrate1, "Menu_BD7", QStringLiteral("9600"));
    Menu_BD8 = menuItem(Baudrate1, "Menu_BD8", QStringLiteral("19200"));
    Menu_BD9 = menuItem(Baudrate1, "Menu_BD9", QStringLiteral("38400"));
    Menu_auto = menuItem(Baudrate1, "Menu_auto", tr("automatisch"));
    // Runs after all items were added, because it takes them from the menu. Each lambda captures
    // its own copy of `a`; a reference to the loop variable would no longer be valid at the click.
    for (QAction *a : Baudrate1->actions()) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { Menu_BDClick(a); });
    }
    // setChecked does not emit triggered, so Menu_BDClick does not run here. It must not: it
    // writes into Form1, which does not exist yet. The same holds for Menu_PC0 below.
    Menu_BD5->setChecked(true);

    Protokoll1 = subMenu(Setup, "Protokoll1", tr("P&rotokoll"));
    Protokoll1->menuAction()->setVisible(false);
    Protokoll1->menuAction()->setStatusTip(tr("Messwertausgabe"));
    Menu_PC0 = menuItem(Protokoll1, "Menu_PC0", tr("keins"));
    Menu_PC1 = menuItem(Protokoll1, "Menu_PC1", QStringLiteral("mm"));
    Menu_PC2 = menuItem(Protokoll1, "Menu_PC2", QStringLiteral("\u00b5s"));
    for (QAction *a : Protokoll1->actions())
        a->setCheckable(true);
    Menu_PC0->setChecked(true);
    // "µs" has no click handler of its own; only the codecs select it.
    connect(Menu_PC0, &QAction::triggered, this, [this] { Menu_PC0Click(Menu_PC0); });
    connect(Menu_PC1, &QAction::triggered, this, [this] { Menu_PC0Click(Menu_PC1); });

    Language1 = subMenu(Setup, "Language1", tr("&Sprache"));
    LanguageGerman = menuItem(Language1, "LanguageGerman", tr("Deutsch"));
    LanguageEnglish = menuItem(Language1, "LanguageEnglish", tr("Englisch"));
    LanguageFrench = menuItem(Language1, "LanguageFrench", tr("Franz\u00f6sisch"));
    LanguageFrench->setVisible(false);
    for (QAction *a : Language1->actions())
        a->setCheckable(true);
    connect(LanguageGerman, &QAction::triggered, this, &TMainDlg::LanguageGermanClick);
    connect(LanguageEnglish, &QAction::triggered, this, &TMainDlg::LanguageEnglishClick);
    connect(LanguageFrench, &QAction::triggered, this, &TMainDlg::LanguageFrenchClick);

    Hilfe1 = subMenu(bar, "Hilfe1", tr("&Hilfe"));
    DirekthilfeF11 = menuItem(Hilfe1, "DirekthilfeF11", tr("&Direkthilfe F1"));
    DirekthilfeF11->setVisible(false);
    Inhalt1 = menuItem(Hilfe1, "Inhalt1", tr("&Inhalt"));
    update = menuItem(Hilfe1, "update", tr("&Update Defaultparameter"));
    Info1 = menuItem(Hilfe1, "Info1", tr("In&fo..."));
    Info1->setStatusTip(tr("über %1").arg(kProduct));
    connect(Info1, &QAction::triggered, this, &TMainDlg::Info1Click);
    connect(Inhalt1, &QAction::triggered, this, &TMainDlg::Inhalt1Click);
    connect(update, &QAction::triggered, this, &TMainDlg::updateClick);
}

// Makes the bar from one table row per button and assigns each button through its member pointer.
// The lamps stand at the right end behind a stretch. Panel_PW, Label_DateNow and Button_ADDON are
// only created here; buildPages places them in the side column.
void TMainDlg::buildButtonBar()
{
    Panel_Buttons = new QWidget;
    Panel_Buttons->setObjectName(QStringLiteral("Panel_Buttons"));
    Panel_Buttons->setFixedHeight(30);
    auto *lay = new QHBoxLayout(Panel_Buttons);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    struct ButtonRow {
        QPushButton *TMainDlg::*member;
        const char *name;
        const char *caption;
        const char *hint;
        int helpContext;
    };
    // QT_TR_NOOP only marks the texts for the catalogue, since a static table is filled once; tr()
    // translates them in the loop. The row order gives the order on the screen and matches
    // barButtons, whose indices ShowStartScreen uses.
    static const ButtonRow kButtons[] = {
        {&TMainDlg::BitBtn_GetPara, "BitBtn_GetPara", QT_TR_NOOP("Lesen"), QT_TR_NOOP("Parameter aus dem Sensor lesen"), 11},
        {&TMainDlg::BitBtn_PutPara, "BitBtn_PutPara", QT_TR_NOOP("Schreiben"), QT_TR_NOOP("Parameter in den Sensor schreiben"), 39},
        {&TMainDlg::BitBtn_Open, "BitBtn_Open", QT_TR_NOOP("Öffnen"), QT_TR_NOOP("Parameterdatei öffnen"), 5},
        {&TMainDlg::BitBtn_Save, "BitBtn_Save", QT_TR_NOOP("Speichern"), QT_TR_NOOP("Parameterdatei speichern"), 9},
        {&TMainDlg::BitBtn_Print, "BitBtn_Print", QT_TR_NOOP("Liste"), QT_TR_NOOP("Parameterliste"), 14},
        {&TMainDlg::BitBtn_Messen, "BitBtn_Messen", QT_TR_NOOP("Messen"), QT_TR_NOOP("Messwerte anzeigen"), 16},
        {&TMainDlg::BitBtn_Temp, "BitBtn_Temp", QT_TR_NOOP("Temp"), QT_TR_NOOP("Temperaturkompensation"), 38},
        {&TMainDlg::BitBtn_DF, "BitBtn_DF", QT_TR_NOOP("Default"), QT_TR_NOOP("Defaultparameter"), 18},
        {&TMainDlg::BitBtn_Schliessen, "BitBtn_Schliessen", QT_TR_NOOP("Beenden"), QT_TR_NOOP("Programm beenden"), 0},
    };
    for (const ButtonRow &row : kButtons) {
        auto *b = new QPushButton(tr(row.caption), Panel_Buttons);
        b->setObjectName(QLatin1String(row.name));
        setHint(b, tr(row.hint));
        // Context 0 means no page of its own, and helpContextFor then asks the parents.
        // BitBtn_Schliessen has 0, so F1 on it climbs to the window and opens page 26, unless a
        // panel in between has a context.
        if (row.helpContext)
            setHelpContext(b, row.helpContext);
        this->*row.member = b;
        lay->addWidget(b);
    }
    setHelpContext(this, 26);
    // Goes through close(), so the button asks the same question in closeEvent as the menu item
    // and the window frame do.
    connect(BitBtn_Schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_GetPara, &QPushButton::clicked, this, &TMainDlg::BitBtn_GetParaClick);
    connect(BitBtn_PutPara, &QPushButton::clicked, this, &TMainDlg::BitBtn_PutParaClick);
    connect(BitBtn_Open, &QPushButton::clicked, this, [this] { OeffnenClick(BitBtn_Open); });
    connect(BitBtn_Save, &QPushButton::clicked, this, [this] { SpeichernunterClick(BitBtn_Save); });

    lay->addStretch(1);
    buildLampPanel();
    lay->addWidget(Panel_LED);

    // Beside the pages, so that the nine buttons alone fill the bar's width.
    Button_ADDON = new QPushButton(QStringLiteral("+"));
    Button_ADDON->setObjectName(QStringLiteral("Button_ADDON"));
    Button_ADDON->setFixedWidth(24);
    connect(Button_ADDON, &QPushButton::clicked, this, &TMainDlg::Button_ADDONClick);

    Panel_PW = new QWidget;
    Panel_PW->setObjectName(QStringLiteral("Panel_PW"));
    Panel_PW->setFixedSize(90, 20);
    Label_ShowPassword = new QLabel(Panel_PW);
    Label_ShowPassword->setObjectName(QStringLiteral("Label_ShowPassword"));
    QFont pf = Label_ShowPassword->font();
    pf.setBold(true);
    Label_ShowPassword->setFont(pf);
    QPalette pp = Label_ShowPassword->palette();
    pp.setColor(QPalette::WindowText, Qt::red);
    Label_ShowPassword->setPalette(pp);
    Label_ShowPassword->setGeometry(2, 2, 86, 16);

    Label_DateNow = new QLabel;
    Label_DateNow->setObjectName(QStringLiteral("Label_DateNow"));

    // These buttons belong to the bar but not to its layout, so they take no room; being hidden
    // they cannot be clicked with the mouse, and their names serve as captions.
    auto hidden = [this](const char *name) {
        auto *b = new QPushButton(QLatin1String(name), Panel_Buttons);
        b->setObjectName(QLatin1String(name));
        b->hide();
        return b;
    };
    Button_Cross = hidden("Button_Cross");
    connect(Button_Cross, &QPushButton::clicked, this, &TMainDlg::Button_CrossClick);
    Button_Cursor2 = hidden("Button_Cursor2");
    connect(Button_Cursor2, &QPushButton::clicked, this, &TMainDlg::Button_Cursor2Click);
    Button_Cursor_default = hidden("Button_Cursor_default");
    connect(Button_Cursor_default, &QPushButton::clicked, this, &TMainDlg::Button_Cursor_defaultClick);
}

// Order is fixed by the constructor arguments: the beam panel comes before the measurement panel
// that gets its inner frame, the output pages before the editors working on them, outputs and
// analog before zero, and addon and tempcomp before the label and WebEdge panels. Moving a line up
// would hand over a pointer that is not set yet.
void TMainDlg::buildPages()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));

    PageControl2 = new QTabWidget(central);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    betriebsart = new BetriebsartSheet;
    PageControl2->addTab(betriebsart, tr("Betriebsart"));
    qrv = new QrvSheet;
    TabSheet_debug = new DebugSheet(MemoCOMM, Memo2, Memo3, Memo5, Memo4, Label_CHK_alt, Label_CHK_neu);
    beam = new BeamPanel(central);
    measurement = new MeasurementPanel(this, Panel_Buttons, beam->Panel_Beam_innen);
    // The cast relies on buildButtonBar having given the bar a QHBoxLayout. The readings are
    // inserted at the lamps' index and push them one place right: as buildButtonBar leaves the
    // bar, nine buttons take 0 to 8, the stretch 9 and the lamps 10.
    auto *bar = static_cast<QBoxLayout *>(Panel_Buttons->layout());
    bar->insertWidget(bar->indexOf(Panel_LED), measurement->Panel_Messwerte);
    PageControl_Main = new OutputPages(qrv, TabSheet_debug, central);
    // The pages' frames have fixed pixel sizes (the distance scale counts in them).
    PageControl_Main->setFixedHeight(OutputPage::kInnerHeight + 30);
    outputs = new SwitchOutputs(PageControl_Main, this);
    ssc = new SscChannels(outputs, this);
    analog = new AnalogPage(PageControl_Main, this);
    zero = new VirtualZero(PageControl_Main, outputs, analog, this);
    // Hidden by default; Ctrl+Alt+F10 in FormKeyUp shows it together with Debugmodus.
    setDebugPageVisible(false);

    connect(TabSheet_debug->CheckBox_Comm, &QCheckBox::toggled, this, &TMainDlg::CheckBox_CommClick);
    for (QPushButton *b : {TabSheet_debug->Button2400, TabSheet_debug->Button19200, TabSheet_debug->Button38400})
        connect(b, &QPushButton::clicked, this, [this, b] { ButtonBDClick(b); });
    connect(TabSheet_debug->Button3, &QPushButton::clicked, this, &TMainDlg::Button3Click);
    connect(TabSheet_debug->Button_854, &QPushButton::clicked, this, &TMainDlg::Button_854Click);
    connect(TabSheet_debug->LbButton_Send, &QPushButton::clicked, this, &TMainDlg::LbButton_SendClick);

    addon = new AddonArea(central);

    auto *side = new QVBoxLayout;
    auto *sideTop = new QHBoxLayout;
    sideTop->addWidget(Panel_PW);
    sideTop->addWidget(Button_ADDON);
    side->addLayout(sideTop);
    side->addWidget(Label_DateNow);
    // The family add-on panels (the vrt+ pages above all) scroll rather than push the
    // window past the screen.
    side->addWidget(new ui::ScrollPage(addon), 1);
    auto *body = new QHBoxLayout;
    body->addWidget(PageControl2, 1);
    body->addLayout(side);
    auto *lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(Panel_Buttons);
    lay->addWidget(beam);
    lay->addWidget(PageControl_Main);
    lay->addLayout(body, 1);
    setCentralWidget(central);

    // Lies over the pages until a parameter set is shown; placed by FormShow.
    startScreen = new StartScreen(central);
    // The start screen is a child of the central widget but in no layout. It covers the pages only
    // through the stacking order, so it must be raised above its siblings.
    startScreen->raise();

    filter = new FilterPanel(addon, outputs, this);
    tempcomp = new TempCompPanel(betriebsart);
    labels = new LabelPanels(addon, PageControl_Main, tempcomp, this);
    webedge = new WebEdgePanels(addon, PageControl_Main, tempcomp, this);
    panels::buildNyl113MapControls(addon);
    panels::buildQrvplusPages(PageControl_Main->TabSheet_qrvplus);
    webedgeCal = new WebEdgeCalibration(PageControl_Main, this);
    buildCommandButtons();
    qrv->buildAddon(addon->Panel_ADDON_qrv);
    beamAnimation = new editors::BeamAnimation(this);
}

void TMainDlg::setDebugPageVisible(bool visible)
{
    PageControl_Main->setPageVisible(TabSheet_debug, visible);
}

bool TMainDlg::debugPageVisible() const
{
    return PageControl_Main->isPageVisible(TabSheet_debug);
}

// The order is part of the contract: ShowStartScreen takes the first eight entries as everything
// but BitBtn_Schliessen.
QList<QPushButton *> TMainDlg::barButtons() const
{
    return {BitBtn_GetPara, BitBtn_PutPara, BitBtn_Open, BitBtn_Save, BitBtn_Print,
            BitBtn_Messen, BitBtn_Temp, BitBtn_DF, BitBtn_Schliessen};
}

// Takes the port number, not the index: portItem(3) is the item at index 2. Returns null for a
// number outside the menu, and for every number as long as ShowStartScreen has not filled it.
QAction *TMainDlg::portItem(int n) const
{
    const QList<QAction *> items = Port1->actions();
    return (n >= 1 && n <= items.size()) ? items.at(n - 1) : nullptr;
}

// The result ends in a slash, so callers append a file name directly, or is empty when the system
// names no such folder. For the public folder the last part is cut off: a settings folder
// /x/Quillbridge gives /x/.
QString TMainDlg::GetSpecialFolderPath(SpecialFolder folder)
{
    QString path;
    switch (folder) {
    case SpecialFolder::Documents:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case SpecialFolder::PublicDocuments:
        // The folder that holds the shared settings folder "Quillbridge".
        path = QFileInfo(appsettings::settingsFolder()).path();
        break;
    }
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(path) + QLatin1Char('/');
}

// Puts the shared flags and paths in their start state before the window is shown. FormShow, the
// settings and the help all build on the paths set here.
void TMainDlg::FormCreate()
{
    ColorDialog1->setCustomColor(0, ui::bgr(16771790));
    ColorDialog1->setCurrentColor(ui::bgr(16771790));

    wait4blah = true;
    ui::startTimer(measurement->Timer_Refresh, 1500);
    Kommu = true;
    Senden = DW_send = Do_TK = Do_MS = false;
    BK_tempo = 0;
    VS_Nummer = 0;
    Speichern_unter_aktiv = false;

    // The closing slash is needed: the help folder and the language module are found by appending
    // to this text, for example "help/deu/".
    Quilb_EXE_Path = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    User_Data_Path = GetSpecialFolderPath(SpecialFolder::Documents);
    Public_Data_Path = GetSpecialFolderPath(SpecialFolder::PublicDocuments);

    // The icon is loaded into this window first and then made the application's default, so
    // windows without an icon of their own show the same one.
    LoadWindowIcon(this);
    QApplication::setWindowIcon(windowIcon());

    // A picture the library lacks stays empty; the start goes on.
    (void)TSplashForm::lade_bmp(QStringLiteral("start"), startScreen->Image_Start);
    (void)TSplashForm::lade_bmp(QStringLiteral("Sensor_default"), betriebsart->Image_Sensor);

    filter->ScrollBar_OnDelay->setMaximum(2000);
    filter->ScrollBar_OffDelay->setMaximum(2000);

    editors::fixHalfWidths(this);
    editors::noContextMenus(this);
}

// A library that cannot be loaded is reported and the form keeps its icon; the program goes on. A
// library without the entry leaves the icon unchanged without a message.
void TMainDlg::LoadWindowIcon(QWidget *form)
{
    const ResourceLibrary library;
    if (!library.isLoaded()) {
        ui::showMessage(QStringLiteral("Bad or missing DLL: %1")
                            .arg(QFileInfo(ResourceLibrary::fileName()).fileName()));
        return;
    }
    const QString icon = library.entry(QStringLiteral("ICON"), QStringLiteral("ICON"));
    if (!icon.isEmpty())
        form->setWindowIcon(QIcon(QPixmap(icon)));
}

// Shows only the masked form of the word. It is called by the notifier at each change and by
// ShowStartScreen.
void TMainDlg::ShowModusWort()
{
    Label_ShowPassword->setText(Modus_Wort.masked());
}

// Brings the window back to the state before a parameter set is shown. SwitchLanguage ends with
// this call, so the texts composed with %1 are built again here in the new language. Form1 and
// Sperren are tested for null because this window is created before them.
void TMainDlg::ShowStartScreen()
{
    startScreen->show();
    startScreen->raise();
    setDebugPageVisible(false);

    Info1->setStatusTip(tr("über %1").arg(kProduct)); // set again after a language switch
    setWindowTitle(tr("%1 | %2 | %3 von Ultraschall Sensoren")
                       .arg(QStringLiteral("haldeck"), kProduct, tr("Parametrisierung")));
    qrv->Label_C1->setText(QStringLiteral("C1"));
    qrv->Label_C2->setText(QStringLiteral("C2"));
    qrv->Label_C3->setText(QStringLiteral("C3"));
    qrv->Label_achtung_qrv->setText(
        tr("W\u00e4hrend des Betriebs an %1 werden die Steuereing\u00e4nge C1 - C3 ignoriert.").arg(kProduct));
    qrv->Label_qrv_Schaltschwelle2->setText(
        tr("Achtung! \u00c4nderung wirkt erst nach externem Teach-in via %1")
            .arg(QStringLiteral("C3")));
    PageControl_Main->setTabText(PageControl_Main->indexOf(qrv), QStringLiteral("qrv"));

    LoadSettingsFile();
    if (Sperren)
        Sperren->Do_Sperren();

    // Index 8, BitBtn_Schliessen, is left out of the loop. Of the first eight only reading and
    // opening are enabled below; the other six need a parameter set to work on.
    const QList<QPushButton *> buttons = barButtons();
    for (int i = 0; i < 8; ++i)
        buttons.at(i)->show();
    BitBtn_GetPara->setEnabled(true);
    BitBtn_Open->setEnabled(true);
    for (QPushButton *b : {BitBtn_PutPara, BitBtn_Save, BitBtn_Print, BitBtn_Messen, BitBtn_Temp, BitBtn_DF})
        b->setEnabled(false);

    LoadWindowIcon(this);

    // A language switch before the first detection must not add the items twice.
    if (erster_Start && Port1->actions().isEmpty()) {
        // Fills the menu with COM1 to COM100. The position must stay the port number minus one,
        // because portItem and SetComPortClick convert between the two that way; an item put in
        // between would shift all later ports. The status tip appears only where comports::device
        // knows a device for the number.
        for (int i = 0; i < 100; ++i) {
            QAction *item = Port1->addAction(QStringLiteral("COM%1").arg(i + 1));
            item->setObjectName(comName(i + 1));
            item->setCheckable(true);
            ui::setTag(item, i);
            const QString device = comports::device(i + 1);
            if (!device.isEmpty())
                item->setStatusTip(device);
            connect(item, &QAction::triggered, this, [this, item] { SetComPortClick(item); });
        }
    }

    // Back to the base size. SetButtons then clears m_fittedFor, so the next layout request may
    // enlarge the window again.
    resize(800, 600);
    startScreen->move(0, startScreen->y());
    SetButtons();

    // The mode word stays visible while a mode is on, also after a language switch.
    ShowModusWort();

    // An invalid Fensterfarbe means no colour was chosen; the palette's button colour takes its
    // place.
    const QColor face = Fensterfarbe.isValid() ? Fensterfarbe : QApplication::palette().color(QPalette::Button);
    setBackground(this, face);
    setBackground(Panel_Buttons, face);
    for (QPushButton *b : buttons)
        setBackground(b, face);
    setBackground(Button_ADDON, face);
    setBackground(addon->Panel_div, ui::bgr(15592943));

    Portsuchen1->setText(tr("%1 Adapter suchen").arg(kProduct));

    StatusBar1->setText(0, Form1 ? Form1->ComboBox_Art->currentText() : QString());
    StatusBar1->setText(1, DI_Anzeige);
    StatusBar1->setText(2, QStringLiteral("Com ") + QString::number(ComPort_Nr));
    StatusBar1->setText(3, QString::number(Baudrate) + QStringLiteral(" baud"));
    StatusBar1->setText(4, QString());
    StatusBar1->setText(5, QString());

    // This is the folder help.cpp reads for every page. SwitchLanguage sets MyHelpfile just before
    // it calls this method; with English that is "help/eng/".
    HelpFile = Quilb_EXE_Path + MyHelpfile;
    update->setVisible(true);

    startScreen->setWelcome(versioninfo::programVersion());

    if (Form1) {
        Form1->TabSheet_vrtFilter->Set_Filter_Tabelle_vrt();
        Form1->TabSheet_qrv->Set_Materialklasse_Tabelle_qrv();
    }
}

// Shows the buttons that suit the sensor and widens them so that the bar stays filled: nine of 88
// pixels make 792, eight of 99 make 792 and seven of 113 make 791, each just below the 800 of the
// window. A change of a width or of the number of buttons has to keep that sum.
void TMainDlg::SetButtons()
{
    // Every layout passes here: the window takes its new size once the layout is done.
    m_fittedFor = QSize();
    // The conditions are lambdas without captures, so they fit into plain function pointers. The
    // table is built once, but the conditions read the global sensor variables anew at each call.
    struct Row {
        bool (*applies)();
        bool hideTemp;
        bool hideMessen;
        int width;
    };
    // First match wins; the last row catches the rest of the vrt type 005.
    static const Row kRows[] = {
        {[] { return Sensor_Typ == QLatin1String("V3") || Sensor_Bezeichnung == QLatin1String("zefa"); }, false, false, 88},
        {[] { return Sensor_Bezeichnung == QLatin1String("hub+"); }, true, false, 99},
        {[] { return Sensor_Typ == QLatin1String("zefa"); }, false, false, 88},
        {[] { return Sensor_Typ == QLatin1String("hub+"); }, true, false, 99},
        {[] { return Sensor_Typ == QLatin1String("qrv"); }, true, true, 113},
        {[] { return Sensor_Familie != QLatin1String("vrt") || Typcode_vrt != QLatin1String("005"); }, true, false, 99},
        {[] { return Debugmodus; }, true, false, 99},
        {[] { return true; }, true, true, 113},
    };
    // First all nine are shown, since the previous sensor may have hidden Temp or Messen.
    const QList<QPushButton *> buttons = barButtons();
    for (QPushButton *b : buttons)
        b->show();
    // For a vrt sensor with type code 005 that no earlier row takes, the sixth row fails as well,
    // and Debugmodus decides: on, Messen stays and the width is 99; off, the last row hides both
    // at 113. With no sensor known the family is not "vrt", so the sixth row applies.
    for (const Row &row : kRows) {
        if (!row.applies())
            continue;
        if (row.hideTemp)
            BitBtn_Temp->hide();
        if (row.hideMessen)
            BitBtn_Messen->hide();
        for (QPushButton *b : buttons)
            b->setFixedWidth(row.width);
        break;
    }
}

// A classic status bar gives way to one simple panel while a hint is shown.
void TMainDlg::ShowHint(const QString &hint)
{
    // A hint wins over the result of a write; when the hint ends, the result comes back until its
    // timer has cleared m_writeResult. Only then do the panels return.
    if (!hint.isEmpty())
        StatusBar1->showMessage(hint);
    else if (!m_writeResult.isEmpty())
        StatusBar1->showMessage(m_writeResult);
    else
        StatusBar1->clearMessage();
}

// The timer is made at the first call and used again later. start() on a running timer begins
// anew, so a second result gets its full 15 seconds instead of the rest of the first one's time.
void TMainDlg::showResultMessage(const QString &text)
{
    // Long enough to be read after the progress dialog closed; it then gives the
    // panels back to the port, the rate and the analog readout.
    constexpr int kShownMs = 15000;
    if (!m_writeResultTimer) {
        m_writeResultTimer = new QTimer(this);
        m_writeResultTimer->setSingleShot(true);
        connect(m_writeResultTimer, &QTimer::timeout, this, [this] {
            // A hint may cover the result at this moment; it is then left standing. The stored
            // text is cleared in both cases, so ShowHint does not bring it back.
            if (StatusBar1->currentMessage() == m_writeResult)
                StatusBar1->clearMessage();
            m_writeResult.clear();
        });
    }
    m_writeResult = text;
    StatusBar1->showMessage(text);
    m_writeResultTimer->start(kShownMs);
}

void TMainDlg::showStatusBarHints() { m_statusHints = true; }

// Status tips are answered here, otherwise QMainWindow would write them into the status bar itself
// and a waiting write result would not return.
bool TMainDlg::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    // The base class handles the event before fitToLayout asks for the size hints.
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::LayoutRequest)
        fitToLayout();
    return handled;
}

// Grows the window once to what a new layout needs. A hint of 950 x 560 becomes 950 x 600 through
// the lower limit of 800 x 600; the screen's free area, less the window frame, then limits it. The
// minimum size hint is applied last and so wins even over the screen. A maximized window returns
// before m_fittedFor is set, so the fit is still due after it is restored.
void TMainDlg::fitToLayout()
{
    if (isMaximized() || isFullScreen())
        return;
    QSize wanted = sizeHint().expandedTo(QSize(800, 600));
    if (const QScreen *s = screen()) {
        const QSize frame = frameGeometry().size() - size();
        wanted = wanted.boundedTo(s->availableGeometry().size() - frame);
    }
    wanted = wanted.expandedTo(minimumSizeHint());
    // Only a new layout moves the window (SetButtons marks one): a size the user chose,
    // and a changing value's label, leave it alone until then.
    if (m_fittedFor.isValid())
        return;
    // Stored before the resize, so a layout request that the resize itself causes stops at the
    // test above.
    m_fittedFor = wanted;
    resize(wanted);
}

// Spontaneous events come from the window system, for example when a minimized window returns, and
// must not start FormShow. A show by the program does, also the one after a language switch;
// erster_Start then keeps the start steps out.
void TMainDlg::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!e->spontaneous() && StartedByEntry)
        FormShow();
}

// The list version: line 0 up to its first TAB, empty or an integer.
std::optional<QString> TMainDlg::sensorListVersion(const QStringList &list)
{
    if (list.isEmpty())
        return std::nullopt;
    // "123" TAB "abc" gives "123", a line that begins with a TAB gives the empty version, which is
    // accepted, and "12a" gives no version. toInt only tests the text; it is returned as written,
    // so leading zeros stay.
    const QString version = list.first().section(QLatin1Char('\t'), 0, 0);
    bool ok = true;
    if (!version.isEmpty())
        version.toInt(&ok);
    return ok ? std::optional<QString>(version) : std::nullopt;
}

// Ends the program after a start check failed: the loop ends without the
// close, so nothing is saved and no goodbye window appears.
bool TMainDlg::firstShowChecks()
{
    // Each failed check returns false after asking the program to end. FormShow must leave on that
    // result, or it would go on to open the port and start the timers.
    if (!Open_Dlg->GetQuilb_lst()) {
        ui::warning(Parameter_Path + QStringLiteral("QUILB.LST") + QLatin1Char(' ') + tr("existiert nicht."));
        ui::warning(tr("%1 wird geschlossen.").arg(kProduct));
        Application_Terminate();
        return false;
    }
    const std::optional<QString> version = sensorListVersion(Open_Dlg->sensorListLines());
    if (!version) {
        ui::warning(tr("Fehler in Datei %1").arg(QStringLiteral("QUILB.LST")));
        ui::warning(tr("%1 wird geschlossen.").arg(kProduct));
        Application_Terminate();
        return false;
    }
    takeSensorListVersion(*version);
    if (!QFileInfo(Parameter_Path).isDir()) {
        ui::warning(tr("Parameterverzeichnis %1 existiert nicht.\n\n%2 wird beendet.").arg(Parameter_Path, kProduct));
        Application_Terminate();
        return false;
    }
    return true;
}

// Runs at each show by the program. The two erster_Start blocks belong to the start: the first
// prepares settings, language and checks, the second follows once the port has been opened.
// Between them stands what every show repeats. erster_Start is cleared only by the detection
// timer's handler, after the detection.
void TMainDlg::FormShow()
{
    if (erster_Start) {
        LoadSettingsFile();
        // The tags are the locale identifiers SwitchLanguage reads from its sender, so they must
        // be set before the call below.
        ui::setTag(LanguageEnglish, 2057);
        ui::setTag(LanguageGerman, 1031);
        ui::setTag(LanguageFrench, 1036);
        const int language = StartLanguageId(Sprache, LocaleIdentifier(QLocale::system()));
        // An identifier other than 1031 and 1036 leads to English.
        SwitchLanguage(language == 1031 ? LanguageGerman : language == 1036 ? LanguageFrench : LanguageEnglish);
        setDebugPageVisible(false);
        if (!firstShowChecks())
            return;
        showParameterFolderInChooser();
        // The unique connection keeps one notice from reading the list twice if this block is
        // entered again while erster_Start is still true.
        connect(Form_Update, &TForm_Update::SensorListUpdated, this, &TMainDlg::reloadSensorList,
                Qt::UniqueConnection);
        beamAnimation->start();
        if (SplashForm)
            SplashForm->Gauge1->setValue(SplashForm->Gauge1->maximum());
        ui::startTimer(Timer_OpenFile, 100);
    }

    startScreen->setFocus();
    // bottom() is the last row inside the bar, hence the + 1: a bar at 0 with 30 rows has bottom
    // 29, and the start screen begins at 30. With a window height of 600 it becomes 600 - 30 - 40
    // = 530 high.
    startScreen->setGeometry(0, Panel_Buttons->geometry().bottom() + 1, startScreen->width(),
                             height() - Panel_Buttons->height() - 40);

    openPortAt2400();

    Label_DateNow->setText(language::shownLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    if (Debugmodus)
        Form1->SpinEdit_Nachkommastellen1->setValue(3);

    // The detection is left to a timer instead of being called here, so this show event can end
    // before the long work begins.
    if (erster_Start) {
        PageControl2->setCurrentWidget(betriebsart);
        Abfrage_Sensor_einlesen = true;
        FreeSplashForm();
        ui::startTimer(Timer_ErkenneSensordaserstemal, 100);
    }
    raise();
    activateWindow();
}

void TMainDlg::showParameterFolderInChooser()
{
    Open_Dlg->DirectoryListBox->setDirectory(Parameter_Path);
    // The drive box names the root the folder lies on.
    const QString native = QDir::toNativeSeparators(QFileInfo(Parameter_Path).absoluteFilePath());
    // The longest matching entry wins, since several roots can be prefixes of one folder: for
    // /home/a/param the entry "/" matches first, then "/home" replaces it because it is longer.
    // Without a match the box keeps its choice.
    int best = -1;
    for (int i = 0; i < Open_Dlg->DriveComboBox1->count(); ++i) {
        const QString drive = Open_Dlg->DriveComboBox1->itemText(i);
        if (native.startsWith(drive, Qt::CaseInsensitive)
            && (best < 0 || drive.size() > Open_Dlg->DriveComboBox1->itemText(best).size()))
            best = i;
    }
    if (best >= 0)
        Open_Dlg->DriveComboBox1->setCurrentIndex(best);
}

// Normally SetComPortClick already opens the port and only the rate is left to set. The lower part
// does the opening itself when the menu has no item for the number or the click did not lead to a
// connection. If the test fails there too, the port stays closed and the start goes on.
void TMainDlg::openPortAt2400()
{
    const int n = ComPort_Nr;
    if (QAction *item = portItem(n))
        SetComPortClick(item);
    // The port this program already holds counts as available; it is only set to 2400 baud.
    if (Form_Comm->Comm->isConnected() && Form_Comm->Comm->port() == n) {
        Form_Comm->SetBaudrate(2400);
        return;
    }
    if (Form_Comm->TestComPort(comName(n))) {
        Form_Comm->Comm->setPort(n);
        Form_Comm->SetBaudrate(2400);
        Form_Comm->SynMemoComm->lines()->clear();
        Form_Comm->CommOpen();
    }
}

// Stopping comes first, so the handler cannot be entered again while the detection runs. The three
// buttons are locked meanwhile, Beenden among them. The inner block ends the hourglass before the
// buttons are released.
void TMainDlg::Timer_ErkenneSensordaserstemalTimer()
{
    Timer_ErkenneSensordaserstemal->stop();
    const QList<QPushButton *> locked = {BitBtn_GetPara, BitBtn_Open, BitBtn_Schliessen};
    for (QPushButton *b : locked)
        b->setEnabled(false);
    startScreen->Label_pruefeSensor->show();
    {
        const ui::HourglassGuard hourglass;
        try {
            Form_Kommunikation->ErkenneSensor();
            if (Debugmodus)
                Memo5->lines()->add(QStringLiteral("ErkenneSensorTimer"));
        } catch (const std::exception &) {
            // The start state is restored below whatever the detection did.
        }
    }
    startScreen->Label_pruefeSensor->hide();
    // Cleared also after a failed detection: from here on FormShow treats a show as a later one
    // and ShowStartScreen no longer fills the port menu.
    erster_Start = false;
    for (QPushButton *b : locked)
        b->setEnabled(true);
}

// Argument 0 is the program itself, so the file is argument 1. A missing argument or one that is
// not a file is passed over without a message.
void TMainDlg::Timer_OpenFileTimer()
{
    Timer_OpenFile->stop();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || !QFileInfo(args.at(1)).isFile())
        return;
    openCommandLineFile(args.at(1));
}

void TMainDlg::Button_ADDONClick()
{
    QFrame *div = addon->Panel_div;
    div->setVisible(!div->isVisible());
    // Visibility is read back after setVisible, and it is false as long as a parent is hidden. The
    // tag on the button follows this reading, 1 for shown and 0 for hidden.
    if (div->isVisible()) {
        addon->PageControl_ADDON_vrtplus->setCurrentWidget(addon->TabSheet_ADDON_vrtplus_main);
        ui::setTag(Button_ADDON, 1);
    } else {
        ui::setTag(Button_ADDON, 0);
    }
}

void TMainDlg::Button_CrossClick()
{
    OeffnenClick(Button_Cross);
}

void TMainDlg::Button_Cursor2Click()
{
    ui::setScreenCursor(Qt::WaitCursor);
}

void TMainDlg::Button_Cursor_defaultClick()
{
    ui::setScreenCursor(Qt::ArrowCursor);
}

// Installed on the application, it sees the events of all windows; the test for window() == this
// keeps the dialogs out of each branch. Returning true ends an event here, everything else goes on
// to its receiver.
bool TMainDlg::eventFilter(QObject *watched, QEvent *e)
{
    // The window system's F1 help: the topic of the focused control.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        // Only a plain F1 counts; the keypad flag is masked out. Ctrl+F1 passes on and is handled
        // at its release in FormKeyUp. Without a context the key is not consumed.
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (const int context = helpContextFor(static_cast<QWidget *>(watched))) {
                ShowHelpContext(context);
                return true;
            }
        }
    }
    if (e->type() == QEvent::KeyRelease && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Handled keys are consumed, so the parents of the control do not see them again.
        if (!key->isAutoRepeat() && FormKeyUp(key->key(), key->modifiers()))
            return true;
    }
    // Controls with a status tip of their own send it through event(); the others
    // show their tool tip as hint.
    if (m_statusHints && (e->type() == QEvent::Enter || e->type() == QEvent::Leave) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        // m_hintShown remembers that the hint came from here. A Leave event then clears only such
        // a hint and not the status text of a control that has its own tip.
        auto *w = static_cast<QWidget *>(watched);
        if (e->type() == QEvent::Enter && w->statusTip().isEmpty() && !w->toolTip().isEmpty()) {
            ShowHint(w->toolTip());
            m_hintShown = true;
        } else if (e->type() == QEvent::Leave && m_hintShown) {
            ShowHint(QString());
            m_hintShown = false;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// Returns true for a key that is used up, even where nothing happens, as with F8. The modifiers
// are compared for equality after the mask, so Ctrl+F10 and Ctrl+Alt+F10 stay apart and the keypad
// flag does not disturb.
bool TMainDlg::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_F8)
        return true;
    if (key == Qt::Key_F10 && mods == Qt::ControlModifier) {
        TerminalDlg->show();
        return true;
    }
    if (key == Qt::Key_F10 && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        Debugmodus = !Debugmodus;
        setDebugPageVisible(Debugmodus);
        if (Debugmodus) {
            // Changing the window flags hides a visible window, so show() has to come after it.
            // The window is placed at the right edge of this window's frame.
            Form_Comm->setWindowFlags(Qt::Window);
            const QRect outer = frameGeometry();
            Form_Comm->move(outer.left() + outer.width(), outer.top());
            Form_Comm->show();
        } else {
            Form_Comm->hide();
        }
        return true;
    }
    if (key == Qt::Key_F9 && mods == Qt::ControlModifier && Sensor_Typ == QLatin1String("vrt")) {
        QWidget *a = addon->Panel_ADDON_old_Filtersettings;
        QWidget *b = addon->Panel_ADDON_qel;
        // Saved before the first setVisible, because the second needs the old state. If one panel
        // is visible and the other is not, they change places; if both are alike, nothing changes.
        const bool aVisible = a->isVisible();
        a->setVisible(b->isVisible());
        b->setVisible(aVisible);
        return true;
    }
    if (key == Qt::Key_F1 && mods == Qt::ControlModifier) {
        ui::showMessage(QString::number(helpContext(BitBtn_GetPara)));
        return true;
    }
    // F2_Formular chooses the side window: 1, 3 or 4. With another value the key is still consumed
    // but opens nothing.
    if (key == Qt::Key_F2) {
        QWidget *side = nullptr;
        switch (F2_Formular) {
        case 1: side = Form_nylplus; break;
        case 3: side = Form_gavm; break;
        case 4: side = Form_kibo; break;
        default: break;
        }
        if (side)
            side->setVisible(!side->isVisible());
        return true;
    }
    return false;
}

// Every way of closing the window arrives here. Ignoring the event leaves the window open and the
// program running; FormClose runs only after the question was answered with yes.
void TMainDlg::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    FormClose();
}

bool TMainDlg::FormCloseQuery()
{
    Timer_Strobecolor->stop();
    if (ui::messageBox(ui::MsgKind::Confirmation, tr("Wollen Sie %1 beenden?").arg(kProduct),
                       ui::Buttons::YesNo) == ui::Answer::Yes)
        return true;
    // Ends a running wait for the updater as failed.
    ui::setTag(Form_Update, 0);
    return false;
}

// Order matters: the port is closed, this window and the open tool windows disappear, the goodbye
// window is painted, and only then are the settings saved and the pause kept. The end of the event
// loop comes last.
void TMainDlg::FormClose()
{
    // Taken at the beginning so that the closing work counts toward the pause: if it takes 300 ms,
    // an unscaled pause of 2000 ms lasts about 1700 ms more. The unsigned difference stays right
    // when the counter wraps round to 0.
    const quint32 closeBegan = GetTickCount();
    beamAnimation->stop();
    Form_Comm->CommClose();
    hide();
    for (QWidget *w : {static_cast<QWidget *>(NumericDlg), static_cast<QWidget *>(SchreibDlg),
                       static_cast<QWidget *>(Form1)}) {
        if (w && w->isVisible())
            w->close();
    }

    // An old splash window is released before the pointer takes the new one.
    FreeSplashForm();
    SplashForm = new TSplashForm;
    SplashForm->Label_percent->hide();
    SplashForm->Gauge1->hide();
    SplashForm->Name->clear();
    SplashForm->LabelVersion->clear();
    SplashForm->show();
    // The window system shows a new window only once it has had its events.
    if (QWindow *w = SplashForm->windowHandle()) {
        // Waits at most about 200 ms for the window to appear. User input is excluded, so no click
        // can start another action in the middle of the close.
        const quint32 began = GetTickCount();
        while (!w->isExposed() && GetTickCount() - began < 200)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    SplashForm->repaint();

    SaveSettingsFile();

    // No events while the goodbye window stands: it stays as painted.
    if (ui::tag(Form_Update) == 0) {
        // Only with tag 0 is the goodbye window held; any other tag on Form_Update lets the
        // program end without the pause.
        const quint32 span = quint32(ui::scaledMs(2000));
        while (GetTickCount() - closeBegan <= span)
            QThread::msleep(5);
    }
    QCoreApplication::exit(0);
}

void TMainDlg::Beenden1Click()
{
    close();
}

void TMainDlg::Info1Click()
{
    ui::execModal(AboutBox);
}

void TMainDlg::updateClick()
{
    // The dialog reports new files through SensorListUpdated, which FormShow has connected to
    // reloadSensorList.
    ui::execModal(Form_Update);
}

// A list that cannot be read, or whose first line has no valid version, leaves the known version
// and the welcome text as they are. Unlike at the start, the program is not ended.
void TMainDlg::reloadSensorList()
{
    if (!Open_Dlg->GetQuilb_lst())
        return;
    // The update check compares the list version it now has.
    if (const std::optional<QString> version = sensorListVersion(Open_Dlg->sensorListLines()))
        takeSensorListVersion(*version);
}

void TMainDlg::takeSensorListVersion(const QString &version)
{
    // Stored before the welcome text is set, which asks programVersion() again.
    versioninfo::setSensorListVersion(version);
    startScreen->setWelcome(versioninfo::programVersion());
}

// The open port is closed before the new one is tested, so the test does not meet a port this
// program still holds. A sender that is not in the menu, null included, ends the method with the
// port closed and no item checked.
void TMainDlg::SetComPortClick(QAction *Sender)
{
    for (QAction *a : Port1->actions())
        a->setChecked(false);
    Form_Comm->CommClose();
    const int position = Port1->actions().indexOf(Sender);
    if (position < 0)
        return;
    Sender->setChecked(true);
    // Menu index 0 is COM1. The menu ends at COM100, so the number fits into the quint8 below.
    // When the test fails, ComPort_Nr keeps its old value.
    const int n = position + 1;
    if (Form_Comm->TestComPort(comName(n))) {
        ComPort_Nr = quint8(n);
        StatusBar1->setText(2, comName(n));
        Form_Comm->Comm->setPort(n);
        Form_Comm->CommOpen();
    } else {
        ui::showMessage(tr("COM") + QString::number(n) + QLatin1Char(' ') + tr("nicht zug\u00e4nglich"));
    }
}

void TMainDlg::Portsuchen1Click()
{
    // The flags are set before show(), since changing them hides the window; adjustSize comes
    // before the move because the centring uses the final size.
    Form_Comm->setWindowFlags(Qt::Dialog);
    Form_Comm->adjustSize();
    Form_Comm->move(frameGeometry().center() - Form_Comm->rect().center());
    Form_Comm->show();
    const int n = Form_Comm->FindComPort();
    Form_Comm->hide();
    // Numbers outside 1 to 100 count as not found. The upper limit is the length of the port menu,
    // so portItem(n) below finds an item.
    if (n < 1 || n > 100) {
        ui::error(tr("Fehler\nEs wurde kein %1 Adapter gefunden").arg(kProduct));
        return;
    }
    ui::information(tr("Ein %1 Adapter wurde an COM %2 gefunden.").arg(kProduct).arg(n));
    SetComPortClick(portItem(n));
}

// A checkable item toggles itself at the click, so a second click would uncheck it. Clearing all
// and then checking the sender keeps it chosen. The item 19200 writes code "8" into Edit_BD and
// 19200 into Baudrate; Menu_auto has no code and leaves both untouched.
void TMainDlg::Menu_BDClick(QAction *Sender)
{
    struct Row {
        QAction *TMainDlg::*item;
        const char *code; // sensor's baud-rate code; null: unchanged
        int rate;
    };
    static const Row kRows[] = {
        {&TMainDlg::Menu_BD5, "5", 2400},
        {&TMainDlg::Menu_BD6, "6", 4800},
        {&TMainDlg::Menu_BD7, "7", 9600},
        {&TMainDlg::Menu_BD8, "8", 19200},
        {&TMainDlg::Menu_BD9, "9", 38400},
        {&TMainDlg::Menu_auto, nullptr, 0},
    };
    for (const Row &row : kRows)
        (this->*row.item)->setChecked(false);
    for (const Row &row : kRows) {
        if (this->*row.item != Sender)
            continue;
        Sender->setChecked(true);
        if (row.code) {
            Form1->TabSheet_divs->Edit_BD->setText(QLatin1String(row.code));
            Baudrate = row.rate;
        }
    }
}

// Works like Menu_BDClick, with the code going to Edit_PC. Menu_PC2 is in the table although its
// click is not connected, so its check is cleared when another item is picked.
void TMainDlg::Menu_PC0Click(QAction *Sender)
{
    static const struct {
        QAction *TMainDlg::*item;
        const char *code;
    } kRows[] = {{&TMainDlg::Menu_PC0, "0"}, {&TMainDlg::Menu_PC1, "1"}, {&TMainDlg::Menu_PC2, "2"}};
    for (const auto &row : kRows)
        (this->*row.item)->setChecked(false);
    for (const auto &row : kRows) {
        if (this->*row.item != Sender)
            continue;
        Sender->setChecked(true);
        Form1->TabSheet_qel_14->Edit_PC->setText(QLatin1String(row.code));
    }
}

void TMainDlg::CheckBox_CommClick()
{
    if (TabSheet_debug->CheckBox_Comm->isChecked())
        Form_Comm->CommOpen();
    else
        Form_Comm->CommClose();
}

void TMainDlg::ButtonBDClick(QObject *Sender)
{
    if (Sender == TabSheet_debug->Button2400)
        Form_Comm->SetBaudrate(2400);
    else if (Sender == TabSheet_debug->Button19200)
        Form_Comm->SetBaudrate(19200);
    else if (Sender == TabSheet_debug->Button38400)
        Form_Comm->SetBaudrate(38400);
}

void TMainDlg::Button3Click()
{
    Memo5->lines()->clear();
}

void TMainDlg::Button_854Click()
{
    // The address must be set before GetPara, which is to read only this one. The wait lasts up to
    // 10 seconds; after a timeout the progress window is closed before the message appears.
    Einzelregister = 854;
    // Set by an earlier read it would end the wait at once, as a success.
    Parameter_gelesen = false;
    GetPara();
    if (WaitUntil([] { return Parameter_gelesen; }, 10000))
        return;
    // A read that never started would otherwise narrow the next one to this address.
    Einzelregister = 0;
    FormGetPut->close();
    ui::error(tr("Timeout, Parameter konnten nicht gelesen werden."));
}

int TMainDlg::LocaleIdentifier(const QLocale &locale)
{
    return download::localeIdentifier(locale);
}

int TMainDlg::StartLanguageId(const QString &Sprache, int uiLocaleId)
{
    return download::startLanguageId(Sprache, uiLocaleId);
}

int TMainDlg::build_CHK_welo(const QByteArray &mydump)
{
    return telegram::xorOfBytes(mydump);
}

// The label shows the computed value also when the comparison fails, so both numbers can be
// compared on the debug page. Test_CHK does the same with dumpXor, which takes the dump in its own
// way; the two are not interchangeable.
bool TMainDlg::Test_CHK_welo(quint8 chksum, const QString &dump)
{
    const int x = telegram::xorOfChars(dump);
    Label_CHK_alt->setText(QString::number(x));
    return x == chksum;
}

bool TMainDlg::Test_CHK(quint8 chksum, const QString &dump)
{
    const int x = telegram::dumpXor(dump);
    Label_CHK_alt->setText(QString::number(x));
    return x == chksum;
}

int TMainDlg::Build_dump_CHK_neu(const QStringList &MemoParams)
{
    return Build_dump_CHK_neu(MemoParams, Anzahl_Adressen);
}

// When `go` is false, count 0 is passed on, and dump, Letzte_CHK and the label are still
// overwritten with that result. An ErrorCount of 9 still builds the full dump, 10 does not.
int TMainDlg::Build_dump_CHK_neu(const QStringList &MemoParams, int count)
{
    // The loop stops on an abort or after ten write errors; neither can change
    // while it runs, so both are tested once.
    const bool go = !Abbruch && ErrorCount < 10;
    const telegram::DumpValues d = telegram::dumpValues(MemoParams, go ? count : 0);
    dump = d.values;
    Letzte_CHK = d.check;
    Label_CHK_neu->setText(QString::number(Letzte_CHK));
    return Letzte_CHK;
}

// Uses the same test as Build_dump_CHK_neu, but returns the bytes and leaves dump and Letzte_CHK
// alone. When weloData gives no value the result is empty, so the caller sees a failure only as an
// empty array.
QByteArray TMainDlg::Build_dump_welo(const QStringList &MemoParams)
{
    const bool go = !Abbruch && ErrorCount < 10;
    return telegram::weloData(MemoParams, go ? Anzahl_Adressen : 0).value_or(QByteArray());
}
