#pragma once
// Controls with the event rules the program relies on:
//  - check box: QCheckBox::toggled runs on every state change, by user or code;
//  - radio group: RadioGroup::clicked runs whenever its index changes, by user or code;
//  - spin edit, scroll bar: valueChanged (SpinEdit clamps first);
//  - edit: QLineEdit::textChanged runs on every change, by user or code;
//  - combo box: connect QComboBox::activated only; setting the index runs nothing;
//  - enter/exit of an edit: onEnter/onExit below (focus in/out).
#include <QAbstractButton>
#include <QGroupBox>
#include <QSpinBox>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QGridLayout;

namespace ui {

// Puts w into area's layout, whatever its kind, before a closing stretch; an area
// without a layout gets a vertical one. Several panels share some areas.
void addToArea(QWidget *area, QWidget *w);

// Every control and window carries an integer Tag.
int tag(const QObject *o);
void setTag(QObject *o, int value);

// Runs fn when w gains (enter) or loses (exit) the keyboard focus.
void onEnter(QWidget *w, std::function<void()> fn);
void onExit(QWidget *w, std::function<void()> fn);

// The colour of a button that the logic reads back: idle, yellow waiting,
// red running, green done.
enum class ButtonColour { Idle, Yellow, Red, Green };
void setButtonColour(QWidget *button, ButtonColour c);
ButtonColour buttonColour(const QWidget *button);

// A colour given as a BGR integer (0x00BBGGRR).
QColor bgr(quint32 value);
// Sky blue: the blind zone, the beam, a ramp that has just changed.
inline QColor skyBlue() { return bgr(0xF0CAA6); }

// A new control whose object name is its member name.
template <class T>
T *named(const QString &name, QWidget *parent)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

} // namespace ui

// A group of radio buttons addressed by index; clicked(index) fires whenever the
// index changes, whether the user or code changed it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const;
    int count() const;
    int itemIndex() const { return m_index; }
    // -1 clears the choice.
    void setItemIndex(int index);
    void setColumns(int columns);
    QAbstractButton *button(int index) const;

signals:
    void clicked(int index);

private:
    void relayout();
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    int m_index = -1;
    int m_columns = 1;
};

// A spin edit: equal limits mean no limits, otherwise values are clamped to them.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);
    void setLimits(int minValue, int maxValue);
};
