/*
 * Builds the add-on area as one column of panels, most of them hidden at construction until other
 * code shows the one it needs. Two panels on the vrt+ page are generated from rows of the vrt+
 * address map, and each control there takes its object name from the map, which is how later code
 * finds it again. At run time, a text change in the tag edits runs a length check. Each time
 * Panel_div is shown, the shared Sensor_Typ and Sensor_Typnummer decide which of the two generated
 * panels appears.
 */
#include "shell/panels/addonpanel.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "link/state.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/vrtplusmainpage.h"

#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The parent owns the frame, so nothing here deletes it.
QFrame *panel(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    return f;
}
// A short caption for each main-window field of the address map; the register's own
// name stays readable as the hint of the caption and of the field.
struct CaptionRow {
    const char *target;
    const char *caption;
};
// QT_TRANSLATE_NOOP only marks the text for extraction; captionOf translates it later. The context
// "AddonArea" must therefore be the same in both places, or the caption stays in the source
// language.
static const CaptionRow kCaptions[] = {
    {"Edit_IO_Link_AST", QT_TRANSLATE_NOOP("AddonArea", "Anwendungskennung")},
    {"Edit_IO_Link_FunctionTag", QT_TRANSLATE_NOOP("AddonArea", "Funktionskennung")},
    {"Edit_IO_Link_LocationTag", QT_TRANSLATE_NOOP("AddonArea", "Ortskennung")},
    {"Edit_MessungWiederholrateECHO", QT_TRANSLATE_NOOP("AddonArea", "Messrate mit Echo")},
    {"Edit_MessungWiederholrateNOECHO", QT_TRANSLATE_NOOP("AddonArea", "Messrate ohne Echo")},
    {"Edit_SendeImpulsAnzahl", QT_TRANSLATE_NOOP("AddonArea", "Sendeimpulse")},
    {"Edit_Sendefrequenz", QT_TRANSLATE_NOOP("AddonArea", "Frequenz")},
    {"Edit_Wandleroffset", QT_TRANSLATE_NOOP("AddonArea", "Wandler-Offset")},
    {"Edit_MBE", QT_TRANSLATE_NOOP("AddonArea", "Messbereichsende")},
    {"Edit_Flags", QT_TRANSLATE_NOOP("AddonArea", "Flags")},
    {"Edit_TK", QT_TRANSLATE_NOOP("AddonArea", "Temperaturkomp.")},
    {"Edit_Strobestart", QT_TRANSLATE_NOOP("AddonArea", "Strobe-Start")},
    {"Edit_SAmpDISminTime", QT_TRANSLATE_NOOP("AddonArea", "Min. Verstärker-Aus")},
    {"ComboBox_Buzzer", QT_TRANSLATE_NOOP("AddonArea", "Summer")},
    {"ComboBox_Led", QT_TRANSLATE_NOOP("AddonArea", "LED")},
    {"ComboBox_Schaltausgang", QT_TRANSLATE_NOOP("AddonArea", "Schaltausgang")},
};

QString captionOf(const QString &target)
{
    for (const CaptionRow &row : kCaptions)
        if (target == QLatin1String(row.target))
            return QCoreApplication::translate("AddonArea", row.caption);
    // A target without a row shows its own name from behind the first underscore. With no
    // underscore, indexOf gives -1 and mid(0) returns the whole name.
    return target.mid(target.indexOf(QLatin1Char('_')) + 1);
}

// The map's main-window controls of `rows` that this page makes, into `frame`.
void addMapControls(std::span<const vrtplus::MapRow> rows, QFrame *frame)
{
    // The form layout installs itself on the frame, so the frame must not have a layout yet and
    // this function may run only once per frame.
    auto *form = new QFormLayout(frame);
    form->setContentsMargins(2, 2, 2, 2);
    for (const vrtplus::MapRow &row : rows) {
        if (row.window != vrtplus::Window::Main || qstrcmp(row.page, vrtplus::kAddonPage) != 0)
            continue;
        QWidget *w = nullptr;
        if (row.kind == vrtplus::Kind::Item) {
            // Ten entries "0" to "9" keep the index and the shown text the same number; a register
            // value of 10 or more has no entry to select.
            auto *c = new QComboBox(frame);
            // The register value is the item index.
            for (int i = 0; i < 10; ++i)
                c->addItem(QString::number(i));
            w = c;
        } else {
            w = new QLineEdit(frame);
        }
        const QString name = QLatin1String(row.target);
        w->setObjectName(name);
        // Only the first underscore separates the control's prefix: Edit_IO_Link_AST gives
        // IO_Link_AST.
        const QString registerName = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        auto *caption = new QLabel(captionOf(name), frame);
        caption->setObjectName(QStringLiteral("Label_") + name);
        caption->setToolTip(registerName);
        // addRow sets a buddy only for labels it creates from a string, so a ready-made label
        // needs it set here.
        caption->setBuddy(w);
        w->setToolTip(registerName);
        form->addRow(caption, w);
    }
}

} // namespace

