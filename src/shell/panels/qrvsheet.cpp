#include "shell/panels/qrvsheet.h"
#include "shell/panels/qrvmaterial.h"

#include <QGridLayout>
#include <QLabel>

QrvSheet::QrvSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qrv"));
    auto make = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label_C1 = make("Label_C1");
    Label_C2 = make("Label_C2");
    Label_C3 = make("Label_C3");
    Label_achtung_qrv = make("Label_achtung_qrv");
    Label_achtung_qrv->setWordWrap(true);
    Label_qrv_Schaltschwelle2 = make("Label_qrv_Schaltschwelle2");
    Label_qrv_Schaltschwelle2->setWordWrap(true);

    auto *lay = new QGridLayout(this);
    lay->addWidget(Label_C1, 0, 0);
    lay->addWidget(Label_C2, 1, 0);
    lay->addWidget(Label_C3, 2, 0);
    lay->addWidget(Label_achtung_qrv, 3, 0, 1, 2);
    lay->addWidget(Label_qrv_Schaltschwelle2, 4, 0, 1, 2);
    Visualisierung = new QrvMaterialPanel(this);
    lay->addWidget(Visualisierung, 5, 0, 1, 2);
    lay->setRowStretch(6, 1);
    lay->setColumnStretch(1, 1);
}
