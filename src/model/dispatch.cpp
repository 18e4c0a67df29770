/*
 * Decodes the parameter text in MemoParams into the window with the codec that tables choose for
 * it. Handle_Parameter resets the window, gets its steps from readPlan, runs the reader, filler
 * and set-up of each codec and closes with followUp; a set that fails on the way ends in
 * showUndecoded. identityCodec and writeCodec make the corresponding choices for the write path.
 * The choices rest on globals such as Sensor_Familie, Sensor_Typ and Typcode_vrt, some of which
 * change during decoding, so the order of the calls matters.
 */
#include "model/dispatch.h"

#include "codecs/built.h"
#include "link/helpers.h"
#include "shell/sperren.h"

#include "link/state.h"
#include "editors/state.h"
#include "measure/protocol.h"
#include "model/blocktext.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qelta.h"
#include "model/family.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/startscreen.h"
#include "ui/controls.h"
#include "ui/indicators.h"
#include "ui/cursor.h"
#include "ui/dialogs.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

bool schneller_Messwertstrom = false;
int Empfindlichkeit = 1;

namespace {

// gavx has to stay the last enumerator, or this must name the new last one: the registry and
// kCodecNames are indexed by the enumerator's value and sized by this constant.
constexpr int kCodecs = int(Codec::gavx) + 1;
std::array<FamilyRoutines, kCodecs> builtRegistry()
{
    std::array<FamilyRoutines, kCodecs> r;
    // A codec that builtCodecs() does not list keeps empty routines, which runCodec takes as not
    // built.
    for (const codecs::BuiltCodec &b : codecs::builtCodecs())
        r[size_t(b.codec)] = b.routines();
    return r;
}
std::array<FamilyRoutines, kCodecs> &registry()
{
    // Created at the first call and not at program start, so it does not depend on the order in
    // which the statics of other files are initialised.
    static std::array<FamilyRoutines, kCodecs> r = builtRegistry();
    return r;
}

bool is(const QString &s, const char *t) { return s == QLatin1String(t); }
bool kind(const char *k) { return is(Sensor_Typ, k); }
bool code(const char *c) { return is(Typcode_vrt, c); }
bool designation(const char *d) { return is(Sensor_Bezeichnung, d); }

// Must follow the order of the Codec enumerators, because codecName uses the value as index. A
// name left out would still compile: the later names would shift and the last entry would be null.
const char *const kCodecNames[kCodecs] = {
    "qel14", "qelV3", "kzr", "nylplus", "zefa", "gavm", "fyr", "kibo", "fyrf", "hovf", "pef",
    "vrt", "vrt000", "yqs", "ssi", "yq4", "nyl", "qrv", "gak",
    "vrtplus", "nyl113", "qelta", "qrvplus", "gavx",
};

// Group "qel": line 0, first match.
struct QelRow {
    const char *tag;
    ReadStep step;
};
// hub+ shares the codec of zefa. The true in the qelV3 row asks for the identity reader first,
// after which Handle_Parameter may switch to the kzr codec. pef has no row here; readPlan finds it
// by Sensor_Typ.
const QelRow kQelRows[] = {
    {"qel", {Codec::qel14}},
    {"qelV3", {Codec::qelV3, WindowForm::Normal, true}},
    {"nyl+", {Codec::nylplus, WindowForm::NoBeamCompact}},
    {"hub+", {Codec::zefa}},
    {"gavm", {Codec::gavm, WindowForm::NoBeamCompact}},
    {"fyr", {Codec::fyr}},
    {"zefa", {Codec::zefa}},
    {"kibo", {Codec::kibo}},
};

// Group "vrt": type code, first match.
struct VrtRow {
    // The second entry is null in rows with a single code, so it must be tested before it is
    // compared.
    const char *codes[2];
    ReadStep step;
};
const VrtRow kVrtRows[] = {
    {{"000", nullptr}, {Codec::vrt000}},
    {{"001", "002"}, {Codec::yqs}},
    {{"007", nullptr}, {Codec::yqs}},
    {{"003", nullptr}, {Codec::ssi}},
    {{"004", nullptr}, {Codec::yq4}},
    {{"005", nullptr}, {Codec::nyl, WindowForm::NoBeamCompact}},
    {{"009", nullptr}, {Codec::qrv, WindowForm::NoBeamAchtungCompact}},
    {{"011", "012"}, {Codec::gak, WindowForm::NoBeamCompact}},
};

// Block-protocol families: line 0, every matching row ("vrt+" is decided apart).
struct BlockRow {
    const char *tag;
    ReadStep step;
};
// The last number goes into Sensor_Typnummer before the codec runs. It keeps welo (1), fyrf (3)
// and hovf (4) apart although all three share the kibo codec.
const BlockRow kBlockRows[] = {
    {"welo", {Codec::kibo, WindowForm::Normal, false, 1}},
    {"fyrf", {Codec::kibo, WindowForm::Normal, false, 3}},
    {"hovf", {Codec::kibo, WindowForm::Normal, false, 4}},
    {"zyq", {Codec::vrtplus, WindowForm::Normal, false, 6}},
    {"q_ta", {Codec::qelta, WindowForm::Normal, false, 19}},
    {"vqe", {Codec::qrvplus, WindowForm::NoBeamAchtungCompact, false, 11}},
    {"gavx", {Codec::gavx, WindowForm::NoBeamCompact, false, 9}},
};

// Identity reader of the write path, first match.
struct KeyRow {
    bool (*matches)();
    Codec codec;
};
// The order decides. The plain vrt row must follow those for single type codes, and the plain vrt+
// row must follow the one for type number 22, or the special rows would not be reached. The last
// row matches in any state, so there is a result for every sensor.
const KeyRow kIdentityRows[] = {
    {[] { return is(Sensor_Familie, "vrt") && code("003"); }, Codec::ssi},
    {[] { return is(Sensor_Familie, "vrt") && code("004"); }, Codec::yq4},
    {[] { return is(Sensor_Familie, "vrt") && code("005"); }, Codec::nyl},
    {[] { return is(Sensor_Familie, "vrt") && code("009"); }, Codec::qrv},
    {[] { return is(Sensor_Familie, "vrt") && (code("011") || code("012")); }, Codec::gak},
    {[] { return is(Sensor_Familie, "vrt"); }, Codec::vrt},
    {[] { return kind("V3"); }, Codec::qelV3},
    {[] { return kind("fyr"); }, Codec::fyr},
    {[] { return kind("zefa") || kind("hub+"); }, Codec::zefa},
    {[] { return kind("nyl+"); }, Codec::nylplus},
    {[] { return kind("gavm"); }, Codec::gavm},
    {[] { return kind("kibo") || kind("welo") || kind("fyrf") || kind("hovf"); }, Codec::kibo},
    // The block kinds read through detection run their own identity readers.
    {[] { return kind("vrt+") && Sensor_Typnummer == 22; }, Codec::nyl113},
    {[] { return kind("vrt+"); }, Codec::vrtplus},
    {[] { return kind("gavx"); }, Codec::gavx},
    {[] { return kind("q_ta"); }, Codec::qelta},
    {[] { return kind("vqe"); }, Codec::qrvplus},
    {[] { return true; }, Codec::qel14},
};

// Writer of the write path: by the designation of the connected sensor.
const KeyRow kWriteRows[] = {
    {[] { return is(Sensor_Familie, "vrt") && code("000"); }, Codec::vrt000},
    {[] { return is(Sensor_Familie, "vrt") && (code("001") || code("002")); }, Codec::yqs},
    {[] { return is(Sensor_Familie, "vrt") && code("003"); }, Codec::ssi},
    {[] { return is(Sensor_Familie, "vrt") && code("004"); }, Codec::yq4},
    {[] { return is(Sensor_Familie, "vrt") && code("005"); }, Codec::nyl},
    {[] { return is(Sensor_Familie, "vrt") && code("009"); }, Codec::qrv},
    {[] { return is(Sensor_Familie, "vrt") && (code("011") || code("012")); }, Codec::gak},
    {[] { return designation("V3") && is(Modellvariante, "kzr"); }, Codec::kzr},
    {[] { return designation("V3"); }, Codec::qelV3},
    {[] { return designation("fyr"); }, Codec::fyr},
    {[] { return designation("zefa") || designation("hub+"); }, Codec::zefa},
    {[] { return designation("kibo") || designation("welo"); }, Codec::kibo},
    {[] { return designation("fyrf"); }, Codec::fyrf},
    {[] { return designation("hovf"); }, Codec::hovf},
    {[] { return designation("nyl+"); }, Codec::nylplus},
    {[] { return designation("gavm"); }, Codec::gavm},
    {[] { return designation("pef"); }, Codec::pef},
    {[] { return kind("vrt+") && Sensor_Typnummer != 22; }, Codec::vrtplus},
    {[] { return kind("vrt+"); }, Codec::nyl113},
    {[] { return designation("vqe"); }, Codec::qrvplus},
    {[] { return designation("q_ta"); }, Codec::qelta},
    {[] { return designation("gavx"); }, Codec::gavx},
};

// Calling an empty std::function throws std::bad_function_call. Codecs may leave routines unset,
// so an empty one counts as nothing to do.
void call(const std::function<void()> &fn)
{
    if (fn)
        fn();
}

// Finds the control by its object name at run time. A renamed or absent control is therefore
// passed over silently by the callers, with no error when building.
QWidget *mainWidget(const char *name)
{
    return MainDlg ? MainDlg->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}
void setMainVisible(const char *name, bool on)
{
    if (QWidget *w = mainWidget(name))
        w->setVisible(on);
}

// What the neutral window shows, hides and enables before every decoding.
const char *const kShown[] = {
    "Panel_Beam_innen", "Label_bz", "Label_bz_Wert", "Bevel_FS", "Label_FS", "Edit_FS", "Label11",
    "Edit_DR", "Label_RR1", "CheckBox_TC", "CheckBox_SyncMux_active", "Edit_YA", "Edit_HA", "Edit_YB",
    "Edit_HB", "Panel_LED", "Panel_Messung",
};
// A panel that a codec's set-up shows has to be listed here or be hidden elsewhere in resetWindow,
// or it stays visible when the next set belongs to another family.
const char *const kHidden[] = {
    "Panel_Achtung_qrv", "Shape_VN1", "Shape_VN2", "Shape_VN3", "Shape_VN4", "Shape_VN5", "Edit_VN1",
    "Edit_VN2", "Edit_VN3", "Edit_VN4", "Edit_VN5", "Edit_SSC1_SP1", "Shape_SSC1_SP1", "Edit_SSC2_SP1",
    "Shape_SSC2_SP1", "PageControl_ADDON_vrtplus", "PageControl_nyl113", "PageControl_qrvplus",
    "Panel_ADDON_nyl", "Panel_ADDON_nylplus", "Panel_ADDON_qrv", "Panel_ADDON_gavm", "Panel_ADDON_gavx",
    "Panel_ADDON_gak", "Panel_ADDON_qel", "Panel_ADDON_old_Filtersettings", "Panel_qelta_Empfindlichkeit",
    "Panel_rwm_Empfindlichkeit", "Panel_RWM_Pin2",
};
const char *const kEnabled[] = {
    "Edit_XA", "Shape_XA", "Edit_YA", "Shape_YA", "Edit_XB", "Shape_XB", "Edit_YB", "Shape_YB",
    "Edit_XD", "Shape_XD", "Edit_YD", "Shape_YD", "Edit_XE", "Shape_XE", "Edit_YE", "Shape_YE",
    "Edit_XF", "Shape_XF", "Edit_YF", "Shape_YF",
};

void resetWindow()
{
    // Controls the main window does not carry yet are skipped.
    for (const char *n : kShown)
        setMainVisible(n, true);
    for (const char *n : kHidden)
        setMainVisible(n, false);
    for (const char *n : kEnabled)
        if (QWidget *w = mainWidget(n))
            w->setEnabled(true);
    if (MainDlg) {
        // Gives the panel its full height again after applyWindow has cut it to 18 for an earlier
        // set.
        MainDlg->Panel_PW->setFixedHeight(86);
        MainDlg->StatusBar1->setText(4, QString());
        MainDlg->StatusBar1->setText(5, QString());
    }
    if (Form1) {
        Form1->TabSheet_qelta_Empfindlichkeit->setVisible(false);
        for (const char *n : {"GroupBoxF3", "GroupBox35"})
            if (QWidget *w = Form1->findChild<QWidget *>(QLatin1String(n)))
                w->setVisible(false);
        Form1->TabSheet_Prod->BitBtn_aut_Abgleich->setVisible(false);
        if (QWidget *w = Form1->findChild<QWidget *>(QStringLiteral("BitBtn_TempTest")))
            w->setVisible(false);
        Form1->ComboBox_TY->setCurrentIndex(-1);
    }
    Empfindlichkeit = 1;
    // Both controls were hidden for every kind further up and come back for q_ta alone, so this
    // has to stay below the hiding.
    if (kind("q_ta")) {
        setMainVisible("Panel_qelta_Empfindlichkeit", true);
        if (Form1)
            Form1->TabSheet_qelta_Empfindlichkeit->setVisible(true);
    }
    // For vrt+ the number is kept, because readPlan falls back on it when the block holds no
    // usable type word.
    if (!kind("vrt+"))
        Sensor_Typnummer = 0;
    Wert_MP = 10000.0;
    Flag_pym = false;
    // From here on the family is qel and Flag_pym alone remembers the difference. readPlan has no
    // branch for pym, so this must happen before it is called.
    if (is(Sensor_Familie, "pym")) {
        Sensor_Familie = QStringLiteral("qel");
        Flag_pym = true;
    }
    if (Form1)
        Form1->CheckBox_pym->setChecked(Flag_pym);
    if (QWidget *w = mainWidget("CheckBox_TapSense")) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(QCoreApplication::translate("TMainDlg", "TapSense"));
        w->setToolTip(QCoreApplication::translate("TMainDlg", "TapSense") + QLatin1Char(' ') + QCoreApplication::translate("TMainDlg", "EIN/AUS"));
    }
}

