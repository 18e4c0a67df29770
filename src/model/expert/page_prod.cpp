/*
 * Loads the parameter file of an article, patches FAN, serial and calibration values into the
 * block made from it and starts the job that writes it to the sensor. Loading has to come first:
 * it sets the cycle to Loaded, and a send stops in any other state. The click handlers share their
 * data through the memos of the parameter page and the fields of Form1. The functions in prod take
 * lists and values instead of widgets: loadedBlock turns file lines into a block, applyPatches
 * changes single address lines by a table, and compareText lists differences between file and
 * sensor.
 */
#include "model/expert/page_prod.h"
#include "codecs/format.h"
#include "link/helpers.h"
#include "link/job.h"
#include "link/registerwrite.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_snyl.h"
#include "model/expert/widgets.h"
#include "model/open_dlg.h"
#include "model/textfile.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <array>

using expert::named;

ProdPage::ProdPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet_Prod"));
    auto *page = new QVBoxLayout(this);

    auto *numbers = new QFormLayout;
    Edit_ArtNr = named<QLineEdit>("Edit_ArtNr", this);
    Edit_ArtNr->setText(QStringLiteral("------"));
    numbers->addRow(tr("Artikelnummer"), Edit_ArtNr);
    Edit_FAN = named<QLineEdit>("Edit_FAN", this);
    Edit_FAN->setText(QStringLiteral("-------"));
    numbers->addRow(tr("FAN"), Edit_FAN);
    page->addLayout(numbers);

    // Creates four edits in the order VH, VL, CH, CL and returns them in that order. The names
    // handed in must follow it too, because the callers assign the results by index.
    auto calibrationGroup = [](QGroupBox *group, QFormLayout *form, const char *const (&names)[4],
                               const QString &note, bool editable) {
        static const char *const kCaptions[] = {"VH", "VL", "CH", "CL"};
        QLineEdit *edits[4];
        for (int i = 0; i < 4; ++i) {
            edits[i] = named<QLineEdit>(names[i], group);
            edits[i]->setEnabled(editable);
            // QLineEdit also cuts text set by code to its maximum length, so values copied over by
            // BitBtn1Click end at five characters as well.
            if (editable)
                edits[i]->setMaxLength(5);
            form->addRow(QString::fromLatin1(kCaptions[i]), edits[i]);
        }
        auto *label = new QLabel(note, group);
        label->setWordWrap(true);
        form->addRow(label);
        return std::array<QLineEdit *, 4>{edits[0], edits[1], edits[2], edits[3]};
    };
    auto *calibration = new QHBoxLayout;
    QGroupBox *forSensor = expert::groupBox("GroupBox_Abgleichwerte_fuer_Sensor", tr("Abgleichwerte für Sensor"), this);
    static const char *const kForSensor[] = {"Edit_VH_", "Edit_VL_", "Edit_CH_", "Edit_CL_"};
    const auto written = calibrationGroup(forSensor, new QFormLayout(forSensor), kForSensor,
                                          tr("gelten nur für direktes senden aus dieser Maske"), true);
    Edit_VH_ = written[0];
    Edit_VL_ = written[1];
    Edit_CH_ = written[2];
    Edit_CL_ = written[3];
    // Start values for a direct send. They also satisfy the calibration check, which only fails on
    // an empty field.
    Edit_VH_->setText(QStringLiteral("3160"));
    Edit_VL_->setText(QStringLiteral("0"));
    Edit_CH_->setText(QStringLiteral("3850"));
    Edit_CL_->setText(QStringLiteral("750"));
    calibration->addWidget(forSensor);
    BitBtn1 = expert::button("BitBtn1", tr("<- Abgleichwerte kopieren"), this);
    calibration->addWidget(BitBtn1, 0, Qt::AlignVCenter);
    QGroupBox *fromSensor = expert::groupBox("GroupBox_Abgleichwerte_vom_Sensor", tr("Abgleichwerte vom Sensor"), this);
    static const char *const kFromSensor[] = {"Edit_VH", "Edit_VL", "Edit_CH", "Edit_CL"};
    const auto read = calibrationGroup(fromSensor, new QFormLayout(fromSensor), kFromSensor,
                                       tr("diese werden beim Senden über Hauptmaske benutzt"), false);
    Edit_VH = read[0];
    Edit_VL = read[1];
    Edit_CH = read[2];
    Edit_CL = read[3];
    calibration->addWidget(fromSensor);
    page->addLayout(calibration);

    auto *actions = new QHBoxLayout;
    BitBtn_loadfile = expert::button("BitBtn_loadfile", tr("LADEN"), this);
    BitBtn_directSend = expert::button("BitBtn_directSend", tr("SENDEN"), this);
    Button_Vergleich = expert::button("Button_Vergleich", tr("Vergleich"), this);
    for (QPushButton *b : {BitBtn_loadfile, BitBtn_directSend, Button_Vergleich})
        actions->addWidget(b);
    actions->addStretch();
    page->addLayout(actions);

    auto *inert = new QHBoxLayout;
    BitBtn_aut_Abgleich = expert::button("BitBtn_aut_Abgleich", tr("aut. Abgleich"), this);
    BitBtn_TempTest = expert::button("BitBtn_TempTest", tr("Temp. Test"), this);
    AbLED_Sensorwechsel = named<LedLamp>("AbLED_Sensorwechsel", this);
    inert->addWidget(BitBtn_aut_Abgleich);
    inert->addWidget(BitBtn_TempTest);
    inert->addWidget(AbLED_Sensorwechsel);
    inert->addWidget(expert::label("Label_Sensorwechsel", tr("Sensorwechsel"), this));
    inert->addStretch();
    page->addLayout(inert);
    page->addStretch();

    connect(BitBtn_loadfile, &QPushButton::clicked, this, &ProdPage::BitBtn_loadfileClick);
    connect(BitBtn_directSend, &QPushButton::clicked, this, &ProdPage::BitBtn_directSendClick);
    connect(Button_Vergleich, &QPushButton::clicked, this, &ProdPage::Button_VergleichClick);
    connect(BitBtn1, &QPushButton::clicked, this, &ProdPage::BitBtn1Click);
    // textEdited fires for typing only, not for setText, so a FAN set by code does not reach Form1
    // this way; the send copies it once more.
    connect(Edit_FAN, &QLineEdit::textEdited, this, &ProdPage::Edit_FANKeyUp);
}

