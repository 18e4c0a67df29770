/*
 * Formats captions, values and parameter blocks as text lines and prints such lines page by page.
 * The formatters return strings and keep no state; printPaged holds the depth and page number and
 * writes through the Page it is given.
 */
#include "model/listtext.h"

#include <QCoreApplication>

namespace listtext {

namespace {
constexpr int kCaptionWidth = 30;
constexpr int kSeparatorWidth = 47;
constexpr int kPerRow = 6;
} // namespace

QString separator() { return QString(kSeparatorWidth, QLatin1Char('-')); }

QString pad_caption(const QString &caption)
{
    return caption.size() >= kCaptionWidth ? caption : caption.leftJustified(kCaptionWidth, QLatin1Char(' '));
}

QString item(const QString &caption, const QString &value) { return pad_caption(caption) + QLatin1Char(':') + value; }

QStringList blockRows(const QStringList &block)
{
    // value() makes an empty block yield one empty line here.
    QStringList rows{block.value(0)};
    const int further = int(block.size()) - 1;
    // The test for 1 forces a row even without further lines. Nine lines give rows starting at 1
    // and 7, the second with four empty places.
    for (int first = 1; first == 1 || first <= further; first += kPerRow) {
        QStringList row;
        for (int k = first; k < first + kPerRow; ++k)
            row << block.value(k); // past the end: empty
        rows << row.join(QLatin1Char(' '));
    }
    return rows;
}

void printPaged(Page &page, const QStringList &lines)
{
    int depth = kTop;
    int number = 1;
    for (const QString &line : lines) {
        // A page too short for the reserve still takes one line.
        if (depth > kTop && page.pageHeight() - kBottomReserve < depth) {
            page.newPage();
            ++number;
            depth = kTop;
        }
        // Reached only with a line at hand, so an empty list prints no label.
        if (depth == kTop) {
            page.text(kLeft, depth, QCoreApplication::translate("TParamList", "Seite %1").arg(number), true);
            depth += kLineHeight;
        }
        page.text(kLeft, depth, line, false);
        depth += kLineHeight;
    }
}

} // namespace listtext
