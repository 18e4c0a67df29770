#pragma once
// The line kinds of the printed parameter list and its paging, as values: no
// widget and no printer, so they can be tested alone.
#include <QString>
#include <QStringList>

namespace listtext {

// 47 characters "-".
QString separator();
// Blanks appended until the caption is 30 characters long; a longer caption is
// not shortened.
QString pad_caption(const QString &caption);
// The caption padded, ":" and the value.
QString item(const QString &caption, const QString &value);

// Line 0 of a block alone, then the further lines six per row joined by one
// blank; at least one row, places past the last line empty.
QStringList blockRows(const QStringList &block);

// What the paging writes on: a page of a given height, in 0.1 mm with the depth
// growing downwards from the top of the printable area.
class Page {
public:
    virtual ~Page() = default;
    virtual int pageHeight() const = 0;
    virtual void newPage() = 0;
    virtual void text(int x, int depth, const QString &line, bool bold) = 0;
};

// The pen starts 25 mm from the left and the top; every line and the bold page
// label "Seite n" at the top of each page take 4 mm; a line that would start
// less than 50 mm above the page's end goes to a new page.
void printPaged(Page &page, const QStringList &lines);

constexpr int kLeft = 250;
constexpr int kTop = 250;
constexpr int kLineHeight = 40;
constexpr int kBottomReserve = 500;

} // namespace listtext
