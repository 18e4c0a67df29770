// The vrt group's identity registers, converters, writer modes, window rules and set-up,
// and the faults the 000 and ssi codecs guard against.
#include "vrt_fixture.h"

#include "codecs/typecode/typecode.h"
#include "codecs/typecode/vrtgroup.h"
#include "codecs/values.h"
#include "editors/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_vrt.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/tempcomppanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Takes a pointer to member, so one helper reads whichever edit of the page a test names. It
// returns the shown text, so the expectations below carry the decimal comma and the rounding of
// the page, not the value behind it.
QString divs(QLineEdit *DivsPage::*edit) { return (Form1->TabSheet_divs->*edit)->text(); }

// Calls the identity reader directly on a block laid into MemoParams, without the dispatch. What
// changes here is therefore the reader's own doing and not that of a later decode step.
TEST_F(VrtTest, IdentityReaderRecordsTheSensorAndLeavesTheKind)
{
    // 12, 145, 78: the last two digits of each; 232 + 3 x 256 = 1000, beyond the list.
    params()->setList(block("vrt", {{27, 12}, {28, 145}, {29, 78}, {30, 232}, {31, 3}, {63, 200}}));
    // A kind other than the "000" that identify() sets; the reader must still leave it in place,
    // which is compared after the call.
    Sensor_Typ = QStringLiteral("vrt");
    dialogs.answer(ui::Answer::Ok); // "unbekannte Device ID"
    Get_NR_VS_DI_VH_vrt();
    EXPECT_EQ(FAN1_Text, QStringLiteral("124578"));
    EXPECT_EQ(Form1->Edit_FAN1->text(), QStringLiteral("124578"));
    EXPECT_EQ(Wert_DI, 1000);
    EXPECT_EQ(dialogs.messages(), QStringList{"unbekannte Device ID"});
    EXPECT_EQ(Form1->Edit_VS->text(), QStringLiteral("200"));
    EXPECT_EQ(Sensor_Typ, QStringLiteral("vrt"));
    const codecs::SensorIdentity &id = codecs::sensorIdentity();
    EXPECT_EQ(id.byte(QStringLiteral("vrt"), 63), std::optional<quint8>(200));
    EXPECT_EQ(id.byte(QStringLiteral("vrt"), 31), std::optional<quint8>(3));

    // Bad lines: a value that is no number reads 0; a two-digit address ends the block,
    // so the type byte after it is neither read nor recorded.
    QStringList bad = block("vrt");
    bad[4] = QStringLiteral("030:abc");
    bad[37] = QStringLiteral("63:200");
    params()->setList(bad);
    Get_NR_VS_DI_VH_vrt();
    // The low byte "abc" counts as 0 and the high byte at 31 is 0, so the ID is 0. The first half
    // recorded 200 for address 63; finding nothing there now shows that a new read also drops the
    // byte of the read before.
    EXPECT_EQ(Wert_DI, 0);
    EXPECT_EQ(codecs::sensorIdentity().byte(QStringLiteral("vrt"), 63), std::nullopt);
}

