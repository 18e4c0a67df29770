/*
 * Lets the user pick a parameter file by sensor or by folder, reads its text into MemoDatei and
 * closes as accepted once that succeeds. Sort reads the sensor list into QuilbList and orders it,
 * and LeseVerzeichnis then splits it into parallel lists whose rows belong together, so the two
 * run in that order. The click handlers put a name into Edit_Filename, and LeseParameterdatei
 * turns it into a path, with the visible panel deciding the folder. FolderList reports a change of
 * folder by signal, which refreshes the file list. The hidden debug lists are working storage that
 * the handlers read.
 */
#include "model/open_dlg.h"

#include "link/state.h"
#include "model/expert/form1.h"
#include "model/sensorlist.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QScopeGuard>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace {
// Stands in the file name and sensor name while nothing is chosen, and stays there after a cancel.
const QString kNone = QStringLiteral("----");

// Hands back the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The status tip reaches the user through TOpen_Dlg::event, which shows it in the dialog's own
// status bar.
void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// A row out of range gives an empty string; currentRow() is -1 when no item is current.
QString itemText(const QListWidget *list, int row)
{
    return row >= 0 && row < list->count() ? list->item(row)->text() : QString();
}
} // namespace

// --- FolderList -------------------------------------------------------------

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // The path comes from the item's data, since its text is indented and holds just the last
        // part. It is copied out before the call because refill deletes the item.
        setDirectory(item->data(Qt::UserRole).toString());
    });
    // The signal sent from here finds no receiver yet, so the owner has to fetch the first folder
    // with directory().
    setDirectory(QDir::currentPath());
}

// Ignores a path that is no folder and one that is already current, so directoryChanged stands for
// a real change. The list is refilled before the signal, and receivers find both the list and
// directory() up to date.
void FolderList::setDirectory(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isDir())
        return;
    // Absolute and cleaned, so that different spellings of one folder, such as "/a/b/../b" and
    // "/a/b", compare equal below.
    const QString dir = QDir::cleanPath(fi.absoluteFilePath());
    if (dir == m_dir)
        return;
    m_dir = dir;
    refill();
    emit directoryChanged(m_dir);
}

// Empty for a row that does not exist.
QString FolderList::pathOf(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void FolderList::refill()
{
    clear();
    // Ancestors from the root down, then the subfolders, each indented by depth.
    QStringList chain;
    // Climbs from the current folder and prepends each step, so the root ends up first: "/home/x"
    // gives "/", "/home", "/home/x". A parent that cannot be entered ends the chain early.
    for (QDir d(m_dir);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &p : std::as_const(chain)) {
        // A root has no file name, so its whole path is shown instead.
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        // Passing the list as parent appends the item to it and gives the list ownership. Two
        // blanks per level: in the example above "/home/x" is indented by four and its subfolders
        // by six.
        auto *it = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        it->setData(Qt::UserRole, p);
        ++depth;
    }
    // Must come before the subfolders are added, while the last row is still the current folder.
    setCurrentRow(count() - 1);
    const QDir cur(m_dir);
    const QStringList subs = cur.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &s : subs) {
        auto *it = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + s, this);
        it->setData(Qt::UserRole, cur.absoluteFilePath(s));
    }
}

// --- TOpen_Dlg --------------------------------------------------------------

