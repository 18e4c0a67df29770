#include "ui/retranslate.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMutex>
#include <QTabBar>
#include <QWidget>

namespace ui {

namespace {

struct Source {
    QByteArray context;
    QByteArray text;
};

QMutex &memoryLock()
{
    static QMutex m;
    return m;
}

// Shown translation -> where it came from.
QHash<QString, Source> &memory()
{
    static QHash<QString, Source> m;
    return m;
}

bool remembered(const QString &shown, Source *out)
{
    QMutexLocker lock(&memoryLock());
    const auto it = memory().constFind(shown);
    if (it == memory().cend())
        return false;
    *out = *it;
    return true;
}

// Qt's own classes translate nothing of ours; our class names may begin with Q too
// ("QrvPage"), but never with Q and a capital.
bool isQtClass(const QByteArray &name)
{
    return name.size() > 1 && name.at(0) == 'Q' && name.at(1) >= 'A' && name.at(1) <= 'Z';
}

// The contexts a text of o may have been translated in: the classes of o and of
// its parents, nearest first (tr() uses the class that built the control), then
// the two windows whose context free routines borrow.
QList<QByteArray> contextsOf(const QObject *o)
{
    QList<QByteArray> out;
    for (const QObject *p = o; p; p = p->parent()) {
        for (const QMetaObject *m = p->metaObject(); m; m = m->superClass()) {
            const QByteArray name(m->className());
            if (isQtClass(name) || out.contains(name))
                continue;
            out << name;
        }
    }
    for (const char *fallback : {"TMainDlg", "TForm1"})
        if (!out.contains(fallback))
            out << fallback;
    return out;
}

// The classes of every object in the window being re-read: a panel class may build
// controls it does not own (a frame's panel object fills a frame of the window), so
// its context is no parent of theirs. Asked only when the nearest contexts fail.
QList<QByteArray> &windowContexts()
{
    static QList<QByteArray> contexts;
    return contexts;
}

void collectWindowContexts(const QWidget *window)
{
    QList<QByteArray> &out = windowContexts();
    out.clear();
    QList<const QObject *> objects{window};
    for (const QObject *o : window->findChildren<QObject *>())
        objects << o;
    for (const QObject *o : objects)
        for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
            const QByteArray name(m->className());
            if (!isQtClass(name) && !out.contains(name))
                out << name;
        }
}

// Where a text now shown came from; false when no catalogue knows it.
bool sourceOf(const QObject *owner, const QByteArray &key, const QString &shown, Source *out)
{
    const QStringList origin = owner->property(key.constData()).toStringList();
    if (origin.size() == 3 && origin.at(2) == shown) {
        *out = {origin.at(0).toUtf8(), origin.at(1).toUtf8()};
        return true;
    }
    const QByteArray text = shown.toUtf8();
    const QList<QByteArray> near = contextsOf(owner);
    // A text that is itself a source of the owner's contexts is that source, though
    // another source may give the same translation ("Save" beside "Speichern").
    // A catalogue that has it notes it while translating.
    for (const QByteArray &context : near) {
        QCoreApplication::translate(context.constData(), text.constData());
        Source noted;
        if (remembered(shown, &noted) && noted.context == context && noted.text == text) {
            *out = noted;
            return true;
        }
    }
    if (remembered(shown, out))
        return true;
    // Not handed out by a catalogue: a source text set before any was loaded.
    for (const QList<QByteArray> &contexts : {near, windowContexts()})
        for (const QByteArray &context : contexts) {
            if (QCoreApplication::translate(context.constData(), text.constData()) != shown) {
                *out = {context, text};
                return true;
            }
        }
    return false;
}

// The text in the installed language, noting its origin on the owner.
QString translated(QObject *owner, const QByteArray &slot, const QString &shown)
{
    if (shown.trimmed().isEmpty())
        return shown;
    const QByteArray key = "_qb_tr_" + slot;
    Source source;
    if (!sourceOf(owner, key, shown, &source))
        return shown;
    const QString now = QCoreApplication::translate(source.context.constData(), source.text.constData());
    owner->setProperty(key.constData(),
                       QStringList{QString::fromUtf8(source.context), QString::fromUtf8(source.text), now});
    return now;
}

template <typename Get, typename Set>
void apply(QObject *owner, const QByteArray &slot, Get get, Set set)
{
    const QString shown = get();
    const QString now = translated(owner, slot, shown);
    if (now != shown)
        set(now);
}

void retranslateAction(QAction *a)
{
    apply(a, "text", [a] { return a->text(); }, [a](const QString &t) { a->setText(t); });
    apply(a, "statusTip", [a] { return a->statusTip(); }, [a](const QString &t) { a->setStatusTip(t); });
}

void retranslateOne(QWidget *w)
{
    apply(w, "windowTitle", [w] { return w->windowTitle(); }, [w](const QString &t) { w->setWindowTitle(t); });
    apply(w, "toolTip", [w] { return w->toolTip(); }, [w](const QString &t) { w->setToolTip(t); });
    apply(w, "statusTip", [w] { return w->statusTip(); }, [w](const QString &t) { w->setStatusTip(t); });

    if (auto *l = qobject_cast<QLabel *>(w))
        apply(l, "text", [l] { return l->text(); }, [l](const QString &t) { l->setText(t); });
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        apply(b, "text", [b] { return b->text(); }, [b](const QString &t) { b->setText(t); });
    if (auto *g = qobject_cast<QGroupBox *>(w))
        apply(g, "title", [g] { return g->title(); }, [g](const QString &t) { g->setTitle(t); });
    if (auto *m = qobject_cast<QMenu *>(w))
        apply(m, "title", [m] { return m->title(); }, [m](const QString &t) { m->setTitle(t); });
    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            apply(bar, "tab" + QByteArray::number(i), [bar, i] { return bar->tabText(i); },
                  [bar, i](const QString &t) { bar->setTabText(i, t); });
            apply(bar, "tabTip" + QByteArray::number(i), [bar, i] { return bar->tabToolTip(i); },
                  [bar, i](const QString &t) { bar->setTabToolTip(i, t); });
        }
    }
    // Setting an item's text runs no handler: combo boxes react to the user only.
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < c->count(); ++i)
            apply(c, "item" + QByteArray::number(i), [c, i] { return c->itemText(i); },
                  [c, i](const QString &t) { c->setItemText(i, t); });
    }
    for (QAction *a : w->actions())
        retranslateAction(a);
}

} // namespace

QString Catalogue::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    const QString t = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!t.isEmpty() && context && sourceText) {
        QMutexLocker lock(&memoryLock());
        memory().insert(t, {QByteArray(context), QByteArray(sourceText)});
    }
    return t;
}

void retranslate(QWidget *w)
{
    if (!w)
        return;
    collectWindowContexts(w);
    retranslateOne(w);
    for (QWidget *child : w->findChildren<QWidget *>())
        retranslateOne(child);
    windowContexts().clear();
    // Texts built with arguments are built again by the code that keeps them.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &changed);
}

namespace {
class KeepTranslated : public QObject {
public:
    KeepTranslated(QObject *owner, std::function<void()> set) : QObject(owner), m_set(std::move(set)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            m_set();
        return false;
    }

private:
    std::function<void()> m_set;
};
} // namespace

void keepTranslated(QWidget *owner, std::function<void()> set)
{
    set();
    owner->installEventFilter(new KeepTranslated(owner, std::move(set)));
}

void resetTranslationMemory()
{
    QMutexLocker lock(&memoryLock());
    memory().clear();
}

} // namespace ui
