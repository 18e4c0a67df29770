/*
 * Builds a page with one row of port and register controls above a grid of log views. The controls
 * are created here, while the logs and check labels come from the caller and are moved onto the
 * page. The constructor connects no signals, so whatever reacts to the controls must connect to
 * them through the public members.
 */
#include "shell/panels/debugsheet.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

// The Memo pointers share one type, so swapped arguments still compile; note that Memo5 comes
// before Memo4.
DebugSheet::DebugSheet(Memo *MemoCOMM, Memo *Memo2, Memo *Memo3, Memo *Memo5, Memo *Memo4,
                     QLabel *Label_CHK_alt, QLabel *Label_CHK_neu, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_debug"));

    CheckBox_Comm = new QCheckBox(QStringLiteral("CommOpen"), this);
    CheckBox_Comm->setObjectName(QStringLiteral("CheckBox_Comm"));
    CheckBox_Comm->setChecked(true);
    Button2400 = button(this, "Button2400", QStringLiteral("2400 baud"));
    Button19200 = button(this, "Button19200", QStringLiteral("19200 baud"));
    Button38400 = button(this, "Button38400", QStringLiteral("38400 baud"));
    Button3 = button(this, "Button3", QStringLiteral("Clr Memo5"));
    Button_854 = button(this, "Button_854", tr("Lese Adr 854"));
    // A hidden widget takes no room in a layout, so the button can join the row below without
    // leaving a gap.
    Button_854->hide();
    SpinEdit_Adr1 = new QSpinBox(this);
    SpinEdit_Adr1->setObjectName(QStringLiteral("SpinEdit_Adr1"));
    SpinEdit_Adr1->setRange(0, 99);
    SpinEdit_Dat1 = new QSpinBox(this);
    SpinEdit_Dat1->setObjectName(QStringLiteral("SpinEdit_Dat1"));
    SpinEdit_Dat1->setRange(0, 255);
    LbButton_Send = button(this, "LbButton_Send", tr("Senden"));

    auto *commands = new QHBoxLayout;
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(CheckBox_Comm), static_cast<QWidget *>(Button2400),
                       static_cast<QWidget *>(Button19200), static_cast<QWidget *>(Button38400),
                       static_cast<QWidget *>(Button3), static_cast<QWidget *>(Button_854),
                       static_cast<QWidget *>(SpinEdit_Adr1), static_cast<QWidget *>(SpinEdit_Dat1),
                       static_cast<QWidget *>(LbButton_Send)})
        commands->addWidget(w);
    commands->addStretch(1);
    // The object names are read once for the captions, so the caller must have set them before. As
    // children of the page, the labels are deleted with it unless they are moved or deleted first.
    for (QLabel *l : {Label_CHK_alt, Label_CHK_neu}) {
        l->setParent(this);
        commands->addWidget(new QLabel(l->objectName() + QLatin1Char(':'), this));
        commands->addWidget(l);
    }

    auto *logs = new QGridLayout;
    int column = 0;
    // This is the column order on screen, which differs from the parameter order: Memo3 stands
    // left of Memo2.
    for (Memo *m : {MemoCOMM, Memo3, Memo2, Memo5, Memo4}) {
        m->setParent(this);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        logs->addWidget(new QLabel(m->objectName(), this), 0, column);
        logs->addWidget(m, 1, column);
        ++column;
    }

    auto *lay = new QVBoxLayout(this);
    lay->addLayout(commands);
    lay->addLayout(logs, 1);
}
