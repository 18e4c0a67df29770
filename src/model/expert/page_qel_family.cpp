/*
 * Builds a form for values shared by several sensor kinds and converts raw numbers into readable
 * units while they are typed. The teach point and the output switch-off are stored in the globals
 * Wert_KT and Wert_SNO; the other handlers only refresh the label beside an edit. Formula and
 * encoding follow the global Sensor_Typ at the moment of the change, so setting another sensor
 * kind does not by itself recompute labels already shown.
 */
#include "model/expert/page_qel_family.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/state.h"
#include "model/expert/widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using expert::groupBox;
using expert::label;
using expert::named;

QelFamilyPage::QelFamilyPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_qel_family"));
    auto *page = new QVBoxLayout(this);
    auto *values = new QFormLayout;
    page->addLayout(values);
    Edit_LT = named<QLineEdit>("Edit_LT", this);
    values->addRow(tr("Laufzeitoffset (LT)"), Edit_LT);
    Edit_KT = named<QLineEdit>("Edit_KT", this);
    values->addRow(tr("kleinster teachbarer SP/KP [mm]"), Edit_KT);

    GroupBox_RM = groupBox("GroupBox_RM", tr(" Wiederholrate bei Messwertausgabe [ms]"), this);
    Edit_RMfyr = named<QLineEdit>("Edit_RMfyr", GroupBox_RM);
    Label_RMfyr = label("Label_RMfyr", QString(), GroupBox_RM);
    auto *rm = new QHBoxLayout(GroupBox_RM);
    rm->addWidget(Edit_RMfyr);
    rm->addWidget(Label_RMfyr);
    page->addWidget(GroupBox_RM);

    QGroupBox *qelPlus = groupBox("GroupBox_nur_qel_plus", tr("Nur für qel+"), this);
    auto *onlyQel = new QVBoxLayout(qelPlus);
    QGroupBox *tm = groupBox("GroupBox_TM", tr("Temp.offset  [°C]"), qelPlus);
    Edit_TM = named<QLineEdit>("Edit_TM", tm);
    Label_TM = label("Label_TM", QString(), tm);
    auto *tmRow = new QHBoxLayout(tm);
    tmRow->addWidget(Edit_TM);
    tmRow->addWidget(Label_TM);
    onlyQel->addWidget(tm);
    GroupBox_TT = groupBox("GroupBox_TT", tr("Temp. bei Kal. [°C]"), qelPlus);
    Edit_TT = named<QLineEdit>("Edit_TT", GroupBox_TT);
    Label_TT = label("Label_TT", QString(), GroupBox_TT);
    auto *ttRow = new QHBoxLayout(GroupBox_TT);
    ttRow->addWidget(Edit_TT);
    ttRow->addWidget(Label_TT);
    onlyQel->addWidget(GroupBox_TT);
    QGroupBox *sno = groupBox("GroupBox_SNO", tr("Schaltausgang deaktivieren"), qelPlus);
    ComboBox_SNO = named<QComboBox>("ComboBox_SNO", sno);
    ComboBox_SNO->addItems({tr("0 = alle Schaltausgänge aktiv"), tr("1 = D1 deaktiv"), tr("2 = D2 deaktiv"),
                            tr("3 = D3 deaktiv"), tr("4 = D4 deaktiv")});
    (new QVBoxLayout(sno))->addWidget(ComboBox_SNO);
    onlyQel->addWidget(sno);
    page->addWidget(qelPlus);
    page->addStretch();

    // textChanged also fires when code sets a new text, so filling the edits by program updates
    // the derived values too. The combo box uses activated, which reports only a choice by the
    // user; selecting an entry by code leaves Wert_SNO alone.
    connect(Edit_KT, &QLineEdit::textChanged, this, &QelFamilyPage::Edit_KTChange);
    connect(ComboBox_SNO, &QComboBox::activated, this, &QelFamilyPage::ComboBox_SNOChange);
    connect(Edit_RMfyr, &QLineEdit::textChanged, this, &QelFamilyPage::Edit_RMfyrChange);
    connect(Edit_TM, &QLineEdit::textChanged, this, &QelFamilyPage::Edit_TMChange);
    connect(Edit_TT, &QLineEdit::textChanged, this, &QelFamilyPage::Edit_TTChange);
}

