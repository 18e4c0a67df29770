/*
 * Carries the user's actions on panel controls to flag bits and sensor writes. Combo boxes, bound
 * check boxes, radio groups and SettingCheckBox all go through asUserChange, which runs the
 * handler and asks for the write inside one runAsOneWrite bracket, so a handler that sets several
 * bits does not cause several writes.
 */
#include "shell/panels/panelcontrols.h"
#include "editors/hooks.h"
#include "model/expert/flageditor.h"

#include "ui/controls.h"

#include <QComboBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <span>

namespace panels {

void asUserChange(const std::function<void()> &fn)
{
    expert::runAsOneWrite([&] {
        fn();
        editors::writeIfOnline();
    });
}

void onUserChoice(QComboBox *combo, const std::function<void()> &handler)
{
    QObject::connect(combo, &QComboBox::activated, combo, [handler] { asUserChange(handler); });
}

QWidget *scrolledColumn(QWidget *panel)
{
    auto *scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    // The layout must be in place before setWidget, or the scroll area would not show the column.
    new QVBoxLayout(inner);
    scroll->setWidget(inner);
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(scroll);
    return inner;
}

void bindControlBits(QObject *root, const ControlBit *rows, int count, QObject *context)
{
    for (const ControlBit &row : std::span(rows, size_t(count))) {
        QObject *control = root->findChild<QObject *>(QLatin1String(row.control));
        // The row is copied because the connection outlives the loop; the strings it points to
        // must live as long as the connection.
        auto apply = [row](bool state) {
            if (row.paused && row.paused())
                return;
            asUserChange([&] {
                // With inverse set, a ticked control clears the bits; a null bit2 is skipped.
                for (const char *bit : {row.bit, row.bit2})
                    if (bit)
                        editors::setFormBox(bit, state != row.inverse);
            });
        };
        if (auto *g = qobject_cast<RadioGroup *>(control))
            QObject::connect(g, &RadioGroup::clicked, context, [apply](int index) {
                // A negative index means no item is chosen, so the bits stay as they are.
                if (index >= 0)
                    apply(index > 0);
            });
        else if (auto *b = qobject_cast<QCheckBox *>(control))
            QObject::connect(b, &QCheckBox::toggled, context, apply);
    }
}

} // namespace panels

SettingCheckBox::SettingCheckBox(const char *name, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(QLatin1String(name));
}

void SettingCheckBox::nextCheckState()
{
    // Only the user's click comes here; the toggled handler runs inside.
    panels::asUserChange([this] { QCheckBox::nextCheckState(); });
}
