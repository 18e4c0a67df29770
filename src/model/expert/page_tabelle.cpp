/*
 * Builds a page that a single table widget fills, reachable through a public pointer.
 */
#include "model/expert/page_tabelle.h"
#include "model/expert/widgets.h"

#include <QTableWidget>
#include <QVBoxLayout>

TabellePage::TabellePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Tabelle"));
    Parameter_Tabelle = expert::named<QTableWidget>("Parameter_Tabelle", this);
    (new QVBoxLayout(this))->addWidget(Parameter_Tabelle);
}
