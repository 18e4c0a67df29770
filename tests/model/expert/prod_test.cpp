// The production tab: the load's block, the patch table, the send's refusals and
// lamp cycle, and the compare.
#include "link/formgetput.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/paramdir.h"
#include "model/textfile.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/indicators.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include "model/open_dlg.h"

namespace {

QStringList fixture(const char *name)
{
    QStringList lines;
    EXPECT_TRUE(textfile::readLines(QStringLiteral(QB_SUPPORT_DIR "/params/") + QLatin1String(name), &lines)) << name;
    return lines;
}

// ---- the load's block ---------------------------------------------------------

TEST(ProdLoad, LineRulesOfEveryTag)
{
    // Header lines drop out, leading zeros come back, "-" stays, a value that is no
    // number drops its line.
    EXPECT_EQ(prod::loadedBlock({"gavx", "Notiz", "000:7", "001:-", "002:x", "003:012", "4:5", "<<<"}, true),
              (QStringList{"gavx", "000:007", "001:-", "003:012"}));
    // vrt: the 000 line is taken out and, in the production mode, goes last; the
    // copies lie 48 addresses higher.
    const QStringList vrt{"vrt", "000:128", "027:5", "028:-", "Notiz"};
    // Outside the production mode the 000 line is dropped for good and no copies are added.
    EXPECT_EQ(prod::loadedBlock(vrt, false), (QStringList{"vrt", "027:005", "028:-"}));
    // 027 and 028 return as 075 and 076. The "-" is copied like a value, and 000:128 follows after
    // the copies.
    EXPECT_EQ(prod::loadedBlock(vrt, true), (QStringList{"vrt", "027:005", "028:-", "075:005", "076:-", "000:128"}));
    // The copies of hub+ take 128 file lines as they stand, missing ones empty.
    const QStringList hub = prod::loadedBlock({"hub+", "000:1", "001:002"}, true);
    // The tag, the two address lines and 128 copies. The number of copies is fixed and does not
    // follow the length of the file.
    ASSERT_EQ(hub.size(), 1 + 2 + 128);
    // The copy of 000 reads "128:1" and not "128:001": padding is applied to the original line,
    // not to the copy. The file has nothing for 130, which still gets a line without a value.
    EXPECT_EQ(hub.mid(3, 3), (QStringList{"128:1", "129:002", "130:"}));
    EXPECT_EQ(hub.last(), QStringLiteral("255:"));
    // pef keeps its five digits.
    EXPECT_EQ(prod::loadedBlock({"pef", "000:56", "001:12401"}, true), (QStringList{"pef", "000:00056", "001:12401"}));
}

TEST(ProdLoad, DefaultBanksOfTheFixtureFiles)
{
    // One row per kind of file. A last line that ends in a colon has its value filled in from the
    // file by the loop below, where the copies end before or at the end of the file.
    struct Case {
        const char *file;
        int registers;       // address lines of the file
        int copies;          // lines the production mode adds
        const char *first;   // the first added line
        const char *last;    // the last line in the production mode
    };
    const Case cases[] = {
        {"12001.QEL", 100, 0, nullptr, "099:008"},
        {"13001.QEL", 128, 100, "128:028", "227:"}, // fyr: lines 1 to 100 only
        {"15001.QEL", 128, 128, "128:121", "255:"},
        {"34001.QEL", 128, 128, "128:013", "255:000"},
        {"14501.QEL", 48, 45, "075:255", "119:255"},
        {"14001.QEL", 45, 45, "075:-", "119:090"},
        {"61001.QEL", 500, 0, nullptr, "499:000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QStringList file = fixture(c.file);
        const QStringList plain = prod::loadedBlock(file, false);
        const QStringList production = prod::loadedBlock(file, true);
        EXPECT_EQ(plain.size(), 1 + c.registers);
        EXPECT_EQ(plain.first(), file.first());
        ASSERT_EQ(production.size(), 1 + c.registers + c.copies);
        // The production mode may only append for these files; the lines before the copies have to
        // be the same in both modes.
        EXPECT_EQ(production.mid(0, plain.size()), plain);
        if (c.first) {
            EXPECT_EQ(production.at(plain.size()), QLatin1String(c.first));
        }
        // For 13001 the 100th address line is 099, whose copy is 128 + 99 = 227. The line at index
        // 100 supplies the three characters after "099:".
        if (QLatin1String(c.last).endsWith(QLatin1Char(':'))) { // the copy of the file line at that position
            EXPECT_EQ(production.last(), QLatin1String(c.last) + file.at(c.copies).mid(4, 3));
        } else {
            EXPECT_EQ(production.last(), QLatin1String(c.last));
        }
    }
}

// ---- the patch table ----------------------------------------------------------

// FAN 123456 (0x0001E240), serial 0x12345678, FAN2 1000, firmware 258, nyl+ serial
// 70000 and FAN2 513; VH 3160 (0x0C58), VL 0, CH 3850 (0x0F0A), CL 750 (0x02EE),
// poti 200.
prod::PatchInputs inputs()
{
    // Multi-byte values are written low byte first: VH 0x0C58 becomes 88 and 12, CL 0x02EE becomes
    // 238 and 2, CH 0x0F0A becomes 10 and 15. Most values have unequal bytes, so swapped bytes or
    // mixed-up fields show in the expected lines.
    prod::PatchInputs in;
    in.production = true;
    in.fan = QStringLiteral("123456");
    in.vh = QStringLiteral("3160");
    in.vl = QStringLiteral("0");
    in.ch = QStringLiteral("3850");
    in.cl = QStringLiteral("750");
    in.poti = QStringLiteral("200");
    in.serial = QStringLiteral("305419896");
    in.fan2 = QStringLiteral("1000");
    in.vs = QStringLiteral("258");
    in.sn = 70000;
    in.sf2 = 513;
    return in;
}

// The FAN as text, one character code per address: "1" is 49 and "6" is 54.
const char *const kFanAsc[] = {"004:049", "005:050", "006:051", "007:052", "008:053", "009:054"};
// Four values of 32 bits, low byte first: the serial at 004, the FAN at 008, FAN2 at 012 and the
// firmware at 016. The serial 0x12345678 thus starts with 0x78 = 120.
const char *const kIdentity32[] = {"004:120", "005:086", "006:052", "007:018", "008:064", "009:226",
                                   "010:001", "011:000", "012:232", "013:003", "014:000", "015:000",
                                   "016:002", "017:001", "018:000", "019:000"};

QStringList join(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList &p : parts)
        all << p;
    return all;
}
// Takes a range and not a whole array, so that a test can ask for the first part of a list, such
// as the twelve identity lines before the firmware.
QStringList lines(const char *const *begin, const char *const *end)
{
    QStringList l;
    for (auto p = begin; p != end; ++p)
        l << QLatin1String(*p);
    return l;
}

// The set function changes a fresh copy of inputs(). How the block was loaded is kept apart from
// the production flag in the inputs, because one kibo case has a block with copies but patches
// without the flag.
struct PatchCase {
    const char *name;
    const char *file;
    std::function<void(prod::PatchInputs &)> set;
    QStringList expected; // the lines the patches write; every other line stays
    bool loadedInProduction = true;
};

// Checks that `block` after the patches holds `expected` at their addresses and is
// otherwise `before`, line by line.
void expectPatched(const QStringList &before, const QStringList &block, const QStringList &expected)
{
    // Patches change lines but never add or remove any. A different size ends this helper at once,
    // since the loop indexes both lists by the same position.
    ASSERT_EQ(block.size(), before.size());
    QMap<QString, QString> byAddress;
    // The key is the address with its colon, such as "004:".
    for (const QString &e : expected)
        byAddress.insert(e.left(4), e);
    for (int i = 1; i < block.size(); ++i) {
        // Taking the entry out of the map marks it as found. What is left after the loop was
        // expected at an address that the block does not have. Lines without an entry must be as
        // they were.
        const QString want = byAddress.take(before.at(i).left(4));
        EXPECT_EQ(block.at(i), want.isEmpty() ? before.at(i) : want) << "line " << i;
    }
    EXPECT_TRUE(byAddress.isEmpty()) << "not in the block: " << byAddress.values().join(' ').toStdString();
}

TEST(ProdPatches, EveryGroup)
{
    // Pairs in the order VH, VL, CH, CL. Other groups use the same eight bytes at other addresses
    // and partly in another order.
    const QStringList calV3{"010:088", "011:012", "012:000", "013:000", "014:010", "015:015", "016:238", "017:002"};
    // Two decimal digits per register, so "123456" gives 12, 34 and 56. The second three are the
    // copies, 48 addresses higher.
    const QStringList vrtFan{"027:012", "028:034", "029:056", "075:012", "076:034", "077:056"};
    const QStringList fanAsc = lines(std::begin(kFanAsc), std::end(kFanAsc));
    const QStringList ident = lines(std::begin(kIdentity32), std::end(kIdentity32));
    const QStringList kiboFan{"116:064", "117:226", "118:001", "119:000"};
    // Here VL comes before VH and CL before CH, the reverse of the V3 order. Address 110 takes the
    // poti value.
    const QStringList kiboCal{"098:088", "099:012", "096:000", "097:000", "102:010", "103:015", "100:238", "101:002",
                              "110:200"};
    const QStringList vrtPlusCal{"047:010", "048:015", "049:238", "050:002"};
    // Kept apart from the other vrt+ calibration values because type number 20 does not get these
    // four lines, while 6, 7 and 21 do.
    const QStringList vrtPlusVH{"351:088", "352:012", "353:000", "354:000"};
    // The returned function copies the two pointers, which stay valid because the callers pass
    // string literals.
    auto typ = [](const char *familie, const char *t) {
        return [=](prod::PatchInputs &in) {
            in.familie = QLatin1String(familie);
            in.typ = QLatin1String(t);
        };
    };
    auto vrtPlus = [](int typnummer) {
        return [=](prod::PatchInputs &in) {
            in.familie = QStringLiteral("qel");
            in.typ = QStringLiteral("vrt+");
            in.typnummer = typnummer;
        };
    };
    // Each case names a group of patches and the complete set of lines it may write; a line
    // changed beyond that set fails. The gavm case takes the first twelve identity lines because
    // its firmware addresses 016 to 019 stay untouched, and adds the two bytes of the check word.
    const PatchCase cases[] = {
        {"C: V3", "12001.QEL", typ("qel", "V3"), join({fanAsc, calV3})},
        {"C2: V3 with the V5 protocol", "12001.QEL",
         [](prod::PatchInputs &in) {
             in.typ = QStringLiteral("V3");
             in.v5Protokoll = true;
         },
         join({fanAsc, calV3})}, // the V3 file ends at 099: no serial lines to patch
        {"A: vrt", "14001.QEL", typ("vrt", "vrt"), vrtFan},
        {"A2: vrt 005", "14001.QEL",
         [](prod::PatchInputs &in) {
             // Chosen by family and type code, with no type set. The calibration values go to 052
             // to 059 in the order CL, CH, VL, VH, and unlike the FAN they get no copies 48
             // addresses higher.
             in.familie = QStringLiteral("vrt");
             in.typcode = QStringLiteral("005");
         },
         join({vrtFan, {"052:238", "053:002", "054:010", "055:015", "056:000", "057:000", "058:088", "059:012"}})},
        {"A: pic", "14501.QEL", typ("vrt", "pic"), vrtFan},
        {"B: classic qel", "12001.QEL",
         [](prod::PatchInputs &in) {
             // The calibration lines have the V3 order but start at 012 instead of 010.
             in.familie = QStringLiteral("qel");
             in.typ = QStringLiteral("qel");
             in.classicQel = true;
         },
         join({fanAsc,
               {"012:088", "013:012", "014:000", "015:000", "016:010", "017:015", "018:238", "019:002"}})},
        {"D: fyr", "13001.QEL", typ("qel", "fyr"),
         join({fanAsc, {"132:049", "133:050", "134:051", "135:052", "136:053", "137:054"}})},
        {"D and D2: zefa", "15001.QEL", typ("qel", "zefa"),
         join({fanAsc, {"132:049", "133:050", "134:051", "135:052", "136:053", "137:054"}, calV3,
               {"138:088", "139:012", "140:000", "141:000", "142:010", "143:015", "144:238", "145:002"}})},
        {"D without D2: zefa outside the production mode", "15001.QEL",
         [](prod::PatchInputs &in) {
             // Without the production mode the block ends at 127, so there are no copies to patch.
             // The calibration lines from 010 on would exist, but they are left alone too.
             in.typ = QStringLiteral("zefa");
             in.production = false;
         },
         fanAsc, false},
        {"E: nyl+", "51001.QEL", typ("qel", "nyl+"),
         {"024:010", "025:015", "026:238", "027:002", "028:088", "029:012", "030:000", "031:000", "056:112",
          "057:017", "058:001", "059:000", "060:064", "061:226", "062:001", "063:000", "064:001", "065:002",
          "066:000", "067:000"}},
        // K = 0x5678 ^ 0x9F95 ^ 0xD363 ^ 0x93D8 = 0x8956 (addresses 038..043 of the file:
        // 149 159 099 211 216 147).
        {"F: gavm", "52001.QEL", typ("qel", "gavm"), join({ident.mid(0, 12), {"044:086", "045:137"}})},
        {"G and H: kibo, production", "34001.QEL", typ("qel", "kibo"),
         join({kiboFan, {"244:064", "245:226", "246:001", "247:000"}, kiboCal,
               {"226:088", "227:012", "224:000", "225:000", "230:010", "231:015", "228:238", "229:002", "238:200"}})},
        {"G and H: kibo without the production word", "34001.QEL",
         [](prod::PatchInputs &in) {
             // The block is still loaded with its copies, so the upper lines exist. They keep
             // their values because the flag, not the presence of the lines, decides: with it 116
             // is repeated at 244 and 098 at 226, both 128 higher.
             in.typ = QStringLiteral("kibo");
             in.production = false;
         },
         join({kiboFan, kiboCal})},
        {"I: vrt+ type 6", "61001.QEL", vrtPlus(6), join({ident, vrtPlusCal, vrtPlusVH})},
        {"I: vrt+ type 7", "61001.QEL", vrtPlus(7), join({ident, vrtPlusCal, vrtPlusVH})},
        {"I: vrt+ type 21", "61001.QEL", vrtPlus(21), join({ident, vrtPlusCal, vrtPlusVH})},
        {"I: vrt+ type 20", "61001.QEL", vrtPlus(20), join({ident, vrtPlusCal})},
        {"J: gavx", "62001.QEL", typ("qel", "gavx"), ident},
        {"none: pef", "41001.QEL", typ("qel", "pef"), {}},
    };
    for (const PatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh inputs for each case, so that a setting of one case cannot leak into the next.
        prod::PatchInputs in = inputs();
        c.set(in);
        in.file = fixture(c.file);
        const QStringList before = prod::loadedBlock(in.file, c.loadedInProduction);
        QStringList block = before;
        const prod::PatchOutcome out = prod::applyPatches(&block, in);
        EXPECT_EQ(out.end, prod::PatchOutcome::End::Done) << out.text.toStdString();
        expectPatched(before, block, c.expected);
    }
}

TEST(ProdPatches, LineOfAnotherAddressIsNeverTaken)
{
    // A file with a gap: the line of 005 is missing. Each patch finds its own address;
    // 005 is not added and no other register takes its byte.
    prod::PatchInputs in = inputs();
    in.typ = QStringLiteral("V3");
    QStringList block = prod::loadedBlock(fixture("12001.QEL"), true);
    // Index 6 holds address 005, since the tag occupies index 0. From here on index and address
    // differ by one less, which a patch that works by position would get wrong.
    block.removeAt(6);
    const QStringList before = block;
    ASSERT_EQ(prod::applyPatches(&block, in).end, prod::PatchOutcome::End::Done);
    expectPatched(before, block,
                  {"004:049", "006:051", "007:052", "008:053", "009:054", "010:088", "011:012", "012:000", "013:000",
                   "014:010", "015:015", "016:238", "017:002"});
}

TEST(ProdPatches, EndingsKeepTheLinesPatchedBefore)
{
    // The patches work directly on the block and do not undo anything, so each case states what
    // had been written when the end came.
    struct Case {
        const char *name;
        const char *file;
        std::function<void(prod::PatchInputs &)> set;
        prod::PatchOutcome::End end;
        QString text;
        QStringList patched; // the lines patched before the end
    };
    const QStringList fanAsc = lines(std::begin(kFanAsc), std::end(kFanAsc));
    const Case cases[] = {
        {"empty calibration value", "12001.QEL",
         [](prod::PatchInputs &in) {
             // One empty value stops all four: not even VH, which comes first and is filled in, is
             // written. The FAN lines came earlier and stay.
             in.typ = QStringLiteral("V3");
             in.cl.clear();
         },
         prod::PatchOutcome::End::NoCalibration, QString(), fanAsc},
        {"serial no number", "52001.QEL",
         [](prod::PatchInputs &in) {
             // The serial is the first value of the identity lines, so nothing has been patched
             // yet. The outcome's text is the rejected input.
             in.typ = QStringLiteral("gavm");
             in.serial = QStringLiteral("12a");
         },
         prod::PatchOutcome::End::InvalidInteger, QStringLiteral("12a"), {}},
        {"serial beyond 32 bits", "62001.QEL",
         [](prod::PatchInputs &in) {
             // 2 to the power of 32, the first number that no longer fits; it is reported like a
             // text that is no number.
             in.typ = QStringLiteral("gavx");
             in.serial = QStringLiteral("4294967296");
         },
         prod::PatchOutcome::End::InvalidInteger, QStringLiteral("4294967296"), {}},
        {"firmware no number", "61001.QEL",
         [](prod::PatchInputs &in) {
             // Serial, FAN and FAN2 are already in place at 004 to 015 when the firmware fails at
             // 016.
             in.typ = QStringLiteral("vrt+");
             in.vs = QStringLiteral("V1.2");
         },
         prod::PatchOutcome::End::InvalidInteger, QStringLiteral("V1.2"),
         lines(std::begin(kIdentity32), std::begin(kIdentity32) + 12)},
        {"calibration value beyond 16 bits", "12001.QEL",
         [](prod::PatchInputs &in) {
             // The range is checked value by value, not in advance: VH is written to 010 and 011
             // before VL is refused. An empty value, in contrast, is noticed before the first
             // calibration line.
             in.typ = QStringLiteral("V3");
             in.vl = QStringLiteral("70000");
         },
         prod::PatchOutcome::End::Refused,
         QStringLiteral("Der Wert \"70000\" im Feld VL liegt nicht im Bereich -32768 bis 65535.\r"
                        "Die Parameter werden weder geschrieben noch gespeichert."),
         join({fanAsc, {"010:088", "011:012"}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prod::PatchInputs in = inputs();
        c.set(in);
        in.file = fixture(c.file);
        const QStringList before = prod::loadedBlock(in.file, true);
        QStringList block = before;
        const prod::PatchOutcome out = prod::applyPatches(&block, in);
        EXPECT_EQ(out.end, c.end);
        EXPECT_EQ(out.text, c.text);
        expectPatched(before, block, c.patched);
    }

    // A value of the gavm check word that is no number.
    prod::PatchInputs in = inputs();
    in.typ = QStringLiteral("gavm");
    in.file = fixture("52001.QEL");
    // Index 41 is address 040, one of the registers that enter the check word. The block below is
    // loaded from the unchanged file, so the error proves that the check word reads the file's
    // lines and not the block.
    in.file[41] = QStringLiteral("040:ab");
    QStringList block = prod::loadedBlock(fixture("52001.QEL"), true);
    const prod::PatchOutcome out = prod::applyPatches(&block, in);
    EXPECT_EQ(out.end, prod::PatchOutcome::End::InvalidInteger);
    EXPECT_EQ(out.text, QStringLiteral("ab"));
}

TEST(ProdCompare, ListsTheLinesThatDiffer)
{
    EXPECT_EQ(prod::compareText({"vrt", "027:001"}, {"vrt", "027:001"}), QStringLiteral("Datei\tSensor"));
    // The comparison goes by the sensor's lines: 027 differs and is listed, while 029, which the
    // sensor did not deliver, is not.
    EXPECT_EQ(prod::compareText({"vrt", "027:001", "028:002", "029:009"}, {"vrt", "027:005", "028:002"}),
              QStringLiteral("Datei\tSensor\r027:001\t027:005"));
    // A line that only the sensor has is listed with an empty left side.
    EXPECT_EQ(prod::compareText({"vrt"}, {"vrt", "027:005"}), QStringLiteral("Datei\tSensor\r\t027:005"));
    // No result at all, as opposed to a bare heading, means that one side is missing. The tab
    // turns this into its error message.
    EXPECT_EQ(prod::compareText({}, {"vrt", "027:005"}), std::nullopt);
    EXPECT_EQ(prod::compareText({"vrt"}, {""}), std::nullopt);
}

// ---- the tab's handlers -------------------------------------------------------

class ProdTab : public ParamDirTest {
protected:
    // Brings up a tab that is ready to load: production mode, article list read, a V3 sensor and a
    // valid FAN. The base class comes first because the page is taken from the form. The tests
    // change single settings from this state.
    void SetUp() override
    {
        ParamDirTest::SetUp();
        page = Form1->TabSheet_Prod;
        setModusWort(QStringLiteral("tisk"));
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("V3");
        page->Edit_FAN->setText(QStringLiteral("123456"));
        // Setting the text from code raises no key event, so the handler is called by hand.
        page->Edit_FANKeyUp();
    }

    // Types the article and presses the load button. It checks nothing itself, since some tests
    // use it for loads that have to fail.
    void load(const char *article)
    {
        page->Edit_ArtNr->setText(QLatin1String(article));
        page->BitBtn_loadfile->click();
    }

    // The block that is patched and sent, in contrast to datei(), which holds the file's lines as
    // they were read.
    Lines *params() const { return Form1->TabSheet_parameter->MemoParams->lines(); }
    Lines *datei() const { return Form1->TabSheet_parameter->MemoDatei->lines(); }

    // Compares colour, lit state and flashing together, because the same red stands for different
    // states: lit after a failed load, dark after a declined send.
    static bool lampIs(const QColor &on, bool lit, bool flashing)
    {
        const LedLamp *l = Form1->AbLED1;
        return l->onColour() == on && l->isOn() == lit && l->isFlashing() == flashing;
    }

    ProdPage *page = nullptr;
};

TEST_F(ProdTab, LoadBuildsTheBlockAndLightsTheLamp)
{
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::Initial);
    load("14001");
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::Loaded);
    EXPECT_TRUE(lampIs(Qt::yellow, true, true));
    EXPECT_EQ(datei()->list(), fixture("14001.QEL"));
    // The tag, 45 address lines and their 45 copies; index 46 is therefore the first copy.
    EXPECT_EQ(params()->count(), 1 + 45 + 45);
    EXPECT_EQ(params()->at(46), QStringLiteral("075:-"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ProdTab, OutsideTheProductionModeNothingHappens)
{
    setModusWort(QStringLiteral("jwz"));
    // Marker lines, so that a load or a send that does anything to the block would be noticed.
    params()->setList({"qelV3", "000:001"});
    load("12001");
    page->BitBtn_directSend->click();
    EXPECT_EQ(params()->list(), (QStringList{"qelV3", "000:001"}));
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::Initial);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ProdTab, FailedLoadThenSendRefuses)
{
    load("12001");
    const QStringList previous = params()->list();
    dialogs.answer(ui::Answer::Ok);
    load("12345");
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Kann Default - Parameterdatei %1 im Quillbridge-Verzeichnis nicht finden")
                              .arg(Parameter_Path + QStringLiteral("12345.QEL"))});
    // A failed load leaves the earlier block on display. The send must therefore not go by the
    // block's content but by the cycle.
    EXPECT_EQ(params()->list(), previous);
    EXPECT_TRUE(lampIs(Qt::red, true, false));

    dialogs.clearShown();
    // The article now matches the block shown, yet the send still refuses, because no load has
    // succeeded since the failed one.
    page->Edit_ArtNr->setText(QStringLiteral("12001"));
    page->BitBtn_directSend->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()); // no confirmation: nothing is sent
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::NoLoad);
    EXPECT_TRUE(lampIs(Qt::red, true, false));
    EXPECT_EQ(params()->list(), previous);
    EXPECT_FALSE(Senden);

    // A name that is no article number never leaves the folder.
    dialogs.answer(ui::Answer::Ok);
    load("../Parameter/12001");
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::NoLoad);
}