// The forms build on each other: Compact lowers one panel and hides two, NoBeamCompact also hides
// the beam, and NoBeamAchtungCompact shows the warning panel as well. Nothing here undoes a form,
// so resetWindow has to run before the first step of a set.
void applyWindow(WindowForm form)
{
    if (form == WindowForm::Normal || !MainDlg)
        return;
    if (form == WindowForm::NoBeamCompact || form == WindowForm::NoBeamAchtungCompact)
        setMainVisible("Panel_Beam_innen", false);
    if (form == WindowForm::NoBeamAchtungCompact)
        setMainVisible("Panel_Achtung_qrv", true);
    MainDlg->Panel_PW->setFixedHeight(18);
    setMainVisible("Panel_LED", false);
    setMainVisible("Panel_Messung", false);
}

// The codec's reader, display filler and window set-up, in this order. False when
// the family's codec is not built (it decodes nothing) or a routine refused the set.
bool runCodec(Codec c)
{
    // A copy, so the running routines stay alive even if the registry entry is replaced meanwhile.
    const FamilyRoutines r = familyRoutines(c);
    // The identity routine is left out of this test: a codec that has nothing else cannot decode a
    // set.
    if (!r.reader && !r.filler && !r.setup)
        return false;
    // Unset routines are skipped, and the first one that fails ends the run, so the filler does
    // not show values from a reader that refused the set.
    for (const std::function<void()> *routine : {&r.reader, &r.filler, &r.setup})
        if (*routine && !runRoutine(*routine))
            return false;
    return true;
}

