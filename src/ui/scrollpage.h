#pragma once
// A page that needs more room than a 1024x768 screen offers scrolls inside its window
// instead of stretching the window: the area asks its page's width (and the vertical
// scroll bar's) but only a little height, and takes the page's height when there is room.
#include <QScrollArea>

namespace ui {

class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    // Takes `page` as its widget; the page keeps its object name and its children.
    explicit ScrollPage(QWidget *page, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int chromeWidth() const;
};

} // namespace ui
