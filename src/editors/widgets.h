#pragma once
// The small controls every distance editor is built from: the marker shape the
// user drags, the borderless value edit beside it, and a paint box.
#include <QColor>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>
#include <functional>

class QLabel;

// A narrow vertical shape. While the left button is held on it (its Tag is 1
// from press to release) it reports the pointer's x inside itself; the shape
// keeps the mouse meanwhile, so x can be negative or beyond its width.
class MarkerShape : public QFrame {
    Q_OBJECT
public:
    MarkerShape(const QString &name, int width, int height, QWidget *parent);

    // Half the width, remainder dropped; fixed once when the main window is created.
    int Halbe = 0;
    void fixHalfWidth() { Halbe = width() / 2; }
    // The marker's colour while enabled.
    QColor colour = QColor(0, 0, 160);

signals:
    void pressed();
    void moved(int x);
    void released();

protected:
    void paintEvent(QPaintEvent *) override;
    // A disabled marker lets the mouse through: it often lies over its enabled
    // partner (a hysteresis point over its switch point), which must stay grabbable.
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// The value edit of a marker: no border, the unit " mm" behind the number (the
// text itself is the number only), no standard context menu. Its length is not
// capped: a cap would cut a value shown with three decimals, and Enter would
// then take the cut number.
class ValueEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kWidth = 67;
    static constexpr int kHeight = 16;
    ValueEdit(const QString &name, int width, QWidget *parent);

private:
    QLabel *m_unit;
};

// A control that paints through a routine its owner sets.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const QString &name, QWidget *parent);
    std::function<void(QPainter &)> onPaint;

protected:
    void paintEvent(QPaintEvent *) override;
};
