/*
 * Sets up an empty page: an object name and a vertical layout without widgets.
 */
#include "model/expert/page_qelv5_flags.h"

#include <QVBoxLayout>

QelV5FlagsPage::QelV5FlagsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qelV5_Flags"));
    new QVBoxLayout(this);
}
