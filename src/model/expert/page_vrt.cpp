/*
 * Shows readable values beside the raw register numbers of the vrt sensors. A text change in the
 * NT or RM edit runs its handler, which converts the number and fills the label; MS has no such
 * handler. Both conversions read the global type code at that moment, so a new type code alone
 * does not refresh the labels.
 */
#include "model/expert/page_vrt.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/widgets.h"

#include <QGridLayout>
#include <QLineEdit>

using expert::label;
using expert::named;

VrtPage::VrtPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_vrt"));
    auto *page = new QGridLayout(this);
    int row = 0;
    auto value = [&](const char *editName, const char *labelName, QLineEdit **edit, QLabel **shown) {
        *edit = named<QLineEdit>(editName, this);
        *shown = label(labelName, QString(), this);
        // The caption is the edit's name without its first five characters, so "Edit_RM" gives
        // "RM". Names passed here must start with a prefix of that length.
        page->addWidget(new QLabel(QString::fromLatin1(editName + 5), this), row, 0);
        page->addWidget(*edit, row, 1);
        page->addWidget(*shown, row, 2);
        ++row;
    };
    value("Edit_RM", "Label_RM", &Edit_RM, &Label_RM);
    value("Edit_MS", "Label_MS", &Edit_MS, &Label_MS);
    value("Edit_NT", "Label_NT", &Edit_NT, &Label_NT);
    Button_vrt_geschuetzter_Bereich =
        expert::button("Button_vrt_geschuetzter_Bereich", tr("geschützten Bereich auslesen"), this);
    page->addWidget(Button_vrt_geschuetzter_Bereich, row, 0, 1, 3);
    // The row below the button takes the spare height and keeps the rows above together.
    page->setRowStretch(row + 1, 1);

    connect(Edit_NT, &QLineEdit::textChanged, this, &VrtPage::Edit_NTChange);
    connect(Edit_RM, &QLineEdit::textChanged, this, &VrtPage::Edit_RMChange);
}

// Text that does not convert counts as 0 without a message, unlike in Edit_RMChange.
void VrtPage::Edit_NTChange()
{
    qint64 n = 0;
    if (!expert::parseInt(Edit_NT->text(), &n))
        n = 0;
    // For type code 004 a count of 100 gives 5.6152344, shown to two decimals; for the other codes
    // the factors come to 0.069 per count, so 100 gives 6.9.
    const double shown = Typcode_vrt == QLatin1String("004") ? double(n) * 56.152344 / 1000
                                                             : double(n) * 4e-7 * 69 / 0.4 * 1000;
    Label_NT->setText(expert::twoDecimals(shown));
}

void VrtPage::Edit_RMChange()
{
    // Repetition rate in ms from the register, by the controller's clock.
    struct Clock {
        const char *typcode;
        double factor, offset;
    };
    static const Clock kClocks[] = {
        {"000", 0.1024, 0.0086},
        {"003", 0.1024, 0.0086},
        {"001", 0.083333333, 0.0069986979095},
        {"002", 0.083333333, 0.0069986979095},
        {"004", 0.083333333, 0.0069986979095},
    };
    const Clock *clock = nullptr;
    // Another sensor family or an unlisted type code leaves the pointer null. Each code stands in
    // the table once, so running on after a match changes nothing.
    if (Sensor_Familie == QLatin1String("vrt"))
        for (const Clock &c : kClocks)
            if (Typcode_vrt == QLatin1String(c.typcode))
                clock = &c;
    if (!clock) {
        // This comes before the text is parsed, so without a clock even invalid text shows zero
        // and is not reported.
        Label_RM->setText(expert::twoDecimals(0));
        return;
    }
    qint64 n = 0;
    // When the text does not convert, the label keeps its former value.
    if (!expert::parseInt(Edit_RM->text(), &n)) {
        // An empty edit is being typed into or not filled yet.
        if (!Edit_RM->text().trimmed().isEmpty())
            expert::reportInvalidInteger(Edit_RM->text());
        return;
    }
    // The register counts from zero, hence the added one. With type code 000 a register of 99
    // gives 100 * 0.1024 + 0.0086 = 10.2486, shown to two decimals.
    Label_RM->setText(expert::twoDecimals((double(n) + 1) * clock->factor + clock->offset));
}
