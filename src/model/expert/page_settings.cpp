/*
 * Builds a page with one titled group box around a memo, which other code reaches through the
 * public pointer; the constructor puts no text in it.
 */
#include "model/expert/page_settings.h"
#include "model/expert/widgets.h"
#include "ui/memo.h"

#include <QVBoxLayout>

SettingsPage::SettingsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet12"));
    auto *group = new QGroupBox(tr("Settings (gespeichert)"), this);
    Memo_Settings = expert::named<Memo>("Memo_Settings", group);
    (new QVBoxLayout(group))->addWidget(Memo_Settings);
    (new QVBoxLayout(this))->addWidget(group);
}