// Checks the table first as a pure function, then the global that the codecs derive from it,
// because the ssi codec corrects the table's result afterwards.
TEST_F(VrtTest, OutputConfigurationOfTheTypeByte)
{
    struct Case {
        int type;
        int short000, yqs, ssi; // -1: unchanged
    };
    // 0 and 4 part the columns: 2 on the short 000, no entry on the yqs, 1 on the ssi. 0x90 has no
    // entry in any of the three, and a caller then has to keep the configuration it had.
    const Case cases[] = {
        {164, 1, 1, 1}, {176, 1, 1, 1}, {200, 8, 8, 8}, {208, 8, 8, 8}, {240, 4, 4, 4}, {224, 4, 4, 4},
        {0, 2, -1, 1},  {4, 2, -1, 1},  {0x90, -1, -1, -1},
    };
    // Turns "no entry" into -1, so that the table can hold plain ints and a failure prints a
    // readable number.
    const auto of = [](int type, vrt::OutputColumn c) {
        const std::optional<quint8> v = vrt::outputConfiguration(quint8(type), c);
        return v ? int(*v) : -1;
    };
    for (const Case &c : cases) {
        EXPECT_EQ(of(c.type, vrt::OutputColumn::Short000), c.short000) << c.type;
        EXPECT_EQ(of(c.type, vrt::OutputColumn::Yqs), c.yqs) << c.type;
        EXPECT_EQ(of(c.type, vrt::OutputColumn::Ssi), c.ssi) << c.type;
    }
    // Through the codecs: type byte 0 is "/D"; the ssi's "/DD" becomes "/D" while F1 bit 4 is clear.
    decode("vrt", block("vrt", {{63, 0}}));
    EXPECT_EQ(Ausgangskonfiguration, 2);
    EXPECT_EQ(Form1->ComboBox_OT->currentIndex(), 0);
    // The ssi fixture's type byte is 0, for which the ssi column gives 1. The 2 expected here is
    // thus the value after the F1 correction, not the one from the table.
    decode("ssi", block("ssi"));
    EXPECT_EQ(Ausgangskonfiguration, 2);
    EXPECT_EQ(Wert_XC, 0.0); // D1 points 0, then parked in normal mode
    EXPECT_EQ(Wert_YC, 0.0);
}

TEST_F(VrtTest, Converters)
{
    // 23 is the first count with a positive distance: 23 x 0.0686844 - 1.518 = 0.0617412. For 22
    // the same sum is -0.0069, which has to come out as exactly 0 and not as a negative distance.
    EXPECT_NEAR(vrt::kDistance.toMm(23), 0.0617412, 1e-9);
    for (quint32 raw = 0; raw <= 22; ++raw)
        EXPECT_EQ(vrt::kDistance.toMm(raw), 0.0) << raw;
    // (100 + 1.518) / 0.0686844 = 1478.04, rounded to 1478 = 5 x 256 + 198, low byte first. Going
    // back gives 99.9975 mm, so a distance typed in may return up to half a count off.
    EXPECT_EQ(vrt::kDistance.toCounts(100), 1478);
    EXPECT_EQ(codecs::wordByte(1478, 0), QStringLiteral("198"));
    EXPECT_EQ(codecs::wordByte(1478, 1), QStringLiteral("005"));
    EXPECT_NEAR(vrt::kDistance.toMm(1478), 99.9975432, 1e-9);

    struct Bz {
        int c;
        double mm;
    };
    // The values follow (8 x 2 + 6 x 100 + c) x 0.069: with c = 18 that is 634 x 0.069 = 43.746,
    // with 12 it is 43.332 and with 19 it is 43.815. Reading and writing must use the same c, or
    // the word drifts with each round trip.
    for (const Bz &b : {Bz{18, 43.746}, Bz{12, 43.332}, Bz{19, 43.815}}) {
        EXPECT_NEAR(vrt::blindzoneMm(100, 2, b.c), b.mm, 1e-9) << b.c;
        EXPECT_EQ(vrt::blindzoneWord(b.mm, 2, b.c), 100) << b.c;
        // Word to mm and back has to be exact up to the largest two-byte value, so the rounding
        // must not lose a step even at 65535.
        for (quint32 w : {104u, 200u, 539u, 65535u})
            EXPECT_EQ(vrt::blindzoneWord(vrt::blindzoneMm(w, 2, b.c), 2, b.c), long(w)) << b.c << " " << w;
    }

    // Rate code 9 and the maximum difference 700 through reader and writer.
    decode("vrt", block("vrt"));
    // The maximum difference is a length without the 1.518 offset of the distances: 700 x
    // 0.0686844 = 48.079. It goes back as 700 = 2 x 256 + 188, the two bytes at 60 and 61.
    EXPECT_EQ(divs(&DivsPage::Edit_RR), QStringLiteral("1,033"));
    EXPECT_EQ(divs(&DivsPage::Edit_MD), QStringLiteral("48,079"));
    EXPECT_EQ(divs(&DivsPage::Edit_BZ), QStringLiteral("43,746"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 54), QStringLiteral("009"));
    EXPECT_EQ(valueAt(*w, 60), QStringLiteral("188"));
    EXPECT_EQ(valueAt(*w, 61), QStringLiteral("002"));

    // ssi: the difference per repetition rate; y = 511.6 goes as 512.
    decode("ssi", block("ssi"));
    EXPECT_EQ(divs(&DivsPage::Edit_MD), QStringLiteral("46,561"));
    // At the fixture's rate of about 1.0326 this is 34.02935 x 1.0326 / 0.0686844 = 511.6 counts.
    // Rounded, 512 gives the bytes 0 and 2; cutting off the fraction would give 511, that is 255
    // and 1.
    Form1->TabSheet_divs->Edit_MD->setText(QStringLiteral("34,02935"));
    w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 60), QStringLiteral("000"));
    EXPECT_EQ(valueAt(*w, 61), QStringLiteral("002"));
}

