// The nyl codec: the vrt group's walk and register writer over the nyl map (27 to 61;
// the calibration 52 to 59 is read, never written). The image keeps register N at
// element N - 1; D1 and D2 live there and in the page's scroll bars.
#include "codecs/typecode/nyl.h"

#include "codecs/format.h"
#include "codecs/identity.h"
#include "codecs/qelsetup.h"
#include "codecs/registermap.h"
#include "codecs/typecode/maprows.h"
#include "editors/analogpage.h"
#include "editors/switchoutputs.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/blocktext.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_family.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/mainwindow.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "shell/sperren.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace {

using vrt::In;
using vrt::Out;

constexpr double kRateStep = 0.0390625; // ms a count of register 33
constexpr double kDStep = 0.0425;       // counts a micrometre of D1 and D2
constexpr int kDZero = 128;
constexpr int kKind = 32;
const QString kLockedKind = QStringLiteral("164"); // the kind without a touch key

WebEdgePanels *page() { return MainDlg->webedge; }

// The byte of a D edit's millimetres; a text that is no number leaves the line out.
QString dByte(const QLineEdit *edit)
{
    bool ok = false;
    const double mm = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok || !std::isfinite(mm))
        return edit->text(); // the writer's byte conversion leaves it out
    return QString::number(nyl::byteOfMm(mm));
}

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3, In::Serial,   Out::Serial,   nullptr,          nullptr,                                                nullptr, "FAN1"},
    {30, 2, In::DeviceId, Out::DeviceId, nullptr,          nullptr,                                                nullptr, "DI"},
    {32, 1, In::Type,     Out::Type,     nullptr,          nullptr,                                                nullptr, "VS"},
    // The rate has no control on the nyl pages, while the expert form's Edit_RR (the
    // other vrt codes') sets Wert_RR on leaving it: the byte goes back from the image.
    {33, 1, In::Byte,     Out::Image,    [](double v) { Wert_RR = v * kRateStep; }, nullptr,                 nullptr, "RR"},
    {34, 1, In::Byte,     Out::Byte,     QB_SET(Wert_SI),  QB_DIVS(Edit_SI),                                       nullptr, "SI"},
    {35, 1, In::Ignore,   Out::Image,    nullptr,          nullptr,                                                nullptr, ""},
    {36, 1, In::Byte,     Out::Byte,     QB_SET(Wert_AT),  QB_TEXT(QString::number(page()->SpinEdit_nyl_Filter->value())), nullptr, "AT"},
    {37, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F1), QB_FLAGS("Set_F1"),                                     nullptr, "F1"},
    {38, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F2), QB_FLAGS("Set_F2"),                                     nullptr, "F2"},
    {39, 2, In::Ignore,   Out::Image,    nullptr,          nullptr,                                                nullptr, ""},
    {41, 1, In::Byte,     Out::Byte,     QB_SET(Wert_TM),  QB_NUMBER(Wert_TM),                                     nullptr, "TM"},
    {42, 7, In::Ignore,   Out::Image,    nullptr,          nullptr,                                                nullptr, ""},
    {49, 1, In::Ignore,   Out::Byte,     nullptr,          QB_TEXT(dByte(page()->Edit_D1)),                        nullptr, "D1"},
    {50, 1, In::Ignore,   Out::Byte,     nullptr,          QB_TEXT(dByte(page()->Edit_D2)),                        nullptr, "D2"},
    {51, 1, In::Ignore,   Out::Image,    nullptr,          nullptr,                                                nullptr, ""},
    // 52 to 59: the calibration, never written
    {60, 1, In::Byte,     Out::Flags,    QB_SET(Flags_F3), QB_FLAGS("Set_F3"),                                     nullptr, "F3"},
    {61, 1, In::Ignore,   Out::Image,    nullptr,          nullptr,                                                nullptr, ""},
};
// clang-format on

const vrt::Codec kCodec{kMap, [] { return QStringLiteral("vrt"); }, nullptr, nullptr};

// The calibration words and where the reader keeps them.
struct CalibrationRow {
    int address;
    quint16 *value;
    QLineEdit *ProdPage::*edit;
    QLineEdit *ProdPage::*copy;
};
const CalibrationRow kCalibration[] = {
    {52, &Wert_CL, &ProdPage::Edit_CL, &ProdPage::Edit_CL_},
    {54, &Wert_CH, &ProdPage::Edit_CH, &ProdPage::Edit_CH_},
    {56, &Wert_VL, &ProdPage::Edit_VL, &ProdPage::Edit_VL_},
    {58, &Wert_VH, &ProdPage::Edit_VH, &ProdPage::Edit_VH_},
};