TOpen_Dlg::TOpen_Dlg(QWidget *parent) : QDialog(parent), m_mask(QStringLiteral("*.QE1"))
{
    setObjectName(QStringLiteral("Open_Dlg"));
    setWindowTitle(tr("Parameter laden"));
    resize(571, 554);

    auto *root = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    BitBtn_Close = named(new QPushButton(tr("&OK"), this), "BitBtn_Close");
    BitBtn1 = named(new QPushButton(tr("&Abbruch"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(tr("&Hilfe"), this), "BitBtn2");
    for (QPushButton *b : {BitBtn_Close, BitBtn1, BitBtn2}) {
        // A dialog's push buttons are auto-default unless told otherwise and would react to Enter
        // next to returnPressed.
        b->setAutoDefault(false); // Enter belongs to the file-name field
        bar->addWidget(b);
    }
    bar->addStretch();
    root->addLayout(bar);

    auto *choice = new QHBoxLayout;
    RadioGroup1 = named(new RadioGroup(tr("Öffnen mit"), {tr("&Artikelnummer/Sensorname"), tr("&Dateiname")}, this),
                        "RadioGroup1");
    setHint(RadioGroup1, tr("Parameterdatei entweder mit Artikelnummer und Sensorname oder Dateiname darstellen"));
    RadioGroupSort = named(new RadioGroup(tr("Sortierung"), {tr("Sensorname"), tr("Artikelnummer")}, this),
                           "RadioGroupSort");
    // Set before the connections below, so it cannot start a sort while the dialog is still being
    // built.
    RadioGroupSort->setItemIndex(0);
    RadioGroup_filetype =
        named(new RadioGroup(tr("Dateityp"), {tr("Anwender (*.qe1)"), tr("Default (*.qel)")}, this),
              "RadioGroup_filetype");
    setHint(RadioGroup_filetype, tr("Anwender-Datei oder Default-Datei anzeigen"));
    choice->addWidget(RadioGroup1);
    choice->addWidget(RadioGroupSort);
    choice->addWidget(RadioGroup_filetype);
    root->addLayout(choice);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Dateiname:"), this));
    Edit_Filename = named(new QLineEdit(this), "Edit_Filename");
    Edit_Filename->setFrame(false);
    QFont bold = Edit_Filename->font();
    bold.setBold(true);
    Edit_Filename->setFont(bold);
    nameRow->addWidget(Edit_Filename, 1);
    StaticText_notfound = named(new QLabel(tr("nicht gefunden"), this), "StaticText_notfound");
    StaticText_notfound->setFont(bold);
    StaticText_notfound->setStyleSheet(QStringLiteral("color: red"));
    StaticText_notfound->hide();
    nameRow->addWidget(StaticText_notfound);
    root->addLayout(nameRow);

    auto *sensorRow = new QHBoxLayout;
    Label_Sensorname = named(new QLabel(tr("Sensorname:"), this), "Label_Sensorname");
    LabelSensorname = named(new QLabel(kNone, this), "LabelSensorname");
    LabelSensorname->setFont(bold);
    sensorRow->addWidget(Label_Sensorname);
    sensorRow->addWidget(LabelSensorname, 1);
    root->addLayout(sensorRow);

    Panel_Sensorname = named(new QFrame(this), "Panel_Sensorname");
    auto *ps = new QVBoxLayout(Panel_Sensorname);
    ps->setContentsMargins(0, 0, 0, 0);
    ListBox_Sensoren = named(new QListWidget(Panel_Sensorname), "ListBox_Sensoren");
    ps->addWidget(ListBox_Sensoren);
    root->addWidget(Panel_Sensorname, 1);

    Panel_QE1 = named(new QFrame(this), "Panel_QE1");
    auto *pq = new QVBoxLayout(Panel_QE1);
    pq->setContentsMargins(0, 0, 0, 0);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("Verzeichnis:"), Panel_QE1));
    Label_Ordner1 = named(new QLabel(Panel_QE1), "Label_Ordner1");
    Label_Ordner1->setFont(bold);
    folderRow->addWidget(Label_Ordner1, 1);
    pq->addLayout(folderRow);
    auto *lists = new QHBoxLayout;
    FileListBox = named(new QListWidget(Panel_QE1), "FileListBox");
    setHint(FileListBox, tr("Sensor auswählen"));
    auto *right = new QVBoxLayout;
    DirectoryListBox = named(new FolderList(Panel_QE1), "DirectoryListBox");
    setHint(DirectoryListBox, tr("Verzeichnisbaum"));
    right->addWidget(DirectoryListBox, 1);
    right->addWidget(new QLabel(tr("Laufwerk:"), Panel_QE1));
    DriveComboBox1 = named(new QComboBox(Panel_QE1), "DriveComboBox1");
    setHint(DriveComboBox1, tr("Wahl des Laufwerkes / Partition"));
    // DriveComboBox1Change passes the item's text on as a path, so it has to remain a valid folder
    // path.
    for (const QFileInfo &d : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(d.absoluteFilePath()).toUpper());
    right->addWidget(DriveComboBox1);
    lists->addWidget(FileListBox, 1);
    lists->addLayout(right, 1);
    pq->addLayout(lists, 1);
    root->addWidget(Panel_QE1, 1);

    Panel_Debug = named(new QFrame(this), "Panel_Debug");
    auto *pd = new QHBoxLayout(Panel_Debug);
    pd->setContentsMargins(0, 0, 0, 0);
    // Builds one column of the debug panel; the object name doubles as its heading.
    auto debugList = [&](const char *name) {
        auto *col = new QVBoxLayout;
        col->addWidget(new QLabel(QLatin1String(name), Panel_Debug));
        auto *l = named(new QListWidget(Panel_Debug), name);
        col->addWidget(l);
        pd->addLayout(col);
        return l;
    };
    QuilbList = debugList("QuilbList");
    ListBox_Sorted = debugList("ListBox_Sorted");
    ListBox_Filenamen = debugList("ListBox_Filenamen");
    ListBox_Sensornamen = debugList("ListBox_Sensornamen");
    ListBox_DI = debugList("ListBox_DI");
    MemoDatei = named(new Memo(Panel_Debug), "MemoDatei");
    MemoDatei->setReadOnly(true);
    pd->addWidget(MemoDatei);
    // The lists in this panel are filled and read while hidden too; FormShow decides whether they
    // are seen.
    Panel_Debug->hide();
    root->addWidget(Panel_Debug, 1);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    root->addWidget(StatusBar1);

    connect(BitBtn_Close, &QPushButton::clicked, this, &TOpen_Dlg::BitBtn_CloseClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TOpen_Dlg::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TOpen_Dlg::BitBtn2Click);
    connect(Edit_Filename, &QLineEdit::returnPressed, this, &TOpen_Dlg::BitBtn_CloseClick);
    // Going to the name field selects the file-name view, so that a typed name is looked up in the
    // chosen folder.
    ui::onEnter(Edit_Filename, [this] { RadioGroup1->setItemIndex(1); });
    connect(RadioGroup1, &RadioGroup::clicked, this, &TOpen_Dlg::RadioGroup1Click);
    connect(RadioGroupSort, &RadioGroup::clicked, this, &TOpen_Dlg::RadioGroupSortClick);
    connect(RadioGroup_filetype, &RadioGroup::clicked, this, &TOpen_Dlg::RadioGroup_filetypeClick);
    connect(ListBox_Sensoren, &QListWidget::itemClicked, this, &TOpen_Dlg::ListBox_SensorenClick);
    connect(ListBox_Sensoren, &QListWidget::itemDoubleClicked, this, &TOpen_Dlg::ListBox_SensorenDblClick);
    connect(FileListBox, &QListWidget::itemClicked, this, &TOpen_Dlg::FileListBoxClick);
    connect(FileListBox, &QListWidget::itemDoubleClicked, this, &TOpen_Dlg::FileListBoxDblClick);
    // ListBox_Sensoren is left out because it has handlers of its own.
    for (QListWidget *l : {ListBox_Filenamen, ListBox_Sensornamen, ListBox_DI}) {
        connect(l, &QListWidget::itemClicked, this, [this, l] { DebugListClick(l, false); });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { DebugListClick(l, true); });
    }
    connect(DriveComboBox1, &QComboBox::activated, this, &TOpen_Dlg::DriveComboBox1Change);
    connect(DirectoryListBox, &FolderList::directoryChanged, this, &TOpen_Dlg::DirectoryListBoxChange);

    RadioGroupSort->hide();
    // These two follow the connections, so a clicked signal they raise reaches its handler.
    RadioGroup_filetype->setItemIndex(0);
    RadioGroup1->setItemIndex(1);
    // The folder list took its folder before its signal was connected, so the label and the file
    // list are filled by hand once.
    Label_Ordner1->setText(QDir::toNativeSeparators(DirectoryListBox->directory()));
    refreshFileList();
}

