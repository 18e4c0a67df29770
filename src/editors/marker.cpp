/*
 * Connects a draggable shape and its value edit to one variable of the distance model. Mouse
 * signals and filtered key events both change that variable and then call the setup's place or
 * apply routine, which is expected to come back through showAt to redraw the pair. The shape's tag
 * is 1 from an accepted press until the release, and moves count only in between. Dragging and
 * keys are refused while the lock says no. Changes reach the sensor through writeIfOnline, on
 * release or on Enter and Tab, but not on arrow keys.
 */
#include "editors/marker.h"
#include "editors/hooks.h"
#include "editors/scale.h"
#include "editors/widgets.h"
#include "model/expert/common.h"
#include "model/state.h"
#include "link/helpers.h"
#include "shell/sperren.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>
#include <QStringList>

namespace editors {

// The setup is copied, yet its pointers are not owned: edit, value and pos have to outlive the
// marker. The edit is mandatory, since it is used here without a test.
Marker::Marker(const Setup &setup, QObject *parent) : QObject(parent), m_setup(setup)
{
    // A value without a shape (a hysteresis) has the edit's handlers only.
    if (setup.shape) {
        connect(setup.shape, &MarkerShape::pressed, this, &Marker::MouseDown);
        connect(setup.shape, &MarkerShape::moved, this, &Marker::MouseMove);
        connect(setup.shape, &MarkerShape::released, this, &Marker::MouseUp);
    }
    setup.edit->installEventFilter(this);
    ui::onEnter(setup.edit, [this] { m_textAtEntry = m_setup.edit->text(); });
    ui::onExit(setup.edit, [this] { Exit(); });
}

// The callback replaces the lock name entirely when both are given. With neither, the marker is
// always free.
bool Marker::allowed() const
{
    if (m_setup.allowed)
        return m_setup.allowed();
    return !m_setup.lock || sperren::inputAllowed(m_setup.lock);
}

double Marker::offset() const { return m_setup.shownOffset ? m_setup.shownOffset() : 0.0; }

void Marker::MouseDown()
{
    // A locked value can be neither dragged nor written.
    if (!allowed())
        return;
    // Marks a drag as running; MouseMove and MouseUp do nothing without it.
    ui::setTag(m_setup.shape, 1);
}

void Marker::MouseMove(int X)
{
    if (ui::tag(m_setup.shape) != 1 || !allowed())
        return;
    if (m_setup.draggable && !m_setup.draggable())
        return;
    m_setup.edit->setFocus();
    m_setup.edit->selectAll();
    // X is measured inside the shape. On the beam it is added to the stored position, so 200 and X
    // = -3 give 197; on a page it is added to the shape's left edge.
    if (m_setup.scale == Scale::Beam) {
        *m_setup.pos += X;
        *m_setup.value = PostoEdit_FS(*m_setup.pos);
    } else {
        *m_setup.value = PostoEdit(m_setup.shape->x() + X);
    }
    // Calls place and not apply: the value has just been derived from the pointer, and place still
    // has to limit it and move the widgets.
    m_setup.place();
}

void Marker::MouseUp()
{
    if (ui::tag(m_setup.shape) != 1)
        return;
    // Cleared before the lock is asked, so a drag ends even if the lock closed in the meantime. A
    // press and release without any movement also gets as far as the write below.
    ui::setTag(m_setup.shape, 0);
    if (!allowed())
        return;
    if (m_setup.writesOnRelease)
        writeIfOnline();
    if (m_setup.afterRelease)
        m_setup.afterRelease();
}

// While locked, every key is reported as taken, Tab included, so the edit never sees it.
bool Marker::KeyDown(int key)
{
    if (!allowed())
        return true;
    double &value = *m_setup.value;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: {
        // A value of 250.4 shown as "250" would become 250 if the untouched text were parsed.
        if (m_setup.edit->text() == m_textAtEntry) {
            m_setup.apply();
            return key != Qt::Key_Tab;
        }
        double typed = 0;
        if (parseLocaleDouble(m_setup.edit->text(), &typed)) {
            // Undoes the subtraction in showAt: with an offset of 1000, a typed 50 means 1050.
            value = typed + offset();
        } else {
            ui::showMessage(QCoreApplication::translate("TMainDlg", "Bitte postitive Zahlen eingeben"));
            m_setup.edit->selectAll();
        }
        m_setup.apply();
        if (m_setup.writesOnEnter)
            writeIfOnline();
        // Taken after apply, which may have limited or reformatted the entry. A second Enter then
        // finds the text unchanged and does not write again.
        m_textAtEntry = m_setup.edit->text();
        return key != Qt::Key_Tab; // Tab still moves the focus on
    }
    // The arrow and page keys change the value without writing it and leave m_textAtEntry alone.
    // Going from "250" to "251" therefore counts as a change at the next Enter, which does write.
    case Qt::Key_Down: value -= 1; break;
    case Qt::Key_Up: value += 1; break;
    case Qt::Key_PageDown: value -= 10; break;
    case Qt::Key_PageUp: value += 10; break;
    default: return false;
    }
    m_setup.apply();
    return true;
}

