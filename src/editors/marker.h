#pragma once
// The handler scheme every marker of the distance editors follows: a shape the
// user drags and a value edit that takes typed values and arrow keys. The
// marker holds no value of its own; it works on a variable of the distance model
// through the marker's apply routine (Set_Pos_<X>) and placing routine
// (Handle_<X>), which apply the limits and move shape and edit.
#include <QObject>
#include <functional>

class MarkerShape;
class QWidget;
class ValueEdit;

namespace editors {

class Marker : public QObject {
    Q_OBJECT
public:
    enum class Scale { Page, Beam };

    struct Setup {
        MarkerShape *shape = nullptr; // none: the edit alone (showAt then unused)
        ValueEdit *edit = nullptr;
        double *value = nullptr; // the model variable
        int *pos = nullptr;      // the marker's Pos_ field
        Scale scale = Scale::Page;
        // The lock-table control whose box locks this marker (its edit's name).
        const char *lock = nullptr;
        // In place of `lock`: a marker that moves the points of several outputs asks all their boxes.
        std::function<bool()> allowed;
        // Enter and Tab write the set while online programming is on (not so FS).
        bool writesOnEnter = true;
        // The release of a drag writes the set while online programming is on.
        bool writesOnRelease = true;
        // Where the edit travels with the marker: it stays, it ends at the marker
        // (a near limit), starts at it, or is centred over it (and kept in front of
        // the shape it overlaps). `traveller` is the widget that moves (the edit
        // when null), `travelOffset` the x of the shape's panel in its parent.
        enum class Travel { Stays, EndsAtMarker, StartsAtMarker, CentredOver } travel = Travel::Stays;
        QWidget *traveller = nullptr;
        int travelOffset = 0;
        // The edit shows the value less this offset (kzr: relative to the virtual zero point).
        std::function<double()> shownOffset;
        // A drag does nothing while this says no (the end-value marker while hidden).
        std::function<bool()> draggable;
        std::function<void()> apply; // Set_Pos_<X>: position from the value, then place
        std::function<void()> place; // Handle_<X>: limits, then edit, position, shape
        // Extra work after the release and after leaving the edit.
        std::function<void()> afterRelease;
        std::function<void()> afterExit;
    };

    Marker(const Setup &setup, QObject *parent);
    const Setup &setup() const { return m_setup; }

    // The mouse handlers (MouseDown, MouseMove with the pointer's x in the shape,
    // MouseUp) and the key handler of the edit; true when the key was taken.
    void MouseDown();
    void MouseMove(int X);
    void MouseUp();
    bool KeyDown(int key);
    void Exit();

    // The placing routine's common tail: the value into the edit, the position,
    // the edit beside the marker, the shape centred on it, the text selected, the
    // shape in front.
    void showAt(double value);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool allowed() const;
    double offset() const;
    Setup m_setup;
    // The edit's text when it took the focus or was last taken: leaving the edit
    // with it unchanged neither rounds the value to the text nor writes it.
    QString m_textAtEntry;
};

// FormCreate of the main window: fixes the half width of every marker shape on
// `window`, and gives the editors' value edits no standard context menu.
void fixHalfWidths(QWidget *window);
void noContextMenus(QWidget *window);

} // namespace editors
