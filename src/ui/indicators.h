#pragma once
#include <QColor>
#include <QTimer>
#include <QWidget>

// A round lamp with an on and an off colour; it can flash.
class LedLamp : public QWidget {
    Q_OBJECT
    // The Tag as a member: the lamp model reads it on every measured line, and a
    // dynamic property costs a name search each time.
    Q_PROPERTY(int Tag READ tag WRITE setTag)
public:
    explicit LedLamp(QWidget *parent = nullptr);
    bool isOn() const { return m_on; }
    void setOn(bool on);
    QColor onColour() const { return m_onColour; }
    QColor offColour() const { return m_offColour; }
    void setOnColour(const QColor &c);
    void setOffColour(const QColor &c);
    // The colour currently painted.
    QColor shownColour() const;
    bool isFlashing() const { return m_flash.isActive(); }
    void setFlashing(bool flashing, int intervalMs = 500);
    QSize sizeHint() const override { return {16, 16}; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_tag = 0;
    bool m_on = false;
    bool m_phase = true; // flashing shows the on colour only in this phase
    QColor m_onColour = Qt::green;
    QColor m_offColour = Qt::darkGray;
    QTimer m_flash;
};

// A level bar, horizontal or vertical, filled from the minimum towards the value.
class LevelBar : public QWidget {
    Q_OBJECT
public:
    explicit LevelBar(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);
    void setRange(double minimum, double maximum);
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    void setValue(double value);
    double value() const { return m_value; }
    // Share of the bar that is filled, 0..1.
    double fraction() const;
    void setBarColour(const QColor &c) { m_colour = c; update(); }
    Qt::Orientation orientation() const { return m_orientation; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Qt::Orientation m_orientation;
    double m_min = 0, m_max = 100, m_value = 0;
    QColor m_colour = Qt::blue;
};