// Reads the sensor list in the order of the file into QuilbList and refills the expert form's
// combo boxes if that form exists. When the file is missing or unreadable it returns false without
// a message and leaves all of them as they were.
bool TOpen_Dlg::GetQuilb_lst()
{
    const QString path = textfile::findFile(Parameter_Path, QLatin1String(sensorlist::kFileName));
    QStringList lines;
    if (path.isEmpty() || !textfile::readLines(path, &lines))
        return false;
    QuilbList->clear();
    QuilbList->addItems(lines);
    if (Form1) {
        // Item n of both combo boxes stands for device ID n, so every line counts.
        // A reload (every lookup sorts the list afresh) keeps the sensor shown.
        const int di = Form1->ComboBox_DI->currentIndex();
        const int art = Form1->ComboBox_Art->currentIndex();
        // Runs when the function returns, after the refill. An index past the new end becomes -1:
        // with index 5 kept and four items read, no sensor is shown.
        const auto keep = qScopeGuard([di, art] {
            Form1->ComboBox_DI->setCurrentIndex(di < Form1->ComboBox_DI->count() ? di : -1);
            Form1->ComboBox_Art->setCurrentIndex(art < Form1->ComboBox_Art->count() ? art : -1);
        });
        Form1->ComboBox_DI->clear();
        Form1->ComboBox_Art->clear();
        for (const QString &line : std::as_const(lines)) {
            if (line.isEmpty())
                continue;
            const sensorlist::Entry e = sensorlist::split(line);
            Form1->ComboBox_DI->addItem(e.designation);
            Form1->ComboBox_Art->addItem(e.article);
        }
    }
    return true;
}