namespace {

ParameterPage *parameterPage() { return Form1->TabSheet_parameter; }

} // namespace

// Reads the file named after the article number and fills the memos from it: the file as it stands
// goes to both MemoDatei, the derived block to MemoParams. If the file is missing or unreadable
// the memos keep their old content, and only the cycle state keeps that from being sent.
void ProdPage::BitBtn_loadfileClick()
{
    // A running job still writes or reads the block.
    if (!expert::productionMode() || TransferJob::running())
        return;
    Open_Dlg->Sort();
    Open_Dlg->LeseVerzeichnis();
    const QString name = Edit_ArtNr->text() + QStringLiteral(".QEL");
    // Only a plain article number names a file: any other text could lead out of the folder.
    static const QRegularExpression kArticle(QStringLiteral("^[0-9]+$"));
    // A text that is not all digits skips the search and ends in the same message as a missing
    // file; the start text "------" is such a case.
    const QString found = kArticle.match(Edit_ArtNr->text()).hasMatch() ? textfile::findFile(Parameter_Path, name) : QString();
    QStringList lines;
    if (found.isEmpty() || !textfile::readLines(found, &lines)) {
        ui::error(QCoreApplication::translate("TMainDlg", "Kann Default - Parameterdatei %1 im %2-Verzeichnis nicht finden")
                      .arg(Parameter_Path + name, QStringLiteral("Quillbridge")));
        // The block of a previous article must not be sent to the next sensor.
        Form1->setProdCycle(ProdCycle::NoLoad);
        return;
    }
    Open_Dlg->MemoDatei->lines()->setList(lines);
    parameterPage()->MemoDatei->lines()->setList(lines);
    // The raw lines and the working block differ: the block has lines dropped, rewritten and, for
    // some families, a second range of addresses added.
    parameterPage()->MemoParams->lines()->setList(prod::loadedBlock(lines, true));
    Form1->setProdCycle(ProdCycle::Loaded);
    BitBtn_directSend->setFocus();
}

// Ends a send for a reason the user can correct. Since a send demands Loaded and this page sets
// that only after reading a file, the file has to be loaded again before the next try.
void ProdPage::refuse(const QString &text)
{
    ui::showMessage(text);
    Form1->setProdCycle(ProdCycle::Refused);
}

