/*
 * Builds the measurement and IO-Link pages from two sources: a few flag groups made by hand and
 * the controls generated from the nyl113 address map. The hand-made groups come first, because
 * buildMapControls later looks up the flags group to add a check box to it. That check box edits
 * one bit of the flags number in SpinEdit_Messung_flags, which stays the place where the flags are
 * held. The upload-flag button hands its work to expert::resetUploadFlag.
 */
#include "model/expert/mapforms.h"
#include "model/expert/page_nyl113.h"
#include "codecs/typenumber/nyl113.h"
#include "model/expert/uploadflag.h"
#include "model/expert/widgets.h"
#include "ui/memo.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>

Nyl113Page::Nyl113Page(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_nyl113"));
    pages = expert::named<QTabWidget>("pages", this);
    (new QVBoxLayout(this))->addWidget(pages);
    messungPage = expert::innerPage(pages, "messungPage", tr("Messung"));
    ioLinkPage = expert::innerPage(pages, "ioLinkPage", tr("IO-Link"));

    QGroupBox *flags = expert::groupBox("GroupBox_Messung_flags", tr("Messung_flags"), messungPage);
    SpinEdit_Messung_flags = expert::named<SpinEdit>("SpinEdit_Messung_flags", flags);
    SpinEdit_Messung_flags->setLimits(0, 255);
    CheckBox_Sender = expert::named<QCheckBox>("CheckBox_Sender", flags);
    CheckBox_Sender->setText(tr("Sender an"));
    // buildMapControls adds to this layout later through flags->layout(), so the group must have
    // it by then.
    auto *f = new QVBoxLayout(flags);
    f->addWidget(SpinEdit_Messung_flags);
    f->addWidget(CheckBox_Sender);
    messungPage->layout()->addWidget(flags);
    QGroupBox *asc = expert::groupBox("GroupBox_ASC_flags", tr("ASC_flags"), messungPage);
    SpinEdit_ASC_flags = expert::named<SpinEdit>("SpinEdit_ASC_flags", asc);
    SpinEdit_ASC_flags->setLimits(0, 255);
    (new QVBoxLayout(asc))->addWidget(SpinEdit_ASC_flags);
    messungPage->layout()->addWidget(asc);
    QGroupBox *leds = expert::groupBox("GroupBox_LEDs_aus_nyl113", tr("LEDs aus"), messungPage);
    SpinEdit_LEDs_aus_nyl113 = expert::named<SpinEdit>("SpinEdit_LEDs_aus_nyl113", leds);
    SpinEdit_LEDs_aus_nyl113->setLimits(0, 255);
    (new QVBoxLayout(leds))->addWidget(SpinEdit_LEDs_aus_nyl113);
    messungPage->layout()->addWidget(leds);
    QGroupBox *housing = expert::groupBox("GroupBox_Messung_gehaeuse", tr("Gehäuse"), messungPage);
    SpinEdit_Messung_gehaeuse = expert::named<SpinEdit>("SpinEdit_Messung_gehaeuse", housing);
    SpinEdit_Messung_gehaeuse->setLimits(0, 255);
    (new QVBoxLayout(housing))->addWidget(SpinEdit_Messung_gehaeuse);
    messungPage->layout()->addWidget(housing);
    // Must follow the flags group, which it searches by name and uses without a null check, and
    // precede the stretch that closes the measurement page.
    buildMapControls();
    static_cast<QVBoxLayout *>(messungPage->layout())->addStretch();

    Button_Reset_Uploadflag = expert::button("Button_Reset_Uploadflag", tr("Upload-Flag zurücksetzen"), ioLinkPage);
    ui::addToArea(ioLinkPage, Button_Reset_Uploadflag);
    // The lambda needs nothing from the page; passing this as context ends the connection when the
    // page is destroyed.
    connect(Button_Reset_Uploadflag, &QPushButton::clicked, this, [] { expert::resetUploadFlag(); });
}

// ---- the address map's controls -------------------------------------------------------

namespace {

// Spin edits the sensor's IO-Link stack keeps in bytes of its own choosing: no range;
// the writer refuses what their bytes cannot hold.
const char *const kUnranged[] = {
    "SpinEdit_IOL_CRC", "SpinEdit_IOL_DeviceAccessLocks", "SpinEdit_IOL_UpdateFlag",
    "SpinEdit_IOL_vendorID", "SpinEdit_IOL_capabilities",
};

// Compares the characters, not the pointers, as the map's target is a different string object from
// the one in the list.
bool unranged(const char *name)
{
    for (const char *u : kUnranged)
        if (qstrcmp(u, name) == 0)
            return true;
    return false;
}

// Picks the widget class by the row's kind and names it after the row's target. The parent is the
// widget that carries the form, so the control is destroyed along with it.
QWidget *nyl113Control(const typenumber::MapRow &row, QWidget *parent)
{
    using typenumber::Kind;
    switch (row.kind) {
    case Kind::Spin: {
        auto *s = expert::named<SpinEdit>(row.target, parent);
        // The field's bytes bound a ranged one.
        s->setLimits(0, unranged(row.target) ? 0 : int((qint64(1) << (8 * row.bytes)) - 1));
        return s;
    }
    case Kind::MemoBytes: {
        auto *m = expert::named<Memo>(row.target, parent);
        m->setMaximumHeight(90);
        return m;
    }
    // Every kind without a case of its own is shown as plain text.
    default: return expert::named<QLineEdit>(row.target, parent);
    }
}

} // namespace

void Nyl113Page::buildMapControls()
{
    expert::MapForms forms(pages, true);
    for (const typenumber::MapRow &row : nyl113::layout()) {
        if (row.window != typenumber::Window::Form1 || !row.page)
            continue;
        // A row for which there is no form is skipped without a message, and its control is never
        // created.
        if (QFormLayout *form = forms.formFor(row.page, row.target))
            form->addRow(expert::registerName(row.target), nyl113Control(row, form->parentWidget()));
    }
    // Closes the IO-Link page here, once its map rows are in; the constructor does the same for
    // the measurement page after this call.
    static_cast<QVBoxLayout *>(ioLinkPage->layout())->addStretch();

    auto *flags = findChild<QGroupBox *>(QStringLiteral("GroupBox_Messung_flags"));
    CheckBox_Normierung = expert::named<QCheckBox>("CheckBox_Normierung", flags);
    CheckBox_Normierung->setText(tr("Normierung"));
    flags->layout()->addWidget(CheckBox_Normierung);
    // toggled also fires when code changes the check box, so the bit follows in that case too.
    connect(CheckBox_Normierung, &QCheckBox::toggled, this, &Nyl113Page::CheckBox_NormierungClick);
}

void Nyl113Page::CheckBox_NormierungClick()
{
    const int v = SpinEdit_Messung_flags->value();
    // Bit 1 alone is changed: ticking turns 5 into 7, clearing turns 7 back into 5. Repeating
    // either does no harm, and a value within 0 to 255 stays within it. Nothing here works the
    // other way: typing a number in the spin edit does not move the check box.
    SpinEdit_Messung_flags->setValue(CheckBox_Normierung->isChecked() ? v | 2 : v & ~2);
}
