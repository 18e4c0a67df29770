#pragma once
// A status bar of fixed-width text panels that gives way to one simple panel
// while a hint is shown.
#include <QStatusBar>
#include <QList>

class QLabel;

class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PanelStatusBar(const QList<int> &widths, QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    QLabel *panel(int i) const;
    QString panelText(int i) const;
    void setPanelText(int i, const QString &text);

    // Empty text: back to the panels.
    void showHint(const QString &hint);
    bool showsHint() const { return !currentMessage().isEmpty(); }

private:
    QList<QLabel *> m_panels;
};

namespace ui {
// A control's hint: its tool tip (shown for 10 s) and its status-bar text.
void setHint(QWidget *w, const QString &hint);
}