// After a successful Sort these are the lines as sensorlist::canonical returned them, in sorted
// order.
QStringList TOpen_Dlg::sensorListLines() const
{
    return itemsOf(QuilbList);
}

// Starts from the file again each time, so a new order does not build on the previous one. If the
// list cannot be read it warns and keeps the old lists. The lists split from QuilbList are not
// touched; LeseVerzeichnis has to follow.
void TOpen_Dlg::Sort()
{
    if (!GetQuilb_lst()) {
        ui::warning(Parameter_Path + QLatin1String(sensorlist::kFileName) + QLatin1Char(' ') + tr("existiert nicht."));
        return;
    }
    const auto by = RadioGroupSort->itemIndex() == 1 ? sensorlist::SortBy::Artikelnummer
                                                      : sensorlist::SortBy::Sensorname;
    // The keys depend on the chosen order, so canonical() below must get the same `by` to turn
    // them back into list lines.
    const QStringList keys = sensorlist::sortedKeys(itemsOf(QuilbList), by);
    ListBox_Sorted->clear();
    ListBox_Sorted->addItems(keys);
    QuilbList->clear();
    QuilbList->addItems(sensorlist::canonical(keys, by));
}

// Fills the four lists from one result, so that the same row means the same sensor in each.
// chooseSensorAt and DebugListClick depend on this when they take a row of one list and read
// another.
void TOpen_Dlg::LeseVerzeichnis()
{
    const sensorlist::Directory d = sensorlist::directory(itemsOf(QuilbList));
    ListBox_Filenamen->clear();
    ListBox_Sensornamen->clear();
    ListBox_DI->clear();
    ListBox_Sensoren->clear();
    ListBox_Filenamen->addItems(d.files);
    ListBox_Sensornamen->addItems(d.names);
    ListBox_DI->addItems(d.ids);
    ListBox_Sensoren->addItems(d.entries);
}

