/*
 * Builds the value edits and carries what is typed in three of them, blind zone, transmit pulses
 * and repetition rate, into shared variables, labels and dependent fields. The blind zone is taken
 * with every change of its text, while the follow-up work waits until an edit loses the focus.
 * Sensor_Familie and Typcode_vrt decide how a text is parsed and which outside hook computes the
 * timer value. Leaving the blind zone or pulse edit ends in the form's MSChange, leaving the rate
 * edit in the cycle-time hook, unless the text is refused with a report.
 */
#include "model/expert/page_divs.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <cmath>

using expert::named;
using expert::outside;

DivsPage::DivsPage(TForm1 *form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("TabSheet_divs"));
    auto *grid = new QGridLayout(this);
    Label_VInfo = expert::label("Label_VInfo", QString(), this);
    Label_VInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(Label_VInfo, 0, 2, 8, 1, Qt::AlignTop);

    auto *values = new QFormLayout;
    auto *values2 = new QFormLayout;
    grid->addLayout(values, 0, 0, 8, 1, Qt::AlignTop);
    grid->addLayout(values2, 0, 1, 8, 1, Qt::AlignTop);
    auto edit = [this](const char *name, QFormLayout *into) {
        QLineEdit *e = named<QLineEdit>(name, this);
        into->addRow(QString::fromLatin1(name + 5), e); // the two letters after "Edit_"
        return e;
    };
    Edit_TV = edit("Edit_TV", values);
    Edit_KY = edit("Edit_KY", values);
    Edit_RR = edit("Edit_RR", values);
    Edit_BZ = edit("Edit_BZ", values);
    Label_BZ = expert::label("Label_BZ", QString(), this);
    values->addRow(QString(), Label_BZ);
    Edit_MD = edit("Edit_MD", values);
    Edit_BD = edit("Edit_BD", values);
    Edit_SI = edit("Edit_SI", values);
    Edit_TC = edit("Edit_TC", values2);
    Edit_ST = edit("Edit_ST", values2);
    Edit_EM = edit("Edit_EM", values2);
    Edit_AT = edit("Edit_AT", values2);
    Edit_HD = edit("Edit_HD", values2);
    Edit_HU = edit("Edit_HU", values2);
    Edit_TR = edit("Edit_TR", values2);

    // textChanged also fires when code fills the edit, so Wert_BZ follows values set by the
    // program as well as typed ones.
    connect(Edit_BZ, &QLineEdit::textChanged, this, &DivsPage::Edit_BZChange);
    ui::onExit(Edit_BZ, [this] { Edit_BZExit(); });
    ui::onExit(Edit_SI, [this] { Edit_SIExit(); });
    ui::onEnter(Edit_RR, [this] { Edit_RREnter(); });
    ui::onExit(Edit_RR, [this] { Edit_RRExit(); });
}

// Only the label is rounded, to whole millimetres with halves going to the even number by default:
// 12.5 shows as 12 mm while Wert_BZ is given 12.5. A text that does not parse leaves label and
// variable as they were.
bool DivsPage::takeBlindZone()
{
    double bz = 0;
    if (!parseLocaleDouble(Edit_BZ->text(), &bz))
        return false;
    expert::setMainText("Label_bz_Wert", QStringLiteral("%1 mm").arg(qint64(std::nearbyint(bz))));
    Wert_BZ = bz;
    return true;
}

void DivsPage::showBlindZoneTimer(bool siRule)
{
    // Leaving Edit_BZ knows four controller kinds and leaves the label for others;
    // leaving Edit_SI takes the vrt000 timer for every kind but yqs and ssi.
    const expert::OutsideHooks &h = outside();
    // The siRule start value is what remains for an unlisted kind. Kind 004 is such a case too:
    // with siRule it stays on the vrt000 hook, without it it gets the yq4 one.
    const std::function<int()> *timer = siRule ? &h.BlindzoneToRegister_vrt000 : nullptr;
    if (Typcode_vrt == QLatin1String("000"))
        timer = &h.BlindzoneToRegister_vrt000;
    else if (Typcode_vrt == QLatin1String("001") || Typcode_vrt == QLatin1String("002"))
        timer = &h.BlindzoneToRegister_yqs;
    else if (Typcode_vrt == QLatin1String("003"))
        timer = &h.BlindzoneToRegister_ssi;
    else if (Typcode_vrt == QLatin1String("004") && !siRule)
        timer = &h.BlindzoneToRegister_yq4;
    if (!timer)
        return;
    // Without a result from the hook the label keeps its old text. The cast shows the low 16 bits,
    // so 65541 would appear as 5.
    if (const std::optional<int> v = expert::callInt(*timer))
        Label_BZ->setText(QString::number(quint16(*v)));
}

void DivsPage::Edit_BZChange()
{
    takeBlindZone();
}

// A text that is no number leaves Edit_FS and Wert_FS alone, but the timer label and MSChange
// still get their turn.
void DivsPage::Edit_BZExit()
{
    if (takeBlindZone()) {
        // The foreground suppression starts again at the blind zone.
        expert::setMainText("Edit_FS", Edit_BZ->text());
        Wert_FS = Wert_BZ;
    }
    if (Sensor_Familie == QLatin1String("vrt"))
        showBlindZoneTimer(false);
    m_form->MSChange();
}

// Other families skip the parsing and go straight to MSChange. For vrt a refused text returns
// early, so neither the timer label nor MSChange runs.
void DivsPage::Edit_SIExit()
{
    if (Sensor_Familie == QLatin1String("vrt")) {
        qint64 si = 0;
        if (!expert::parseInt(Edit_SI->text(), &si)) {
            expert::reportInvalidInteger(Edit_SI->text());
            return;
        }
        // The cap is written into the edit before the timer is worked out: 40 becomes 32, while 32
        // and below stay as typed.
        if (si > 32)
            Edit_SI->setText(QStringLiteral("32"));
        showBlindZoneTimer(true);
    }
    m_form->MSChange();
}

// Has to run before Edit_RRExit, which falls back on the value saved here.
void DivsPage::Edit_RREnter()
{
    RR_Temp = Wert_RR;
    Edit_RR->selectAll();
}

void DivsPage::Edit_RRExit()
{
    if (Sensor_Familie != QLatin1String("vrt")) {
        qint64 rr = 0;
        if (!expert::parseInt(Edit_RR->text(), &rr)) {
            expert::reportInvalidInteger(Edit_RR->text());
            return;
        }
        Wert_RR = double(rr);
        // Writes the parsed number back so that the edit and Wert_RR agree.
        Edit_RR->setText(QString::number(rr));
    } else {
        double rr = 0;
        if (!parseLocaleDouble(Edit_RR->text(), &rr)) {
            expert::reportInvalidFloat(Edit_RR->text());
            return;
        }
        Wert_RR = rr;
        // The limit itself is refused: 4.9236 is too small, 5 passes. Written as a negated
        // comparison, the test also catches a NaN.
        if (!(rr > 4.9236)) {
            ui::information(tr("Wiederholrate zu klein") + QLatin1Char('\n') + tr("Setze Wiederholrate zurück"));
            // Wert_RR already holds the refused rate, so both the variable and the edit are put
            // back to the value from before the focus came.
            Wert_RR = RR_Temp;
            Edit_RR->setText(expert::fixedText(Wert_RR, Nachkommastellen));
        }
    }
    // Also reached after a reset, but not after a text that failed to parse.
    expert::call(outside().Berechne_Zykluszeit);
}
