/*
 * Builds the "IO-Link" group box of the nyl113 add-on page from the address map, so a map row for
 * this page gets its control without further code here. Item rows become teach-in combo boxes and
 * the other rows captioned line edits, each named after its map target. The page's scroll area and
 * the layout inside it must exist before the call.
 */
#include "shell/panels/nyl113addon.h"

#include "codecs/typenumber/nyl113.h"
#include "model/expert/widgets.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "ui/retranslate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace panels {

namespace {

struct TagCaption {
    const char *target;
    const char *caption; // the IO-Link name, the same in every language
};
const TagCaption kTagCaptions[] = {
    {"Edit_IO_Link_AST_nyl113", "Application Tag"},
    {"Edit_IO_Link_FunctionTag_nyl113", "Function Tag"},
    {"Edit_IO_Link_LocationTag_nyl113", "Location Tag"},
};

// A target without a row in kTagCaptions gets its own name as caption, so its line edit is still
// labelled.
QString captionOf(const char *target)
{
    for (const TagCaption &t : kTagCaptions)
        if (qstrcmp(t.target, target) == 0)
            return QLatin1String(t.caption);
    return QLatin1String(target);
}

} // namespace

void buildNyl113MapControls(AddonArea *area)
{
    QWidget *inner = area->TabSheet_ADDON_nyl113->findChild<QScrollArea *>()->widget();
    // The cast is not checked at run time: the inner widget must carry a QVBoxLayout that already
    // ends with its stretch.
    auto *column = static_cast<QVBoxLayout *>(inner->layout());
    auto *box = new QGroupBox(QStringLiteral("IO-Link"), inner);
    box->setObjectName(QStringLiteral("GroupBox_nyl113_IOLink"));
    auto *form = new QFormLayout(box);
    for (const typenumber::MapRow &row : nyl113::layout()) {
        if (row.window != typenumber::Window::Main || qstrcmp(row.page, typenumber::kAddonPage) != 0)
            continue;
        if (row.kind == typenumber::Kind::Item) {
            auto *teach = expert::named<QComboBox>(row.target, box);
            // Empty items come first because setItemText changes existing rows only; relabelling
            // them leaves the chosen index alone.
            for (int i = 0; i < int(nyl113::teachInItems().size()); ++i)
                teach->addItem(QString());
            ui::keepTranslated(teach, [teach] {
                for (int i = 0; i < int(nyl113::teachInItems().size()); ++i)
                    teach->setItemText(i, QCoreApplication::translate("TMainDlg", nyl113::teachInItems()[size_t(i)]));
            });
            teach->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            teach->setMinimumContentsLength(12);
            form->addRow(teach);
            // The handler has nothing to do itself, but onUserChoice still ends with the write to
            // an online sensor.
            onUserChoice(teach, [] {});
            continue;
        }
        auto *tag = expert::named<QLineEdit>(row.target, box);
        tag->setToolTip(captionOf(row.target));
        form->addRow(captionOf(row.target), tag);
        QObject::connect(tag, &QLineEdit::textChanged, area, &AddonArea::Edit_IO_Link_ASTChange);
    }
    // Before the column's closing stretch.
    column->insertWidget(column->count() - 1, box);
}

} // namespace panels