// The order of construction matters: each helper class gets a frame or page that must already
// exist, and the tag edits can be connected only after addMapControls has made them.
AddonArea::AddonArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddonArea"));

    Panel_div = panel(this, "Panel_div");
    PageControl_ADDON_vrtplus = new QTabWidget(Panel_div);
    PageControl_ADDON_vrtplus->setObjectName(QStringLiteral("PageControl_ADDON_vrtplus"));
    // Made without a parent because addTab hands the page over to the tab widget.
    TabSheet_ADDON_vrtplus_main = new QWidget;
    TabSheet_ADDON_vrtplus_main->setObjectName(QStringLiteral("TabSheet_ADDON_vrtplus_main"));
    PageControl_ADDON_vrtplus->addTab(TabSheet_ADDON_vrtplus_main, QStringLiteral("vrt+"));
    auto *divLayout = new QVBoxLayout(Panel_div);
    divLayout->setContentsMargins(0, 0, 0, 0);
    divLayout->addWidget(PageControl_ADDON_vrtplus);
    Panel_div->hide();

    Panel_ADDON_old_Filtersettings = panel(this, "Panel_ADDON_old_Filtersettings");
    Panel_ADDON_old_Filtersettings->hide();
    Panel_ADDON_qel = panel(this, "Panel_ADDON_qel");
    Panel_ADDON_qel->hide();
    qel = new QelAddonPanel(Panel_ADDON_qel, this);
    // Each pair joins a member pointer with the object name, so a panel's field and name are set
    // together. A panel added here also needs an entry in the layout list at the end of the
    // constructor, or it gets no place in the column.
    for (auto [member, name] : {std::pair{&AddonArea::Panel_ADDON_gak, "Panel_ADDON_gak"},
                                {&AddonArea::Panel_ADDON_gavm, "Panel_ADDON_gavm"},
                                {&AddonArea::Panel_ADDON_gavx, "Panel_ADDON_gavx"},
                                {&AddonArea::Panel_ADDON_nyl, "Panel_ADDON_nyl"},
                                {&AddonArea::Panel_ADDON_nylplus, "Panel_ADDON_nylplus"},
                                {&AddonArea::Panel_ADDON_qrv, "Panel_ADDON_qrv"},
                                {&AddonArea::Panel_Achtung_qrv, "Panel_Achtung_qrv"}}) {
        this->*member = panel(this, name);
        (this->*member)->hide();
    }
    auto *note = new QLabel(QCoreApplication::translate(
        "TMainDlg", "Während des Betriebs an Quillbridge werden die Steuereingänge C1 - C3 ignoriert."), Panel_Achtung_qrv);
    note->setWordWrap(true);
    (new QVBoxLayout(Panel_Achtung_qrv))->addWidget(note);
    PageControl_nyl113 = new QTabWidget(this);
    PageControl_nyl113->setObjectName(QStringLiteral("PageControl_nyl113"));
    TabSheet_ADDON_nyl113 = new QWidget;
    TabSheet_ADDON_nyl113->setObjectName(QStringLiteral("TabSheet_ADDON_nyl113"));
    PageControl_nyl113->addTab(TabSheet_ADDON_nyl113, QStringLiteral("ADD ON"));
    PageControl_nyl113->hide();
    vrtplusMain = new VrtplusMainPage(TabSheet_ADDON_vrtplus_main, this);
    switches = new AddonSwitches(this);
    Panel_vrtplus_Tags = panel(TabSheet_ADDON_vrtplus_main, "Panel_vrtplus_Tags");
    addMapControls(vrtplus::fullLayout(), Panel_vrtplus_Tags);
    // Replaces the register name that addMapControls set as the field's hint; the caption keeps
    // it. The null check covers a map without this row.
    if (auto *ast = Panel_vrtplus_Tags->findChild<QLineEdit *>(QStringLiteral("Edit_IO_Link_AST")))
        ast->setToolTip(QCoreApplication::translate(
            "TMainDlg", "Möglichkeit ein Gerät mit benutzer- oder anwendungsspezifischen Informationen zu kennzeichnen"));
    ui::addToArea(TabSheet_ADDON_vrtplus_main, Panel_vrtplus_Tags);
    // All three edits run the same slot, which looks only at the application tag, so typing in
    // another tag checks that one again.
    for (const char *tag : {"Edit_IO_Link_AST", "Edit_IO_Link_FunctionTag", "Edit_IO_Link_LocationTag"})
        if (auto *e = Panel_vrtplus_Tags->findChild<QLineEdit *>(QLatin1String(tag)))
            connect(e, &QLineEdit::textChanged, this, &AddonArea::Edit_IO_Link_ASTChange);
    rwm = new RwmPanel(TabSheet_ADDON_vrtplus_main);
    ui::addToArea(TabSheet_ADDON_vrtplus_main, rwm);
    rwm->hide();
    // Shares the page with Panel_vrtplus_Tags; neither is hidden here, because showTypeFields
    // chooses between them when Panel_div is shown.
    Panel_vrtplus_Typ20 = panel(TabSheet_ADDON_vrtplus_main, "Panel_vrtplus_Typ20");
    addMapControls(vrtplus::type20Layout(), Panel_vrtplus_Typ20);
    ui::addToArea(TabSheet_ADDON_vrtplus_main, Panel_vrtplus_Typ20);

    Panel_div->installEventFilter(this);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(switches);
    lay->addWidget(Panel_div);
    lay->addWidget(Panel_ADDON_old_Filtersettings);
    lay->addWidget(Panel_ADDON_qel);
    // Hidden widgets take no space in the layout. A visible panel of this list outweighs the
    // closing stretch by 10 to 1 when spare height is shared out; with all of them hidden, the
    // stretch takes the spare height and keeps the upper widgets at the top.
    for (QWidget *w : std::initializer_list<QWidget *>{Panel_Achtung_qrv, Panel_ADDON_gak, Panel_ADDON_gavm,
                                                        Panel_ADDON_gavx, Panel_ADDON_nyl, Panel_ADDON_nylplus,
                                                        Panel_ADDON_qrv, PageControl_nyl113})
        lay->addWidget(w, 10);
    lay->addStretch(1);
}

