/*
 * Builds a window that sets the sensor's block beside the file's and can copy the result as text.
 * The constructor only lays out the widgets and fills the caption memo; the table gets its rows
 * when Handle_Parameter_Tabelle_kibo runs, from the Refresh button or a direct call. Copying takes
 * the table as last built, so a newly read block shows up only after a refresh.
 */
#include "codecs/typenumber/form_kibo.h"

#include "codecs/sidetable.h"
#include "codecs/typenumber/kibo_map.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "shell/forms.h"
#include "ui/memo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The value F2_Formular takes after a kibo-group decode: F2 then toggles this form.
constexpr int kF2Form = 4;
} // namespace

TForm_kibo::TForm_kibo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_kibo"));
    setWindowTitle(tr("kibo+"));
    resize(790, 658);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // A splitter takes its children in the order they are created, so making the table before
    // Panel1 puts it on the left. The parent also owns and deletes them.
    Parameter_Tabelle = new codecs::SideTable("Parameter_Tabelle", Splitter1);
    Parameter_Tabelle->setMinimumWidth(200);

    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Splitter2 = new QSplitter(Qt::Vertical, Panel1);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    (new QVBoxLayout(Panel1))->addWidget(Splitter2);
    Panel1->layout()->setContentsMargins(0, 0, 0, 0);

    Panel2 = new QWidget(Splitter2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *panel2 = new QVBoxLayout(Panel2);
    panel2->setContentsMargins(0, 0, 0, 0);
    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *buttons = new QHBoxLayout(Panel3);
    // A service window: its captions are the same in every language.
    Button1 = new QPushButton(QStringLiteral("Refresh"), Panel3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button_Copy_kibo = new QPushButton(QStringLiteral("Copy to Clipboard"), Panel3);
    Button_Copy_kibo->setObjectName(QStringLiteral("Button_Copy_kibo"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button_Copy_kibo);
    buttons->addStretch();
    Memo1 = new Memo(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    panel2->addWidget(Panel3);
    panel2->addWidget(Memo1, 1);

    Memo_kibo = new Memo(Splitter2);
    Memo_kibo->setObjectName(QStringLiteral("Memo_kibo"));
    Memo_kibo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList captions;
    for (const char *c : kibo::captions())
        captions << QString::fromUtf8(c);
    Memo_kibo->lines()->setList(captions);
    // The sizes add up to the window as opened: 500 + 158 = 658 high, and 537 + 253 = 790 wide for
    // Splitter1.
    Splitter2->setSizes({500, 158});
    Splitter1->setSizes({537, 253});

    (new QVBoxLayout(this))->addWidget(Splitter1);
    layout()->setContentsMargins(0, 0, 0, 0);

    connect(Button1, &QPushButton::clicked, this, &TForm_kibo::Button1Click);
    connect(Button_Copy_kibo, &QPushButton::clicked, this, &TForm_kibo::Button_Copy_kiboClick);
}

void TForm_kibo::Handle_Parameter_Tabelle_kibo()
{
    // Without Form1 both lists are empty and the table is rebuilt from the captions alone.
    const QStringList sensor = Form1 ? Form1->TabSheet_parameter->MemoSensor->lines()->list() : QStringList();
    const QStringList file = Form1 ? Form1->TabSheet_parameter->MemoDatei->lines()->list() : QStringList();
    // The captions are read back from the memo, so text changed there counts at the next rebuild.
    Parameter_Tabelle->rebuild(Memo_kibo->lines()->list(), sensor, file, kF2Form);
}

void TForm_kibo::Button1Click() { Handle_Parameter_Tabelle_kibo(); }

void TForm_kibo::Button_Copy_kiboClick() { Parameter_Tabelle->copyTo(Memo1); }
