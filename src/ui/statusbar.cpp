/*
 * Builds a row of labels in the status bar and gives access to them by index. Reads and writes go
 * through panel(), whose null for a bad index turns them into an empty string or no action. Hints
 * use the bar's temporary message, so the panels keep their texts meanwhile.
 */
#include "ui/statusbar.h"

#include <QLabel>

PanelStatusBar::PanelStatusBar(const QList<int> &widths, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < widths.size(); ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The last panel takes what is left, like the last panel of a classic status bar.
        const bool last = i + 1 == widths.size();
        if (last)
            l->setMinimumWidth(widths.at(i));
        else
            l->setFixedWidth(widths.at(i));
        // Widgets added with addWidget() are hidden while a temporary message shows;
        // addPermanentWidget() would keep them visible beside the hint.
        addWidget(l, last ? 1 : 0);
        m_panels.append(l);
    }
}

QLabel *PanelStatusBar::panel(int i) const
{
    return (i >= 0 && i < m_panels.size()) ? m_panels.at(i) : nullptr;
}

QString PanelStatusBar::panelText(int i) const
{
    const QLabel *l = panel(i);
    return l ? l->text() : QString();
}

void PanelStatusBar::setPanelText(int i, const QString &text)
{
    if (QLabel *l = panel(i))
        l->setText(text);
}

void PanelStatusBar::showHint(const QString &hint)
{
    if (hint.isEmpty())
        clearMessage();
    else
        showMessage(hint);
}

namespace ui {
void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setToolTipDuration(10000);
    w->setStatusTip(hint);
}
} // namespace ui
