#pragma once
#include <QListWidget>

// A list box that reports its scrolling: a wheel turn moves one line, and every
// scroll step except dragging the thumb is announced by OnScroll.
class ListScrollBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListScrollBox(QWidget *parent = nullptr);

    // Replaces all items in one go (files of thousands of lines).
    void setLines(const QStringList &lines);
    QStringList lines() const;

signals:
    // The QAbstractSlider::SliderAction of the step and the new position.
    void OnScroll(int scrollCode, int scrollPos);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
