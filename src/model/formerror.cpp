/*
 * Builds the error window in code: two bold heading lines, a read-only memo that takes the spare
 * height, and the OK and help buttons. OK closes the dialog as accepted, while help leaves it open
 * and goes through the main window.
 */
#include "model/formerror.h"

#include "link/state.h"
#include "shell/forms.h"
#include "ui/memo.h"
#include "ui/windowcolour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The font is copied, changed and set again, since a widget's font cannot be edited in place. The
// parent owns the label.
QLabel *boldLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

TFormError::TFormError(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormError"));
    setWindowTitle(tr("Fehlermeldung"));
    Label1 = boldLabel(this, "Label1", tr("Bei der Überprüfung der eingegebenen Parameter"));
    Label2 = boldLabel(this, "Label2", tr("sind folgende Fehler festgestellt worden:"));
    Memo_Error = new Memo(this);
    Memo_Error->setObjectName(QStringLiteral("Memo_Error"));
    Memo_Error->setReadOnly(true);
    BitBtn_OK = new QPushButton(tr("&OK"), this);
    BitBtn_OK->setObjectName(QStringLiteral("BitBtn_OK"));
    BitBtn_OK->setDefault(true);
    BitBtn_Help = new QPushButton(tr("&Hilfe"), this);
    BitBtn_Help->setObjectName(QStringLiteral("BitBtn_Help"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK);
    buttons->addWidget(BitBtn_Help);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Memo_Error, 1);
    layout->addLayout(buttons);

    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Help, &QPushButton::clicked, this, &TFormError::BitBtn_HelpClick);
}

// No help topic is given for this window: the help's contents page.
void TFormError::BitBtn_HelpClick()
{
    if (MainDlg)
        MainDlg->Inhalt1Click();
}

void TFormError::showEvent(QShowEvent *e)
{
    // Fensterfarbe is read at each showing and not in the constructor, so a colour changed in
    // between counts the next time.
    ui::useWindowColour(this, Fensterfarbe);
    QDialog::showEvent(e);
}
