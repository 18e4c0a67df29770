/*
 * Builds one row of controls per entry of kSlots and sends a slot's settings to the sensor when
 * its send button is pressed. Most values are not kept here: gain, pulses, class byte and the
 * teach-in threshold are looked up by object name on Form1, while the other three thresholds are
 * spin edits of this panel. A send copies them as three-digit strings into MainDlg and the
 * recorder's labels, then calls registerwrite::specialWrite. A reset goes the other way, from a
 * row of the material class table into the spin edits, and then refreshes the slot's
 * identification label.
 */
#include "shell/panels/qrvmaterial.h"
#include "link/form_kommunikation.h"
#include "link/registerwrite.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_qrv.h"
#include "measure/schreibdlg.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// One material slot. Gain, pulses and the teach-in threshold are found on the
// expert form, the rest on this panel.
struct Slot {
    // Object name of the send button; LbButton_Click finds the slot by comparing the sender's name
    // with it, so it must be unique in kSlots.
    const char *send;
    const char *caption;
    const char *classLabel; // the class byte's label on the expert form
    const char *gain;
    const char *threshold;
    // Says where the threshold name is looked up: true on Form1, false among this panel's
    // children.
    bool thresholdOnForm;
    const char *pulses;
    const char *filterBox;
    const char *classFilterBit;
    const char *idLabel;
    int tableRow; // 0: no reset
};
// clang-format off
const Slot kSlots[] = {
    {"LbButton_Standard",   QT_TRANSLATE_NOOP("QrvMaterialPanel", "Material 1"),    "Label_BK000", "SpinEdit_VF1", "SpinEdit_SS1", false, "SpinEdit_SI1", "CheckBox_DBF_standard", "CheckBox_BK000_7", "Label_ID_standard", 1},
    {"LbButton_Grammatur2", QT_TRANSLATE_NOOP("QrvMaterialPanel", "Material 2"),    "Label_BK010", "SpinEdit_VF2", "SpinEdit_SS2", false, "SpinEdit_SI2", "CheckBox_DBF_G2",       "CheckBox_BK010_7", "Label_ID_G2",       2},
    {"LbButton_Grammatur3", QT_TRANSLATE_NOOP("QrvMaterialPanel", "Material 3"),    "Label_BK100", "SpinEdit_VF0", "SpinEdit_SS0", false, "SpinEdit_SI0", "CheckBox_DBF_G3",       "CheckBox_BK100_7", "Label_ID_G3",       3},
    {"LbButton_TeachWert",  QT_TRANSLATE_NOOP("QrvMaterialPanel", "Teach-in-Wert"), "Label_BK110", "SpinEdit_VF4", "SpinEdit_SS3", true,  "SpinEdit_SI3", "CheckBox_DBF_TW",       "CheckBox_BK110_7", "Label_ID_TW",       0},
};
// clang-format on

template <class T>
T *onForm(const char *name)
{
    // The lookup runs anew at each call, so the panel can be built before Form1 exists. The result
    // is null without Form1 or without a child of that name and type.
    return Form1 ? Form1->findChild<T *>(QLatin1String(name)) : nullptr;
}


// The precision pads with zeros and does not cut: 7 gives "007", 255 gives "255" and 1000 would
// give "1000".
QString threeDigits(int n) { return QString::asprintf("%.3d", n); }

} // namespace