// A file never replaces the connected sensor's calibration.
void readCalibration()
{
    if (aus_Datei)
        return;
    const QStringList lines = BlockText::parse(Form1->TabSheet_parameter->MemoParams->lines()->list()).blockLines();
    codecs::walkLines(lines, int(lines.size()) - 1, 255, [](const codecs::WalkedLine &l) {
        for (const CalibrationRow &c : kCalibration)
            if ((l.address & 0xFF) == c.address)
                *c.value = quint16(l.word);
    });
}

void showCalibration(bool both)
{
    ProdPage *p = Form1->TabSheet_Prod;
    for (const CalibrationRow &c : kCalibration) {
        (p->*c.copy)->setText(QString::number(*c.value));
        if (both)
            (p->*c.edit)->setText(QString::number(*c.value));
    }
}

// The expert form's captions of F1 to F3; `suffix` follows `text` as a text of its own.
struct Caption {
    int reg, bit;
    const char *text;
    const char *suffix;
};
// clang-format off
const Caption kCaptions[] = {
    {1, 7, QT_TRANSLATE_NOOP("TForm1", "0=Kennlinienlinearisierung aus | 1=Kennlinienlinearisierung ein"), nullptr},
    {1, 6, QT_TRANSLATE_NOOP("TForm1", "0=Schaltausgänge aus | 1=Schaltausgänge ein"), nullptr},
    {1, 5, QT_TRANSLATE_NOOP("TForm1", "0=Analogausgang aus | 1=Analogausgang ein"), nullptr},
    {1, 4, QT_TRANSLATE_NOOP("TForm1", "0=low-Pegel = Enable | 1=high-Pegel = Enable"), nullptr},
    {1, 3, QT_TRANSLATE_NOOP("TForm1", "0=0..10V / 0..20mA | 1=2..10V / 4..20mA"), nullptr},
    {1, 2, QT_TRANSLATE_NOOP("TForm1", "0=Kennlinie nicht komprimiert | 1=Kennlinie komprimiert"), nullptr},
    {1, 1, QT_TRANSLATE_NOOP("TForm1", "0=Kennlinie nicht invers | 1=Kennlinie invers"), nullptr},
    {1, 0, QT_TRANSLATE_NOOP("TForm1", "0=Spannungsausgang | 1=Stromausgang"), nullptr},
    {2, 7, QT_TRANSLATE_NOOP("TForm1", "0=Messwertausgabe aus | 1=Messwertausgabe ein"), nullptr},
    {2, 6, QT_TRANSLATE_NOOP("TForm1", "1=LED Anzeige aus"), nullptr},
    {2, 5, QT_TRANSLATE_NOOP("TForm1", "00=2400 bd  | 01=9600 bd Messwertausgabe"), nullptr},
    {2, 4, QT_TRANSLATE_NOOP("TForm1", "10=19200 bd | 11=38400 bd Messwertausgabe"), nullptr},
    {2, 3, QT_TRANSLATE_NOOP("TForm1", "00=2400 bd  | 01=9600 bd "), QT_TRANSLATE_NOOP("TForm1", "Parametrisierung")},
    {2, 2, QT_TRANSLATE_NOOP("TForm1", "10=19200 bd | 11=38400 bd "), QT_TRANSLATE_NOOP("TForm1", "Parametrisierung")},
    {2, 1, QT_TRANSLATE_NOOP("TForm1", "00=Messwertausgabe: Messwert | 10=Messwertausgabe: linearisierter Messwert"), nullptr},
    {2, 0, QT_TRANSLATE_NOOP("TForm1", "01=MWausgabe: gem. lin. MW | 11=MWausgabe: komp. gem. lin. MW"), nullptr},
    {3, 7, QT_TRANSLATE_NOOP("TForm1", "1=Temperaturkompensation ein"), nullptr},
    {3, 6, QT_TRANSLATE_NOOP("TForm1", "1=Temperaturkompensation bei Teach-in"), nullptr},
    {3, 5, QT_TRANSLATE_NOOP("TForm1", "1=Taster gesperrt"), nullptr},
    {3, 4, "-", nullptr}, {3, 3, "-", nullptr}, {3, 2, "-", nullptr}, {3, 1, "-", nullptr}, {3, 0, "-", nullptr},
};
// clang-format on

