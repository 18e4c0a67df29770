#pragma once
#include <QList>
#include <QStatusBar>

class QLabel;

// A status bar of fixed panels addressed by index, each with its design text and
// width in pixels (the last one takes the rest of the bar).
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    struct Panel {
        QString text;
        int width;
    };
    explicit StatusPanels(const QList<Panel> &panels, QWidget *parent = nullptr);

    int count() const { return int(m_labels.size()); }
    // Out-of-range indexes read as empty and ignore writes.
    QString text(int i) const;
    void setText(int i, const QString &text);
    // The label of panel i, or null.
    QLabel *label(int i) const { return (i >= 0 && i < m_labels.size()) ? m_labels.at(i) : nullptr; }

private:
    QList<QLabel *> m_labels;
};
