/*
 * Carries a password entry from showing to hiding and turns it into the mode word. Showing takes
 * over the window colour and selects the old text. Hiding is where OK, Cancel, Esc and the
 * window's close button meet: there the text is lower-cased and handed to setModusWort. Keys
 * arrive by two routes, the edit's event filter and the dialog's own key handler, and both ask
 * FormKeyPress first.
 */
#include "shell/passworddlg.h"
#include "link/state.h"
#include "shell/help.h"
#include "shell/state.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPasswordDlg::TPasswordDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(tr("Paßwort"));
    resize(265, 117);

    Label1 = new QLabel(tr("Paßwort eingeben:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit_Password = new QLineEdit(this);
    Edit_Password->setObjectName(QStringLiteral("Edit_Password"));
    Edit_Password->setEchoMode(QLineEdit::Password);
    // Switches off the edit's standard menu with its paste and clear entries.
    Edit_Password->setContextMenuPolicy(Qt::NoContextMenu);
    QFont f = Edit_Password->font();
    f.setPixelSize(16);
    Edit_Password->setFont(f);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    BitBtn_OK = new QPushButton(tr("&OK"), ToolBar1);
    BitBtn_OK->setObjectName(QStringLiteral("BitBtn_OK"));
    BitBtn_Cancel = new QPushButton(tr("&Abbruch"), ToolBar1);
    BitBtn_Cancel->setObjectName(QStringLiteral("BitBtn_Cancel"));
    BitBtn_Help = new QPushButton(tr("&Hilfe"), ToolBar1);
    BitBtn_Help->setObjectName(QStringLiteral("BitBtn_Help"));
    // Return presses OK wherever the focus is, except on another button, which it
    // presses instead; Esc is handled below.
    BitBtn_OK->setDefault(true);
    auto *bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(BitBtn_OK);
    bar->addWidget(BitBtn_Cancel);
    bar->addWidget(BitBtn_Help);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit_Password);
    layout->addStretch();
    layout->addWidget(ToolBar1);

    // The edit gets its keys before the dialog does, so keyPressEvent alone would miss those the
    // edit consumes.
    Edit_Password->installEventFilter(this);
    connect(BitBtn_OK, &QPushButton::clicked, this, &TPasswordDlg::BitBtn_OKClick);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &TPasswordDlg::BitBtn_CancelClick);
    connect(BitBtn_Help, &QPushButton::clicked, this, &TPasswordDlg::BitBtn_HelpClick);
}

// accept() hides the dialog, and hideEvent then stores the entry through FormClose.
void TPasswordDlg::BitBtn_OKClick() { accept(); }

// The edit must be empty before reject(): that call hides the dialog, and FormClose would
// otherwise store the abandoned entry as the mode word.
void TPasswordDlg::BitBtn_CancelClick()
{
    Edit_Password->clear();
    setModusWort(QString());
    reject();
}

void TPasswordDlg::BitBtn_HelpClick() { ShowHelpContext(37); }

void TPasswordDlg::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
    FormActivate();
}

void TPasswordDlg::hideEvent(QHideEvent *e)
{
    // Every way of closing, but not a minimise by the window system.
    if (!e->spontaneous())
        FormClose();
    QDialog::hideEvent(e);
}

void TPasswordDlg::keyPressEvent(QKeyEvent *e)
{
    // Esc must stop here, because QDialog answers it with reject() alone and the typed text would
    // still become the mode word.
    if (FormKeyPress(e->key()))
        return;
    QDialog::keyPressEvent(e);
}

bool TPasswordDlg::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Edit_Password && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // The form sees the keys first; Enter in the edit acts as OK.
        if (FormKeyPress(key))
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtn_OKClick();
            // The key is consumed, so the default button does not press OK a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TPasswordDlg::FormShow()
{
    // Read at every showing, so a colour changed in between is picked up; an invalid colour leaves
    // the palette as it is.
    if (Fensterfarbe.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Fensterfarbe);
        setPalette(p);
    }
}

void TPasswordDlg::FormActivate()
{
    // Typing replaces the previous entry.
    Edit_Password->setFocus();
    Edit_Password->selectAll();
}

bool TPasswordDlg::FormKeyPress(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    BitBtn_CancelClick();
    return true;
}

void TPasswordDlg::FormClose()
{
    const QString word = Edit_Password->text().toLower();
    // Written back so that the kept text matches the mode word: "Abc" shows up as "abc" next time.
    Edit_Password->setText(word);
    setModusWort(word);
}
