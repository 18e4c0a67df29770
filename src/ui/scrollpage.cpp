#include "ui/scrollpage.h"

#include <QEvent>
#include <QScrollBar>

namespace ui {

namespace {
// Enough for a row of controls, so the page never shrinks to nothing.
constexpr int kMinimumHeight = 60;
} // namespace

ScrollPage::ScrollPage(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(page->objectName() + QStringLiteral("_Scroll"));
    setFrameShape(QFrame::NoFrame);
    // A click on the page's background leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(page);
    page->installEventFilter(this);
}

int ScrollPage::chromeWidth() const { return verticalScrollBar()->sizeHint().width() + 2 * frameWidth(); }

QSize ScrollPage::minimumSizeHint() const
{
    const QWidget *page = widget();
    if (!page)
        return QScrollArea::minimumSizeHint();
    return {page->minimumSizeHint().width() + chromeWidth(), kMinimumHeight};
}

QSize ScrollPage::sizeHint() const
{
    const QWidget *page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    const QSize hint = page->sizeHint().expandedTo(page->minimumSizeHint());
    return {hint.width() + chromeWidth(), hint.height() + 2 * frameWidth()};
}

bool ScrollPage::eventFilter(QObject *watched, QEvent *event)
{
    // The page's new layout (a family showed or hid panels) changes what the area asks.
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show
                                || event->type() == QEvent::Hide))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace ui
