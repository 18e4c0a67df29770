/*
 * Builds the parameter page as one horizontal splitter with four columns, each a row of header
 * widgets above a memo. The constructor makes the header widgets first and hands them to column(),
 * which gives them a parent and creates the memo; the order of these calls is the order of the
 * columns from left to right. No signal is connected here.
 */
#include "model/expert/page_parameter.h"
#include "model/expert/widgets.h"
#include "ui/memo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

using expert::button;
using expert::named;

namespace {
// One column of the splitter: header widgets above a memo.
Memo *column(QSplitter *splitter, const char *memoName, std::initializer_list<QWidget *> header)
{
    auto *box = new QWidget(splitter);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto *h = new QHBoxLayout;
    // The header widgets arrive without a parent; box becomes their owner here and deletes them
    // with the column.
    for (QWidget *w : header) {
        w->setParent(box);
        h->addWidget(w);
    }
    v->addLayout(h);
    Memo *memo = named<Memo>(memoName, box);
    v->addWidget(memo, 1);
    splitter->addWidget(box);
    return memo;
}
} // namespace

ParameterPage::ParameterPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_parameter"));
    m_splitter = new QSplitter(Qt::Horizontal, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);

    // The button must exist before column() runs, because the header list copies the pointer as it
    // is at that moment.
    Button_file = button("Button_file", tr("File"), nullptr);
    MemoDatei = column(m_splitter, "MemoDatei", {Button_file});

    Button4 = button("Button4", tr("aus Sensor"), nullptr);
    Panel7 = named<QFrame>("Panel7", nullptr);
    Panel7->setFrameShape(QFrame::Panel);
    MemoSensor = column(m_splitter, "MemoSensor", {Button4, Panel7});

    Button3 = button("Button3", tr("für Sensor"), nullptr);
    Button_direkt_senden = button("Button_direkt_senden", tr("direkt senden"), nullptr);
    MemoParams = column(m_splitter, "MemoParams", {Button3, Button_direkt_senden});

    Button_Default = button("Button_Default", tr("Default"), nullptr);
    LbButton_Load_default = button("LbButton_Load_default", tr("Laden"), nullptr);
    MemoDefault = column(m_splitter, "MemoDefault", {Button_Default, LbButton_Load_default});
}