// Each mode decides three things on its own: whether the serial number is written, what stands at
// the trim address 49, and whether the block is copied 48 addresses higher.
TEST_F(VrtTest, WriterModes)
{
    struct Case {
        const char *name;
        const char *fixture;
        QString mode; // "": none, "Default", else the typed word
        QString fan1; // FAN1_Text before the write; null: as read
        QStringList serial; // 27, 28, 29
        QString trim;       // 49
        bool copies;
    };
    const QStringList dashes{"-", "-", "-"};
    // The serial is cut into pairs of digits: "1234" gives 12 and 34, and the third register, left
    // without digits, gets "-". The ssi writes 128 at address 49 even without a mode, where the
    // 000 writes "-".
    const Case cases[] = {
        {"plain", "vrt", QString(), QString(), dashes, "-", false},
        {"plain ssi", "ssi", QString(), QString(), dashes, "128", false},
        {"Default", "vrt", "Default", QString(), dashes, "-", true},
        {"production", "vrt", "tisk", QString(), {"012", "045", "078"}, "128", true},
        {"production, serial not read", "vrt", "tisk", "-", dashes, "128", true},
        {"production, short serial", "pic", "tisk", "1234", {"012", "034", "-"}, "128", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        decode(c.fixture, block(c.fixture));
        // The Default mode is set through the internal constant; the text in the table just
        // selects this branch. The other rows pass their text as the typed word, and a null string
        // means no mode.
        if (c.mode == QLatin1String("Default"))
            setModusWort(ModusWort::Intern::Default);
        else
            setModusWort(c.mode);
        // Must follow decode(), since reading the block fills FAN1_Text from 27 to 29 and would
        // overwrite the row's serial. Null means "keep what was read", so a row can still hand
        // over "-" as a real value.
        if (!c.fan1.isNull())
            FAN1_Text = c.fan1;
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ((QStringList{valueAt(*w, 27), valueAt(*w, 28), valueAt(*w, 29)}), c.serial);
        EXPECT_EQ(valueAt(*w, 49), c.trim);
        // The block ends at 71 and its copy begins at 32 + 48 = 80, so the addresses between them
        // get no line in any mode.
        for (int a = 72; a <= 79; ++a)
            EXPECT_EQ(valueAt(*w, a), QString()) << a;
        for (int a = 75; a <= 79; ++a) // copies of 27 to 31 would lie there
            EXPECT_EQ(valueAt(*w, a), QString()) << a;
        // The copy runs from 80 to 119. Where the mode makes none, the null string expected here
        // means that the line is absent, not that it holds "-".
        for (int a = 32; a <= 71; ++a)
            EXPECT_EQ(valueAt(*w, a + 48), c.copies ? valueAt(*w, a) : QString()) << a;
        // The mode is global and would reach the decode of the next row. If an assertion leaves
        // the test earlier, TearDown clears it instead.
        setModusWort(QString());
    }
}

// Two different outcomes: text that is no number costs a single line of the block, while a number
// too large for its register stops the whole write.
TEST_F(VrtTest, RateCodeAndRmEditsThatDoNotFit)
{
    decode("vrt", block("vrt"));
    // No number: its line is left out, the rest is written.
    dialogs.answer(ui::Answer::Ok); // the edit's own complaint
    Form1->TabSheet_vrt->Edit_RM->setText(QStringLiteral("drei"));
    std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    // An absent line reads as a null string here. The neighbours 54 and 62 are compared too, so
    // that leaving out 55 cannot shift or drop other registers.
    EXPECT_EQ(valueAt(*w, 55), QString());
    EXPECT_EQ(valueAt(*w, 54), QStringLiteral("009"));
    EXPECT_EQ(valueAt(*w, 62), QStringLiteral("002"));

    // Beyond a byte: refused, naming the field; MemoParams stays as it was.
    struct Refusal {
        QLineEdit *edit;
        const char *text;
        const char *field;
    };
    // RM goes out as typed, so 300 itself exceeds 255. RR is typed as a time and converted, so 30
    // looks harmless and its code 291 is what does not fit; a range check on the typed number
    // would miss it.
    const Refusal refusals[] = {
        {Form1->TabSheet_vrt->Edit_RM, "300", "RM"},
        {Form1->TabSheet_divs->Edit_RR, "30", "RR"}, // rate code 291
    };
    for (const Refusal &r : refusals) {
        // Decoding again replaces the bad text of the row before, so each refusal is caused by one
        // field.
        decode("vrt", block("vrt"));
        const QStringList before = params()->list();
        r.edit->setText(QLatin1String(r.text));
        // Cleared after the text is set and before the write, so that the single message counted
        // below comes from the write.
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        EXPECT_FALSE(write()) << r.field;
        // The refusal has to come before MemoParams is touched; a half-written block there could
        // otherwise pass for a set that was read.
        EXPECT_EQ(params()->list(), before) << r.field;
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("im Feld %1 ").arg(QLatin1String(r.field))))
            << dialogs.messages().first().toStdString();
    }
}