// Who the set belongs to, as the user knows it: the sensor found, or the kind a
// file names in its first line.
QString undecodedName(const QString &line0)
{
    // A set from a file goes by its first line, or "?" if that is blank. For a connected sensor of
    // family vrt the type code is added, so a designation ABC with code 006 reads "ABC (006)".
    if (aus_Datei || Sensor_Bezeichnung.trimmed().isEmpty())
        return line0.trimmed().isEmpty() ? QStringLiteral("?") : line0.trimmed();
    QString name = Sensor_Bezeichnung.trimmed();
    if (is(Sensor_Familie, "vrt") && !Typcode_vrt.isEmpty())
        name += QStringLiteral(" (") + Typcode_vrt + QLatin1Char(')');
    return name;
}

// A set that cannot be decoded shows nothing of the last sensor: the start picture
// covers the editors, names the sensor and says why; nothing can be written, saved
// or listed from it, and no lamp tells of an earlier write.
void showUndecoded(const QString &line0, bool refused)
{
    // A refused set is not taken: the next write reads the identity afresh.
    if (refused)
        Parameter_gelesen = false;
    undecodedSet = true;
    // Reset a second time, because a codec may have filled fields and shown panels before a later
    // routine failed.
    resetWindow();
    if (Sperren)
        Sperren->Do_Sperren();
    if (Form1)
        Form1->AbLED1->setOn(false);
    if (!MainDlg)
        return;
    for (QPushButton *b : {MainDlg->BitBtn_PutPara, MainDlg->BitBtn_Save, MainDlg->BitBtn_Print,
                           MainDlg->BitBtn_Messen, MainDlg->BitBtn_Temp, MainDlg->BitBtn_DF})
        b->setEnabled(false);
    MainDlg->Speichernunter->setEnabled(false);
    const QString name = undecodedName(line0);
    MainDlg->StatusBar1->setText(0, QString());
    MainDlg->StatusBar1->setText(1, name);
    MainDlg->startScreen->showUndecoded(name, aus_Datei);
}

