#include "ui/retranslate.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMutex>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

struct Source {
    QByteArray context;
    QByteArray text;
    bool operator==(const Source &o) const { return text == o.text && context == o.context; }
};

QMutex &memoryLock()
{
    static QMutex m;
    return m;
}

// Shown translation -> where it came from, the last noted last: two sources may
// give one translation ("Save" for "Speichern" and for "Save").
QHash<QString, QList<Source>> &memory()
{
    static QHash<QString, QList<Source>> m;
    return m;
}

void note(const QString &translation, const Source &source)
{
    QList<Source> &sources = memory()[translation];
    sources.removeOne(source);
    sources << source;
}

// Counts the notes the catalogues take, so a caller can tell whether a lookup noted one.
quint64 &notesTaken()
{
    static quint64 n = 0;
    return n;
}

bool remembered(const QString &shown, Source *out)
{
    QMutexLocker lock(&memoryLock());
    const auto it = memory().constFind(shown);
    if (it == memory().cend() || it->isEmpty())
        return false;
    *out = it->last();
    return true;
}

// The live catalogues; only they translate this program's contexts.
QList<const Catalogue *> &catalogues()
{
    static QList<const Catalogue *> all;
    return all;
}

// A lookup that no catalogue can answer gives the source text back and notes nothing.
bool anyCatalogueMayHave(const QByteArray &context, const QByteArray &text)
{
    const QList<const Catalogue *> &all = catalogues();
    return all.isEmpty() ||
           std::any_of(all.cbegin(), all.cend(), [&](const Catalogue *c) { return c->mayHave(context, text); });
}

bool anyCatalogueMayHave(const QByteArray &text)
{
    const QList<const Catalogue *> &all = catalogues();
    return all.isEmpty() || std::any_of(all.cbegin(), all.cend(), [&](const Catalogue *c) { return c->mayHave(text); });
}

struct LookupKey {
    QByteArray context;
    QByteArray text;
    bool operator==(const LookupKey &o) const { return text == o.text && context == o.context; }
};
size_t qHash(const LookupKey &k, size_t seed = 0) { return qHashMulti(seed, k.context, k.text); }

// What one re-reading of a window has looked up already: a window asks the same few
// contexts for thousands of texts.
struct Pass {
    struct Lookup {
        QString translation;
        bool noted = false; // a catalogue noted the translation's origin
    };
    QHash<const QObject *, QList<QByteArray>> chains;
    QHash<LookupKey, Lookup> lookups;
};
Pass *currentPass = nullptr;

// QCoreApplication::translate; within a pass each context and text is asked once, and
// a repeated answer notes its origin again as the catalogue did the first time.
QString translate(const QByteArray &context, const QByteArray &text)
{
    if (!currentPass)
        return QCoreApplication::translate(context.constData(), text.constData());
    const LookupKey key{context, text};
    const auto it = currentPass->lookups.constFind(key);
    if (it != currentPass->lookups.cend()) {
        if (it->noted) {
            QMutexLocker lock(&memoryLock());
            note(it->translation, {context, text});
        }
        return it->translation;
    }
    quint64 before;
    {
        QMutexLocker lock(&memoryLock());
        before = notesTaken();
    }
    Pass::Lookup lookup;
    lookup.translation = QCoreApplication::translate(context.constData(), text.constData());
    {
        QMutexLocker lock(&memoryLock());
        lookup.noted = notesTaken() != before;
    }
    currentPass->lookups.insert(key, lookup);
    return lookup.translation;
}

// Qt's own classes translate nothing of ours; our class names may begin with Q too
// ("QrvPage"), but never with Q and a capital.
bool isQtClass(const QByteArray &name)
{
    return name.size() > 1 && name.at(0) == 'Q' && name.at(1) >= 'A' && name.at(1) <= 'Z';
}

// The classes of o and of its parents, nearest first.
QList<QByteArray> chainOf(const QObject *o)
{
    if (!o)
        return {};
    if (currentPass) {
        const auto it = currentPass->chains.constFind(o);
        if (it != currentPass->chains.cend())
            return *it;
    }
    QList<QByteArray> out;
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
        const QByteArray name(m->className());
        if (!isQtClass(name) && !out.contains(name))
            out << name;
    }
    for (const QByteArray &name : chainOf(o->parent()))
        if (!out.contains(name))
            out << name;
    if (currentPass)
        currentPass->chains.insert(o, out);
    return out;
}

