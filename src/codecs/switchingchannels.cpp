#include "codecs/switchingchannels.h"

#include "codecs/format.h"
#include "codecs/typenumber/block.h"
#include "editors/hooks.h"
#include "editors/sscchannels.h"
#include "editors/widgets.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "link/helpers.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/vrtplusmainpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QAbstractButton>
#include <bit>
#include <cmath>
#include <span>

namespace codecs {

namespace {

// What the main window and the decoded values hold of each channel.
struct ChannelRow {
    int channel; // of SscChannels
    double *x, *y, *h, *x2, *y2, *h2;
    double *setPoint;
    const char *activeLow; // expert-form box: the output is normally closed
    int omCharacter;       // of Wert_OM, 1-based
};
const ChannelRow kChannels[] = {
    {1, &Wert_XA, &Wert_YA, &Hysterese_HA, &Wert_XB, &Wert_YB, &Hysterese_HB, &SSC1_SP1, "CheckBox_SSC1_Flags_0", 4},
    {2, &Wert_XC, &Wert_YC, &Hysterese_HC, &Wert_XD, &Wert_YD, &Hysterese_HD, &SSC2_SP1, "CheckBox_SSC2_Flags_0", 5},
};

constexpr int kAntivalent = 6; // item of the SSC2 list

// How a mode places the near point X, the far point X' and the two hystereses; the
// hysteresis points follow as Y = X + H and Y' = X' - H'.
enum class Near { Sp1, Smaller, Offset, Mbe, OffsetWindow };
enum class Far { MbePlus1, Larger, OffsetWindow };
enum class NearH { Hy, Difference };
enum class FarH { Near, Hy };
struct ModeRow {
    int mode;
    Near near;
    Far far;
    NearH h;
    FarH h2;
    bool setPoint; // SP1 is the set point of the offset modes
};
// clang-format off
const ModeRow kModes[] = {
    {1,           Near::Sp1,          Far::MbePlus1,     NearH::Hy,         FarH::Near, false}, // Einzelpunkt
    {2,           Near::Smaller,      Far::Larger,       NearH::Hy,         FarH::Near, false}, // Fenster
    {3,           Near::Smaller,      Far::MbePlus1,     NearH::Difference, FarH::Hy,   false}, // Zweipunkt
    {4,           Near::Offset,       Far::MbePlus1,     NearH::Hy,         FarH::Near, true},  // Einzelp.+ Offset
    {5,           Near::OffsetWindow, Far::OffsetWindow, NearH::Hy,         FarH::Near, true},  // Fenster ± Offset
    {kAntivalent, Near::Mbe,          Far::MbePlus1,     NearH::Hy,         FarH::Near, false}, // Antivalent
};
// clang-format on

// What the inverse writes back into a channel's count edits, by mode.
enum class Source { None, X, X2, Y, SetPoint, H };
struct InverseRow {
    int mode;
    Source sp1, sp2, hy;
    // The two set points go back in the order the edits hold them: the sensor's own
    // order is no error in this mode (the window mode orders its edits on reading).
    bool keepsOrder;
};
const InverseRow kInverse[] = {
    {1, Source::X, Source::None, Source::H, false},
    {2, Source::X, Source::X2, Source::H, false},
    {3, Source::X, Source::Y, Source::None, true},
    {4, Source::SetPoint, Source::None, Source::H, false},
    {5, Source::SetPoint, Source::None, Source::H, false},
};

template <class Row>
const Row *rowOf(std::span<const Row> rows, int mode)
{
    for (const Row &r : rows)
        if (r.mode == mode)
            return &r;
    return nullptr;
}

using editors::formBox;
using editors::formChecked;
using editors::formEdit;
using editors::formText;

int integerOf(const char *edit) { return int(codecs::integerOf(formText(edit))); }

struct Points {
    double x, y, h, x2, y2, h2;
};

// The points of a mode from SP1 = a, SP2 = b (before their exchange), the
// hysteresis, the end of the measuring range and the offset in per cent.
Points modePoints(const ModeRow &m, double a, double b, double hy, double mbe, double off)
{
    Points p{};
    p.h = m.h == NearH::Hy ? hy : std::abs(a - b);
    p.h2 = m.h2 == FarH::Near ? p.h : hy;
    switch (m.near) {
    case Near::Sp1: p.x = a; break;
    case Near::Smaller: p.x = qMin(a, b); break;
    case Near::Offset: p.x = a + off * a / 100; break;
    case Near::Mbe: p.x = mbe; break;
    case Near::OffsetWindow: break;
    }
    switch (m.far) {
    case Far::MbePlus1: p.x2 = mbe + 1; break;
    case Far::Larger: p.x2 = qMax(a, b); break;
    case Far::OffsetWindow: break;
    }
    if (m.near == Near::OffsetWindow) {
        // The second shift is taken from the already shifted first point.
        if (a < b) {
            const double a1 = a - off * a / 100;
            p.y = a1;
            p.y2 = b + off * a1 / 100;
        } else {
            const double a1 = a + off * a / 100;
            p.y = b - off * a1 / 100;
            p.y2 = a1;
        }
        p.x = p.y - p.h;
        p.x2 = p.y2 + p.h2;
    } else {
        p.y = p.x + p.h;
        p.y2 = p.x2 - p.h2;
    }
    return p;
}

// The points of one channel by its mode m, SP1 = a and SP2 = b as read before the
// window order (which only mode 2 applies, and there the smaller is taken anyway).
void decodeChannel(const SwitchingFamily &f, const ChannelRow &r, int m, double a, double b)
{
    const ModeRow *mode = rowOf<ModeRow>(kModes, m);
    if (!mode)
        return;
    SscChannels::Channel &ch = MainDlg->ssc->channel(r.channel);
    if (mode->near == Near::Mbe)
        ch.Panel_disabled->setVisible(true);
    const double mbe = countEditMm(f, f.mbe);
    const double hy = countEditMm(f, f.channel[r.channel - 1].hy);
    Points p = modePoints(*mode, a, b, hy, mbe, ch.SpinEdit_Offset->value());
    if (r.channel == 1 && mode->near == Near::Offset && f.ssc1OffsetFar >= 0) {
        p.x2 = f.ssc1OffsetFar;
        p.y2 = p.x2 - p.h2;
    }
    *r.x = p.x;
    *r.y = p.y;
    *r.h = p.h;
    *r.x2 = p.x2;
    *r.y2 = p.y2;
    *r.h2 = p.h2;
    if (mode->setPoint) {
        *r.setPoint = a;
        ch.Edit_SP1->setText(distanceText(a, Nachkommastellen));
    }
}

// The window points in order: SP1 and SP2 exchange their texts when SP1 lies farther.
void orderWindow(const SwitchingFamily &f, const ChannelRow &r, int m, double a, double b)
{
    if (!(a > b && (m == 2 || f.orderEveryMode)))
        return;
    QLineEdit *sp1 = formEdit(f.channel[r.channel - 1].sp1);
    QLineEdit *sp2 = formEdit(f.channel[r.channel - 1].sp2);
    const QString first = sp1->text();
    sp1->setText(sp2->text());
    sp2->setText(first);
}

// NO/NC of the channel's output from its active-low bit.
void showLogic(const ChannelRow &r)
{
    const SwitchOutputs::Output &o = MainDlg->outputs->output(MainDlg->ssc->channel(r.channel).output);
    const bool activeLow = formChecked(r.activeLow);
    (activeLow ? o.Oeffner : o.Schliesser)->setChecked(true);
    Wert_OM = Wert_OM.leftJustified(5, QLatin1Char('0'));
    Wert_OM[r.omCharacter - 1] = QLatin1Char(activeLow ? '1' : '0');
}

// The SSC2 list takes SSC1's items (and "Antivalent" where the type has it) and keeps
// its item; the panel over D1 says what the antivalent mode does.
void rebuildSsc2List(const SwitchingFamily &f)
{
    QComboBox *ssc1 = MainDlg->ssc->channel(1).ComboBox_Modus;
    SscChannels::Channel &ch = MainDlg->ssc->channel(2);
    QComboBox *ssc2 = ch.ComboBox_Modus;
    ch.Panel_disabled->setText(QCoreApplication::translate("TMainDlg", "Disabled"));
    const QSignalBlocker quiet(ssc2);
    const int item = ssc2->currentIndex();
    ssc2->clear();
    for (int i = 0; i < ssc1->count(); ++i)
        ssc2->addItem(ssc1->itemText(i));
    if (Sensor_Typnummer == f.antivalentType) {
        ssc2->addItem(QCoreApplication::translate("TMainDlg", "Antivalent"));
        ch.Panel_disabled->setText(QCoreApplication::translate("TMainDlg", "D1-SSC2 wird antivalent zu D2-SSC1 geschaltet"));
    }
    // An item the new list lacks leaves it without a selection.
    typenumber::selectItem(ssc2, item);
}

// The list offers "IO-Link-Sync" (item 12) exactly when the output configuration is not 4.
void offerIoLinkSync(QComboBox *address)
{
    constexpr int kWithSync = 13;
    if (Ausgangskonfiguration == 4 && address->count() == kWithSync)
        address->removeItem(kWithSync - 1);
    else if (Ausgangskonfiguration != 4 && address->count() == kWithSync - 1)
        address->addItem(QCoreApplication::translate("TMainDlg", "IO-Link-Sync"));
}

// Items 1..11 are the addresses 0..10 ("Sync aktiv", "Multiplex Adresse 1" ..).
constexpr int kIoLinkSyncItem = 12;
constexpr int kIoLinkSyncAddress = 128;

QString countText(const SwitchingFamily &f, Source s, const ChannelRow &r)
{
    switch (s) {
    case Source::X: return f.toCount(*r.x);
    case Source::X2: return f.toCount(*r.x2);
    case Source::Y: return f.toCount(*r.y);
    case Source::SetPoint: return f.toCount(*r.setPoint);
    case Source::H: return f.toCount(*r.h);
    case Source::None: break;
    }
    return {};
}

// Main-window distance edits: shown always (configuration 0) or for exactly one of
// the output configurations of the mask (a byte with more bits set is none of them).
struct DistanceEdit {
    const char *edit;
    const double *value;
    int configurations;
};
const DistanceEdit kDistanceEdits[] = {
    {"Edit_XC", &Wert_XC, 1},      {"Edit_YC", &Wert_YC, 1},      {"Edit_XD", &Wert_XD, 1},
    {"Edit_YD", &Wert_YD, 1},      {"Edit_LO", &Wert_LO, 4 | 8},  {"Edit_HI", &Wert_HI, 4 | 8},
    {"Edit_XA", &Wert_XA, 0},      {"Edit_YA", &Wert_YA, 0},      {"Edit_XB", &Wert_XB, 0},
    {"Edit_YB", &Wert_YB, 0},      {"Edit_HA", &Hysterese_HA, 0}, {"Edit_HB", &Hysterese_HB, 0},
    {"Edit_HC", &Hysterese_HC, 0}, {"Edit_HD", &Hysterese_HD, 0},
};

// One bit of a register set and the register's editor run with its box.
void setBit(const char *editor, const char *box, bool on)
{
    QCheckBox *b = formBox(box);
    expert::FlagByteEditor *e = Form1->flagEditor(editor);
    if (!b || !e)
        return;
    b->setChecked(on);
    e->run(b);
}

bool mainChecked(const char *name)
{
    const auto *b = qobject_cast<const QAbstractButton *>(expert::mainControl(name));
    return b && b->isChecked();
}

} // namespace

double countEditMm(const SwitchingFamily &f, const char *edit)
{
    const QString text = formText(edit);
    const std::optional<double> mm = f.toMm(text);
    if (!mm)
        raiseNoInteger(text);
    return *mm;
}

int muxAddressOfItem(int item)
{
    if (item >= 1 && item < kIoLinkSyncItem)
        return item - 1;
    return item == kIoLinkSyncItem ? kIoLinkSyncAddress : 0;
}

int muxItemOfAddress(int address)
{
    if (address <= 10)
        return address + 1;
    return address == kIoLinkSyncAddress ? kIoLinkSyncItem : 0;
}

void decodeSwitchingChannels(const SwitchingFamily &f)
{
    if (!MainDlg || !Form1)
        return;
    const ChannelRow &ssc1 = kChannels[0];
    const ChannelRow &ssc2 = kChannels[1];
    const ChannelEdits &e1 = f.channel[0];
    const ChannelEdits &e2 = f.channel[1];

    if (f.resetOutputMode)
        Wert_OM = QStringLiteral("00000");
    const int m1 = MainDlg->ssc->channel(1).ComboBox_Modus->currentIndex();
    const double a1 = countEditMm(f, e1.sp1), b1 = countEditMm(f, e1.sp2);
    orderWindow(f, ssc1, m1, a1, b1);
    decodeChannel(f, ssc1, m1, a1, b1);
    showLogic(ssc1);

    const double a2 = countEditMm(f, e2.sp1), b2 = countEditMm(f, e2.sp2);
    if (f.rebuildSsc2List)
        rebuildSsc2List(f);
    const int m2 = MainDlg->ssc->channel(2).ComboBox_Modus->currentIndex();
    orderWindow(f, ssc2, m2, a2, b2);
    decodeChannel(f, ssc2, m2, a2, b2);
    showLogic(ssc2);

    Hysterese_Standard = Hysterese_HA;
    const double s1 = countEditMm(f, f.ascS1), s2 = countEditMm(f, f.ascS2);
    Wert_LO = s2 < s1 ? s2 : s1;
    Wert_HI = s2 < s1 ? s1 : s2;

    Wert_BZ = countEditMm(f, f.bz);
    expert::setMainText("Label_bz_Wert", QString::number(qint64(std::nearbyint(Wert_BZ))) + QStringLiteral(" mm"));
    Wert_FS = countEditMm(f, f.fs);
    // The decoded value: the generic Edit_BZ is filled by no routine of these families.
    expert::setMainText("Edit_FS", distanceText(Wert_FS, Nachkommastellen));
    Wert_KT = countEditMm(f, f.kt);
    Wert_GT = countEditMm(f, f.gt);
    Wert_DR = countEditMm(f, f.dr);
    expert::setMainText("Edit_DR", distanceText(Wert_DR, Nachkommastellen));

    VrtplusMainPage *page = MainDlg->addon->vrtplusMain;
    offerIoLinkSync(page->ComboBox_MuxAdresse);
    const int item = formChecked("CheckBox_MFSE_Flags_0") ? muxItemOfAddress(integerOf(f.muxAddress)) : 0;
    typenumber::selectItem(page->ComboBox_MuxAdresse, item);
    panels::showMuxCount(page->ComboBox_MuxAdresse, page->ComboBox_MuxAnzahl);
    page->ComboBox_MuxAnzahl->setCurrentIndex(integerOf(f.muxCount) - 2);
}

void encodeSwitchingChannels(const SwitchingFamily &f)
{
    if (!MainDlg || !Form1)
        return;
    for (const ChannelRow &r : kChannels) {
        SscChannels::Channel &ch = MainDlg->ssc->channel(r.channel);
        const int m = ch.ComboBox_Modus->currentIndex();
        if (m == kAntivalent)
            ch.Panel_disabled->setVisible(true);
        const InverseRow *inverse = rowOf<InverseRow>(kInverse, m);
        if (!inverse)
            continue;
        const ChannelEdits &e = f.channel[r.channel - 1];
        Source sp1 = inverse->sp1, sp2 = inverse->sp2;
        if (inverse->keepsOrder) {
            const std::optional<double> a = f.toMm(formText(e.sp1)), b = f.toMm(formText(e.sp2));
            if (a && b && *a > *b)
                std::swap(sp1, sp2);
        }
        const std::pair<const char *, Source> targets[] = {{e.sp1, sp1}, {e.sp2, sp2}, {e.hy, inverse->hy}};
        for (const auto &[edit, source] : targets)
            if (source != Source::None)
                if (QLineEdit *le = formEdit(edit))
                    le->setText(countText(f, source, r));
    }
    // The analog limits go back in the order the edits hold them, as the two-point
    // set points do: the slope has its own flag.
    QLineEdit *s1 = formEdit(f.ascS1), *s2 = formEdit(f.ascS2);
    const std::optional<double> held1 = s1 ? f.toMm(s1->text()) : std::nullopt;
    const std::optional<double> held2 = s2 ? f.toMm(s2->text()) : std::nullopt;
    const bool farFirst = held1 && held2 && *held1 > *held2;
    if (s1)
        s1->setText(f.toCount(farFirst ? Wert_HI : Wert_LO));
    if (s2)
        s2->setText(f.toCount(farFirst ? Wert_LO : Wert_HI));
}

void showDecodedDistances()
{
    for (const DistanceEdit &d : kDistanceEdits)
        if (!d.configurations ||
            (std::has_single_bit(unsigned(Ausgangskonfiguration)) && (d.configurations & Ausgangskonfiguration)))
            expert::setMainText(d.edit, distanceText(*d.value, Nachkommastellen));
}

void fillFlagsFromCaption(const char *editor)
{
    expert::FlagByteEditor *e = Form1->flagEditor(editor);
    if (!e)
        return;
    e->fill(quint32(codecs::integerOf(e->label()->text())));
}


void editorsToFlags(const SwitchingFamily &f)
{
    if (!Form1 || !MainDlg)
        return;
    encodeSwitchingChannels(f);
    setBit("Set_ASC1_Flags", "CheckBox_ASC1_Flags_2", !mainChecked("RadioButton_steigend"));
    setBit("Set_TK_Flags", "CheckBox_TK_Flags_1", MainDlg->addon->vrtplusMain->CheckBox_vrtplus_Tempkomp->isChecked());
    // A set teach-in flag switches the teach input off.
    if (f.writesTeachPin)
        setBit("Set_TeachIn_Flags", "CheckBox_TeachIn_Flags_0", !MainDlg->addon->vrtplusMain->CheckBox_vrtplus_Teach_Pin5->isChecked());
    const int muxItem = MainDlg->addon->vrtplusMain->ComboBox_MuxAdresse->currentIndex();
    setBit("Set_MFSE_Flags", "CheckBox_MFSE_Flags_0", muxItem != 0);
    formEdit("Edit_MFSE_MuxAdresse")->setText(QString::number(muxAddressOfItem(muxItem)));
    formEdit("Edit_MFSE_MuxAnzahl")
        ->setText(QString::number(MainDlg->addon->vrtplusMain->ComboBox_MuxAnzahl->currentIndex() + 2));
    if (Sensor_Typnummer == f.antivalentType) {
        QLabel *teach = Form1->flagEditor("Set_TeachIn_Flags")->label();
        if (teach->text().trimmed() == QLatin1String("6"))
            teach->setText(QStringLiteral("7"));
    }
    setBit("Set_SSC1_Flags", "CheckBox_SSC1_Flags_0", !mainChecked("RadioButton_D2Schliesser"));
    setBit("Set_SSC2_Flags", "CheckBox_SSC2_Flags_0", !mainChecked("RadioButton_D1Schliesser"));
}

} // namespace codecs
