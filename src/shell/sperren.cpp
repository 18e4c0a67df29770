/*
 * Locks and unlocks the main window's input controls in groups, one check box to a group. The
 * table ties each box to its controls by object name, and its row order is also the order of Boxen
 * and of the lock values exchanged with the settings file. A toggled box runs applyLocks() over
 * the whole table, which looks the controls up in the main window and enables or disables them.
 * Other code can ask inputAllowed() about a single control, or call disableLocked() to enforce the
 * locks again after it has enabled controls itself.
 */
#include "shell/sperren.h"
#include "ui/retranslate.h"
#include "editors/switchoutputs.h"
#include "link/state.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QPushButton>
#include <QVBoxLayout>

namespace sperren {

// Row i belongs to Boxen[i] and to character i of the lock line, so inserting or moving a row
// changes the meaning of stored settings, and the row count has to match quilbini::kLockCount. The
// controls are plain names: renaming a widget in the main window without changing it here takes it
// out of its lock. Captions are stored untranslated and go through tr() when the boxes are built.
const QList<Row> &table()
{
    // In the order of the settings file's lock line.
    static const QList<Row> rows = {
        {"_PutPara", QT_TRANSLATE_NOOP("TSperren", "Parameter senden"), {"BitBtn_PutPara"}},
        {"_Filesave", QT_TRANSLATE_NOOP("TSperren", "Datei sichern"), {"BitBtn_Save"}},
        {"_Messen", QT_TRANSLATE_NOOP("TSperren", "Messen"), {"BitBtn_Messen"}},
        {"_Default", QT_TRANSLATE_NOOP("TSperren", "Default"), {"BitBtn_DF"}},
        {"CheckBox_Temp", QT_TRANSLATE_NOOP("TSperren", "Temp"), {"BitBtn_Temp"}},
        {"_Tempkomp", QT_TRANSLATE_NOOP("TSperren", "Temp.Kompensation"), {"CheckBox_TC"}},
        {"_Paircopy", QT_TRANSLATE_NOOP("TSperren", "_Paircopy"), {"CheckBox_DN"}},
        {"_TapSense", QT_TRANSLATE_NOOP("TSperren", "TapSense"), {"CheckBox_TapSense"}},
        {"_Filter", QT_TRANSLATE_NOOP("TSperren", "Filtereinstellungen"),
         {"ComboBox_EM", "ScrollBar_OnDelay", "ScrollBar_OffDelay", "ScrollBar_MW", "ScrollBar_TB",
          "ComboBox_Filterparameter", "ComboBox_Filtertyp", "ComboBox_Einschaltverzoegerung"}},
        {"CheckBox_Empf", QT_TRANSLATE_NOOP("TSperren", "Empfindlichkeit"), {"ComboBox_Empfindlichkeit"}},
        {"CheckBox_sync", QT_TRANSLATE_NOOP("TSperren", "Sync/Multiplex"),
         {"SpinEdit_MA", "SpinEdit_MM", "CheckBox_SyncMux_active"}},
        {"CheckBox_display", QT_TRANSLATE_NOOP("TSperren", "Display"), {"ComboBox_Stromsparmodus", "ComboBox_Display"}},
        // A marker's shape is locked with its edit, so a locked value cannot be dragged.
        {"_Vordergrundausblendung", QT_TRANSLATE_NOOP("TSperren", "Vordergrundausblendung"), {"Edit_FS", "Shape_FS"}},
        {"_Tastweite", QT_TRANSLATE_NOOP("TSperren", "Tastweite"), {"Edit_DR"}},
        // Output 1 is edited through the points C and D, 2 through A and B,
        // 3 through G and H, 4 through E and F.
        {"CheckBox_D1", QT_TRANSLATE_NOOP("TSperren", "Schaltausgang 1"),
         {"Edit_XC", "Edit_XD", "Edit_YD", "Edit_YC", "Edit_HC", "Edit_HD", "RadioButton_D1Oeffner",
          "RadioButton_D1Schliesser", "CheckBox_D1Fenster"}},
        {"CheckBox_D2", QT_TRANSLATE_NOOP("TSperren", "Schaltausgang 2"),
         {"Edit_XA", "Edit_XB", "Edit_YA", "Edit_YB", "Edit_HA", "Edit_HB", "RadioButton_D2Oeffner",
          "RadioButton_D2Schliesser", "CheckBox_D2Fenster"}},
        {"CheckBox_D3", QT_TRANSLATE_NOOP("TSperren", "Schaltausgang 3"),
         {"Edit_XG", "Edit_XH", "Edit_YG", "Edit_YH", "Edit_HG", "Edit_HH", "RadioButton_D3Oeffner",
          "RadioButton_D3Schliesser", "CheckBox_D3Fenster"}},
        {"CheckBox_D4", QT_TRANSLATE_NOOP("TSperren", "Schaltausgang 4"),
         {"Edit_XE", "Edit_XF", "Edit_YE", "Edit_YF", "Edit_HE", "Edit_HF", "RadioButton_D4Oeffner",
          "RadioButton_D4Schliesser", "CheckBox_D4Fenster"}},
        {"CheckBox_IU", QT_TRANSLATE_NOOP("TSperren", "Analogausgang"),
         {"Edit_LO", "Edit_HI", "Edit_MP", "RadioButton_steigend", "RadioButton_fallend", "CheckBox_MP", "Shape_LO",
          "Shape_HI", "Shape_MP"}},
    };
    return rows;
}

// Answers from the check boxes, not from the widget's enabled state. "Edit_XC", for example, is
// found in the row of CheckBox_D1, so that box decides. A control is allowed when the dialog does
// not exist yet, when its box is not found, or when no row names it.
bool inputAllowed(const char *control)
{
    if (!Sperren)
        return true;
    for (const Row &row : table())
        for (const char *c : row.controls)
            if (qstrcmp(c, control) == 0) {
                const QCheckBox *b = Sperren->box(QLatin1String(row.box));
                return !b || b->isChecked();
            }
    return true;
}

} // namespace sperren

