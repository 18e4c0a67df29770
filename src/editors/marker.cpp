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
#include <QStringList>

namespace editors {

Marker::Marker(const Spec &spec, QObject *parent) : QObject(parent), m_spec(spec)
{
    connect(spec.shape, &MarkerShape::pressed, this, &Marker::MouseDown);
    connect(spec.shape, &MarkerShape::moved, this, &Marker::MouseMove);
    connect(spec.shape, &MarkerShape::released, this, &Marker::MouseUp);
    spec.edit->installEventFilter(this);
    ui::onExit(spec.edit, [this] { Exit(); });
}

bool Marker::allowed() const { return !m_spec.lock || sperren::inputAllowed(m_spec.lock); }

double Marker::offset() const { return m_spec.shownOffset ? m_spec.shownOffset() : 0.0; }

void Marker::MouseDown()
{
    // A locked value can be neither dragged nor written.
    if (!allowed())
        return;
    ui::setTag(m_spec.shape, 1);
}

void Marker::MouseMove(int X)
{
    if (ui::tag(m_spec.shape) != 1 || !allowed())
        return;
    if (m_spec.draggable && !m_spec.draggable())
        return;
    m_spec.edit->setFocus();
    m_spec.edit->selectAll();
    if (m_spec.scale == Scale::Beam) {
        *m_spec.pos += X;
        *m_spec.value = PostoEdit_FS(*m_spec.pos);
    } else {
        *m_spec.value = PostoEdit(m_spec.shape->x() + X);
    }
    m_spec.place();
}

void Marker::MouseUp()
{
    if (ui::tag(m_spec.shape) != 1)
        return;
    ui::setTag(m_spec.shape, 0);
    if (!allowed())
        return;
    writeIfOnline();
    if (m_spec.afterRelease)
        m_spec.afterRelease();
}

bool Marker::KeyDown(int key)
{
    if (!allowed())
        return true;
    double &value = *m_spec.value;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: {
        double typed = 0;
        if (parseLocaleDouble(m_spec.edit->text(), &typed)) {
            value = typed + offset();
        } else {
            ui::showMessage(QCoreApplication::translate("TMainDlg", "Bitte postitive Zahlen eingeben"));
            m_spec.edit->selectAll();
        }
        m_spec.apply();
        if (m_spec.writesOnEnter)
            writeIfOnline();
        return key != Qt::Key_Tab; // Tab still moves the focus on
    }
    case Qt::Key_Down: value -= 1; break;
    case Qt::Key_Up: value += 1; break;
    case Qt::Key_PageDown: value -= 10; break;
    case Qt::Key_PageUp: value += 10; break;
    default: return false;
    }
    m_spec.apply();
    return true;
}

void Marker::Exit()
{
    m_spec.apply();
    if (m_spec.afterExit)
        m_spec.afterExit();
}

void Marker::showAt(double value)
{
    m_spec.edit->setText(expert::fixedText(value - offset(), Nachkommastellen));
    *m_spec.pos = m_spec.scale == Scale::Beam ? EdittoPos_FS(value) : EdittoPos(value);
    QWidget *t = m_spec.traveller ? m_spec.traveller : m_spec.edit;
    if (m_spec.travel == Spec::Travel::EndsAtMarker)
        t->move(*m_spec.pos + m_spec.travelOffset - t->width(), t->y());
    else if (m_spec.travel == Spec::Travel::StartsAtMarker)
        t->move(*m_spec.pos + m_spec.travelOffset, t->y());
    m_spec.shape->move(*m_spec.pos - m_spec.shape->Halbe, m_spec.shape->y());
    m_spec.edit->selectAll();
    m_spec.shape->raise();
}

bool Marker::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_spec.edit) {
        if (e->type() == QEvent::KeyPress)
            return KeyDown(static_cast<QKeyEvent *>(e)->key());
        if (e->type() == QEvent::MouseButtonRelease) {
            m_spec.edit->selectAll();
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
    QStringList names = {QStringLiteral("Edit_LO"), QStringLiteral("Edit_HI"), QStringLiteral("Edit_MP"),
                         QStringLiteral("Edit_D1"), QStringLiteral("Edit_D2"), QStringLiteral("Edit_DR"),
                         QStringLiteral("Edit_SSC1_SP1"), QStringLiteral("Edit_SSC2_SP1"), QStringLiteral("Edit_FS")};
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
    for (const QString &name : names)
        if (QWidget *w = window->findChild<QWidget *>(name))
            w->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace editors