QString trForm(const char *text) { return QCoreApplication::translate("TForm1", text); }
QString trMain(const char *text) { return QCoreApplication::translate("TMainDlg", text); }

void setCaptions()
{
    for (const Caption &c : kCaptions)
        if (QCheckBox *b = vrt::flagBox(c.reg, c.bit))
            b->setText(trForm(c.text) + (c.suffix ? trForm(c.suffix) : QString()));
}

bool bitOf(quint8 v, int n) { return v & (1u << n); }

const char *const kHidden[] = {
    "Label_bz", "Label_bz_Wert", "Label_FS", "Edit_FS", "Bevel_FS", "Shape_FS", "Label11", "Edit_DR",
    "Label_RR1", "Panel_Empfindlichkeit", "Panel_Display", "Panel_Sync_Multiplex", "Label_EV1", "Label_EV2",
    "ComboBox_Einschaltverzoegerung", "Panel_Stromsparmodus", "CheckBox_DN", "CheckBox_MP", "RadioGroup_IU",
};

// Analog or switching output by F1 bit 5, with the captions of the page's radio group.
void showOutputKind()
{
    WebEdgePanels *w = page();
    const bool analog = bitOf(Flags_F1, 5);
    w->Panel_nyl_IU->setVisible(analog);
    w->RadioGroup_Analogausgang->setVisible(analog);
    w->Panel_nyl_D->setVisible(!analog);
    RadioGroup *g = w->RadioGroup_nyl_Oeffner_Schliesser;
    if (analog) {
        const QString kind = trMain(w->RadioGroup_Analogausgang->itemIndex() == 1 ? QT_TRANSLATE_NOOP("TMainDlg", "Spannung") : QT_TRANSLATE_NOOP("TMainDlg", "Strom"));
        g->setTitle(trMain(QT_TRANSLATE_NOOP("TMainDlg", "Analogausgang")));
        g->setItems({kind + trMain(QT_TRANSLATE_NOOP("TMainDlg", " fällt bei höherer Abdeckung")), kind + trMain(QT_TRANSLATE_NOOP("TMainDlg", " steigt bei höherer Abdeckung"))});
    } else {
        g->setTitle(trMain(QT_TRANSLATE_NOOP("TMainDlg", "Schaltausgang ")));
        g->setItems({trMain(QT_TRANSLATE_NOOP("TMainDlg", "Öffner")), trMain(QT_TRANSLATE_NOOP("TMainDlg", "Schließer"))});
    }
}

// A radio group set from the set's bits: its handler runs as the set-up's, which
// leaves the bits only the user's click sets.
void setGroup(RadioGroup *g, int index, void (WebEdgePanels::*handler)(bool))
{
    {
        const QSignalBlocker quiet(g);
        g->setItemIndex(index);
    }
    (page()->*handler)(false);
}

} // namespace

namespace nyl {

int positionOfByte(quint8 b) { return int(std::nearbyint((int(b) - kDZero) / kDStep / 100)); }

long byteOfMm(double mm) { return long(std::trunc(mm * 1000 * kDStep)) + kDZero; }

FamilyRoutines routines()
{
    return {MemoToVars_nyl, VarsToEdits_nyl, DoSettings4nyl, EditToMemoParams_nyl, Get_NR_VS_DI_VH_nyl};
}

} // namespace nyl

void Get_NR_VS_DI_VH_nyl()
{
    // The kind number is recorded with the identity: a write gives the sensor's own back.
    vrt::readIdentity(true, kKind);
    readCalibration();
    Form1->Edit_VS->setText(Softwarestand_Text);
    showCalibration(false);
}

void MemoToVars_nyl()
{
    Get_NR_VS_DI_VH_nyl();
    vrt::readMap(kCodec);
    showCalibration(true);
    if (Sensor_Typ == kLockedKind)
        Flags_F3 &= quint8(~0x20);
}

void VarsToEdits_nyl()
{
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Sensor_Typ);
    Form1->TabSheet_divs->Edit_SI->setText(QString::number(Wert_SI));
    Form1->TabSheet_qel_family->Edit_TM->setText(QString::number(Wert_TM));
    WebEdgePanels *w = page();
    w->ScrollBar_D1->setValue(nyl::positionOfByte(codecs::Abbild(48)));
    w->ScrollBar_nyl_D2->setValue(nyl::positionOfByte(codecs::Abbild(49)));
    // The edits show the bars even where a bar kept its position.
    w->ScrollBar_D1Change();
    w->ScrollBar_nyl_D2Change();
    const char *const editors[] = {"Set_F1", "Set_F2", "Set_F3"};
    const quint8 flags[] = {Flags_F1, Flags_F2, Flags_F3};
    for (int n = 0; n < 3; ++n)
        if (expert::FlagByteEditor *e = Form1->flagEditor(editors[n]))
            e->edit()->setText(codecs::flagString(flags[n]));
}