// Checks the inputs, gathers them in a PatchInputs, patches the working block and asks before the
// job starts. The article number is parsed before the cycle is checked, so an invalid one leaves
// the cycle as it was.
void ProdPage::BitBtn_directSendClick()
{
    // A running job's second telegram and identity are its own.
    if (!expert::productionMode() || TransferJob::running())
        return;
    DW_send = false;

    qint64 article = 0;
    if (!expert::parseInt(Edit_ArtNr->text(), &article)) {
        expert::reportInvalidInteger(Edit_ArtNr->text());
        return;
    }
    // Article numbers whose sensors answer as another kind.
    struct Override {
        qint64 from, to;
        const char *familie, *typ;
    };
    static const Override kOverrides[] = {
        {13000, 13999, "qel", "fyr"},
        {13007, 13007, "qel", "welo"},
        {73007, 73007, "qel", "welo"},
        {13008, 13008, "qel", "welo"},
        {73008, 73008, "qel", "welo"},
    };
    // Every matching row is applied and the last one wins, so single numbers must stand below the
    // range that contains them. 13007 first becomes "fyr" by the range and then "welo" by its own
    // row, while 13500 stays "fyr".
    for (const Override &o : kOverrides) {
        if (article >= o.from && article <= o.to) {
            Sensor_Familie = QLatin1String(o.familie);
            Sensor_Typ = QLatin1String(o.typ);
        }
    }

    if (Form1->prodCycle() != ProdCycle::Loaded) {
        Form1->setProdCycle(ProdCycle::NoLoad);
        return;
    }
    Form1->AbColBitBtn_Online->setChecked(false);
    Form1->setProdCycle(ProdCycle::Sending);
    MainDlg->MemoCOMM->lines()->clear();

    // Only the success of each parse counts here; n is overwritten each time and not read
    // afterwards.
    qint64 n = 0;
    const bool integers = expert::parseInt(Form1->Edit_FAN1->text(), &n) && expert::parseInt(Edit_FAN->text(), &n)
                          && expert::parseInt(Edit_ArtNr->text(), &n);
    // The patches read the FAN's characters 1 to 6.
    if (!integers || Edit_ArtNr->text().size() != 5 || Edit_FAN->text().size() < 6) {
        refuse(tr("FAN / Artikelnummer eingeben!"));
        return;
    }
    Form1->Edit_FAN1->setText(Edit_FAN->text());
    // The patches take the calibration from the read-only fields, so the editable values must be
    // copied there first. This replaces what those fields showed before.
    Edit_VH->setText(Edit_VH_->text());
    Edit_VL->setText(Edit_VL_->text());
    Edit_CH->setText(Edit_CH_->text());
    Edit_CL->setText(Edit_CL_->text());
    if (parameterPage()->MemoDatei->lines()->at(1).isEmpty()) {
        refuse(tr("Datei laden!"));
        return;
    }

    // Collects every input before patching starts, so applyPatches needs no access to widgets or
    // global state. Family and type already include the override by article number from above.
    prod::PatchInputs in;
    in.familie = Sensor_Familie;
    in.typ = Sensor_Typ;
    in.typcode = Typcode_vrt;
    in.typnummer = Sensor_Typnummer;
    in.v5Protokoll = V5_Protokoll;
    in.classicQel = IsClassic_qel();
    in.production = expert::productionMode();
    in.fan = Form1->Edit_FAN1->text();
    in.vh = Edit_VH->text();
    in.vl = Edit_VL->text();
    in.ch = Edit_CH->text();
    in.cl = Edit_CL->text();
    in.poti = Form1->TabSheet_kibo->Edit_kibo_poti->text();
    in.serial = Form1->Edit_serial->text();
    in.fan2 = Form1->Edit_FAN2->text();
    in.vs = Form1->Edit_VS->text();
    in.sn = Form1->TabSheet_snyl->SpinEdit_Seriennummer->value();
    in.sf2 = Form1->TabSheet_snyl->SpinEdit_FAN2->value();
    in.file = parameterPage()->MemoDatei->lines()->list();
    QStringList block = parameterPage()->MemoParams->lines()->list();
    const prod::PatchOutcome patched = prod::applyPatches(&block, in);
    // The block goes back to the memo before the outcome is looked at. When patching stops midway,
    // MemoParams therefore shows the patches made up to that point; loading the file again
    // rebuilds it.
    parameterPage()->MemoParams->lines()->setList(block);
    switch (patched.end) {
    case prod::PatchOutcome::End::Done: break;
    case prod::PatchOutcome::End::NoCalibration: refuse(tr("bitte Abgleichwerte eingeben")); return;
    case prod::PatchOutcome::End::InvalidInteger: expert::reportInvalidInteger(patched.text); return;
    case prod::PatchOutcome::End::Refused: ui::error(patched.text); return;
    }

    // The message box runs its own event loop, in which the page can be destroyed. The members may
    // only be used after it while self is still set.
    const QPointer<ProdPage> self(this);
    auto lineFree = [] { return Kommu && !TransferJob::running(); };
    if (lineFree()) {
        if (ui::messageBox(ui::MsgKind::Confirmation,
                           QCoreApplication::translate("TMainDlg", "Parameter in Sensor schreiben?"),
                           ui::Buttons::YesNo) != ui::Answer::Yes) {
            if (self)
                Form1->setProdCycle(ProdCycle::Refused);
        } else if (self && lineFree()) { // a job may have started while the box was open
            // The flag depends on the type as the override table may have left it: article 13500
            // is "fyr" and passes true, 13007 is "welo" and passes false.
            static const QStringList kBlockKinds = {"V3", "fyr", "zefa", "hub+", "nyl+", "vrt+"};
            registerwrite::sendAsJob(kBlockKinds.contains(Sensor_Typ));
        }
    }
    if (self)
        BitBtn_loadfile->setFocus();
}

