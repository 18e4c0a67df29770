/*
 * Fills a status bar with labels whose widths follow their texts when the language changes. The
 * constructor hands each label a width rule that runs at once and again on language changes;
 * setText() alone does not measure again.
 */
#include "ui/statuspanels.h"
#include "ui/retranslate.h"

#include <QLabel>

StatusPanels::StatusPanels(const QList<Panel> &panels, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < panels.size(); ++i) {
        auto *l = new QLabel(panels.at(i).text, this);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        const bool last = i == panels.size() - 1;
        const int width = panels.at(i).width;
        // A panel is as wide as drawn, or as its form text needs in the language shown.
        ui::keepTranslated(l, [l, last, width] {
            // With a drawn width of 60, a text 70 pixels wide and a frame of 1, this gives max(60,
            // 70 + 2 + 4) = 76.
            const int needed = qMax(width, l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 4);
            if (last)
                l->setMinimumWidth(needed);
            else
                l->setFixedWidth(needed);
        });
        addWidget(l, last ? 1 : 0);
        m_labels << l;
    }
}

QString StatusPanels::text(int i) const
{
    return (i >= 0 && i < m_labels.size()) ? m_labels.at(i)->text() : QString();
}

void StatusPanels::setText(int i, const QString &text)
{
    if (i >= 0 && i < m_labels.size())
        m_labels.at(i)->setText(text);
}
