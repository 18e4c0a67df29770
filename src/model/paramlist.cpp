#include "model/paramlist.h"
#include "ui/memo.h"

#include <QVBoxLayout>

TParamList::TParamList(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParamList"));
    setWindowTitle(tr("Parameterliste"));
    Memo_Head = new Memo(this);
    Memo_Head->setObjectName(QStringLiteral("Memo_Head"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo_Head);
}
