#pragma once
// Building controls whose object name equals their member name.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/controls.h"

namespace expert {

template <class T>
T *named(const char *name, QWidget *parent)
{
    return ui::named<T>(QLatin1String(name), parent);
}

inline QGroupBox *groupBox(const char *name, const QString &title, QWidget *parent)
{
    QGroupBox *g = named<QGroupBox>(name, parent);
    g->setTitle(title);
    return g;
}

inline QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    QPushButton *b = named<QPushButton>(name, parent);
    b->setText(caption);
    return b;
}

inline QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    QLabel *l = named<QLabel>(name, parent);
    l->setText(text);
    return l;
}

} // namespace expert

#include <QTabWidget>
#include <QVBoxLayout>

namespace expert {

// An inner page of a page's own page control, with a vertical layout.
inline QWidget *innerPage(QTabWidget *pages, const char *name, const QString &caption)
{
    QWidget *p = named<QWidget>(name, pages);
    new QVBoxLayout(p);
    pages->addTab(p, caption);
    return p;
}

} // namespace expert
