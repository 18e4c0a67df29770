/*
 * Builds the page for sensitivity, gain ramp, display filter, strobe time and register 65, and
 * carries its inputs into the global sensor state. Display filter and register 65 are stored on
 * each value change, the strobe time through an exit handler, and the gain ramp combos go through
 * a helper shared with the qelta page. The V3 and V5 buttons switch the protocol generation as a
 * whole: register, sensor label, protocol flag and the visibility of the two V5 pages change
 * together.
 */
#include "model/expert/page_qel_plus.h"
#include "model/expert/form1.h"
#include "model/expert/gainramp.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using expert::button;
using expert::groupBox;
using expert::named;

QelPlusPage::QelPlusPage(TForm1 *form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("TabSheet_qel_plus"));
    auto *page = new QGridLayout(this);

    GroupBox_Display = groupBox("GroupBox_Display", tr("Display"), this);
    page->addWidget(GroupBox_Display, 0, 0);

    GroupBox_Empfindlichkeit = groupBox("GroupBox_Empfindlichkeit", tr("Empfindlichkeit "), this);
    auto *sens = new QGridLayout(GroupBox_Empfindlichkeit);
    // Makes each spin edit a child of the sensitivity group, so the group box has to exist before
    // the first call.
    auto spin = [this](const char *name) { return named<SpinEdit>(name, GroupBox_Empfindlichkeit); };
    SpinEdit_Value_hoch = spin("SpinEdit_Value_hoch");
    SpinEdit_Hold_hoch = spin("SpinEdit_Hold_hoch");
    SpinEdit_Value_mittel = spin("SpinEdit_Value_mittel");
    SpinEdit_Hold_mittel = spin("SpinEdit_Hold_mittel");
    SpinEdit_Value_gering = spin("SpinEdit_Value_gering");
    SpinEdit_Value_gering->setLimits(1, 100);
    SpinEdit_Hold_gering = spin("SpinEdit_Hold_gering");
    sens->addWidget(new QLabel(tr("Value"), GroupBox_Empfindlichkeit), 0, 1);
    sens->addWidget(new QLabel(tr("Hold"), GroupBox_Empfindlichkeit), 0, 2);
    const QStringList levels = {tr("hoch"), tr("mittel"), tr("gering")};
    // Each pair is the value and hold of one level, in the order of `levels`; the loop joins both
    // lists by index, so reordering one alone would put captions beside the wrong edits. Grid row
    // 0 holds the column headings, hence i + 1.
    const QList<QPair<SpinEdit *, SpinEdit *>> rows = {{SpinEdit_Value_hoch, SpinEdit_Hold_hoch},
        {SpinEdit_Value_mittel, SpinEdit_Hold_mittel}, {SpinEdit_Value_gering, SpinEdit_Hold_gering}};
    for (int i = 0; i < rows.size(); ++i) {
        sens->addWidget(new QLabel(levels.at(i), GroupBox_Empfindlichkeit), i + 1, 0);
        sens->addWidget(rows.at(i).first, i + 1, 1);
        sens->addWidget(rows.at(i).second, i + 1, 2);
    }
    ComboBox_Value = named<QComboBox>("ComboBox_Value", GroupBox_Empfindlichkeit);
    ComboBox_Hold = named<QComboBox>("ComboBox_Hold", GroupBox_Empfindlichkeit);
    ComboBox_VH_length = named<QComboBox>("ComboBox_VH_length", GroupBox_Empfindlichkeit);
    expert::fillGainRampCombos(ComboBox_Value, ComboBox_Hold, ComboBox_VH_length);
    sens->addWidget(ComboBox_Value, 4, 1);
    sens->addWidget(ComboBox_Hold, 4, 2);
    sens->addWidget(ComboBox_VH_length, 4, 3);
    // Spans two rows and so stands beside both the display group and the display filter below it.
    page->addWidget(GroupBox_Empfindlichkeit, 0, 1, 2, 1);

    GroupBox_DF = groupBox("GroupBox_DF", tr("Displayfilter"), this);
    SpinEdit_DF = named<SpinEdit>("SpinEdit_DF", GroupBox_DF);
    SpinEdit_DF->setLimits(0, 255);
    (new QVBoxLayout(GroupBox_DF))->addWidget(SpinEdit_DF);
    page->addWidget(GroupBox_DF, 1, 0);

    Button_HR = button("Button_HR", tr("geschützten Bereich auslesen (nur qel V5)"), this);
    page->addWidget(Button_HR, 2, 0);

    GroupBox_Strobezeitpunkt = groupBox("GroupBox_Strobezeitpunkt", tr("Strobezeitpunkt"), this);
    SpinEdit_Strobetime = named<SpinEdit>("SpinEdit_Strobetime", GroupBox_Strobezeitpunkt);
    SpinEdit_Strobetime->setLimits(0, 65535);
    (new QVBoxLayout(GroupBox_Strobezeitpunkt))->addWidget(SpinEdit_Strobetime);
    page->addWidget(GroupBox_Strobezeitpunkt, 2, 1);

    QGroupBox *adr65 = groupBox("GroupBox_adr65", tr("adr 65"), this);
    SpinEdit_adr65 = named<SpinEdit>("SpinEdit_adr65", adr65);
    SpinEdit_adr65->setLimits(0, 255);
    Button_V3 = button("Button_V3", tr("setze V3"), adr65);
    Button_V5 = button("Button_V5", tr("setze V5"), adr65);
    auto *a = new QHBoxLayout(adr65);
    a->addWidget(SpinEdit_adr65);
    a->addWidget(Button_V3);
    a->addWidget(Button_V5);
    page->addWidget(adr65, 3, 0, 1, 2);

    QGroupBox *gain = groupBox("GroupBox_Endverstaerkung", tr("Endverstärkung"), this);
    SpinEdit_Endverstaerkung = named<SpinEdit>("SpinEdit_Endverstaerkung", gain);
    SpinEdit_Endverstaerkung->setLimits(0, 255);
    (new QVBoxLayout(gain))->addWidget(SpinEdit_Endverstaerkung);
    page->addWidget(gain, 4, 0);
    QGroupBox *text = groupBox("GroupBox_AST", tr("Text"), this);
    Edit_AST_pym = named<QLineEdit>("Edit_AST_pym", text);
    Edit_AST_pym->setMaxLength(32);
    (new QVBoxLayout(text))->addWidget(Edit_AST_pym);
    page->addWidget(text, 4, 1);
    page->setRowStretch(5, 1);

    // The signals are connected after the ranges are set, so a value adjusted by setLimits during
    // construction does not reach the global state through these handlers. The combo boxes pass
    // themselves as sender, which the handlers hand on to the shared helper.
    connect(ComboBox_Hold, &QComboBox::activated, this, [this] { ComboBox_HoldChange(ComboBox_Hold); });
    connect(ComboBox_Value, &QComboBox::activated, this, [this] { ComboBox_ValueChange(ComboBox_Value); });
    // Unlike the two spin edits below, this one is not tied to valueChanged, so intermediate
    // values while typing or stepping do not go into Wert_ST.
    ui::onExit(SpinEdit_Strobetime, [this] { SpinEdit_StrobetimeExit(); });
    connect(SpinEdit_DF, &QSpinBox::valueChanged, this, &QelPlusPage::SpinEdit_DFChange);
    connect(SpinEdit_adr65, &QSpinBox::valueChanged, this, &QelPlusPage::SpinEdit_adr65Change);
    connect(Button_V3, &QPushButton::clicked, this, &QelPlusPage::Button_V3Click);
    connect(Button_V5, &QPushButton::clicked, this, &QelPlusPage::Button_V5Click);
}