// The text is not parsed here. What was typed without Enter or Tab does not reach the value.
void Marker::Exit()
{
    m_setup.apply();
    if (m_setup.afterExit)
        m_setup.afterExit();
}

// Needs a setup with a shape. The text is relative to the offset, while the position is worked out
// from the full value.
void Marker::showAt(double value)
{
    m_setup.edit->setText(expert::fixedText(value - offset(), Nachkommastellen));
    *m_setup.pos = m_setup.scale == Scale::Beam ? EdittoPos_FS(value) : EdittoPos(value);
    QWidget *t = m_setup.traveller ? m_setup.traveller : m_setup.edit;
    // With pos = 300, travelOffset = 10 and a width of 60 the widget moves to x = 250, so its
    // right edge is at 310.
    if (m_setup.travel == Setup::Travel::EndsAtMarker)
        t->move(*m_setup.pos + m_setup.travelOffset - t->width(), t->y());
    else if (m_setup.travel == Setup::Travel::StartsAtMarker)
        t->move(*m_setup.pos + m_setup.travelOffset, t->y());
    m_setup.shape->move(*m_setup.pos - m_setup.shape->Halbe, m_setup.shape->y());
    // Has to follow the shape's move because it reads the new x. A 16 wide shape at 292 puts a 60
    // wide widget with an offset of 10 at 280.
    if (m_setup.travel == Setup::Travel::CentredOver)
        t->move(m_setup.shape->x() + m_setup.shape->width() / 2 - t->width() / 2 + m_setup.travelOffset, t->y());
    m_setup.edit->selectAll();
    m_setup.shape->raise();
    // Raised after the shape, otherwise the shape would cover the widget.
    if (m_setup.travel == Setup::Travel::CentredOver)
        t->raise();
}

bool Marker::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_setup.edit) {
        // A key that KeyDown does not take, such as a digit, goes on to the edit as usual.
        if (e->type() == QEvent::KeyPress)
            return KeyDown(static_cast<QKeyEvent *>(e)->key());
        if (e->type() == QEvent::MouseButtonRelease) {
            // The release is kept from the edit so that its own handling cannot disturb the
            // selection.
            m_setup.edit->selectAll();
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

void fixHalfWidths(QWidget *window)
{
    for (MarkerShape *s : window->findChildren<MarkerShape *>())
        s->fixHalfWidth();
}

void noContextMenus(QWidget *window)
{
    // Controls are matched by their exact object name. An edit added later keeps its context menu
    // unless its name is listed here or produced by the loops below.
    QStringList names = {QStringLiteral("Edit_LO"), QStringLiteral("Edit_HI"), QStringLiteral("Edit_MP"),
                         QStringLiteral("Edit_D1"), QStringLiteral("Edit_D2"), QStringLiteral("Edit_DR"),
                         QStringLiteral("Edit_SSC1_SP1"), QStringLiteral("Edit_SSC2_SP1"), QStringLiteral("Edit_FS")};
    // Gives 24 names, from Edit_XA to Edit_HH.
    for (QChar point : QStringLiteral("ABCDEFGH"))
        for (const char *kind : {"X", "Y", "H"})
            names << QStringLiteral("Edit_%1%2").arg(QLatin1String(kind), point);
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("Edit_VN%1").arg(i);
    for (int i = 0; i <= 9; ++i)
        names << QStringLiteral("MaskEdit%1").arg(i);
    for (int zone = 1; zone <= 3; ++zone)
        for (const char *end : {"a", "b"})
            names << QStringLiteral("Edit_FZA_%1%2").arg(zone).arg(QLatin1String(end));
    // One walk over the window, not one per name: it holds thousands of controls.
    const QSet<QString> wanted(names.cbegin(), names.cend());
    for (QWidget *w : window->findChildren<QWidget *>())
        if (wanted.contains(w->objectName()))
            w->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace editors