// Reads the file named in Edit_Filename into MemoDatei and shows or hides the red label to match.
// On failure MemoDatei is empty, while User_Parafile already holds the name that was tried.
bool TOpen_Dlg::LeseParameterdatei()
{
    const QString name = Edit_Filename->text();
    QString folder;
    // isVisibleTo tells which view is selected even while the dialog itself is not on screen;
    // isVisible would then be false in both views.
    if (Panel_QE1->isVisibleTo(this)) {
        folder = DirectoryListBox->directory();
        User_Parafile = QDir(folder).filePath(name);
    } else {
        folder = Parameter_Path;
        // Joined without a separator, so Parameter_Path has to end in one.
        User_Parafile = Parameter_Path + name;
    }
    MemoDatei->lines()->clear();
    // Names the program builds (12345.QEL) may lie on disk in another case.
    QString path = QFileInfo(User_Parafile).isFile() ? User_Parafile : QString();
    // The search runs when the exact name is no file. An empty name is excluded because
    // User_Parafile is then just the folder. The path found is used for reading and not stored in
    // User_Parafile.
    if (path.isEmpty() && !name.isEmpty()) {
        const QFileInfo fi(User_Parafile);
        path = textfile::findFile(fi.absolutePath(), fi.fileName());
    }
    QStringList lines;
    if (path.isEmpty() || !textfile::readLines(path, &lines)) {
        StaticText_notfound->show();
        return false;
    }
    MemoDatei->lines()->setList(lines);
    StaticText_notfound->hide();
    return true;
}

// Takes the path as it is: neither the selected view nor a search for another spelling plays a
// part, and the red label is not changed. On failure the name field and User_Parafile already show
// the new file and MemoDatei is empty.
bool TOpen_Dlg::loadFile(const QString &path)
{
    QStringList lines;
    User_Parafile = path;
    Edit_Filename->setText(QFileInfo(path).fileName());
    MemoDatei->lines()->clear();
    if (!textfile::readLines(path, &lines))
        return false;
    MemoDatei->lines()->setList(lines);
    return true;
}

void TOpen_Dlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they must not wipe the user's choice.
    if (!e->spontaneous())
        FormShow();
}

// Brings the dialog to its starting state each time the program shows it, rereading folder and
// sensor list since files may have changed meanwhile.
void TOpen_Dlg::FormShow()
{
    Panel_Debug->setVisible(Debugmodus);
    refreshFileList();
    Sort();
    LeseVerzeichnis();
    Edit_Filename->setText(kNone);
    LabelSensorname->setText(kNone);
    // Must follow setText, which drops a selection; with the dashes selected, the first key typed
    // replaces them.
    Edit_Filename->selectAll();
    Label_Ordner1->setText(QDir::toNativeSeparators(DirectoryListBox->directory()));
}

bool TOpen_Dlg::event(QEvent *e)
{
    // Qt sends the tip to the widget under the mouse and passes it up through the parents to this
    // window. An empty tip comes when the mouse leaves and clears the bar.
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(e)->tip();
        if (tip.isEmpty())
            StatusBar1->clearMessage();
        else
            StatusBar1->showMessage(tip);
        return true;
    }
    return QDialog::event(e);
}

