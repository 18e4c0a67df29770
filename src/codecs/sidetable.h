#pragma once
// The comparison table of a family side form (kibo, nyl+, gavm): one row per block
// address with its caption, the value last read from the sensor, the value of the
// file last opened and an "x" on a yellow ground where the two differ. Row 0 is the
// header row; sensor and file values are paired by line position of their memos.
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <tuple>

class Memo;
class QDialog;
class QPushButton;

namespace codecs {

class SideTable : public QTableWidget {
    Q_OBJECT
public:
    SideTable(const char *name, QWidget *parent = nullptr);

    // Rebuilds the table: row i + 1 for caption line i, its value the characters 5..7 of
    // line i + 1 of `sensor` and of `file` (a missing line reads empty), and makes F2
    // toggle the form of `f2Form`.
    void rebuild(const QStringList &captions, const QStringList &sensor, const QStringList &file, int f2Form);
    // The same with the expert form's sensor and file memos (MemoSensor, MemoDatei).
    void rebuildFromMemos(const QStringList &captions, int f2Form);
    // Every row, header included, as address, sensor, file and sign joined by TABs (the
    // caption column is not copied).
    QStringList copyLines() const;
    // Those lines into `memo` and onto the clipboard (set once, at the end).
    void copyTo(Memo *memo) const;

    static constexpr int kSignColumn = 4;

private:
    void setHeader();
    void setCell(int row, int column, const QString &text);
};

// The parts of a family side form: the table on the left; on the right the buttons
// "Refresh" and "Copy to Clipboard", the scratch memo Memo1 and the caption memo.
struct SideFormParts {
    SideTable *table;
    QPushButton *refresh;
    QPushButton *copy;
    Memo *scratch;
    Memo *captions;
    auto tie() { return std::tie(table, refresh, copy, scratch, captions); }
};
// Lays out `form` (client area 791 x 681) with its parts, the caption memo holding
// `captions`. The button captions are the same in every language (a service window).
// A click on "Refresh" runs `refresh`; "Copy to Clipboard" copies the table to Memo1
// and the clipboard.
SideFormParts buildSideForm(QDialog *form, const char *table, const char *copyButton, const char *captionMemo,
                            const QStringList &captions, const std::function<void()> &refresh);

} // namespace codecs
