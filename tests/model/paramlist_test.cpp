// The parameter list: its line kinds, the family sections read from the
// controls, the internal parameters, paging and printing, and the window.
#include "model/listtext.h"
#include "model/paramlist.h"

#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/appsettings.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using listtext::item;
using listtext::separator;

namespace {

// ---- line kinds ------------------------------------------------------------------

TEST(ParamListText, ItemsPadTheirCaptionToThirtyCharacters)
{
    // The lengths lie on both sides of the padding limit: 14 characters get 16 blanks, 29 get one,
    // 30 get none. A caption of 35 is kept whole instead of being cut, so its colon moves to the
    // right.
    const struct {
        QString caption;
        QString line;
    } cases[] = {
        {"Grenztastweite", "Grenztastweite                :350 mm"},
        {QString(29, 'a'), QString(29, 'a') + " :350 mm"},
        {QString(30, 'b'), QString(30, 'b') + ":350 mm"},
        {QString(35, 'c'), QString(35, 'c') + ":350 mm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(item(c.caption, "350 mm"), c.line) << c.caption.size();
    EXPECT_EQ(separator(), "-----------------------------------------------");
}

TEST(ParamListText, FurtherBlockLinesGoSixToARow)
{
    // With the tag at index 0, entry i is the text for i, and row r begins with entry 6(r - 1) +
    // 1: row 16 with 91, row 17 with 97. As 100 = 16 * 6 + 4, the last row holds four entries and
    // two empty places, which show as two trailing blanks.
    QStringList hundred{"tag"};
    for (int i = 1; i <= 100; ++i)
        hundred << QString::asprintf("%03d:%03d", i, i);
    const QStringList rows = listtext::blockRows(hundred);
    ASSERT_EQ(rows.size(), 18); // the tag and 17 rows
    EXPECT_EQ(rows[0], "tag");
    EXPECT_EQ(rows[1], "001:001 002:002 003:003 004:004 005:005 006:006");
    EXPECT_EQ(rows[16], "091:091 092:092 093:093 094:094 095:095 096:096");
    EXPECT_EQ(rows[17], "097:097 098:098 099:099 100:100  ");

    // Missing places are joined like real entries. One entry and five empty places give "7" with
    // five blanks after it, and six empty places give a row of just five blanks.
    EXPECT_EQ(listtext::blockRows({"t", "1", "2", "3", "4", "5", "6", "7"}),
              (QStringList{"t", "1 2 3 4 5 6", "7     "}));
    // At least one row, even for a tag alone or nothing at all.
    EXPECT_EQ(listtext::blockRows({"t"}), (QStringList{"t", "     "}));
    EXPECT_EQ(listtext::blockRows({}), (QStringList{"", "     "}));
}

// ---- paging ------------------------------------------------------------------------

struct FakePage : listtext::Page {
    // One drawn line with its page, position and weight, so that the layout can be checked without
    // a printer.
    struct Text {
        int page, x, depth;
        QString line;
        bool bold;
    };
    explicit FakePage(int height) : height(height) {}
    int pageHeight() const override { return height; }
    void newPage() override { ++page; }
    // The current page number is stored with the line, so the order of newPage() and text() calls
    // decides where a line is counted.
    void text(int x, int depth, const QString &line, bool bold) override { texts.append({page, x, depth, line, bold}); }
    // Gives the first match, or null if the line was never drawn. The pointer leads into texts and
    // may dangle once another line is appended, so look lines up only after printing is done.
    const Text *find(const QString &line) const
    {
        for (const Text &t : texts)
            if (t.line == line)
                return &t;
        return nullptr;
    }
    int height;
    // The first page is open from the start without a newPage() call, so the number of page breaks
    // is page - 1.
    int page = 1;
    QList<Text> texts;
};

TEST(ParamListPaging, ALongListGoesOnWithALabelledSecondPage)
{
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("line %1").arg(i);
    FakePage a4(2970); // 297 mm: lines start 25 mm down, 4 mm each, until 50 mm above the end
    listtext::printPaged(a4, lines);

    const FakePage::Text *first = a4.find("Seite 1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 1);
    EXPECT_EQ(first->depth, 250);
    EXPECT_TRUE(first->bold);
    const FakePage::Text *last1 = a4.find("line 55");
    ASSERT_TRUE(last1);
    EXPECT_EQ(last1->page, 1);
    EXPECT_EQ(last1->depth, 2450);

    const FakePage::Text *label = a4.find("Seite 2");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->page, 2);
    EXPECT_EQ(label->x, 250);
    EXPECT_EQ(label->depth, 250);
    EXPECT_TRUE(label->bold);
    const FakePage::Text *next = a4.find("line 56");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 2);
    EXPECT_EQ(next->depth, 290);
    EXPECT_FALSE(next->bold);

    // At 55 lines a page, five full pages take 275 lines, and the other 25 go onto page 6.
    EXPECT_EQ(a4.page, 6);
    EXPECT_EQ(a4.find("line 300")->page, 6);
    EXPECT_TRUE(a4.find("Seite 6"));
}

TEST(ParamListPaging, APageShorterThanTheReserveStillTakesALineEach)
{
    // Here the limit is 600 - 500 = 100, above even the heading at 250, so by the depth rule no
    // line would ever fit. Each page must still take one line, or the paging would never get
    // through the list. The four texts are two headings and two lines.
    FakePage tiny(600);
    listtext::printPaged(tiny, {"a", "b"});
    ASSERT_EQ(tiny.texts.size(), 4);
    EXPECT_EQ(tiny.find("a")->page, 1);
    EXPECT_EQ(tiny.find("b")->page, 2);
    EXPECT_EQ(tiny.find("Seite 2")->page, 2);

    // An empty list draws nothing, not even the heading of page 1.
    FakePage none(2970);
    listtext::printPaged(none, {});
    EXPECT_TRUE(none.texts.isEmpty());
}

// ---- the window --------------------------------------------------------------------

class ParamListTest : public FormsTest {
protected:
    void TearDown() override
    {
        // Some tests register writers of their own. Resetting here keeps those from serving the
        // next test.
        resetCodecs();
        FormsTest::TearDown();
    }

    static Lines *params() { return Form1->TabSheet_parameter->MemoParams->lines(); }
    // Builds the list without opening the window. Each call reads the controls and globals afresh,
    // so a test can change one of them and call again to see the effect.
    static QStringList list()
    {
        ParamList->create_list();
        return ParamList->Memo_Params->lines()->list();
    }
    // The lines from "interne Parameter" on.
    static QStringList internal(const QStringList &lines)
    {
        const int i = int(lines.indexOf("interne Parameter"));
        // Without the heading the result is empty, so a comparison fails instead of reading out of
        // range. Otherwise entry 0 is the heading, 1 the firmware, 2 the tag and 3 the first row,
        // which is why the tests below take mid(2, 2).
        return i < 0 ? QStringList() : lines.mid(i);
    }
    // Null if MainDlg has no child of that name, or has one of another type: findChild() matches
    // both.
    template <class W>
    static W *main(const char *name)
    {
        return MainDlg->findChild<W *>(QLatin1String(name));
    }
    // A control of a family panel that is not built yet, standing in for it.
    template <class W>
    static W *panelControl(const char *name, const QString &caption = QString())
    {
        // Being a child of MainDlg does two things: the lookup by object name finds the control,
        // and MainDlg deletes it, so the caller must not.
        auto *w = new W(MainDlg);
        w->setObjectName(QLatin1String(name));
        // Decided at compile time, since not every widget class has setText(). For other kinds of
        // control the caption is dropped.
        if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_base_of_v<QLabel, W>)
            w->setText(caption);
        return w;
    }
    // Sets all four identity globals at once. The defaults clear the type code and type number, so
    // nothing from an earlier case in the same test helps to pick a section.
    static void identity(const char *familie, const char *typ, const char *typcode = "", int typnummer = 0)
    {
        Sensor_Familie = QLatin1String(familie);
        Sensor_Typ = QLatin1String(typ);
        Typcode_vrt = QLatin1String(typcode);
        Sensor_Typnummer = quint16(typnummer);
    }
};

TEST_F(ParamListTest, HeaderNamesMakerVersionArticleTypeAndBatch)
{
    Programmversion = QStringLiteral("1.0.0.7");
    MainDlg->StatusBar1->setText(0, QStringLiteral("12001"));
    MainDlg->StatusBar1->setText(1, QStringLiteral("qel V3 350 D"));
    Form1->Edit_FAN1->setText(QStringLiteral("A12345"));
    EXPECT_EQ(list().mid(0, 7), (QStringList{separator(), "haldeck GmbH", "Quillbridge Version 1.0.0.7", separator(),
                                             item("Artikelnummer", "12001"), item("Sensortyp", "qel V3 350 D"),
                                             item("Chargennummer", "A12345")}));
}

// The sensitivity of a V3 set: the strobe items only with a variable gain rise.
TEST_F(ParamListTest, V3SensitivityAndItsStrobeItems)
{
    identity("qel", "V3");
    auto *level = main<QComboBox>("ComboBox_Empfindlichkeit");
    ASSERT_TRUE(level);
    main<QSpinBox>("SpinEdit_StrobeWay")->setValue(120);
    // The caption is read from the label, so the check doesn't depend on its wording. It must not
    // be empty, or the expected line would be an item without a caption.
    const QString strobeCaption = main<QLabel>("Label21")->text();
    ASSERT_FALSE(strobeCaption.isEmpty());
    // Index 2 comes twice: with the flag off it reads "gering", with the flag on "variabel". The
    // first row has the flag on at index 0 and still gets no strobe items, so neither the index
    // nor the flag is enough alone.
    const struct {
        int index;
        bool stFlag;
        QString shown;
        bool strobe;
    } cases[] = {
        {0, true, "hoch", false},
        {1, false, "standard", false},
        {2, false, "gering", false},
        {2, true, "variabel", true},
    };
    for (const auto &c : cases) {
        level->setCurrentIndex(c.index);
        // Set after the index, so that nothing the index change sets off can overwrite the value
        // of the case.
        ST_Flag = c.stFlag;
        const QStringList lines = list();
        const int at = int(lines.indexOf(item("Empfindlichkeit", c.shown)));
        ASSERT_GE(at, 0) << c.shown.toStdString();
        EXPECT_EQ(lines[at - 1], separator());
        // Comparing the match with c.strobe checks both directions: the item has to follow in the
        // variable case and must not in the other three.
        EXPECT_EQ(lines[at + 1] == item(strobeCaption, "120 mm"), c.strobe) << c.shown.toStdString();
        if (c.strobe) {
            EXPECT_TRUE(lines[at + 2].startsWith(listtext::pad_caption(main<QLabel>("Label24")->text()) + ":"));
        }
    }
}

// A welo set is listed as MemoParams holds it, with the notes of the opened file,
// even though the save rebuilds it with the kibo writer; nothing is shown and
// MemoParams stays.
TEST_F(ParamListTest, WeloSetIsListedAsItStandsWithItsNotes)
{
    FamilyRoutines kibo;
    // The value 099 occurs nowhere in the block below, so it would give away a list taken from
    // this writer.
    kibo.writer = [] { params()->setList({"welo", "000:099"}); };
    registerCodec(Codec::kibo, kibo);
    identity("qel", "welo");
    Form1->Edit_VS->setText(QStringLiteral("1.4"));
    const QStringList block{"welo", "000:001", "001:002", "002:003", "003:004", "004:005", "005:006", "006:007",
                            "Notiz aus der Datei"};
    params()->setList(block);
    // The note counts as an ordinary entry. Eight entries follow the tag: six fill the first row,
    // and the last two leave four empty places, hence the four trailing blanks.
    EXPECT_EQ(internal(list()), (QStringList{"interne Parameter", "Firmware: 1.4", "welo",
                                             "000:001 001:002 002:003 003:004 004:005 005:006",
                                             "006:007 Notiz aus der Datei    ", separator()}));
    EXPECT_EQ(params()->list(), block);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The internal block is the save writer's rebuild; MemoParams is put back, and a
// writer that refuses the set lists it as it stands without a message.
TEST_F(ParamListTest, InternalBlockComesFromTheSaveWriterOnACopy)
{
    identity("qel", "V3");
    const QStringList held{"qelV3", "000:009"};
    params()->setList(held);
    FamilyRoutines r;
    // The writer puts its result into MemoParams itself, so the held lines have to be saved before
    // it runs and put back afterwards. The values tell the two apart: 001 comes from the writer,
    // 009 was held.
    r.writer = [] { params()->setList({"qelV3", "000:001", "001:002"}); };
    registerCodec(Codec::qelV3, r);
    EXPECT_EQ(internal(list()).mid(2, 2), (QStringList{"qelV3", "000:001 001:002    "}));
    EXPECT_EQ(params()->list(), held);

    // This one changes MemoParams before it throws. The "half" it leaves behind must reach neither
    // the list nor the memo, so the held lines have to come back on the error path too.
    r.writer = [] {
        params()->setList({"qelV3", "half"});
        throw CodecError(QStringLiteral("refused"));
    };
    registerCodec(Codec::qelV3, r);
    EXPECT_EQ(internal(list()).mid(2, 2), (QStringList{"qelV3", "000:009     "}));
    EXPECT_EQ(params()->list(), held);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Where the save finds no writer (an unknown vrt type, no sensor at all) and would
// complain, the list shows MemoParams as it stands and says nothing.
TEST_F(ParamListTest, SetsWithoutAWriterAreListedQuietly)
{
    const struct {
        const char *familie, *typ, *typcode;
    } cases[] = {{"vrt", "000", "007"}, {"", "", ""}};
    const QStringList held{"vrt", "000:250", "001:001"};
    for (const auto &c : cases) {
        identity(c.familie, c.typ, c.typcode);
        // Filled again for each case, so a memo changed by the first could not spoil the second.
        // The block stays a vrt one even with no sensor set: what is listed comes from the memo,
        // not from the identity.
        params()->setList(held);
        EXPECT_EQ(internal(list()).mid(2, 2), (QStringList{"vrt", "000:250 001:001    "})) << c.typcode;
        EXPECT_EQ(params()->list(), held);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The real V3 writer, which settles the block size first and then refuses a set whose
// sensor identity was never read: the held block is listed, and MemoParams and the
// unknown block size are as they were.
TEST_F(ParamListTest, OpeningTheListLeavesTheBlockAndItsSizeAsTheyWere)
{
    identity("qel", "V3");
    Anzahl_Adressen = 0;
    const QStringList held{"qelV3", "000:009", "Notiz"};
    params()->setList(held);
    // The note shares the row with the only address, and four empty places follow.
    EXPECT_EQ(internal(list()).mid(2, 2), (QStringList{"qelV3", "000:009 Notiz    "}));
    EXPECT_EQ(params()->list(), held);
    EXPECT_EQ(Anzahl_Adressen, 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Linearisation of the nyl113 kind shows its own box, not the temperature compensation.
TEST_F(ParamListTest, Nyl113LinearisationShowsItsOwnState)
{
    identity("qel", "vrt+", "", 22);
    // The window's own boxes: a stand-in of the same name would hide a wrong one.
    auto *temp = main<QCheckBox>("CheckBox_Tempkomp");
    auto *lin = main<QCheckBox>("CheckBox_Linearisierung");
    ASSERT_TRUE(temp && lin);
    ASSERT_EQ(temp->text(), "Temperaturkompensation");
    ASSERT_EQ(lin->text(), "Linearisierung");
    // The two boxes are set to opposite states, so a list that read one in place of the other
    // would show both items wrong.
    temp->setChecked(false);
    lin->setChecked(true);
    QStringList lines = list();
    EXPECT_TRUE(lines.contains(item("Temperaturkompensation", "AUS")));
    EXPECT_TRUE(lines.contains(item("Linearisierung", "AN")));
    lin->setChecked(false);
    lines = list();
    // An unticked linearisation is left out altogether, whereas an unticked temperature
    // compensation is listed as AUS.
    EXPECT_FALSE(lines.contains(item("Linearisierung", "AUS")));
    EXPECT_FALSE(lines.contains(item("Linearisierung", "AN")));
}

// Every family section is built from the controls by name; the panels not built
// yet leave their items empty.
TEST_F(ParamListTest, EveryFamilySectionListsWhatItsControlsShow)
{
    // lineStart is compared as a prefix, so an item with an empty value also matches one with a
    // value. In the nyl+ case the caption is empty too: thirty blanks, the colon and " mm".
    const struct {
        const char *familie, *typ, *typcode;
        int typnummer;
        QString lineStart;
    } cases[] = {
        {"vrt", "nyl", "005", 0, item("Kennlinienlinearisierung", "AUS")},
        {"qel", "nyl+", "", 0, item("", " mm")},
        {"qel", "vrt+", "", 22, item("Sync/Multiplex", "")},
        {"vrt", "qrv", "009", 0, "Einschaltverzögerung"},
        {"vrt", "gav", "012", 0, item("Synchronisation aktiv", "Nein")},
        {"qel", "gavm", "", 0, item("Synchronisation aktiv", "Nein")},
        {"qel", "gavx", "", 0, "SSC2 ----------"},
        {"qel", "vrt+", "", 6, item("Sync/Multiplex", "")},
        {"vrt", "vrt", "000", 0, item("Filtertyp", "")},
    };
    for (const auto &c : cases) {
        identity(c.familie, c.typ, c.typcode, c.typnummer);
        const QStringList lines = list();
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(c.lineStart); });
        EXPECT_TRUE(found) << c.typ << "\n" << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains("interne Parameter")) << c.typ;
    }
}

TEST_F(ParamListTest, SplicePanelsListTheEdgesAndTheKeyLockOfTheirKind)
{
    identity("vrt", "gak", "011");
    // The edge boxes are the window's own; the group and the key lock stand in for
    // the panel not built yet.
    auto *upper = main<QCheckBox>("CheckBox_obererGW");
    auto *lower = main<QCheckBox>("CheckBox_untererGW");
    ASSERT_TRUE(upper && lower);
    const QString up = upper->text(), down = lower->text();
    ASSERT_FALSE(up.isEmpty() || down.isEmpty());
    lower->setChecked(false);
    upper->setChecked(true);
    auto *edges = new QGroupBox(QStringLiteral("Spleiß schaltet auf"), MainDlg);
    edges->setObjectName(QStringLiteral("GroupBox_Spleissschaltetauf"));
    // The lock stays ticked for the whole test, so the type code alone decides whether it is
    // listed.
    panelControl<QCheckBox>("CheckBox_gavTastergesperrt", "Taster gesperrt")->setChecked(true);
    EXPECT_TRUE(list().contains(item("Spleiß schaltet auf", up)));
    EXPECT_FALSE(list().contains(item("Taster gesperrt", "Ja"))) << "gak (011) has no key lock";
    lower->setChecked(true);
    // Only the code changes, while Sensor_Typ is still "gak". The key lock therefore has to follow
    // the type code and not the type name. With both boxes ticked the captions are joined by a
    // plus sign, the upper edge first.
    Typcode_vrt = QStringLiteral("012");
    EXPECT_TRUE(list().contains(item("Spleiß schaltet auf", up + "+" + down)));
    EXPECT_TRUE(list().contains(item("Taster gesperrt", "Ja")));
}

TEST_F(ParamListTest, SwitchingOutputBlocksFollowTheConfiguration)
{
    identity("qel", "V3");
    // Two different distances show which field feeds which output: 100 belongs to the near
    // switching point of D2, 300 to that of D1.
    main<QLineEdit>("Edit_XA")->setText(QStringLiteral("100"));
    main<QLineEdit>("Edit_XC")->setText(QStringLiteral("300"));
    auto *window = main<QCheckBox>("CheckBox_D2Fenster");
    ASSERT_TRUE(window);
    const auto heading = [](const QStringList &lines, const char *h) { return lines.contains(QLatin1String(h)); };

    Ausgangskonfiguration = 2; // D2 alone
    window->setChecked(false);
    QStringList lines = list();
    EXPECT_TRUE(heading(lines, "D2"));
    EXPECT_FALSE(heading(lines, "D1"));
    EXPECT_TRUE(lines.contains(item("sensornaher Schaltpunkt", "100 mm")));
    EXPECT_FALSE(lines.filter("sensorferner Schaltpunkt").size());

    // Window operation adds the far switching point and the suffix on the output's line; without
    // it D2 lists the near point alone.
    window->setChecked(true);
    lines = list();
    EXPECT_EQ(lines.filter(item("Schaltausgang ", "")).first().endsWith(", Fensterbetrieb"), true);
    EXPECT_EQ(lines.filter("sensorferner Schaltpunkt").size(), 1);

    Ausgangskonfiguration = 16; // D2, D1 and the analog output
    lines = list();
    EXPECT_TRUE(heading(lines, "D1"));
    EXPECT_TRUE(lines.contains(item("sensornaher Schaltpunkt", "300 mm")));
    EXPECT_EQ(lines.filter("Analogausgang").size(), 1);
    EXPECT_FALSE(lines.filter("Schaltausgang D3:").size());
}

TEST_F(ParamListTest, ListIsRebuiltOnShowingAndCancelEscCloseTheWindow)
{
    // The third way sends Esc to the memo instead of the window: a text field with the focus must
    // not swallow the key.
    const auto closers = std::initializer_list<std::function<void()>>{
        [] { ParamList->BitBtn_Cancel->click(); },
        [] { QTest::keyClick(ParamList, Qt::Key_Escape); },
        [] { QTest::keyClick(ParamList->Memo_Head, Qt::Key_Escape); },
    };
    for (const auto &close : closers) {
        // A marker from before the opening. If the window didn't rebuild its list on showing, the
        // check for "interne Parameter" in the lambda would fail.
        ParamList->Memo_Params->lines()->setList({"old"});
        // Stays -1 if the window never opens, becomes 1 if it is still visible after the closing
        // action and 0 if it is gone.
        int result = -1;
        dialogs.answerModal([&](QDialog *d) {
            EXPECT_TRUE(ParamList->Memo_Params->lines()->list().contains("interne Parameter"));
            EXPECT_FALSE(ParamList->BitBtn_mail->isVisibleTo(d));
            close();
            result = d->isVisible() ? 1 : 0;
            return d->result();
        });
        // click() does nothing on a disabled button, and no sensor has been read here that would
        // enable it.
        MainDlg->BitBtn_Print->setEnabled(true);
        MainDlg->BitBtn_Print->click();
        EXPECT_EQ(result, 0) << "the window stayed open";
    }
}

TEST_F(ParamListTest, PrintingGoesThroughThePrintDialogToThePrinter)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("liste.pdf"));
    // Printing to a PDF in the temporary folder leaves a file to check and needs no real printer.
    ParamList->printer()->setOutputFormat(QPrinter::PdfFormat);
    ParamList->printer()->setOutputFileName(pdf);
    ParamList->Memo_Head->lines()->setList({"Anmerkung"});
    ParamList->create_list();

    // The refusal has to come first, while there is no file yet; after a successful print its
    // absence could no longer be checked.
    dialogs.answerPrint(false);
    ParamList->BitBtn_Druck->click();
    EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled dialog printed";

    dialogs.answerPrint(true);
    ParamList->BitBtn_Druck->click();
    const QStringList printed = ParamList->Memo_Druck->lines()->list();
    // The printout is a separator, the notes from Memo_Head and then the list, which begins with a
    // separator of its own. Index 2 is that line, so the two comparisons overlap there.
    EXPECT_EQ(printed.mid(0, 3), (QStringList{separator(), "Anmerkung", separator()}));
    EXPECT_EQ(printed.mid(2), ParamList->Memo_Params->lines()->list());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every PDF begins with these characters. Together with the size this shows that a document
    // was written, not just an empty file created.
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 500);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A printer that cannot start is reported, not passed over.
    ParamList->printer()->setOutputFileName(tmp.filePath(QStringLiteral("fehlt/liste.pdf")));
    // Nothing has created the folder "fehlt", so the output file can't be opened although the
    // dialog is accepted. The second answer is for the message that follows.
    dialogs.answerPrint(true);
    dialogs.answer(ui::Answer::Ok);
    ParamList->BitBtn_Druck->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Der Drucker konnte nicht gestartet werden."});
}

TEST_F(ParamListTest, MailAddressCarriesTheListEncoded)
{
    appsettings::setValue(QStringLiteral("Support_Mail"), QStringLiteral("service@example.org"));
    // The first line is not expected in the body. The others hold characters with a meaning in an
    // address: a bare & would split the query, a bare # would begin the fragment, and %41 would
    // come back as A if its percent sign were not encoded.
    ParamList->Memo_Params->lines()->setList({"first", "a & b = c", "#5 +50% ?x %41"});
    dialogs.answerExternal(true);
    ParamList->BitBtn_mailClick();
    ASSERT_EQ(dialogs.shown().size(), 1);
    // Strict mode makes the address invalid if a character that needs encoding was left as it is,
    // where the default mode would quietly repair it.
    const QUrl url(dialogs.shown().first().text, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "service@example.org");
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Quillbridge");
    // Each line ends with a line break, the last one included.
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "a & b = c\n#5 +50% ?x %41\n");
    EXPECT_EQ(url.fragment(), QString());
    appsettings::remove(QStringLiteral("Support_Mail"));
}

TEST_F(ParamListTest, ErrorWindowHasItsMemoAndButtons)
{
    ASSERT_TRUE(FormError->Memo_Error);
    EXPECT_EQ(FormError->windowTitle(), "Fehlermeldung");
    EXPECT_TRUE(FormError->Label1->font().bold());
    // Set up before execModal(), which doesn't return until the window closes. The click on OK has
    // to end it with the accepted result.
    dialogs.answerModal([](QDialog *d) {
        FormError->BitBtn_OK->click();
        return d->result();
    });
    EXPECT_EQ(ui::execModal(FormError), QDialog::Accepted);
}

} // namespace