// The contexts a text of o may have been translated in: the classes of o and of
// its parents, nearest first (tr() uses the class that built the control), then
// the two windows whose context free routines borrow.
QList<QByteArray> contextsOf(const QObject *o)
{
    QList<QByteArray> out = chainOf(o);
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
    // Noted translations of several sources: the one of the nearest context. A window
    // built in another language than German has no other record of its texts' origin.
    QList<Source> noted;
    {
        QMutexLocker lock(&memoryLock());
        noted = memory().value(shown);
    }
    if (noted.size() > 1) {
        for (const QList<QByteArray> &contexts : {contextsOf(owner), windowContexts()})
            for (const QByteArray &context : contexts)
                for (const Source &source : noted)
                    if (source.context == context) {
                        *out = source;
                        return true;
                    }
    }
    const QByteArray text = shown.toUtf8();
    // A text no catalogue holds (a value, a unit) can only come from what they noted.
    if (!anyCatalogueMayHave(text))
        return remembered(shown, out);
    const QList<QByteArray> near = contextsOf(owner);
    // A text that is itself a source of the owner's contexts is that source, though
    // another source may give the same translation ("Save" beside "Speichern").
    // A catalogue that has it notes it while translating.
    for (const QByteArray &context : near) {
        if (anyCatalogueMayHave(context, text))
            translate(context, text);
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
            if (anyCatalogueMayHave(context, text) && translate(context, text) != shown) {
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
    const QString now = translate(source.context, source.text);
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

Catalogue::Catalogue(QObject *parent) : QTranslator(parent)
{
    catalogues() << this;
}

Catalogue::~Catalogue()
{
    catalogues().removeOne(this);
}

namespace {

// The message list of a compiled catalogue: per message tagged fields, the
// context and the source text among them, up to an end tag.
enum QmBlock : quint8 { QmMessages = 0x69 };
enum QmTag : quint8 {
    QmEnd = 1,
    QmTranslation = 3,
    QmObsolete1 = 5,
    QmSourceText = 6,
    QmContext = 7,
    QmComment = 8,
};

quint32 bigEndian32(const QByteArray &d, qsizetype at)
{
    return quint32(quint8(d.at(at))) << 24 | quint32(quint8(d.at(at + 1))) << 16 |
           quint32(quint8(d.at(at + 2))) << 8 | quint32(quint8(d.at(at + 3)));
}

// source text -> contexts; false when the file is unreadable or a message lacks
// either (a stripped file).
bool readContents(const QByteArray &d, QHash<QByteArray, QList<QByteArray>> *out)
{
    constexpr qsizetype kMagic = 16;
    qsizetype at = kMagic;
    QByteArray messages;
    while (at + 5 <= d.size()) {
        const quint8 block = quint8(d.at(at));
        const quint32 length = bigEndian32(d, at + 1);
        at += 5;
        if (length > quint32(d.size() - at))
            return false;
        if (block == QmMessages)
            messages = d.mid(at, length);
        at += length;
    }
    if (messages.isEmpty())
        return false;
    QByteArray context, source;
    bool hasContext = false, hasSource = false;
    for (qsizetype m = 0; m < messages.size();) {
        const quint8 tag = quint8(messages.at(m++));
        if (tag == QmEnd) {
            if (!hasContext || !hasSource)
                return false;
            (*out)[source] << context;
            hasContext = hasSource = false;
            continue;
        }
        if (tag == QmObsolete1) {
            m += 4;
            continue;
        }
        if (tag != QmTranslation && tag != QmSourceText && tag != QmContext && tag != QmComment)
            return false;
        if (m + 4 > messages.size())
            return false;
        const quint32 length = bigEndian32(messages, m);
        m += 4;
        if (tag == QmTranslation && length == 0xffffffffu)
            continue;
        if (length > quint32(messages.size() - m))
            return false;
        if (tag == QmContext) {
            context = messages.mid(m, length);
            hasContext = true;
        } else if (tag == QmSourceText) {
            source = messages.mid(m, length);
            hasSource = true;
        }
        m += length;
    }
    return true;
}

} // namespace

void Catalogue::indexContents()
{
    m_contexts.clear();
    m_indexed = false;
    QFile file(filePath());
    if (filePath().isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QHash<QByteArray, QList<QByteArray>> contexts;
    if (readContents(file.readAll(), &contexts)) {
        m_contexts = std::move(contexts);
        m_indexed = true;
    }
}

bool Catalogue::mayHave(const QByteArray &sourceText) const
{
    return !m_indexed || m_contexts.contains(sourceText);
}

bool Catalogue::mayHave(const QByteArray &context, const QByteArray &sourceText) const
{
    if (!m_indexed)
        return true;
    const auto it = m_contexts.constFind(sourceText);
    return it != m_contexts.cend() && it->contains(context);
}

QString Catalogue::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    const QString t = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!t.isEmpty() && context && sourceText) {
        QMutexLocker lock(&memoryLock());
        note(t, {QByteArray(context), QByteArray(sourceText)});
        ++notesTaken();
    }
    return t;
}

void retranslate(QWidget *w)
{
    if (!w)
        return;
    Pass pass;
    Pass *const outer = currentPass;
    currentPass = &pass;
    collectWindowContexts(w);
    retranslateOne(w);
    for (QWidget *child : w->findChildren<QWidget *>())
        retranslateOne(child);
    windowContexts().clear();
    currentPass = outer;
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
