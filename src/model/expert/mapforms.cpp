/*
 * Adds register controls to the expert pages by giving each page one lazily made form layout.
 */
#include "model/expert/mapforms.h"

#include <QFormLayout>
#include <QLayout>
#include <QWidget>

namespace expert {

QFormLayout *MapForms::formFor(const char *page, const char *target)
{
    QWidget *p = m_pages->findChild<QWidget *>(QLatin1String(page));
    if (!p || p->findChild<QWidget *>(QLatin1String(target)))
        return nullptr;
    // A reference into the hash, so the assignment below also stores the new form for later calls.
    QFormLayout *&form = m_forms[p];
    if (!form) {
        auto *box = new QWidget(p);
        form = new QFormLayout(box);
        if (m_tight)
            form->setContentsMargins(0, 0, 0, 0);
        p->layout()->addWidget(box);
    }
    return form;
}

QString registerName(const char *target, const char *after)
{
    const QString name = QLatin1String(target);
    const QString mark = QLatin1String(after);
    // Without the default mark, -1 + 1 keeps the whole name.
    return name.mid(name.indexOf(mark) + mark.size());
}

} // namespace expert
