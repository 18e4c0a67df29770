/*
 * Small helpers around Qt widgets, plus a radio group and a spin box with their own rules. Tags
 * and button colours are stored as dynamic properties on the objects, so no separate table has to
 * be kept. Focus callbacks run through event filters owned by the watched widget. RadioGroup keeps
 * its own index, and both user clicks and program calls pass through setItemIndex.
 */
#include "ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <climits>

namespace {
const char *const kTag = "Tag";
const char *const kColour = "ButtonColour";

// Calls the function before the widget handles the event, and returns false so that the widget
// still gets it.
class FocusFilter : public QObject {
public:
    FocusFilter(QObject *parent, QEvent::Type type, std::function<void()> fn)
        : QObject(parent), m_type(type), m_fn(std::move(fn)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == m_type)
            m_fn();
        return false;
    }
private:
    QEvent::Type m_type;
    std::function<void()> m_fn;
};
} // namespace

namespace ui {

int tag(const QObject *o)
{
    // An object without the property reads as 0, just like a null pointer.
    return o ? o->property(kTag).toInt() : 0;
}

void setTag(QObject *o, int value)
{
    if (o)
        o->setProperty(kTag, value);
}

void onEnter(QWidget *w, std::function<void()> fn)
{
    // The widget owns the filter, which lives as long as it does. A second call adds another
    // callback and does not replace the first.
    w->installEventFilter(new FocusFilter(w, QEvent::FocusIn, std::move(fn)));
}

void onExit(QWidget *w, std::function<void()> fn)
{
    w->installEventFilter(new FocusFilter(w, QEvent::FocusOut, std::move(fn)));
}

QColor bgr(quint32 v)
{
    // Red sits in the lowest byte, the reverse of the usual RRGGBB: 0x0000FF gives pure red and
    // 0xFF0000 pure blue.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void setButtonColour(QWidget *button, ButtonColour c)
{
    // buttonColour() reads this property, so a style sheet set elsewhere does not change its
    // answer.
    button->setProperty(kColour, int(c));
    switch (c) {
    case ButtonColour::Idle: button->setStyleSheet(QString()); break;
    case ButtonColour::Yellow: button->setStyleSheet(QStringLiteral("background-color: yellow;")); break;
    case ButtonColour::Red: button->setStyleSheet(QStringLiteral("background-color: red;")); break;
    case ButtonColour::Green: button->setStyleSheet(QStringLiteral("background-color: lime;")); break;
    }
}

ButtonColour buttonColour(const QWidget *button)
{
    return ButtonColour(button->property(kColour).toInt());
}

void addToArea(QWidget *area, QWidget *w)
{
    QLayout *l = area->layout();
    if (!l)
        l = new QVBoxLayout(area);
    if (auto *box = qobject_cast<QBoxLayout *>(l)) {
        int at = box->count();
        // Keeps a closing stretch last: with three items and a spacer at index 2, the widget goes
        // in at 2 and the spacer moves to 3.
        if (at > 0 && box->itemAt(at - 1)->spacerItem())
            --at;
        box->insertWidget(at, w);
    } else if (auto *grid = qobject_cast<QGridLayout *>(l)) {
        // Takes a new row below the present ones, across all columns.
        grid->addWidget(w, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
    } else if (auto *form = qobject_cast<QFormLayout *>(l)) {
        form->addRow(w);
    } else {
        l->addWidget(w);
    }
}

} // namespace ui

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    // idClicked comes from clicks, not from setChecked(), so setItemIndex does not call itself
    // through this connection.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { setItemIndex(id); });
}

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : RadioGroup(parent)
{
    setTitle(title);
    setItems(items);
}

void RadioGroup::setItems(const QStringList &items)
{
    for (QAbstractButton *b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        // The id equals the position in the list; button() and items() depend on that.
        m_group->addButton(b, i);
    }
    // Clears the selection without sending clicked().
    m_index = -1;
    relayout();
}

QStringList RadioGroup::items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l << button(i)->text();
    return l;
}

int RadioGroup::count() const { return int(m_group->buttons().size()); }

QAbstractButton *RadioGroup::button(int index) const { return m_group->button(index); }

void RadioGroup::setItemIndex(int index)
{
    // An index out of range clears the selection.
    if (index < -1 || index >= count())
        index = -1;
    // Choosing the current item again sends no signal.
    if (index == m_index)
        return;
    m_index = index;
    if (index < 0) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for the loop.
        m_group->setExclusive(false);
        for (QAbstractButton *b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
    } else {
        button(index)->setChecked(true);
    }
    emit clicked(index);
}

void RadioGroup::setColumns(int columns)
{
    // relayout() divides by this number, so it must be at least 1.
    m_columns = qMax(1, columns);
    relayout();
}

void RadioGroup::relayout()
{
    const int n = count();
    // Rounds up and fills column by column: five items in two columns give three rows, with items
    // 0 to 2 on the left and 3 and 4 on the right.
    const int rows = (n + m_columns - 1) / m_columns;
    for (int i = 0; i < n; ++i)
        m_layout->addWidget(button(i), rows ? i % rows : 0, rows ? i / rows : 0);
}

SpinEdit::SpinEdit(QWidget *parent) : QSpinBox(parent)
{
    // Lifts QSpinBox's default range of 0 to 99.
    setLimits(0, 0);
}

void SpinEdit::setLimits(int minValue, int maxValue)
{
    // Equal limits mean no limit, so (5, 5) opens the full int range and does not pin the value to
    // 5.
    if (minValue == maxValue)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(minValue, maxValue); // clamps the value, which fires valueChanged
}
