#pragma once
// Flag-byte editors of the expert form. A flag register is shown as a bit string in
// an edit (first character the highest bit), one check box per bit, a label with its
// decimal value, and is kept in a variable or image byte (or, for some, the label
// alone, which the family writer reads). One class serves every register; the rows
// of flageditor.cpp say what differs.
#include "model/state.h"

#include <QList>
#include <QScopedValueRollback>
#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TForm1;

namespace expert {

struct FlagEditorRow;

// The write of a setting changed with online programming on (PutPara). Inside an
// editor run, and in what its side effects run (main-window handlers too), it waits
// for the end of the outermost run, so the sensor gets the finished set once.
void writeAtOnce();
// Runs fn as one run: the writes it asks for through writeAtOnce become one, at its end.
void runAsOneWrite(const std::function<void()> &fn);

// While one lives, the window is filled from a decoded set (a read or an opened
// file): the set is on the sensor or in its file already, so the writes that the
// handlers run by the fill ask for are dropped, here and in PutPara. It holds the
// one program-wide flag fillingWindow; scopes nest.
class FillScope {
public:
    FillScope() = default;
    FillScope(const FillScope &) = delete;
    FillScope &operator=(const FillScope &) = delete;

private:
    QScopedValueRollback<bool> m_flag{fillingWindow, true};
};

// "1" for a ticked box, else "0".
QChar CheckboxToChar(bool Checked);

class FlagByteEditor : public QObject {
    Q_OBJECT
public:
    // Builds the editor's edit, label and boxes into `group`.
    FlagByteEditor(const FlagEditorRow &row, TForm1 *form, QGroupBox *group);

    QLineEdit *edit() const { return m_edit; }
    QLabel *label() const { return m_label; }
    // The box of a bit; null for a bit that has none.
    QCheckBox *box(int bit) const { return m_boxes.value(bit); }
    int boxCount() const { return int(m_boxes.size()); }
    int width() const; // characters of the bit string: 8, or 32 for the gav register

    // The editor with one of its boxes as Sender: the bit of that box goes into the
    // text, the value into the target and the label; "at once" editors write.
    void run(QObject *Sender);
    // What a display filler does: the edit takes the value's bit string, every box
    // its bit, then the editor runs once per box.
    void fill(quint32 value);

private:
    void sideEffects(int bit, QCheckBox *box);
    void store(quint32 value);
    void afterStore(quint32 value);

    const FlagEditorRow &m_row;
    TForm1 *m_form;
    QLineEdit *m_edit;
    QLabel *m_label;
    QList<QCheckBox *> m_boxes; // index = bit
};

// Builds every editor of the table onto its page of the form.
void buildFlagEditors(TForm1 *form);

} // namespace expert