bool fastStreamKind()
{
    const bool vrt = is(Sensor_Familie, "vrt");
    // A gavm set counts as fast only while its check box exists and is ticked. The question
    // therefore belongs in followUp, after the codec has filled the window.
    return (vrt && (code("009") || code("011") || code("012"))) ||
           (kind("gavm") && Form1 && Form1->findChild<QAbstractButton *>(QStringLiteral("CheckBox_Flags0_gav_18")) &&
            Form1->findChild<QAbstractButton *>(QStringLiteral("CheckBox_Flags0_gav_18"))->isChecked()) ||
           kind("gavx") || Sensor_Typnummer == 22;
}

// decoded false: the device ID shown is not this set's, so it is not looked up.
void followUp(bool decoded)
{
    expert::call(expert::outside().Handle_IU_D1_D2, nullptr);

    // A text that does not convert means no codec filled it: nothing to look up.
    bool ok = false;
    // Without Form1, ok keeps its false and the look-up below is skipped, just as for an empty
    // field.
    const uint di = Form1 ? Form1->Edit_DI->text().trimmed().toUInt(&ok) : 0;
    // The range is checked before the cast to quint16, which would turn 65537 into 1 and look up
    // another device.
    if (decoded && ok && di <= 0xFFFF && GetFileNrfromDI(quint16(di)) == -1)
        ui::information(QCoreApplication::translate("TMainDlg", "Sensor unbekannt") + QLatin1Char('\r') +
                        QCoreApplication::translate("TMainDlg", "oder nicht in der Datei Quilb.lst gelistet, bitte fragen Sie nach aktueller Datei"));

    for (QWidget *w : {static_cast<QWidget *>(SchreibDlg), static_cast<QWidget *>(NumericDlg)})
        if (w && w->isVisible()) {
            // show() does nothing on a window that is already visible; hiding it first makes its
            // show handling run again for the new set.
            w->hide();
            w->show();
        }
    if (kind("V3") && Form1) {
        Form1->TabSheet_Prod->BitBtn_aut_Abgleich->setVisible(true);
        if (QWidget *w = Form1->findChild<QWidget *>(QStringLiteral("BitBtn_TempTest")))
            w->setVisible(true);
    }
    setMainVisible("Panel_bitte_warten", false);
    if (MainDlg) {
        MainDlg->startScreen->showUndecoded(QString(), false);
        MainDlg->startScreen->hide();
    }

    const bool vrt = is(Sensor_Familie, "vrt");
    // The type numbers 9 and 11 are those that kBlockRows gives to gavx and vqe, so these kinds
    // are caught by number although vqe is not named here.
    const bool noDr = Sensor_Typnummer == 9 || Sensor_Typnummer == 11 || Sensor_Typnummer == 1024 ||
                      Sensor_Typnummer == 22 || kind("qrv") || kind("gav") || kind("gak") || kind("pef") ||
                      kind("nyl+") || kind("gavm") || kind("gavx") ||
                      (vrt && (code("005") || code("009") || code("010") || code("011") || code("012")));
    DR_Vergleich = !noDr;
    // Has to be set before the protocol mode is worked out below, which takes it as input when
    // there is no SchreibDlg.
    schneller_Messwertstrom = fastStreamKind();
    // The performance mode follows the new kind, the open protocol file and its cycle.
    if (SchreibDlg)
        SchreibDlg->Set_Protokollmodus();
    else
        Messwert_Teiler = measure::protocolMode(schneller_Messwertstrom, false, 0).teiler;

    const bool bars = kind("vrt+") && (Sensor_Typnummer == 7 || Sensor_Typnummer == 21);
    setMainVisible("AbBar_Amplitude", bars);
    setMainVisible("AbBar_Guete", bars);
    setMainVisible("Label_Amplitude", bars);
    setMainVisible("Label_Guete", bars);

    const QStringList captions = lampCaptions();
    // Lamp i + 1 takes caption i, and a missing or empty caption hides it. For the list {"", "D"}
    // only LUMI2 is shown, with "D" as its tool tip.
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "LUMI" + QByteArray::number(i + 1);
        if (QWidget *w = mainWidget(name.constData())) {
            ui::setTag(w, 2);
            w->setVisible(i < captions.size() && !captions.at(i).isEmpty());
            w->setToolTip(i < captions.size() ? captions.at(i) : QString());
        }
    }
}
} // namespace

