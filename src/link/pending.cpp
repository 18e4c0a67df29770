/*
 * Each accessor searches its window by object name and creates a hidden control only on a miss, so
 * later calls find the same one, owned by that window.
 */
#include "link/pending.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QLabel>

namespace linkpending {

namespace {

// The control named `name` on `window`, or a hidden stand-in of that name.
template <class Find, class Make = Find>
Find *control(QWidget *window, const char *name, void (*init)(Make *) = nullptr)
{
    // Without the window the accessors return null.
    if (!window)
        return nullptr;
    if (Find *c = window->findChild<Find *>(QLatin1String(name)))
        return c;
    // The search type can be wider than the made one: any QSpinBox matches, but a SpinEdit is
    // created.
    Make *c = new Make(window);
    c->setObjectName(QLatin1String(name));
    c->hide();
    if (init)
        init(c);
    return c;
}

void noLimits(SpinEdit *s) { s->setLimits(0, 0); }

} // namespace

QLabel *Label_Echolaufzeit() { return control<QLabel>(TempDlg, "Label_Echolaufzeit"); }
QLabel *Label_qel_Temp() { return control<QLabel>(TempDlg, "Label_qel_Temp"); }
QSpinBox *SpinEdit_Entfernung() { return control<QSpinBox, SpinEdit>(TempDlg, "SpinEdit_Entfernung", noLimits); }

QString Teach_Befehl;

void reset()
{
    Teach_Befehl.clear();
}

} // namespace linkpending