TEST_F(ProdTab, ArticleNumbersOverrideTheKindEvenWhenTheSendIsRefused)
{
    // 13007 and 73008 become welo and 13500 becomes fyr, each with the family qel. 12001 is the
    // counter-check that keeps type and family.
    const struct {
        const char *article;
        const char *typ;
    } cases[] = {{"13007", "welo"}, {"73008", "welo"}, {"13500", "fyr"}, {"12001", "V3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.article);
        // Set anew for each row, since the send overwrites both. The family starts as vrt so that
        // the change to qel can be seen.
        Sensor_Familie = QStringLiteral("vrt");
        Sensor_Typ = QStringLiteral("V3");
        page->Edit_ArtNr->setText(QLatin1String(c.article));
        page->BitBtn_directSend->click(); // nothing loaded
        EXPECT_EQ(Sensor_Typ, QLatin1String(c.typ));
        // Converted to a string because comparing two character pointers would compare addresses
        // and not texts.
        EXPECT_EQ(Sensor_Familie, QLatin1String(std::string(c.typ) == "V3" ? "vrt" : "qel"));
        EXPECT_EQ(Form1->prodCycle(), ProdCycle::NoLoad);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ProdTab, RefusalsSendNothing)
{
    // The cycle shows how far the send got. An article that is no integer leaves it at Loaded, the
    // checks of input and calibration values set Refused, and a serial that fails during patching
    // finds it already at Sending.
    struct Case {
        const char *name;
        std::function<void(ProdPage *)> set;
        QString message;
        ProdCycle cycle;
        QStringList patched; // lines of the block that changed
    };
    const QString fanOrArticle = QStringLiteral("FAN / Artikelnummer eingeben!");
    const QStringList fanAsc = lines(std::begin(kFanAsc), std::end(kFanAsc));
    const Case cases[] = {
        {"article no integer", [](ProdPage *p) { p->Edit_ArtNr->setText(QStringLiteral("12a01")); },
         QStringLiteral("'12a01' ist kein gültiger Integerwert"), ProdCycle::Loaded, {}},
        {"FAN no integer", [](ProdPage *p) { p->Edit_FAN->setText(QStringLiteral("12x456")); }, fanOrArticle,
         ProdCycle::Refused, {}},
        {"article of four characters", [](ProdPage *p) { p->Edit_ArtNr->setText(QStringLiteral("1200")); },
         fanOrArticle, ProdCycle::Refused, {}},
        {"short FAN", [](ProdPage *p) { p->Edit_FAN->setText(QStringLiteral("12345")); }, fanOrArticle,
         ProdCycle::Refused, {}},
        {"nothing loaded", [](ProdPage *) { Form1->TabSheet_parameter->MemoDatei->lines()->setList({"qelV3"}); },
         QStringLiteral("Datei laden!"), ProdCycle::Refused, {}},
        {"empty calibration value", [](ProdPage *p) { p->Edit_CH_->clear(); },
         QStringLiteral("bitte Abgleichwerte eingeben"), ProdCycle::Refused, fanAsc},
        {"serial no number",
         [](ProdPage *) {
             // The V3 file has no lines for the serial, but with the V5 protocol the number is
             // converted all the same. That happens after the FAN and calibration lines, which is
             // why both are patched.
             V5_Protokoll = true;
             Form1->Edit_serial->setText(QStringLiteral("S-17"));
         },
         QStringLiteral("'S-17' ist kein gültiger Integerwert"), ProdCycle::Sending,
         join({fanAsc, {"010:088", "011:012", "012:000", "013:000", "014:010", "015:015", "016:238", "017:002"}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: put back what earlier cases changed, load, keep the block for
        // comparison, and only then apply the case. Applied before the load, an article set by the
        // case would be overwritten.
        V5_Protokoll = false;
        Form1->Edit_serial->clear();
        page->Edit_CH_->setText(QStringLiteral("3850"));
        page->Edit_FAN->setText(QStringLiteral("123456"));
        load("12001");
        const QStringList before = params()->list();
        page->Edit_ArtNr->setText(QStringLiteral("12001"));
        c.set(page);
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        page->BitBtn_directSend->click();
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(Form1->prodCycle(), c.cycle);
        EXPECT_FALSE(Senden);
        expectPatched(before, params()->list(), c.patched);
    }
}

TEST_F(ProdTab, EverySendNeedsANewLoad)
{
    load("12001");
    Form1->AbColBitBtn_Online->setChecked(true);
    dialogs.answer(ui::Answer::No);
    page->BitBtn_directSend->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Parameter in Sensor schreiben?"});
    EXPECT_FALSE(Form1->AbColBitBtn_Online->isChecked());
    EXPECT_TRUE(lampIs(Qt::red, false, false));
    // Index 5 is address 004, which holds the code of the FAN's first digit. Declining the
    // question does not bring the loaded values back.
    EXPECT_EQ(params()->at(5), QStringLiteral("004:049")); // the block stays patched
    EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("123456"));
    EXPECT_EQ(page->Edit_VH->text(), QStringLiteral("3160"));

    dialogs.clearShown();
    // The declined send has used up the load, so a second click refuses silently before any
    // question is asked.
    page->BitBtn_directSend->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(lampIs(Qt::red, true, false));
    EXPECT_FALSE(Senden);

    // While the interlock is closed the send asks nothing and sends nothing.
    load("12001");
    // A new load was made, so the cycle check passes and the closed interlock is what stops the
    // send. The cycle has moved on to Sending by then.
    Kommu = false;
    page->BitBtn_directSend->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::Sending);
    EXPECT_FALSE(Senden);
}

TEST_F(ProdTab, LineDuringTheConfirmationGivesTheResetHint)
{
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("vrt");
    load("14001");
    // The extra function adds a line to the communication log while the question is open, as if
    // the sensor had reported in before the user answered.
    dialogs.answer(ui::Answer::Yes, [] { MainDlg->MemoCOMM->lines()->add(QStringLiteral("vrt")); });
    page->BitBtn_directSend->click();
    EXPECT_EQ(FormGetPut->Label_Warn->text(), QStringLiteral("Betätigen Sie die RESET-Taste am Quillbridge-Adapter."));
    EXPECT_TRUE(FormGetPut->isVisible());
    EXPECT_EQ(MainDlg->MemoCOMM->lines()->count(), 0);
    EXPECT_EQ(Form1->prodCycle(), ProdCycle::Sending);
    // The window is reached through a global and the test made it visible, so it is hidden again
    // for the tests that follow.
    FormGetPut->hide();
}

TEST_F(ProdTab, CompareAndCopy)
{
    Lines *sensor = Form1->TabSheet_parameter->MemoSensor->lines();
    // One answer for each of the three comparisons, since every one of them ends in a message: the
    // error, one difference, and the bare heading for equal lists.
    for (int i = 0; i < 3; ++i)
        dialogs.answer(ui::Answer::Ok);
    page->Button_Vergleich->click();
    datei()->setList({"vrt", "027:001", "028:002"});
    sensor->setList({"vrt", "027:001", "028:003"});
    page->Button_Vergleich->click();
    sensor->setList({"vrt", "027:001", "028:002"});
    page->Button_Vergleich->click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"Fehler, keine Sensorparameter bzw. keine Datei geladen!",
                                               "Datei\tSensor\r028:002\t028:003", "Datei\tSensor"}));

    // Four different numbers, so that a value copied into the wrong field would show.
    page->Edit_VH->setText(QStringLiteral("1"));
    page->Edit_VL->setText(QStringLiteral("2"));
    page->Edit_CH->setText(QStringLiteral("3"));
    page->Edit_CL->setText(QStringLiteral("4"));
    page->BitBtn1->click();
    EXPECT_EQ((QStringList{page->Edit_VH_->text(), page->Edit_VL_->text(), page->Edit_CH_->text(), page->Edit_CL_->text()}),
              (QStringList{"1", "2", "3", "4"}));
}

} // namespace