// Built from the tables that resetWindow works through, so the two stay in step. CheckBox_TapSense
// is added by hand, because resetWindow treats it outside the tables.
QStringList resetWindowControls()
{
    QStringList names;
    auto add = [&names](const auto &table) {
        for (const char *n : table)
            names << QLatin1String(n);
    };
    add(kShown);
    add(kHidden);
    add(kEnabled);
    names << QStringLiteral("CheckBox_TapSense");
    return names;
}

QString codecName(Codec c) { return QLatin1String(kCodecNames[int(c)]); }

// Gives access to the registry entry itself: a change made through the reference holds for later
// decoding until resetCodecs or registerCodec overwrites it.
FamilyRoutines &familyRoutines(Codec c) { return registry()[size_t(c)]; }

void registerCodec(Codec c, const FamilyRoutines &routines) { registry()[size_t(c)] = routines; }

void resetCodecs()
{
    registry() = builtRegistry();
}

// The base class gets the text as UTF-8 for what(), while m_message keeps the QString for the
// error box.
CodecError::CodecError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

// Turns the two exceptions by which a routine refuses a set into an error box and false. Any other
// exception passes on to the caller. An unset routine counts as success, because call() skips it.
bool runRoutine(const std::function<void()> &routine)
{
    try {
        call(routine);
        return true;
    } catch (const CodecError &e) {
        ui::error(e.message());
    } catch (const ConversionError &e) {
        ui::error(QString::fromStdString(e.what()));
    }
    return false;
}