// Compares the file with the block last read from the sensor, not with the patched working block,
// so values patched in for a send show up as differences once they are read back.
void ProdPage::Button_VergleichClick()
{
    const std::optional<QString> text =
        prod::compareText(parameterPage()->MemoDatei->lines()->list(), parameterPage()->MemoSensor->lines()->list());
    ui::showMessage(text ? *text : tr("Fehler, keine Sensorparameter bzw. keine Datei geladen!"));
}

// Copies from the read-only fields to the editable ones, the opposite direction to the copy made
// by a send.
void ProdPage::BitBtn1Click()
{
    Edit_VH_->setText(Edit_VH->text());
    Edit_VL_->setText(Edit_VL->text());
    Edit_CH_->setText(Edit_CH->text());
    Edit_CL_->setText(Edit_CL->text());
}

void ProdPage::Edit_FANKeyUp() { Form1->Edit_FAN1->setText(Edit_FAN->text()); }

namespace prod {

namespace {

// Columns 1-3 as a number; -1 when they hold none.
int addressOf(const QString &line)
{
    bool ok = false;
    const int a = line.left(3).trimmed().toInt(&ok, 10);
    return ok ? a : -1;
}

// An address line of a file in its block form, or nothing when the line is skipped.
struct FileLine {
    int address = -1;
    QString value; // the value columns as they stand
    int number = -1;
};

// Splits a line by fixed columns: three for the address, one separator that is not checked, then
// width columns of value. With width 3, "012:045" gives address 12, value "045" and number 45.
// "012:-" keeps the value "-" with number -1.
FileLine fileLine(const QString &line, int width)
{
    FileLine f;
    f.address = addressOf(line);
    f.value = line.mid(4, width);
    bool ok = false;
    const int b = f.value.trimmed().toInt(&ok, 10);
    f.number = ok ? b : -1;
    return f;
}

// A lone "-" is kept although it is no number. The comparison is exact, so a dash followed by a
// blank within the value columns counts as unreadable and the line is dropped.
bool skipped(const FileLine &f) { return f.number < 0 && f.value != QLatin1String("-"); }

QString blockLine(int address, const FileLine &f, int width)
{
    return fmt3(address) + QLatin1Char(':')
           + (f.value == QLatin1String("-") ? QStringLiteral("-") : fmtDigits(f.number, width));
}

// The ways a production block gets its additional addresses: Copy repeats file values by line
// number, Fill255 writes 255 without reading the file, and Shift48 repeats lines by their own
// address.
enum class Bank { Copy, Fill255, Shift48 };

struct BankRow {
    std::initializer_list<const char *> tags;
    Bank bank;
    int count;  // file lines copied or lines filled
    int offset; // added to the line number (Copy, Fill255) or the address (Shift48)
};

// The ranges follow from count and offset. Copy with 128 and 127 fills addresses 128 to 255, "fyr"
// with 100 lines ends at 227, and "pic" fills 75 to 119. Shift48 ignores count and runs to the end
// of the file.
const BankRow kBanks[] = {
    {{"zefa", "hub+", "kibo", "hovf"}, Bank::Copy, 128, 127},
    {{"fyr"}, Bank::Copy, 100, 127},
    {{"pic"}, Bank::Fill255, 45, 74},
    {{"vrt"}, Bank::Shift48, 0, 48},
};

} // namespace

// Keeps the tag line unchanged, then rewrites each usable address line in block form. Production
// adds the second range of the family, if kBanks has a row for it. An empty file gives an empty
// block.
QStringList loadedBlock(const QStringList &file, bool production)
{
    if (file.isEmpty())
        return {};
    const QString tag = file.at(0);
    const QString family = tag.trimmed();
    const bool vrt = family == QLatin1String("vrt");
    // pef values have five digits; three would cut them.
    const int width = family == QLatin1String("pef") ? 5 : 3;
    QStringList block{tag};
    std::optional<int> address000;
    for (int i = 1; i < file.size(); ++i) {
        const FileLine f = fileLine(file.at(i), width);
        // For "vrt" address 0 is held back, and production appends it as the last line of the
        // block; without production it is left out. If address 0 occurs twice, the later readable
        // number counts.
        if (vrt && f.address <= 0) {
            if (f.address == 0 && f.number >= 0)
                address000 = f.number;
            continue;
        }
        if (f.address < 0 || skipped(f))
            continue;
        block << blockLine(f.address, f, width);
    }
    if (!production)
        return block;

    for (const BankRow &row : kBanks) {
        bool match = false;
        for (const char *t : row.tags)
            match = match || family == QLatin1String(t);
        if (!match)
            continue;
        switch (row.bank) {
        case Bank::Copy:
            for (int i = 1; i <= row.count; ++i)
                block << fmt3(i + row.offset) + QLatin1Char(':') + file.value(i).mid(4, 3);
            break;
        case Bank::Fill255:
            for (int i = 1; i <= row.count; ++i)
                block << fmt3(i + row.offset) + QStringLiteral(":255");
            break;
        case Bank::Shift48:
            for (int i = file.value(1).startsWith(QLatin1String("000:")) ? 2 : 1; i < file.size(); ++i) {
                const FileLine f = fileLine(file.at(i), width);
                if (f.address <= 0 || skipped(f))
                    continue;
                block << blockLine(f.address + row.offset, f, width);
            }
            if (address000)
                block << QStringLiteral("000:") + fmt3(*address000);
            break;
        }
    }
    return block;
}

namespace {

// Tells how a patch gets its text. CalCheck writes nothing; it is a checkpoint that stops the
// patching if a calibration value is missing. FanPair and FanAsc read characters of the FAN,
// whereas Lo, Hi and Byte give one part of a number.
enum class Src { CalCheck, FanPair, FanAsc, Lo, Hi, Byte };
// VH to Poti must stay first and in this order, because Values::text uses them as an index into
// its field names.
enum class Val { VH, VL, CH, CL, Poti, Ser, Fan, Fan2, Vs, Sn, Sf2, K };
// Production rows apply only to a production send, TypeNumber rows only to the type numbers 6, 7
// and 21.
enum class Only { Always, Production, TypeNumber };

struct Patch {
    int address;
    Src src;
    Val val;
    int k; // FAN character (1-6) or byte (0-3)
    Only only;
};

// The val given here is a filler: applyPatches handles CalCheck before any value is worked out,
// and the address -1 is not looked up.
constexpr Patch cal() { return {-1, Src::CalCheck, Val::VH, 0, Only::Always}; }
// With FAN "123456", pair(27, 1), pair(28, 3) and pair(29, 5) write 012, 034 and 056, two digits
// per address behind a zero.
constexpr Patch pair(int a, int k) { return {a, Src::FanPair, Val::Fan, k, Only::Always}; }
// Writes the character code instead of the digit: for a FAN starting with "1", asc(4, 1) puts 49
// at address 4.
constexpr Patch asc(int a, int k) { return {a, Src::FanAsc, Val::Fan, k, Only::Always}; }
constexpr Patch lo(int a, Val v, Only o = Only::Always) { return {a, Src::Lo, v, 0, o}; }
constexpr Patch hi(int a, Val v, Only o = Only::Always) { return {a, Src::Hi, v, 0, o}; }
constexpr Patch b(int a, Val v, int k, Only o = Only::Always) { return {a, Src::Byte, v, k, o}; }

bool isTyp(const PatchInputs &in, std::initializer_list<const char *> kinds)
{
    for (const char *k : kinds)
        if (in.typ == QLatin1String(k))
            return true;
    return false;
}
// This group goes by the family, while most others go by the type, so a sensor can fall under
// several groups.
bool groupA(const PatchInputs &in) { return in.familie == QLatin1String("vrt"); }
bool groupC(const PatchInputs &in) { return isTyp(in, {"V3"}); }
bool groupD(const PatchInputs &in) { return isTyp(in, {"fyr", "zefa", "hub+"}); }

// The groups do not exclude each other. All that apply run in table order, so "kibo" gets G and
// then H, and where two write the same address the later one stays. Many rows come twice with
// addresses 128 apart, such as 4 and 132 in D, to serve both ranges of a production block.
struct Group {
    const char *name;
    bool (*applies)(const PatchInputs &);
    std::initializer_list<Patch> patches;
};

// clang-format off
const Group kGroups[] = {
    {"A", groupA,
     {pair(27, 1), pair(28, 3), pair(29, 5), pair(75, 1), pair(76, 3), pair(77, 5)}},
    {"A2", [](const PatchInputs &in) { return groupA(in) && in.typcode == QLatin1String("005"); },
     {cal(), lo(52, Val::CL), hi(53, Val::CL), lo(54, Val::CH), hi(55, Val::CH), lo(56, Val::VL), hi(57, Val::VL),
      lo(58, Val::VH), hi(59, Val::VH)}},
    {"B", [](const PatchInputs &in) { return in.classicQel; },
     {asc(4, 1), asc(5, 2), asc(6, 3), asc(7, 4), asc(8, 5), asc(9, 6), cal(),
      lo(12, Val::VH), hi(13, Val::VH), lo(14, Val::VL), hi(15, Val::VL), lo(16, Val::CH), hi(17, Val::CH),
      lo(18, Val::CL), hi(19, Val::CL)}},
    {"C", groupC,
     {asc(4, 1), asc(5, 2), asc(6, 3), asc(7, 4), asc(8, 5), asc(9, 6), cal(),
      lo(10, Val::VH), hi(11, Val::VH), lo(12, Val::VL), hi(13, Val::VL), lo(14, Val::CH), hi(15, Val::CH),
      lo(16, Val::CL), hi(17, Val::CL)}},
    {"C2", [](const PatchInputs &in) { return groupC(in) && in.v5Protokoll; },
     {b(250, Val::Ser, 0), b(251, Val::Ser, 1), b(252, Val::Ser, 2), b(253, Val::Ser, 3)}},
    {"D", groupD,
     {asc(4, 1), asc(5, 2), asc(6, 3), asc(7, 4), asc(8, 5), asc(9, 6),
      asc(132, 1), asc(133, 2), asc(134, 3), asc(135, 4), asc(136, 5), asc(137, 6), cal()}},
    {"D2", [](const PatchInputs &in) { return groupD(in) && in.production && isTyp(in, {"zefa", "hub+"}); },
     {lo(10, Val::VH), hi(11, Val::VH), lo(12, Val::VL), hi(13, Val::VL), lo(14, Val::CH), hi(15, Val::CH),
      lo(16, Val::CL), hi(17, Val::CL),
      lo(138, Val::VH), hi(139, Val::VH), lo(140, Val::VL), hi(141, Val::VL), lo(142, Val::CH), hi(143, Val::CH),
      lo(144, Val::CL), hi(145, Val::CL)}},
    {"E", [](const PatchInputs &in) { return isTyp(in, {"nyl+"}); },
     {cal(), lo(24, Val::CH), hi(25, Val::CH), lo(26, Val::CL), hi(27, Val::CL), lo(28, Val::VH), hi(29, Val::VH),
      lo(30, Val::VL), hi(31, Val::VL),
      b(56, Val::Sn, 0), b(57, Val::Sn, 1), b(58, Val::Sn, 2), b(59, Val::Sn, 3),
      b(60, Val::Fan, 0), b(61, Val::Fan, 1), b(62, Val::Fan, 2), b(63, Val::Fan, 3),
      b(64, Val::Sf2, 0), b(65, Val::Sf2, 1), b(66, Val::Sf2, 2), b(67, Val::Sf2, 3)}},
    {"F", [](const PatchInputs &in) { return isTyp(in, {"gavm"}); },
     {b(4, Val::Ser, 0), b(5, Val::Ser, 1), b(6, Val::Ser, 2), b(7, Val::Ser, 3),
      b(8, Val::Fan, 0), b(9, Val::Fan, 1), b(10, Val::Fan, 2), b(11, Val::Fan, 3),
      b(12, Val::Fan2, 0), b(13, Val::Fan2, 1), b(14, Val::Fan2, 2), b(15, Val::Fan2, 3),
      b(44, Val::K, 0), b(45, Val::K, 1)}},
    {"G", [](const PatchInputs &in) { return isTyp(in, {"kibo", "welo", "fyrf", "hovf"}); },
     {b(116, Val::Fan, 0), b(117, Val::Fan, 1), b(118, Val::Fan, 2), b(119, Val::Fan, 3),
      b(244, Val::Fan, 0, Only::Production), b(245, Val::Fan, 1, Only::Production),
      b(246, Val::Fan, 2, Only::Production), b(247, Val::Fan, 3, Only::Production)}},
    {"H", [](const PatchInputs &in) { return isTyp(in, {"kibo", "welo"}); },
     {cal(), lo(98, Val::VH), hi(99, Val::VH), lo(96, Val::VL), hi(97, Val::VL), lo(102, Val::CH), hi(103, Val::CH),
      lo(100, Val::CL), hi(101, Val::CL), lo(110, Val::Poti),
      lo(226, Val::VH, Only::Production), hi(227, Val::VH, Only::Production),
      lo(224, Val::VL, Only::Production), hi(225, Val::VL, Only::Production),
      lo(230, Val::CH, Only::Production), hi(231, Val::CH, Only::Production),
      lo(228, Val::CL, Only::Production), hi(229, Val::CL, Only::Production),
      lo(238, Val::Poti, Only::Production)}},
    {"I", [](const PatchInputs &in) { return isTyp(in, {"vrt+", "q_ta"}); },
     {b(4, Val::Ser, 0), b(5, Val::Ser, 1), b(6, Val::Ser, 2), b(7, Val::Ser, 3),
      b(8, Val::Fan, 0), b(9, Val::Fan, 1), b(10, Val::Fan, 2), b(11, Val::Fan, 3),
      b(12, Val::Fan2, 0), b(13, Val::Fan2, 1), b(14, Val::Fan2, 2), b(15, Val::Fan2, 3),
      b(16, Val::Vs, 0), b(17, Val::Vs, 1), b(18, Val::Vs, 2), b(19, Val::Vs, 3),
      lo(47, Val::CH), hi(48, Val::CH), lo(49, Val::CL), hi(50, Val::CL),
      lo(351, Val::VH, Only::TypeNumber), hi(352, Val::VH, Only::TypeNumber),
      lo(353, Val::VL, Only::TypeNumber), hi(354, Val::VL, Only::TypeNumber)}},
    {"J", [](const PatchInputs &in) { return isTyp(in, {"gavx"}); },
     {b(4, Val::Ser, 0), b(5, Val::Ser, 1), b(6, Val::Ser, 2), b(7, Val::Ser, 3),
      b(8, Val::Fan, 0), b(9, Val::Fan, 1), b(10, Val::Fan, 2), b(11, Val::Fan, 3),
      b(12, Val::Fan2, 0), b(13, Val::Fan2, 1), b(14, Val::Fan2, 2), b(15, Val::Fan2, 3),
      b(16, Val::Vs, 0), b(17, Val::Vs, 1), b(18, Val::Vs, 2), b(19, Val::Vs, 3)}},
};
// clang-format on

// The values of one send, each worked out once and only where a patch needs it.
class Values {
public:
    // Holds only a reference, so the PatchInputs must outlive this object.
    explicit Values(const PatchInputs &in) : m_in(in) {}

