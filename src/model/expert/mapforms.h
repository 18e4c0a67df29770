#pragma once
// Register controls of an address map on the expert form's pages: one form per page,
// below what the page holds already.
#include <QHash>
#include <QString>

class QFormLayout;
class QWidget;

namespace expert {

class MapForms {
public:
    // `pages` holds the pages by name; a tight form has no margins of its own.
    explicit MapForms(QWidget *pages, bool tight = false) : m_pages(pages), m_tight(tight) {}

    // The form on the page named `page` for the control named `target`, made on the
    // first use; null when there is no such page or it holds that control already.
    QFormLayout *formFor(const char *page, const char *target);

private:
    QWidget *m_pages;
    bool m_tight;
    QHash<QWidget *, QFormLayout *> m_forms;
};

// The register's own name in a control's name: what follows `after` (the page is for
// service staff).
QString registerName(const char *target, const char *after = "_");

} // namespace expert