bool runIdentity(Codec c)
{
    // A codec without an identity routine also passes here. After a refusal the cleared flag marks
    // the set as not read.
    if (runRoutine(familyRoutines(c).identity))
        return true;
    Parameter_gelesen = false;
    return false;
}

// Register 2 holds the low byte and register 3 the high byte: 002:022 with 003:000 gives 22, and
// 002:000 with 003:004 gives 1024. If either is missing, is not a number or lies outside 0 to 255,
// there is no type word.
std::optional<int> typeWordOf(const QStringList &block)
{
    const BlockText b = BlockText::parse(block);
    const BlockLine *lo = b.find(2);
    const BlockLine *hi = b.find(3);
    if (!lo || !hi)
        return std::nullopt;
    bool okLo = false, okHi = false;
    // Converted with toInt and not with number(), which would read a "-" as 0 and so make up a
    // type word.
    const int l = lo->value.trimmed().toInt(&okLo);
    const int h = hi->value.trimmed().toInt(&okHi);
    if (!okLo || !okHi || l < 0 || l > 255 || h < 0 || h > 255)
        return std::nullopt;
    return h * 256 + l;
}

QList<ReadStep> readPlan(const QString &line0)
{
    QList<ReadStep> plan;
    if (is(Sensor_Familie, "qel")) {
        bool matched = false;
        for (const QelRow &row : kQelRows)
            if (line0 == QLatin1String(row.tag)) {
                plan << row.step;
                matched = true;
                break;
            }
        if (!matched && kind("pef"))
            plan << ReadStep{Codec::pef, WindowForm::Compact};
    } else if (is(Sensor_Familie, "vrt")) {
        for (const VrtRow &row : kVrtRows)
            if (code(row.codes[0]) || (row.codes[1] && code(row.codes[1]))) {
                plan << row.step;
                break;
            }
    }
    if (line0 == QLatin1String("vrt+")) {
        // A file's own type word decides, not the number the last sensor left.
        const int n = typeWordOf(Form1 ? Form1->TabSheet_parameter->MemoParams->lines()->list() : QStringList())
                          .value_or(Sensor_Typnummer);
        // With 002:022 and 003:000 in the memo, n is 22 and the nyl113 codec is chosen, even if
        // Sensor_Typnummer still holds 7 from the sensor before.
        plan << (n == 22 ? ReadStep{Codec::nyl113, WindowForm::NoBeamCompact} : ReadStep{Codec::vrtplus});
    }
    for (const BlockRow &row : kBlockRows)
        if (line0 == QLatin1String(row.tag))
            plan << row.step;
    return plan;
}