namespace {
bool kind(const char *k) { return Sensor_Typ == QLatin1String(k); }

// The whole number of an edit; a text that is none gets the general report. An
// empty edit (not filled yet, or cleared to type anew) is quietly no number.
std::optional<qint64> number(const QLineEdit *edit)
{
    qint64 n = 0;
    if (expert::parseInt(edit->text(), &n))
        return n;
    if (!edit->text().trimmed().isEmpty())
        expert::reportInvalidInteger(edit->text());
    return std::nullopt;
}

QString oneDecimal(double value) { return expert::fixedText(value, 1); }
} // namespace

// Empty or unreadable text leaves Wert_KT at its last valid value; only the unreadable one is
// reported.
void QelFamilyPage::Edit_KTChange()
{
    double kt = 0;
    if (parseLocaleDouble(Edit_KT->text(), &kt))
        Wert_KT = kt;
    else if (!Edit_KT->text().trimmed().isEmpty())
        expert::reportInvalidFloat(Edit_KT->text());
}

void QelFamilyPage::ComboBox_SNOChange()
{
    // The V3 sensor takes the output's number, the others one bit per output.
    static const quint8 kBits[] = {0, 1, 2, 4, 8};
    // No selection gives -1; the check also keeps the index inside the five entries of kBits.
    const int i = ComboBox_SNO->currentIndex();
    if (i < 0 || i > 4)
        return;
    // Entry 3 is stored as 3 for the V3 sensor and as 4, the third bit, for the others.
    Wert_SNO = kind("V3") ? quint8(i) : kBits[i];
}

void QelFamilyPage::Edit_RMfyrChange()
{
    if (const std::optional<qint64> n = number(Edit_RMfyr)) {
        // A raw 100 gives 100 * 6.4 * 16 / 1000 = 10.24 ms for zefa and hub+, and about 8.34 ms
        // for the other kinds.
        const double tick = kind("zefa") || kind("hub+") ? 6.4 : 5.21;
        Label_RMfyr->setText(expert::twoDecimals(double(*n) * tick * 16 / 1000));
    }
}

void QelFamilyPage::Edit_TMChange()
{
    // zefa and hub+ are turned away here; Edit_zefa_63_64Change writes the same label for them
    // with another scale.
    if (!kind("fyr") && !kind("V3"))
        return;
    // A raw 200 shows 13.0 for fyr and 20.0 for V3.
    if (const std::optional<qint64> n = number(Edit_TM))
        Label_TM->setText(oneDecimal(kind("fyr") ? 2.0 * double(*n) / 30.76923076923077 : double(*n) / 10));
}

void QelFamilyPage::Edit_TTChange()
{
    if (!kind("fyr") && !kind("zefa") && !kind("V3"))
        return;
    const std::optional<qint64> n = number(Edit_TT);
    if (!n)
        return;
    const double t = double(*n);
    // The zero points differ: a raw 0 is 0 °C for fyr, -273.15 °C for zefa and -40 °C for V3. A
    // raw 650 on V3 gives (650 - 400) / 10 = 25 °C.
    const double celsius = kind("fyr") ? 2 * t / 30.76923076923077 : kind("zefa") ? t / 12.5 - 273.15 : (t - 400) / 10;
    Label_TT->setText(oneDecimal(celsius));
}

// Takes the raw offset from Edit_TM, so that edit has to hold it before the call; a raw 50 gives
// 4.0.
void QelFamilyPage::Edit_zefa_63_64Change()
{
    if (!kind("zefa") && !kind("hub+"))
        return;
    if (const std::optional<qint64> n = number(Edit_TM))
        Label_TM->setText(oneDecimal(2.0 * double(*n) / 25));
}