// A D2 in normal mode reads its near points from 44 to 47 and parks the far pair at 9999 and 9998.
// The writer must put the near points back at the same place and keep the parked numbers out of
// the block.
TEST_F(VrtTest, D2InNormalModeKeepsItsPointsFar)
{
    // F1 bit 3 clear: D2 in normal mode; 44/45 and 46/47 hold its points.
    const int near = 5000, far = 5150;
    decode("vrt", block("vrt", {{48, 0x30}, {44, near & 255}, {45, near >> 8}, {46, far & 255}, {47, far >> 8}}));
    // 5000 counts give 341.904 mm and 5150 give 352.207 mm. The hysteresis is the difference of
    // 150 counts, 10.303 mm, in which the offset of 1.518 cancels out.
    EXPECT_NEAR(Wert_XA, near * 0.0686844 - 1.518, 1e-9);
    EXPECT_NEAR(Wert_YA, far * 0.0686844 - 1.518, 1e-9);
    EXPECT_EQ(Wert_YB, 9998.0);
    EXPECT_EQ(Wert_XB, 9999.0);
    EXPECT_NEAR(Hysterese_HA, (far - near) * 0.0686844, 1e-9);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    QStringList got;
    for (int a = 40; a <= 47; ++a)
        got << valueAt(*w, a);
    // 5000 = 19 x 256 + 136 and 5150 = 20 x 256 + 30. D1's registers 40 to 43 stay at zero.
    EXPECT_EQ(got, (QStringList{"000", "000", "000", "000", "136", "019", "030", "020"}));
}

TEST_F(VrtTest, HoldTimesOfTheFilterWithoutBit6)
{
    struct Case {
        const char *fixture;
        QString shownHD, shownHU; // 56/57 raw 10, 58/59 raw 20
        QString writtenHD, writtenHU; // OnDelay 20, OffDelay 40
    };
    // On the long variant both times count double: raw 10 shows 20 and raw 20 shows 40. On the
    // short one 56/57 does so too but 58/59 does not, so an OffDelay of 40 goes out as 20 there
    // and as 40 here.
    const Case cases[] = {
        {"pic", "20", "40", "010", "020"},
        {"vrt", "20", "20", "010", "040"}, // 58/59 passes unhalved
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        decode(c.fixture, block(c.fixture));
        EXPECT_EQ(divs(&DivsPage::Edit_HD), c.shownHD);
        EXPECT_EQ(divs(&DivsPage::Edit_HU), c.shownHU);
        // The writer takes the hold times from these scroll bars, so the new values are set here
        // and not in the edits of the page.
        MainDlg->filter->ScrollBar_OnDelay->setValue(20);
        MainDlg->filter->ScrollBar_OffDelay->setValue(40);
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, 56), c.writtenHD);
        EXPECT_EQ(valueAt(*w, 58), c.writtenHU);
    }
}

