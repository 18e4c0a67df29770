/*
 * Builds a tab with sixteen text edits in two columns and, beside them, a group that queries one
 * temperature value. The edits are only created and placed here; the one signal the page connects
 * is the click on the temperature button. That click empties the memo, has the form fetch the
 * value and shows it in the label.
 */
#include "model/expert/page_qel_14.h"
#include "model/expert/form1.h"
#include "model/expert/widgets.h"
#include "ui/memo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using expert::named;

Qel14Page::Qel14Page(TForm1 *form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("TabSheet_qel_14"));
    auto *page = new QGridLayout(this);
    QFormLayout *columns[2] = {new QFormLayout, new QFormLayout};
    page->addLayout(columns[0], 0, 0, Qt::AlignTop);
    page->addLayout(columns[1], 0, 1, Qt::AlignTop);
    int n = 0;
    // Fields alternate between the columns by the parity of n: Edit_DA goes left, Edit_SL right,
    // Edit_SH left again. A call added or removed in the middle therefore moves the later fields
    // to the other column.
    auto edit = [&](const char *name) {
        QLineEdit *e = named<QLineEdit>(name, this);
        columns[n++ % 2]->addRow(QString::fromLatin1(name + 5), e); // the two letters after "Edit_"
        return e;
    };
    Edit_DA = edit("Edit_DA");
    Edit_SL = edit("Edit_SL");
    Edit_SH = edit("Edit_SH");
    Edit_PH = edit("Edit_PH");
    Edit_LV = edit("Edit_LV");
    Edit_RP = edit("Edit_RP");
    Edit_FC = edit("Edit_FC");
    Edit_KP = edit("Edit_KP");
    Edit_SU = edit("Edit_SU");
    Edit_SD = edit("Edit_SD");
    Edit_ML = edit("Edit_ML");
    Edit_MH = edit("Edit_MH");
    Edit_MF = edit("Edit_MF");
    Edit_PC = edit("Edit_PC");
    Edit_DN = edit("Edit_DN");
    Edit_AI = edit("Edit_AI");

    QGroupBox *temperature = expert::groupBox("GroupBox_Temperatur", tr("Temperatur"), this);
    BitBtn_TS = expert::button("BitBtn_TS", tr("TS"), temperature);
    BitBtn_TS->setToolTip(tr("holt aktuellen Temperaturwert"));
    Label_TS = expert::label("Label_TS", QStringLiteral("------"), temperature);
    Memo_TS = named<Memo>("Memo_TS", temperature);
    auto *t = new QVBoxLayout(temperature);
    t->addWidget(BitBtn_TS);
    t->addWidget(Label_TS);
    t->addWidget(Memo_TS);
    page->addWidget(temperature, 0, 2);
    page->setRowStretch(1, 1);

    connect(BitBtn_TS, &QPushButton::clicked, this, &Qel14Page::BitBtn_TSClick);
}

void Qel14Page::BitBtn_TSClick()
{
    // Emptied before the query, since clearing afterwards would also wipe whatever the query
    // writes there.
    Memo_TS->lines()->clear();
    const quint8 ts = m_form->Get_TS();
    Label_TS->setText(QString::number(ts));
}
