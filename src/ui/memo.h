#pragma once
#include <QObject>
#include <QPlainTextEdit>
#include <QStringList>

// The lines of a memo as a model: protocol code reads and writes them without
// touching a widget. Every added line gets a sequence number, so a wait can ask
// for lines added after a mark even when old lines were dropped or cleared.
class Lines : public QObject {
    Q_OBJECT
public:
    explicit Lines(QObject *parent = nullptr) : QObject(parent) {}

    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // Out-of-range indexes read as an empty line, as protocol code expects of an empty log.
    QString at(int i) const { return (i >= 0 && i < m_lines.size()) ? m_lines.at(i) : QString(); }
    QString operator[](int i) const { return at(i); }
    QString last() const { return at(count() - 1); }
    QString secondLast() const { return at(count() - 2); }

    void add(const QString &line);
    void insert(int i, const QString &line);
    void setLine(int i, const QString &line);
    void del(int i);
    void clear();
    // Lines joined by CR LF (with a trailing CR LF), as a memo's text.
    QString text() const;
    // Replaces all lines; CR LF, LF and CR all end a line.
    void setText(const QString &text);
    const QStringList &list() const { return m_lines; }
    void setList(const QStringList &lines);

    // Sequence position after the last added line.
    qint64 mark() const { return m_firstSeq + m_lines.size(); }
    // Lines added after mark that are still held, oldest first.
    QStringList linesSince(qint64 mark) const;

signals:
    // Fine-grained notices let a view follow a long log cheaply.
    void added(const QString &line);
    void removedAt(int index);
    void reset();
    // After every change of any kind.
    void changed();

private:
    QStringList m_lines;
    qint64 m_firstSeq = 0; // sequence number of m_lines[0]
};

// A memo control showing a Lines model; the user's edits flow back into it.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);
    Lines *lines() { return &m_lines; }
    const Lines *lines() const { return &m_lines; }

signals:
    // Only the user's edits; changes from code do not fire it.
    void userChanged();

private:
    void syncFromModel();
    Lines m_lines;
    bool m_updating = false;
};