// Hold is the changed combo box here and Value its counterpart; ComboBox_ValueChange calls the
// same helper with the two swapped. Each passes its own spin edit of the lowest level, and both
// share the length combo box.
void QelPlusPage::ComboBox_HoldChange(const QObject *sender)
{
    expert::gainRampComboChanged(ComboBox_Hold, sender, ComboBox_Value, ComboBox_VH_length, "ComboBox_VH_End",
                                 SpinEdit_Hold_gering);
}

void QelPlusPage::ComboBox_ValueChange(const QObject *sender)
{
    expert::gainRampComboChanged(ComboBox_Value, sender, ComboBox_Hold, ComboBox_VH_length, "ComboBox_VH_End",
                                 SpinEdit_Value_gering);
}

// The range 0..65535 set in the constructor fits quint16, so the cast loses nothing. The qelta
// page writes the same global; the last exit decides.
void QelPlusPage::SpinEdit_StrobetimeExit()
{
    Wert_ST = quint16(SpinEdit_Strobetime->value());
}

void QelPlusPage::SpinEdit_DFChange()
{
    Wert_DF = quint8(SpinEdit_DF->value());
}

void QelPlusPage::SpinEdit_adr65Change()
{
    // The image counts from 0 and the registers from 1, hence index 64.
    Parameter_Abbild[64] = quint8(SpinEdit_adr65->value()); // qel register 65
}

// Switches to the V3 generation without a precondition. The register image is not written here
// directly: setValue emits valueChanged when the number differs, and SpinEdit_adr65Change then
// stores 255. The upper limit of the spin edit must stay at 255 or more, as Qt would clamp the
// value.
void QelPlusPage::Button_V3Click()
{
    SpinEdit_adr65->setValue(255);
    m_form->Label_angSensor->setText(QStringLiteral("V3"));
    V5_Protokoll = false;
    m_form->setPageVisible(expert::Page::qelV5_Flags, false);
    m_form->setPageVisible(expert::Page::qelV5, false);
}

void QelPlusPage::Button_V5Click()
{
    // The V5 generation needs an operating concept that has been read from a file or a sensor.
    // Without one the message appears and register, label, flag and pages stay as they were.
    if (!Bedienkonzept_gelesen) {
        ui::showMessage(tr("Es wurde weder eine V5er bzw. V5-3er Parameterdatei eingelesen,\n"
                           "noch ein V5er Sensor eingelesen?"));
        return;
    }
    // The counterpart of the 255 in Button_V3Click; it reaches Parameter_Abbild by the same path
    // through valueChanged.
    SpinEdit_adr65->setValue(0);
    m_form->Label_angSensor->setText(QStringLiteral("V5"));
    V5_Protokoll = true;
    m_form->setPageVisible(expert::Page::qelV5_Flags, true);
    m_form->setPageVisible(expert::Page::qelV5, true);
}