QrvMaterialPanel::QrvMaterialPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Visualisierung"));
    auto *grid = new QGridLayout(this);
    auto named = []<class T>(T *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // These arrays hold the addresses of the members, so the loop below can fill them by index.
    // Their order must be that of kSlots: the third entry is slot 3, whose threshold member is
    // SpinEdit_SS0.
    QPushButton **send[] = {&LbButton_Standard, &LbButton_Grammatur2, &LbButton_Grammatur3, &LbButton_TeachWert};
    SpinEdit **thresholds[] = {&SpinEdit_SS1, &SpinEdit_SS2, &SpinEdit_SS0, nullptr};
    QCheckBox **filters[] = {&CheckBox_DBF_standard, &CheckBox_DBF_G2, &CheckBox_DBF_G3, &CheckBox_DBF_TW};
    QLabel **ids[] = {&Label_ID_standard, &Label_ID_G2, &Label_ID_G3, &Label_ID_TW};
    QPushButton **resets[] = {&LbButton_1, &LbButton_2, &LbButton_3};
    const char *const resetNames[] = {"LbButton_1", "LbButton_2", "LbButton_3"};
    const char *const resetCaptions[] = {QT_TRANSLATE_NOOP("QrvMaterialPanel", "Standard"), QT_TRANSLATE_NOOP("QrvMaterialPanel", "Dick"),
                                         QT_TRANSLATE_NOOP("QrvMaterialPanel", "Dünn")};

    for (int i = 0; i < 4; ++i) {
        const Slot &s = kSlots[i];
        QPushButton *b = *send[i] = named(new QPushButton(tr(s.caption), this), s.send);
        grid->addWidget(b, i, 0);
        connect(b, &QPushButton::clicked, this, [this, b] { LbButton_Click(b); });
        // The teach-in slot has a null entry here because its threshold spin edit is on the expert
        // form; its grid cell in column 1 stays empty.
        if (thresholds[i]) {
            SpinEdit *t = *thresholds[i] = named(new SpinEdit(this), s.threshold);
            t->setLimits(0, 255);
            grid->addWidget(t, i, 1);
        }
        QCheckBox *f = *filters[i] = named(new QCheckBox(tr("Filter"), this), s.filterBox);
        grid->addWidget(f, i, 2);
        // The slot's class filter bit on the expert form follows; its editor updates the class byte.
        connect(f, &QCheckBox::toggled, this, [s](bool on) {
            // The box is looked up at the time of the toggle; without the expert form the toggle
            // changes only this panel.
            if (auto *bit = onForm<QCheckBox>(s.classFilterBit))
                bit->setChecked(on);
        });
        QLabel *id = *ids[i] = named(new QLabel(this), s.idLabel);
        id->setToolTip(tr("V=Verstärkung, S=Schaltschwelle Doppel-/Einzelbogen, I=Anzahl der Sendeimpulse"));
        grid->addWidget(id, i, 3);
        // Only the first three slots have a row in the class table, so resetSlot is never
        // connected for the teach-in slot.
        if (i < 3) {
            QPushButton *r = *resets[i] = named(new QPushButton(tr(resetCaptions[i]), this), resetNames[i]);
            grid->addWidget(r, i, 4);
            connect(r, &QPushButton::clicked, this, [this, i] { resetSlot(i); });
        }
    }
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(3, 1);
}

void QrvMaterialPanel::resetSlot(int slot)
{
    const Slot &s = kSlots[slot];
    if (!Form1)
        return;
    // value() returns an empty list for a missing row, and an empty string for a missing cell
    // below, instead of reading out of bounds.
    const QStringList row = Form1->TabSheet_qrv->table().rows().value(s.tableRow);
    // The order is that of table columns 1 to 3; column 0 is not read.
    const char *const targets[] = {s.gain, s.threshold, s.pulses};
    for (int c = 1; c <= 3; ++c) {
        const std::optional<int> n = expert::cellNumber(row.value(c));
        if (!n) {
            // The columns are applied one at a time. When column 2 holds no number, the gain from
            // column 1 is already set, threshold and pulses keep their values, and the label is
            // not refreshed.
            expert::reportInvalidInteger(row.value(c));
            return;
        }
        const char *name = targets[c - 1];
        // Column 2 is the threshold, the one value that can be on either widget; gain and pulses
        // are on the form for each slot.
        SpinEdit *spin = c == 2 && !s.thresholdOnForm ? findChild<SpinEdit *>(QLatin1String(name)) : onForm<SpinEdit>(name);
        if (spin)
            spin->setValue(*n); // the spin edit keeps it within its range
    }
    // The label is made from the spin edits and not from the table cells, so it shows the values
    // after any limiting.
    showId(slot);
}