    // Says why text() returned nothing; read it only in that case.
    PatchOutcome outcome;

    // Gives the text that follows the colon for one patch, or nothing after storing the reason in
    // outcome.
    std::optional<QString> text(const Patch &p)
    {
        switch (p.src) {
        case Src::CalCheck: return QString();
        case Src::FanPair: return QLatin1Char('0') + m_in.fan.mid(p.k - 1, 2);
        case Src::FanAsc: // the send refuses a short FAN
            return fmt3(p.k <= m_in.fan.size() ? m_in.fan.at(p.k - 1).unicode() : 0);
        case Src::Lo:
        case Src::Hi: {
            static const char *const kFields[] = {"VH", "VL", "CH", "CL", "Poti"};
            // The codec reports an unusable number by throwing. It is turned into an outcome here,
            // so the caller sees one kind of failure and can show the message.
            try {
                const QString field = QLatin1String(kFields[int(p.val)]);
                return p.src == Src::Lo ? FloatStrToLo(edit(p.val), field) : FloatStrToHi(edit(p.val), field);
            } catch (const CodecError &e) {
                outcome = {PatchOutcome::End::Refused, e.message()};
                return std::nullopt;
            }
        }
        case Src::Byte: {
            const std::optional<quint32> n = number(p.val);
            if (!n)
                return std::nullopt;
            // k picks the function by index, so a Byte row must keep k between 0 and 3.
            static QString (*const kBytes[])(quint32) = {LongwordToLo, LongwordToHi, LongwordToHiHi, LongwordToHiHiHi};
            return kBytes[p.k](*n);
        }
        }
        return std::nullopt;
    }

private:
    QString edit(Val v) const
    {
        switch (v) {
        case Val::VH: return m_in.vh;
        case Val::VL: return m_in.vl;
        case Val::CH: return m_in.ch;
        case Val::CL: return m_in.cl;
        default: return m_in.poti;
        }
    }