void AddonArea::Edit_IO_Link_ASTChange()
{
    auto *ast = Panel_vrtplus_Tags->findChild<QLineEdit *>(QStringLiteral("Edit_IO_Link_AST"));
    // Exactly 32 characters pass; a pasted text of 40 brings the message and keeps its first 32.
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    if (!ast || ast->text().size() <= kTagLength)
        return;
    ui::showMessage(QCoreApplication::translate(
        "TMainDlg", "Die max. Anzeichen für das anwendungsspezifische Kenzeichen beträgt 32"));
    // Cut once; the change this raises finds 32 characters and does nothing.
    ast->setText(ast->text().left(kTagLength));
}

void AddonArea::showTypeFields()
{
    // Both conditions are needed, since the type number counts only within the vrt+ family. The
    // two calls below use opposite values, so exactly one panel is switched on.
    const bool type20 = Sensor_Typ == QLatin1String("vrt+") && Sensor_Typnummer == vrtplus::kShortLayoutType;
    Panel_vrtplus_Typ20->setVisible(type20);
    Panel_vrtplus_Tags->setVisible(!type20);
}

bool AddonArea::eventFilter(QObject *watched, QEvent *event)
{
    // The sensor may have changed while the area was closed, so the choice is made again at each
    // opening. The event is not consumed: the base class returns false and the frame still handles
    // it.
    if (watched == Panel_div && event->type() == QEvent::Show)
        showTypeFields();
    return QWidget::eventFilter(watched, event);
}