void TOpen_Dlg::refreshFileList()
{
    const QDir dir(DirectoryListBox->directory());
    // No CaseSensitive flag: "*.qe1" also finds X.QE1, as on the original system.
    const QStringList files = dir.entryList({m_mask}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    FileListBox->clear();
    FileListBox->addItems(files);
}

// Switches between the views and drops the current choice, because a name picked in one view would
// be looked up in the other view's folder. The visibility of Panel_QE1 set here is what
// LeseParameterdatei goes by.
void TOpen_Dlg::RadioGroup1Click()
{
    StaticText_notfound->hide();
    Edit_Filename->setText(kNone);
    LabelSensorname->setText(kNone);
    const bool listView = RadioGroup1->itemIndex() == 0;
    RadioGroupSort->setVisible(listView);
    Panel_Sensorname->setVisible(listView);
    Label_Sensorname->setVisible(listView);
    LabelSensorname->setVisible(listView);
    RadioGroup_filetype->setVisible(!listView);
    Panel_QE1->setVisible(!listView);
}

void TOpen_Dlg::RadioGroupSortClick()
{
    Sort();
    // Without this the split lists would keep the old order, and their rows would no longer match
    // QuilbList.
    LeseVerzeichnis();
}

void TOpen_Dlg::RadioGroup_filetypeClick()
{
    m_mask = RadioGroup_filetype->itemIndex() == 1 ? QStringLiteral("*.qel") : QStringLiteral("*.qe1");
    refreshFileList();
}

// Builds the name of the sensor's default file: entry "12345" gives "12345.QEL". A row outside the
// lists leaves just ".QEL" and an empty sensor name.
void TOpen_Dlg::chooseSensorAt(int row)
{
    Edit_Filename->setText(itemText(ListBox_Filenamen, row) + QStringLiteral(".QEL"));
    LabelSensorname->setText(itemText(ListBox_Sensornamen, row));
}

void TOpen_Dlg::notFoundMessage()
{
    ui::showMessage(tr("Parameterdatei %1 nicht gefunden").arg(Edit_Filename->text()));
}

// A single click loads the text but keeps the dialog open; a file that is not found shows the red
// label without a message box.
void TOpen_Dlg::ListBox_SensorenClick()
{
    chooseSensorAt(ListBox_Sensoren->currentRow());
    LeseParameterdatei();
}

void TOpen_Dlg::ListBox_SensorenDblClick()
{
    chooseSensorAt(ListBox_Sensoren->currentRow());
    if (LeseParameterdatei())
        accept();
    else
        notFoundMessage();
}

// Moves all four lists to the clicked row, skipping any that is shorter, and then loads that
// sensor's file. A double click also closes the dialog or reports the failure.
void TOpen_Dlg::DebugListClick(QListWidget *list, bool doubleClick)
{
    const int row = list->currentRow();
    for (QListWidget *l : {ListBox_Filenamen, ListBox_Sensornamen, ListBox_DI, ListBox_Sensoren})
        if (row < l->count())
            l->setCurrentRow(row);
    chooseSensorAt(row);
    // Replaces the bare sensor name set by chooseSensorAt with the full entry from the sensor
    // list.
    LabelSensorname->setText(itemText(ListBox_Sensoren, row));
    const bool loaded = LeseParameterdatei();
    if (!doubleClick)
        return;
    if (loaded)
        accept();
    else
        notFoundMessage();
}

void TOpen_Dlg::FileListBoxClick()
{
    const QListWidgetItem *it = FileListBox->currentItem();
    if (!it)
        return;
    Edit_Filename->setText(it->text());
    if (!LeseParameterdatei())
        notFoundMessage();
}

// Opens no message box on failure; the dialog stays open with the red label that
// LeseParameterdatei shows.
void TOpen_Dlg::FileListBoxDblClick()
{
    const QListWidgetItem *it = FileListBox->currentItem();
    if (!it)
        return;
    Edit_Filename->setText(it->text());
    if (LeseParameterdatei())
        accept();
}

void TOpen_Dlg::DriveComboBox1Change()
{
    // setDirectory ignores a drive that cannot be opened as a folder, and the file list then stays
    // as it is.
    DirectoryListBox->setDirectory(DriveComboBox1->currentText());
}

// Runs through the signal for each change of folder, whether it came from the folder list or the
// drive box. The current directory set here holds for the whole process, and a FolderList built
// later starts in it.
void TOpen_Dlg::DirectoryListBoxChange()
{
    GetQuilb_lst();
    const QString dir = DirectoryListBox->directory();
    // The save dialog of the main window starts in the folder last chosen here.
    QDir::setCurrent(dir);
    Label_Ordner1->setText(QDir::toNativeSeparators(dir));
    refreshFileList();
}

// Serves the OK button and Enter in the name field. The name is tried as typed first and then with
// the extension added, so "12345" also finds "12345.QEL". If both fail, the extended name stays in
// the field and appears in the message.
void TOpen_Dlg::BitBtn_CloseClick()
{
    if (LeseParameterdatei()) {
        accept();
        return;
    }
    Edit_Filename->setText(Edit_Filename->text() + QStringLiteral(".QEL"));
    if (LeseParameterdatei())
        accept();
    else
        notFoundMessage();
}

void TOpen_Dlg::BitBtn1Click()
{
    reject();
}

// Escape and closing the window end here as well as the cancel button, so the reset is done here
// and not in BitBtn1Click. It precedes the base call, so code that runs on the rejection already
// finds the dashes.
void TOpen_Dlg::reject()
{
    Edit_Filename->setText(kNone);
    LabelSensorname->setText(kNone);
    QDialog::reject();
}

void TOpen_Dlg::BitBtn2Click()
{
    ShowHelpContext(5);
}