    // A 32-bit integer of an edit; a text that is none (or beyond 32 bits) ends the send.
    std::optional<quint32> integer(const QString &text)
    {
        qint64 n = 0;
        // Accepts the signed and the unsigned 32-bit range together. A negative number wraps to
        // its two's complement: -1 is stored as 4294967295.
        if (!expert::parseInt(text, &n) || n < -2147483648LL || n > 4294967295LL) {
            outcome = {PatchOutcome::End::InvalidInteger, text};
            return std::nullopt;
        }
        return quint32(n);
    }

    std::optional<quint32> number(Val v)
    {
        switch (v) {
        case Val::Ser: return integer(m_in.serial);
        case Val::Fan: return integer(m_in.fan);
        case Val::Fan2: return integer(m_in.fan2);
        case Val::Vs: return integer(m_in.vs);
        case Val::Sn: return quint32(m_in.sn);
        case Val::Sf2: return quint32(m_in.sf2);
        case Val::K: return checkWord();
        // A Byte row with another value needs its own case above; otherwise the patching would end
        // without a reason in outcome.
        default: return std::nullopt;
        }
    }

    // The gavm check word over the serial and the recipe memory of the loaded file.
    std::optional<quint32> checkWord()
    {
        const std::optional<quint32> ser = integer(m_in.serial);
        if (!ser)
            return std::nullopt;
        // Starts with the low 16 bits of the serial and XORs in three words, each low + 256 *
        // high, from addresses 38/39, 40/41 and 42/43. With serial 70000 the start is 4464; 1 at
        // 38 and 2 at 39 make 513, and with zeros in the rest the result is 4977. Group F writes
        // its two lowest bytes, 113 and 19, to 44 and 45.
        quint32 k = *ser & 0xFFFF;
        for (int a = 38; a <= 42; a += 2) {
            const std::optional<quint32> low = integer(registerwrite::valueAt(m_in.file, fmt3(a)));
            if (!low)
                return std::nullopt;
            const std::optional<quint32> high = integer(registerwrite::valueAt(m_in.file, fmt3(a + 1)));
            if (!high)
                return std::nullopt;
            k ^= *low + 256 * *high;
        }
        return k;
    }