// Gain 20, threshold 100 and 3 pulses give "V20S100I3". The slot must be 0 to 3, as it indexes
// kSlots directly.
void QrvMaterialPanel::showId(int slot)
{
    const Slot &s = kSlots[slot];
    // A spin edit that is not found counts as 0, so the label can still be written before the
    // expert form exists.
    auto value = [](SpinEdit *e) { return e ? e->value() : 0; };
    const int gain = value(onForm<SpinEdit>(s.gain));
    const int threshold =
        value(s.thresholdOnForm ? onForm<SpinEdit>(s.threshold) : findChild<SpinEdit *>(QLatin1String(s.threshold)));
    const int pulses = value(onForm<SpinEdit>(s.pulses));
    findChild<QLabel *>(QLatin1String(s.idLabel))
        ->setText(QStringLiteral("V%1S%2I%3").arg(gain).arg(threshold).arg(pulses));
}

// Works from the sender's object name, so it can be called with any object that bears a send
// button's name. A null or unknown sender leaves the slot null and nothing happens.
void QrvMaterialPanel::LbButton_Click(QObject *Sender)
{
    const Slot *slot = nullptr;
    for (const Slot &s : kSlots)
        if (Sender && Sender->objectName() == QLatin1String(s.send))
            slot = &s;
    if (!slot || !MainDlg || !Form1)
        return;
    auto *button = qobject_cast<QPushButton *>(Sender);

    // A class label that holds no number (nothing read yet) stops before anything is sent.
    const QLabel *classLabel = onForm<QLabel>(slot->classLabel);
    const QString classText = classLabel ? classLabel->text() : QString();
    const std::optional<int> classByte = expert::cellNumber(classText);
    if (!classByte) {
        expert::reportInvalidInteger(classText);
        return;
    }
    auto value = [](SpinEdit *e) { return e ? e->value() : 0; };
    // The four strings are set before the question below and stay set when the write fails.
    MainDlg->Bedruckstoffklasse = threeDigits(*classByte);
    MainDlg->Verstaerkungsfaktor = threeDigits(value(onForm<SpinEdit>(slot->gain)));
    MainDlg->Schaltschwelle = threeDigits(value(slot->thresholdOnForm ? onForm<SpinEdit>(slot->threshold)
                                                                      : findChild<SpinEdit *>(QLatin1String(slot->threshold))));
    MainDlg->Sendeimpulse = threeDigits(value(onForm<SpinEdit>(slot->pulses)));

    // The recorder's labels say what it measures with.
    if (SchreibDlg) {
        auto label = [](const char *name, const QString &text) {
            if (auto *l = SchreibDlg->findChild<QLabel *>(QLatin1String(name)))
                l->setText(text);
        };
        label("Label_qrv_Messen_mit", tr("Einstelllung = ") + (button ? button->text() : QString()));
        label("Label_Verstaerkungsfaktor", tr("Verstaerkungsfaktor = ") + MainDlg->Verstaerkungsfaktor);
        label("Label_Schaltschwelle", tr("Schaltschwelle = ") + MainDlg->Schaltschwelle);
        label("Label_Sendeimpulse", tr("Sendeimpulse = ") + MainDlg->Sendeimpulse);
    }

    // Both are switched off before the question and the write, and this function does not switch
    // them on again.
    Form1->AbColBitBtn_Online->setChecked(false);
    Abfrage_Sensor_einlesen = false;
    const auto *mode = MainDlg->findChild<RadioGroup *>(QStringLiteral("RadioGroup_Betriebsart"));
    // Without the radio group the index is -1, so no question is asked and the code stays 1.
    const int index = mode ? mode->itemIndex() : -1;
    int code = 1;
    // Items 2 and 3 are the two trigger modes of RadioGroup_Betriebsart. There a yes gives code 2
    // and a no gives 1; the free run modes, 0 and 1, use 1 without a question.
    if (index == 2 || index == 3) {
        const bool trigger = ui::confirm(
            tr("Sie haben die Betriebsart Triggermode gewählt, wollen Sie mit externem Trigger die Messwerte anzeigen?")
            + QLatin1Char('\n') + tr("Bei NEIN läuft der Sensor im Free Run Mode") + QStringLiteral("\n\n")
            + tr("Bitte beachten Sie, dass der Sensor nur bis zum nächsten Reset mit diesen Einstellungen arbeitet"));
        code = trigger ? 2 : 1;
    }
    // The slot is sent by this write only: the next write is an ordinary one.
    if (registerwrite::specialWrite(code) && SchreibDlg)
        SchreibDlg->show();
}