void DoSettings4nyl()
{
    // The locks hold whichever way the set-up ends.
    const auto locks = qScopeGuard([] {
        if (Sperren)
            Sperren->Do_Sperren();
    });
    TMainDlg *m = MainDlg;
    WebEdgePanels *w = page();
    codecs::applyButtonLocks();
    m->BitBtn_Print->setEnabled(true);
    m->BitBtn_Temp->setEnabled(false);
    Default_wird_geladen = false;

    for (const char *n : kHidden)
        expert::setMainVisible(n, false);
    m->analog->CheckBox_MP->setChecked(false);
    for (const char *n : codecs::farPointControls())
        expert::setMainVisible(n, false);
    m->outputs->output(1).Fenster->setChecked(false);
    m->outputs->output(2).Fenster->setChecked(false);
    Form1->AbColBitBtn_Online->setVisible(false);
    m->Button_ADDON->setVisible(true);
    expert::setMainVisible("Panel_ADDON_nyl", true);
    expert::setMainVisible("Panel_Filter", true);

    try {
        codecs::deviceListPrefix();
    } catch (const ConversionError &) {
        Form1->ComboBox_DI->setCurrentIndex(-1); // no device ID: no list entry
    }
    Reichweitentyp = 255;
    Ausgangskonfiguration = 16;
    codecs::selectOutputItem(Ausgangskonfiguration);

    showOutputKind();
    m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
    for (const char *g : {"GroupBoxF2", "GroupBoxF3"})
        if (QWidget *box = Form1->findChild<QWidget *>(QLatin1String(g)))
            box->setVisible(true);
    setCaptions();

    for (const char *e : {"Set_F1", "Set_F2", "Set_F3"})
        codecs::syncFlagEditor(e);
    const quint8 f1 = Flags_F1, f2 = Flags_F2, f3 = Flags_F3;
    {
        // Shown from the bits they mirror; the linearisation box's handler would set
        // F1 bit 2 with bit 7.
        const QSignalBlocker quietLeds(w->CheckBox_nyl_AutoShutdown);
        const QSignalBlocker quietLin(w->CheckBox_nyl_Linearisierung);
        w->CheckBox_nyl_AutoShutdown->setChecked(bitOf(f2, 6));
        w->CheckBox_nyl_Linearisierung->setChecked(bitOf(f1, 7));
    }
    {
        // Its handler sets F3 bits 6 and 7 together: shown from bit 7 alone, a set with
        // the two bits apart keeps them.
        const QSignalBlocker quietTc(m->tempcomp->CheckBox_TC);
        m->tempcomp->CheckBox_TC->setChecked(bitOf(f3, 7));
    }

    w->SpinEdit_nyl_Filter->setValue(Wert_AT);
    w->Edit_D1Exit();
    w->Edit_D2Exit();

    QCheckBox *tap = m->tempcomp->CheckBox_TapSense;
    tap->setVisible(Sensor_Typ != kLockedKind);
    expert::setMainVisible("CheckBox_noise_supression", false);
    tap->setText(trMain(QT_TRANSLATE_NOOP("TMainDlg", "Taster aktiv")));
    tap->setChecked(!bitOf(Flags_F3, 5));

    if (!w->Panel_nyl_D->isHidden())
        setGroup(w->RadioGroup_nyl_Oeffner_Schliesser, bitOf(Flags_F1, 1) ? 1 : 0,
                 &WebEdgePanels::RadioGroup_nyl_Oeffner_SchliesserClick);
    else
        setGroup(w->RadioGroup_Analogausgang, bitOf(Flags_F1, 0) ? 0 : 1, &WebEdgePanels::RadioGroup_AnalogausgangClick);
    Form1->Label_gelSensor->setText(QStringLiteral("nyl"));
    const QCheckBox *f1Bit1 = vrt::flagBox(1, 1);
    setGroup(w->RadioGroup_nyl_Oeffner_Schliesser, f1Bit1 && f1Bit1->isChecked() ? 1 : 0,
             &WebEdgePanels::RadioGroup_nyl_Oeffner_SchliesserClick);
    m->startScreen->setVisible(false);
}

void EditToMemoParams_nyl()
{
    vrt::writeMap(kCodec);
}