    const PatchInputs &m_in;
};

// Tests presence only, so "0" passes. Whether a text is a usable number shows later, when a Lo or
// Hi row converts it. Poti is not part of the check.
bool calibrationComplete(const PatchInputs &in)
{
    return !in.vh.isEmpty() && !in.vl.isEmpty() && !in.ch.isEmpty() && !in.cl.isEmpty();
}

} // namespace

// Changes the block in place and stops at the first failure without undoing earlier patches. In
// groups B, C and D the FAN rows stand before the calibration check, so they are already written
// when NoCalibration comes back.
PatchOutcome applyPatches(QStringList *block, const PatchInputs &in)
{
    Values values(in);
    for (const Group &g : kGroups) {
        if (!g.applies(in))
            continue;
        for (const Patch &p : g.patches) {
            // A row that does not apply is passed over before its value is worked out, so a bad VH
            // cannot stop a "vrt+" sensor whose type number has no VH row.
            if ((p.only == Only::Production && !in.production)
                || (p.only == Only::TypeNumber && in.typnummer != 6 && in.typnummer != 7 && in.typnummer != 21))
                continue;
            if (p.src == Src::CalCheck) {
                if (!calibrationComplete(in))
                    return {PatchOutcome::End::NoCalibration, QString()};
                continue;
            }
            // The value is worked out before the address is looked up. A bad input therefore ends
            // the send even if the block has no line for it.
            const std::optional<QString> value = values.text(p);
            if (!value)
                return values.outcome;
            // The line that holds the address, wherever it lies; none, no change.
            const QString address = fmt3(p.address);
            const int line = registerwrite::lineOf(*block, address);
            if (line >= 0)
                (*block)[line] = address + QLatin1Char(':') + *value;
        }
    }
    return {};
}

std::optional<QString> compareText(const QStringList &file, const QStringList &sensor)
{
    auto empty = [](const QStringList &l) { return l.join(QString()).trimmed().isEmpty(); };
    if (empty(file) || empty(sensor))
        return std::nullopt;
    QString text = QCoreApplication::translate("ProdPage", "Datei") + QLatin1Char('\t')
                   + QCoreApplication::translate("ProdPage", "Sensor");
    // The sensor list sets the length: where the file is shorter its column stays empty, and
    // further file lines are not reported.
    for (int i = 1; i < sensor.size(); ++i) {
        const QString f = file.value(i);
        if (f != sensor.at(i))
            text += QLatin1Char('\r') + f + QLatin1Char('\t') + sensor.at(i);
    }
    return text;
}

} // namespace prod
