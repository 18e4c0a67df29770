/*
 * Keeps a list of lines as a model and a text control in step with it, in both directions. Changes
 * to the model emit signals that the control follows, cheaply for an appended or removed line and
 * by a full rebuild on reset. Typing goes the other way through setList. The flag m_updating is
 * set during either transfer, so neither side answers its own echo.
 */
#include "ui/memo.h"
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

void Lines::add(const QString &line)
{
    m_lines.append(line);
    emit added(line);
    emit changed();
}

void Lines::insert(int i, const QString &line)
{
    i = qBound(0, i, count());
    if (i == count()) {
        add(line);
        return;
    }
    m_lines.insert(i, line);
    // The mark stays put: first number 10 with three lines gives 13, and 9 with four gives 13
    // again.
    if (i == 0)
        --m_firstSeq; // a line put in front is not newer than the others
    emit reset();
    emit changed();
}

void Lines::setLine(int i, const QString &line)
{
    if (i < 0 || i >= count())
        return;
    m_lines[i] = line;
    emit reset();
    emit changed();
}

void Lines::del(int i)
{
    if (i < 0 || i >= count())
        return;
    m_lines.removeAt(i);
    if (i == 0)
        ++m_firstSeq;
    emit removedAt(i);
    emit changed();
}

void Lines::clear()
{
    // The numbers of dropped lines stay used up, so an earlier mark still works and finds only
    // lines added later.
    m_firstSeq += m_lines.size();
    m_lines.clear();
    emit reset();
    emit changed();
}

QString Lines::text() const
{
    QString t;
    for (const QString &l : m_lines) {
        t += l;
        t += QLatin1String("\r\n");
    }
    return t;
}

void Lines::setText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l = t.split(QLatin1Char('\n'));
    // Text that ends with a line end splits into one extra empty piece; only that one goes, so
    // blank lines before it survive.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    setList(l);
}

void Lines::setList(const QStringList &lines)
{
    m_firstSeq += m_lines.size();
    m_lines = lines;
    emit reset();
    emit changed();
}

QStringList Lines::linesSince(qint64 mark) const
{
    // With first number 10, mark 12 skips two lines; mark 7 is older than all held lines and
    // returns them all.
    const qint64 from = qMax<qint64>(0, mark - m_firstSeq);
    if (from >= m_lines.size())
        return {};
    return m_lines.mid(int(from));
}

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(&m_lines, &Lines::reset, this, &Memo::syncFromModel);
    connect(&m_lines, &Lines::added, this, [this](const QString &line) {
        if (m_updating)
            return;
        QScopedValueRollback guard(m_updating, true);
        if (m_lines.count() == 1)
            setPlainText(line);
        else
            appendPlainText(line);
    });
    connect(&m_lines, &Lines::removedAt, this, [this](int i) {
        if (m_updating)
            return;
        QScopedValueRollback guard(m_updating, true);
        QTextDocument *doc = document();
        // The model has already dropped its line, so the view must hold exactly one block more;
        // otherwise the text is rebuilt.
        if (m_lines.isEmpty() || doc->blockCount() != m_lines.count() + 1 || i >= doc->blockCount()) {
            setPlainText(m_lines.list().join(QLatin1Char('\n')));
            return;
        }
        // Remove block i with one of its neighbouring separators.
        QTextBlock b = doc->findBlockByNumber(i);
        QTextCursor c(doc);
        if (b.next().isValid()) {
            c.setPosition(b.position());
            c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
        } else {
            // The last block has no separator after it, so the one before it is removed.
            c.setPosition(b.previous().position() + b.previous().length() - 1);
            c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        }
        c.removeSelectedText();
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating)
            return;
        {
            QScopedValueRollback guard(m_updating, true);
            QStringList l = toPlainText().split(QLatin1Char('\n'));
            // An empty document still has one empty block, which must count as no lines.
            if (l.size() == 1 && l.first().isEmpty())
                l.clear();
            m_lines.setList(l);
        }
        // Sent after the guard is released, so a handler that changes the lines still updates the
        // view.
        emit userChanged();
    });
}

void Memo::syncFromModel()
{
    if (m_updating)
        return;
    QScopedValueRollback guard(m_updating, true);
    setPlainText(m_lines.list().join(QLatin1Char('\n')));
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