// The captions and boxes are shared by the whole group, so each set-up has to overwrite what the
// variant before it left behind. That is why the rows run in one test on the same form.
TEST_F(VrtTest, SetUpPerVariant)
{
    struct Case {
        const char *fixture;
        const char *label;
        int otItem;
        bool tapShown;
        bool f3Shown;
        const char *f1_4, *f2_7, *f1_1;
    };
    const Case cases[] = {
        {"vrt", "kurzer vrt", 1, true, true, "0=D / 1=DD", "1=Messwertausgbe gefiltert", "0=D2-Schließer | 1=D2-Öffner"},
        {"pic", "langer vrt", 1, false, false, "0=D / 1=DD", "Parametrisierung: 0=2400bd / 1=19200bd",
         "0=D2-Schließer | 1=D2-Öffner"},
        {"ssi", "ssi", 0, false, false, "0=MSB first / LSB first", nullptr,
         "0=\"Bereich frei\" ausgeben; 1=letzten Messwert ausgeben"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        // The F3 box of a set before: the ssi set-up leaves it as it was.
        if (QWidget *f3 = Form1->findChild<QWidget *>(QStringLiteral("GroupBoxF3")))
            f3->setVisible(false);
        decode(c.fixture, block(c.fixture));
        EXPECT_EQ(Form1->Label_gelSensor->text(), QLatin1String(c.label));
        EXPECT_EQ(Form1->ComboBox_OT->currentIndex(), c.otItem);
        const QCheckBox *tap = MainDlg->tempcomp->CheckBox_TapSense;
        // isHidden() reports the widget's own setting. isVisible() would also be false while a
        // parent window is not shown, and so could not tell the variants apart.
        EXPECT_EQ(!tap->isHidden(), c.tapShown);
        if (c.tapShown) {
            EXPECT_EQ(tap->text(), QStringLiteral("Ext.Teach"));
            EXPECT_EQ(tap->toolTip(), QStringLiteral("Ext.Teach EIN/AUS"));
            EXPECT_TRUE(tap->isChecked()); // F3 bit 6 clear: teach-in allowed
        }
        EXPECT_EQ(!Form1->findChild<QWidget *>(QStringLiteral("GroupBoxF3"))->isHidden(), c.f3Shown);
        EXPECT_FALSE(Form1->findChild<QWidget *>(QStringLiteral("GroupBoxF2"))->isHidden());
        EXPECT_EQ(vrt::flagBox(1, 4)->text(), QString::fromUtf8(c.f1_4));
        EXPECT_EQ(vrt::flagBox(1, 1)->text(), QString::fromUtf8(c.f1_1));
        if (c.f2_7) {
            EXPECT_EQ(vrt::flagBox(2, 7)->text(), QString::fromUtf8(c.f2_7));
        }
        EXPECT_FALSE(MainDlg->Menu_BD6->isVisible());
        EXPECT_FALSE(MainDlg->Menu_BD7->isVisible());
        EXPECT_TRUE(Form1->AbColBitBtn_Online->isHidden());
    }
    // An analog short vrt: the analog captions.
    decode("vrt", block("vrt", {{63, 0xE0}}));
    EXPECT_EQ(Form1->ComboBox_OT->currentIndex(), 2);
    EXPECT_EQ(vrt::flagBox(1, 4)->text(), QStringLiteral("0=Analog+Schalt / 1=nur Analog"));
}

// ---- faults guarded against ---------------------------------------------------------

// An opened file's type byte and device ID never reach the sensor outside production.
TEST_F(VrtTest, FileOfAnotherSensorKeepsTheSensorsIdentity)
{
    struct Case {
        const char *sensor;
        std::map<int, int> sensorChanges;
        std::map<int, int> fileChanges;
        int di, type;
    };
    // In the first row the sensor has ID 13 and type 164, the file 14 and 0. In the second the
    // sensor's ID is changed to 5, while the file keeps the fixture's 4 and brings type 0xE0.
    // Sensor and file must differ, or the test could not tell whose value was written.
    const Case cases[] = {
        {"vrt", {}, {{30, 14}, {63, 0}}, 13, 164},
        // The ssi's identity reader reads no ID: the sensor's comes from its record.
        {"ssi", {{30, 5}}, {{63, 0xE0}}, 5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sensor);
        decode(c.sensor, block(c.sensor, c.sensorChanges));
        decode(c.sensor, block(c.sensor, c.fileChanges), true);
        // The page does show the file's ID. Taking the ID from the edit when writing would
        // therefore send the wrong one, which is why the record of the last sensor read is used.
        ASSERT_EQ(Form1->Edit_DI->text(), QString::number(c.fileChanges.count(30) ? c.fileChanges.at(30) : 4));
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(valueAt(*w, 30), QStringLiteral("%1").arg(c.di, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(valueAt(*w, 31), QStringLiteral("000"));
        EXPECT_EQ(valueAt(*w, 63), QStringLiteral("%1").arg(c.type, 3, 10, QLatin1Char('0')));
    }
}

TEST_F(VrtTest, WriteWithoutTheSensorsIdentityIsRefused)
{
    decode("vrt", block("vrt"));
    // Stands for a write with no sensor read before it: the set is complete on the pages, and just
    // the recorded identity is gone.
    codecs::sensorIdentity().clear();
    const QStringList before = params()->list();
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(params()->list(), before);
    EXPECT_EQ(dialogs.messages(), QStringList{codecs::identityMissingText()});
    // Save As writes the set's own type byte and device ID.
    const QScopedValueRollback<bool> saving(Speichern_unter_aktiv, true);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    EXPECT_EQ(valueAt(*w, 63), QStringLiteral("164"));
    EXPECT_EQ(valueAt(*w, 30), QStringLiteral("013"));
}

TEST_F(VrtTest, BlockWithoutTypeByteAfterADisplay)
{
    decode("vrt", block("vrt"));
    ASSERT_EQ(Sensor_Typ, QStringLiteral("vrt"));
    ASSERT_EQ(Ausgangskonfiguration, 1);
    // Emptied so that the caption found after the second decode must come from that decode and
    // cannot be left over from the first.
    Form1->Label_gelSensor->clear();
    decode("vrt", block("vrt", {{63, -1}, {48, 0x28}})); // F1 bit 4 clear
    EXPECT_EQ(Form1->Label_gelSensor->text(), QStringLiteral("kurzer vrt")); // the dispatch ran to its end
    EXPECT_EQ(Form1->Edit_OT->text(), QStringLiteral("2"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(VrtTest, SsiWritesItsUnreadRegistersAsRead)
{
    // Decoding another variant first fills the shared values with foreign points. If the ssi
    // writer took its unread registers from those, the comparison with the ssi block would fail.
    decode("pic", block("pic"));
    const QStringList ssi = block("ssi");
    decode("ssi", ssi);
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    for (int a : {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 70, 71})
        EXPECT_EQ(valueAt(*w, a), valueAt(ssi, a)) << a;

    // A block without its rate while none was read: the difference stays, nothing divides by 0.
    Wert_RR = 0;
    Wert_MD = 12.5;
    decode("ssi", block("ssi", {{54, -1}}));
    EXPECT_EQ(Wert_MD, 12.5);
    // No rate code for it either: the write is refused, not sent with a wrapped code.
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("im Feld RR ")));
}

TEST_F(VrtTest, LoadWithOnlineProgrammingWritesNothing)
{
    int writes = 0;
    // Replaces the hook with a counter. Decoding changes the same controls that a user edits, and
    // with Online checked such changes must not send the set back while it is still being loaded.
    expert::outside().PutPara = [&writes] { ++writes; };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const char *f : {"vrt", "pic", "ssi"})
        decode(f, block(f));
    EXPECT_EQ(writes, 0);
}

} // namespace