TSperren::TSperren(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Sperren"));
    ui::keepTranslated(this, [this] { setWindowTitle(QStringLiteral("Quillbridge | ") + tr("Eingaben sperren / freigeben")); });
    resize(427, 320);

    auto *ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto *texts = new QVBoxLayout;
    Label1 = new QLabel(tr("Folgende Parametereingaben können"), ToolBar1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("aktiviert oder deaktiviert werden"), ToolBar1);
    Label2->setObjectName(QStringLiteral("Label2"));
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    // Only closes the dialog; there is nothing to confirm or take back, since each toggle has
    // already been applied.
    BitBtn_Cancel = new QPushButton(tr("&OK"), ToolBar1);
    BitBtn_Cancel->setObjectName(QStringLiteral("BitBtn_Cancel"));
    LbButton1 = new QPushButton(tr("&Hilfe"), ToolBar1);
    LbButton1->setObjectName(QStringLiteral("LbButton1"));
    auto *bar = new QHBoxLayout(ToolBar1);
    bar->addLayout(texts, 1);
    bar->addWidget(BitBtn_Cancel);
    bar->addWidget(LbButton1);

    auto *grid = new QGridLayout;
    const QList<sperren::Row> &rows = sperren::table();
    // Rounded up so that two columns are enough: 19 rows give 10 per column, and row 12 lands in
    // grid row 2 of the second column.
    const int perColumn = (int(rows.size()) + 1) / 2;
    for (int i = 0; i < int(rows.size()); ++i) {
        auto *b = new QCheckBox(tr(rows[i].caption), this);
        b->setObjectName(QLatin1String(rows[i].box));
        // Checked before the signal is connected; otherwise this would run applyLocks() while
        // later entries of Boxen are not yet filled.
        b->setChecked(true);
        connect(b, &QCheckBox::toggled, this, [this, b] { Do_Sperren(b); });
        Boxen[size_t(i)] = b;
        grid->addWidget(b, i % perColumn, i / perColumn);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addLayout(grid);
    layout->addStretch();

    connect(BitBtn_Cancel, &QPushButton::clicked, this, &TSperren::BitBtn1Click);
    connect(LbButton1, &QPushButton::clicked, this, &TSperren::BitBtn_HelpClick);
}

// Returns null for an unknown name, so callers have to test the result.
QCheckBox *TSperren::box(const QString &name) const
{
    for (QCheckBox *b : Boxen)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

quilbini::Locks TSperren::locks() const
{
    quilbini::Locks l{};
    for (size_t i = 0; i < Boxen.size(); ++i)
        l[i] = Boxen[i]->isChecked();
    return l;
}

// setChecked() signals only a real change, so applyLocks() runs once for each box that differs and
// not at all when the values are the same. Between two changes the later boxes still hold their
// old values; the last change leaves the controls in the final state.
void TSperren::setLocks(const quilbini::Locks &allowed)
{
    for (size_t i = 0; i < Boxen.size(); ++i)
        Boxen[i]->setChecked(allowed[i]);
}

// The argument is not used: whichever box was toggled, all rows are applied again, and allowed
// controls are enabled.
void TSperren::Do_Sperren(QObject *) { applyLocks(true); }

// Only disables. Controls of an allowed row are left alone, so one that is disabled for another
// reason does not become usable here.
void TSperren::disableLocked() { applyLocks(false); }

namespace {

// The first widget of each wanted name in the order findChild() searches: a
// parent's children, then each child's subtree.
void collectNamed(const QObject *parent, const QSet<QByteArray> &wanted, QHash<QByteArray, QPointer<QWidget>> *found)
{
    const QObjectList &children = parent->children();
    for (QObject *o : children) {
        // Objects such as layouts cannot be a match, but the second loop still descends into them.
        if (!o->isWidgetType())
            continue;
        const QByteArray name = o->objectName().toLatin1();
        if (wanted.contains(name) && !found->contains(name))
            found->insert(name, static_cast<QWidget *>(o));
    }
    // A second loop, so that a direct child wins over a deeper widget of the same name.
    for (QObject *o : children)
        collectNamed(o, wanted, found);
}

// The main window's control of that name. The locks run on every exit of an edit and
// the window holds thousands of controls: they are found in one walk per window.
QWidget *lockedControl(const char *name)
{
    static QPointer<QWidget> window;
    static QHash<QByteArray, QPointer<QWidget>> found;
    // A QPointer turns null when its window is destroyed, so a new main window is walked afresh
    // even if it is created at the same address.
    if (window != MainDlg) {
        window = MainDlg;
        found.clear();
        QSet<QByteArray> wanted;
        for (const sperren::Row &row : sperren::table())
            for (const char *control : row.controls)
                wanted.insert(QByteArray(control));
        collectNamed(MainDlg, wanted, &found);
    }
    const auto it = found.constFind(QByteArray(name));
    // The stored pointer is null once the control has been deleted, and the search below then
    // looks for a successor. Its result is not stored, so such a name costs a full search at every
    // call.
    if (it != found.cend() && *it)
        return *it;
    // Not there when the window was walked, or gone since.
    return MainDlg->findChild<QWidget *>(QLatin1String(name));
}

} // namespace

void TSperren::applyLocks(bool enableAllowed)
{
    // Locks set before the main window exists stay in the boxes only; a later call has to bring
    // them to the controls.
    if (!MainDlg)
        return;
    const QList<sperren::Row> &rows = sperren::table();
    for (int i = 0; i < int(rows.size()); ++i) {
        const bool allowed = Boxen[size_t(i)]->isChecked();
        // Skipping the row, rather than enabling it, is what separates disableLocked() from a
        // toggle.
        if (allowed && !enableAllowed)
            continue;
        for (const char *name : rows[i].controls)
            if (QWidget *w = lockedControl(name))
                w->setEnabled(allowed);
    }
    // "Hysterese fix" decides again which points of an output stay with the user,
    // and its shapes follow the lock too.
    if (MainDlg->outputs)
        for (int n = 1; n <= 4; ++n)
            MainDlg->outputs->CheckBox_HystereseClick(n);
}

void TSperren::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TSperren::FormShow()
{
    if (Fensterfarbe.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Fensterfarbe);
        setPalette(p);
    }
    // Set again at each showing, so the title follows the language in use at that moment.
    setWindowTitle(QStringLiteral("Quillbridge | ") + tr("Eingaben sperren / freigeben"));
}

void TSperren::BitBtn1Click() { close(); }

void TSperren::BitBtn_HelpClick() { ShowHelpContext(37); }
