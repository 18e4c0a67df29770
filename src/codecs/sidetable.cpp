/*
 * Compares two lists of address lines in a table and lays out the dialog around it. rebuild fills
 * the cells from captions and both lists, rebuildFromMemos feeds it from the expert form, and
 * copyLines reads the cells back as text for copyTo. buildSideForm connects the buttons but fills
 * no values: until a rebuild the table shows its header alone.
 */
#include "codecs/sidetable.h"

#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace codecs {

namespace {
const int kColumnWidths[] = {200, 70, 70, 70, 70};

// Skips the four characters of "aaa:", so "005:123" gives "123".
QString valueOf(const QStringList &memo, int line) { return memo.value(line).mid(4, 3); }
} // namespace

SideTable::SideTable(const char *name, QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QLatin1String(name));
    setColumnCount(int(std::size(kColumnWidths)));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, kColumnWidths[c]);
    // The row must exist before setHeader, which returns at once on a table without rows.
    setRowCount(1);
    setHeader();
}

void SideTable::setCell(int row, int column, const QString &text)
{
    // setItem hands the item to the table, which deletes the one it replaces.
    auto *item = new QTableWidgetItem(text);
    setItem(row, column, item);
}

void SideTable::setHeader()
{
    if (rowCount() < 1)
        return;
    // The empty caption cell still needs an item, because the loop below colours the item of every
    // column.
    setCell(0, 0, QString());
    // The header is also the first line of the copy, which keeps its form in every language.
    setCell(0, 1, QStringLiteral("Adresse"));
    setCell(0, 2, QStringLiteral("Sensor"));
    setCell(0, 3, QStringLiteral("Datei"));
    setCell(0, 4, QStringLiteral("ungleich"));
    for (int c = 0; c < columnCount(); ++c)
        item(0, c)->setBackground(palette().button());
}

void SideTable::rebuild(const QStringList &captions, const QStringList &sensor, const QStringList &file, int f2Form)
{
    F2_Formular = f2Form;
    clearContents();
    setRowCount(int(captions.size()) + 1);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, kColumnWidths[c]);
    setHeader();
    for (int i = 0; i < captions.size(); ++i) {
        const int row = i + 1;
        const QString s = valueOf(sensor, row);
        const QString f = valueOf(file, row);
        setCell(row, 0, captions.at(i));
        // The address is the caption's index, not the one in the memo line. Both memos must
        // therefore list their addresses from 0 without gaps, or values appear beside the wrong
        // address.
        setCell(row, 1, QString::asprintf("%.3d", i));
        setCell(row, 2, s);
        setCell(row, 3, f);
        // Compared as text, so "5" and "005" differ while two missing lines are equal. The cell
        // gets an item even when blank, which the colouring below relies on.
        setCell(row, kSignColumn, s == f ? QString() : QStringLiteral("x"));
        if (s != f)
            item(row, kSignColumn)->setBackground(Qt::yellow);
    }
}

void SideTable::rebuildFromMemos(const QStringList &captions, int f2Form)
{
    // Without the expert form the lists are empty, and the captions stand beside blank values with
    // no sign.
    const QStringList sensor = Form1 ? Form1->TabSheet_parameter->MemoSensor->lines()->list() : QStringList();
    const QStringList file = Form1 ? Form1->TabSheet_parameter->MemoDatei->lines()->list() : QStringList();
    rebuild(captions, sensor, file, f2Form);
}

QStringList SideTable::copyLines() const
{
    QStringList lines;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        // A cell without an item adds an empty field, so the later columns keep their place in the
        // line.
        for (int c = 1; c < columnCount(); ++c)
            cells << (item(r, c) ? item(r, c)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

void SideTable::copyTo(Memo *memo) const
{
    const QStringList lines = copyLines();
    if (memo)
        memo->lines()->setList(lines);
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

SideFormParts buildSideForm(QDialog *form, const char *table, const char *copyButton, const char *captionMemo,
                            const QStringList &captions, const std::function<void()> &refresh)
{
    form->resize(791, 681);
    SideFormParts p;
    auto *row = new QHBoxLayout(form);
    p.table = new SideTable(table, form);
    row->addWidget(p.table, 2);
    auto *side = new QVBoxLayout;
    row->addLayout(side, 1);
    auto *buttons = new QHBoxLayout;
    p.refresh = new QPushButton(QStringLiteral("Refresh"), form);
    p.refresh->setObjectName(QStringLiteral("Button1"));
    p.copy = new QPushButton(QStringLiteral("Copy to Clipboard"), form);
    p.copy->setObjectName(QLatin1String(copyButton));
    buttons->addWidget(p.refresh);
    buttons->addWidget(p.copy);
    side->addLayout(buttons);
    p.scratch = new Memo(form);
    p.scratch->setObjectName(QStringLiteral("Memo1"));
    p.captions = new Memo(form);
    p.captions->setObjectName(QLatin1String(captionMemo));
    for (Memo *m : {p.scratch, p.captions}) {
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        side->addWidget(m, 1);
    }
    p.captions->lines()->setList(captions);
    QObject::connect(p.refresh, &QPushButton::clicked, form, refresh);
    // Captures the two pointers by value because p is local. Table and memo are children of the
    // form, which is also the connection's context, so the lambda does not outlive them.
    QObject::connect(p.copy, &QPushButton::clicked, form, [t = p.table, m = p.scratch] { t->copyTo(m); });
    return p;
}

} // namespace codecs