Codec identityCodec()
{
    // The first match wins. As the last row of the table matches in any state, the return after
    // the loop is not reached while that row stands.
    for (const KeyRow &row : kIdentityRows)
        if (row.matches())
            return row.codec;
    return Codec::qel14;
}

// Families other than vrt and qel have no writer. Within the table the kzr row must stay above the
// general V3 row, which would otherwise take its sensors. Without a match a qel sensor falls back
// to qel14, while a vrt sensor gets none, so the caller has to handle an empty result.
std::optional<Codec> writeCodec()
{
    if (!is(Sensor_Familie, "vrt") && !is(Sensor_Familie, "qel"))
        return std::nullopt;
    for (const KeyRow &row : kWriteRows)
        if (row.matches())
            return row.codec;
    if (is(Sensor_Familie, "vrt"))
        return std::nullopt; // "006", "007" and other codes have no writer
    return Codec::qel14;
}

// The position in the list is the lamp's position: an empty string leaves that lamp unused, and a
// short list leaves out the lamps at the end. followUp turns this into visibility and tool tips.
QStringList lampCaptions()
{
    const int n = Sensor_Typnummer;
    const bool vrtplus = kind("vrt+");
    QStringList c;
    if (kind("nyl+"))
        c = {QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-")};
    else if (code("001") || code("002") || (vrtplus && n == 10) || kind("kibo") || kind("welo") ||
             (vrtplus && n == 6))
        c = {QString(), QStringLiteral("D")};
    else if (kind("fyr") || kind("zefa") || kind("hub+") || (vrtplus && (n == 8 || n == 7 || n == 21)) ||
             kind("q_ta"))
        c = {QStringLiteral("D1"), QStringLiteral("D2")};
    else if (!kind("gavm") && !kind("gavx") && !kind("gav")) {
        // Reached only by kinds that no branch above has claimed. A value without a case leaves
        // the list empty, which hides all four lamps.
        switch (Ausgangskonfiguration) {
        case 1: case 2: case 4: case 8: case 16:
            c = {QStringLiteral("D1"), QStringLiteral("D2")};
            break;
        case 32:
            c = {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"), QStringLiteral("D4")};
            break;
        case 64:
            c = {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3")};
            break;
        default:
            break;
        }
    }
    // Overrides the choice made above except for kibo and nyl+. With the value 4 a welo set gets
    // D1 and D2 in place of its single D, and a gavm set gets them in place of no lamps.
    if ((Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8) && !kind("kibo") && !kind("nyl+"))
        c = {QStringLiteral("D1"), QStringLiteral("D2")};
    return c;
}

void Handle_Parameter()
{
    const ui::HourglassGuard hourglass;
    // Online programming writes the user's changes, not what a read or a file shows.
    const expert::FillScope filling;
    // A change not yet written belonged to the set this one replaces.
    if (MainDlg)
        MainDlg->onlineWritePending = false;
    // Cleared at the start and set again by showUndecoded if this set fails.
    undecodedSet = false;
    resetWindow();

    const QStringList memo = Form1->TabSheet_parameter->MemoParams->lines()->list();
    // The readers' common step: the notes after the block go to the notes memo.
    ParamList->Memo_Head->lines()->setList(BlockText::parse(memo).header);

    // value(0) gives an empty string for an empty memo, where at(0) would be out of range.
    const QString line0 = memo.value(0);
    // A set no codec takes (no row, a codec not built, a refused block or identity).
    auto undecoded = [&line0](bool refused) {
        // Has to come before showUndecoded: followUp hides the start picture and sets lamps
        // visible, which would undo what showUndecoded puts on the screen.
        followUp(false);
        showUndecoded(line0, refused);
    };
    // Done before the plan is made, because readPlan chooses the vrt row by Typcode_vrt. A refused
    // identity ends the decoding before any codec touches the window.
    if (is(Sensor_Familie, "vrt")) {
        if (!runIdentity(Codec::vrt)) {
            undecoded(true);
            return;
        }
        // For a set from a file the type code is derived from the device ID, so that the code left
        // by a connected sensor does not select the codec.
        if (aus_Datei)
            Typcode_vrt = GetVrtTypeFromDI();
    }
    const QList<ReadStep> plan = readPlan(line0);
    if (plan.isEmpty()) {
        undecoded(false);
        return;
    }
    for (const ReadStep &step : plan) {
        // A negative typnummer means that the step brings no number of its own, and the present
        // one stays.
        if (step.typnummer >= 0)
            Sensor_Typnummer = quint16(step.typnummer);
        // From here on a zyq set passes as vrt+. With its type number 6, lampCaptions gives it the
        // single lamp D, and writeCodec can choose the vrtplus writer.
        if (line0 == QLatin1String("zyq"))
            Sensor_Typ = QStringLiteral("vrt+");
        applyWindow(step.window);
        Codec c = step.codec;
        if (step.identityFirst) {
            // Modellvariante is examined right after the identity reader has run, so a kzr model
            // gets its own codec in place of the one in the plan.
            if (!runIdentity(Codec::qelV3)) {
                undecoded(true);
                return;
            }
            if (is(Modellvariante, "kzr"))
                c = Codec::kzr;
        }
        const FamilyRoutines &r = familyRoutines(c);
        // runCodec returns false both for a codec that is not built and for a refused set. This
        // tells the two apart, since showUndecoded clears Parameter_gelesen only for a refusal.
        const bool built = r.reader || r.filler || r.setup;
        if (!runCodec(c)) {
            undecoded(built);
            return;
        }
    }
    // Every failing step has returned by now, so the device ID in the window belongs to this set
    // and may be looked up.
    followUp(true);
}
