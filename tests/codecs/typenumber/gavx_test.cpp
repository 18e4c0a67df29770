// The gavx codec: its address map read into the expert form and written back, the
// reader's edge cases, the writer's byte rule and the files of another sensor.
#include "gavx_fixture.h"
#include "support/writerefusal.h"

#include "codecs/format.h"
#include "codecs/typenumber/gavx_map.h"
#include "measure/measurement.h"
#include "model/paramlist.h"
#include "shell/state.h"
#include "ui/memo.h"

namespace {

// Each control the map names exists once, of the kind the reader fills.
TEST_F(GavxTest, MapNamesControlsThatExistOnce)
{
    using typenumber::Kind;
    for (const typenumber::MapRow &r : gavx::layout()) {
        if (!r.target)
            continue;
        SCOPED_TRACE(r.target);
        if (r.kind == Kind::Flags) {
            EXPECT_TRUE(Form1->flagEditor(r.target));
            continue;
        }
        const QList<QWidget *> found = Form1->findChildren<QWidget *>(QLatin1String(r.target));
        ASSERT_EQ(found.size(), 1);
        if (r.kind == Kind::Item)
            EXPECT_TRUE(qobject_cast<const QComboBox *>(found.first()));
        else
            EXPECT_TRUE(qobject_cast<const QLineEdit *>(found.first()));
    }
    for (const gavx::PanelRow &r : gavx::panelRows()) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(MainDlg->findChildren<QWidget *>(QLatin1String(r.control)).size(), 1);
        if (r.mask)
            EXPECT_TRUE(Form1->flagEditor(r.field));
        else
            EXPECT_TRUE(form<QLineEdit>(r.field));
    }
}

// Every row of the map: the fixture's bytes shown raw on the expert form, and the
// block written back from those controls byte for byte.
TEST_F(GavxTest, MapRoundTripsEveryRow)
{
    const struct {
        const char *control;
        const char *shown; // text, caption, or item index for a combo box
    } rows[] = {
        {"Edit_DI", "15"},
        {"Edit_gavx_SensorID", "9"},
        {"Edit_serial", "20261218"},
        {"Edit_FAN1", "5150001"},
        {"Edit_FAN2", "5150002"},
        {"Edit_VS", "131331"},
        {"Edit_gavx_SSC1_SP1", "450"},
        {"Edit_gavx_SSC1_SP2", "800"},
        {"Edit_gavx_SSC1_Hy", "20"},
        {"Edit_gavx_SSC1_OnDelay", "0"},
        {"Edit_gavx_SSC1_OffDelay", "3"},
        {"Edit_gavx_SSC1_Offset", "10"},
        {"Label_gavx_SSC1_Flags", "0"},
        {"Edit_gavx_SSC1_Modus", "1"},
        {"Edit_gavx_SSC2_SP1", "300"},
        {"Edit_gavx_SSC2_SP2", "700"},
        {"Edit_gavx_SSC2_Hy", "15"},
        {"Edit_gavx_SSC2_OnDelay", "2"},
        {"Edit_gavx_SSC2_OffDelay", "5"},
        {"Edit_gavx_SSC2_Offset", "8"},
        {"Label_gavx_SSC2_Flags", "1"},
        {"Edit_gavx_SSC2_Modus", "132"},
        {"Edit_gavx_Materialabgleich_Flags", "21"},
        {"Edit_gavx_Materialabgleich_Verstaerkung", "40"},
        {"Edit_gavx_Materialabgleich_SN_Adr6", "12"},
        {"Edit_gavx_Materialabgleich_SN_Adr7", "34"},
        {"Edit_gavx_Sendefrequenz", "125"},
        {"Label_gavx_TK_Flags", "2"},
        {"Edit_gavx_Tempoffset", "128"},
        {"Edit_gavx_TeachINFeedbackModus", "1"},
        {"Edit_gavx_AbgleichKonfigSchwellwertSpleiss", "25"},
        {"Label_gavx_TeachIN_Flags", "5"},
        {"ComboBox_gavx_LCtrl_1_Messdatensatz", "1"},
        {"ComboBox_gavx_LCtrl_2_Messdatensatz", "0"},
        {"Edit_gavx_MFSE_MuxAdresse", "0"},
        {"Edit_gavx_MFSE_MuxAnzahl", "2"},
        {"Label_gavx_MFSE_Flags", "0"},
        {"Label_gavx_Anzeige_Flags", "1"},
        {"Edit_gavx_IO_Link_CRC", "48879"},
        {"Edit_gavx_IO_Link_UploadFlag", "1"},
        {"Edit_gavx_IO_Link_AST", "Linie 4 Etikettierer"},
        {"Edit_gavx_IO_Link_Vendor_ID", "291"},
        {"Edit_gavx_IO_Link_Device_ID", "658188"},
        {"Edit_gavx_IO_Link_Capabilitys", "11"},
        {"Edit_gavx_IO_Link_VendorName", "haldeck GmbH"},
        {"Edit_gavx_IO_Link_VendorText", "Ultraschall-Sensorik"},
        {"Edit_gavx_IO_Link_ProductText", "Etiketten- und Spleisssensor"},
        {"Edit_gavx_IO_Link_ProductName", "gav IO-Link"},
        {"Edit_gavx_IO_Link_ProduktID", "GAVX-10-DD"},
        {"Edit_gavx_Umrechnungsfaktor", "25"},
        {"ComboBox_TY", "0"},
        {"ComboBox_OT", "1"},
    };
    decode(block());
    for (const auto &r : rows) {
        SCOPED_TRACE(r.control);
        if (const auto *c = form<QComboBox>(r.control))
            EXPECT_EQ(QString::number(c->currentIndex()), QLatin1String(r.shown));
        else
            EXPECT_EQ(formText(r.control), QLatin1String(r.shown));
    }
    EXPECT_EQ(Ausgangskonfiguration, 1);
    EXPECT_EQ(Reichweitentyp, 0);
    EXPECT_EQ(Softwarestand_Text, QStringLiteral("131331"));
    EXPECT_EQ(form<QLineEdit>("MaskEdit_gavx_SSC2_Flags")->text(), QStringLiteral("00000001"));
    EXPECT_TRUE(form<QCheckBox>("CheckBox_gavx_TeachIN_Flags_2")->isChecked());

    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    const QStringList expected = block();
    ASSERT_EQ(written->size(), 501);
    for (int i = 0; i < 501; ++i)
        EXPECT_EQ(written->at(i), expected.at(i)) << "line " << i;
    EXPECT_EQ(Anzahl_Adressen, 500);
}

// Read, shown, set up and written with either output configuration: the same 500
// lines, but for the listed changes the window makes once.
TEST_F(GavxTest, RoundTripsWithEitherOutputConfiguration)
{
    // "Ultraschall-Sensorik" with a zero byte after "Ultra", and a splice threshold of 60.
    const QStringList base = with(with(block(), 186, 0), 93, 60);
    for (const int configuration : {0, 1}) {
        SCOPED_TRACE(configuration);
        const QStringList read = with(base, 314, configuration);
        decode(read);
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        ASSERT_EQ(written->size(), 501);
        QStringList expected = with(read, 93, 50); // the spin edit holds 5 to 50
        const QByteArray vendorText = "Ultrachall-Sensorik"; // the zero byte drops out
        for (int k = 0; k < 32; ++k)
            expected = with(expected, 181 + k, k < vendorText.size() ? vendorText.at(k) : 0);
        for (int i = 0; i < 501; ++i)
            EXPECT_EQ(written->at(i), expected.at(i)) << "line " << i;
    }
}

// The line walk: a short block, a one-digit value, letters, a bad line and notes
// after the block.
TEST_F(GavxTest, ReaderTakesEachLineByItsOwnAddress)
{
    decode(block());
    QStringList b = with(block(), 52, 99);
    b[100 + 1] = QStringLiteral("100:7");
    b[43 + 1] = QStringLiteral("043:abc");
    b[44 + 1] = QStringLiteral("44:077");
    b << QStringLiteral("Kunde Nord") << QStringLiteral("Linie 4");
    decode(b);
    EXPECT_EQ(Parameter_Abbild[100], 7);
    EXPECT_EQ(formText("Edit_gavx_Materialabgleich_Verstaerkung"), QStringLiteral("0"));
    EXPECT_EQ(formText("Edit_gavx_Materialabgleich_SN_Adr6"), QStringLiteral("12")) << "a bad line changes no address";
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), (QStringList{QStringLiteral("Kunde Nord"), QStringLiteral("Linie 4")}));

    // 400 lines: the 100 missing ones leave their addresses as they were.
    QStringList shortBlock = with(block(), 350, 1).mid(0, 401);
    shortBlock = with(shortBlock, 20, 44);
    const quint8 before = Parameter_Abbild[450];
    decode(shortBlock);
    EXPECT_EQ(Parameter_Abbild[20], 44);
    EXPECT_EQ(Parameter_Abbild[450], before);
    EXPECT_EQ(Anzahl_Adressen, 500);
}

// A file of another sensor keeps the connected one's serial and production numbers,
// but not in production mode; its firmware goes beside the sensor's.
TEST_F(GavxTest, FileKeepsSerialAndProductionNumbersOutsideProductionMode)
{
    decode(block());
    QStringList file = block();
    for (int a : {0, 4, 8, 12, 16, 20})
        file = with(file, a, 99);
    const struct {
        bool production;
        const char *serial;
    } cases[] = {{false, "20261218"}, {true, "20261219"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.production);
        setModusWort(c.production ? QStringLiteral("tisk") : QString());
        ASSERT_EQ(Modus_Wort.isProduktion(), c.production);
        ui::DialogScript quiet;
        quiet.answer(ui::Answer::Ok); // the device ID 99 is not listed
        quiet.answer(ui::Answer::Ok);
        decode(file, true);
        EXPECT_EQ(formText("Edit_serial"), QLatin1String(c.serial));
        EXPECT_EQ(formText("Edit_gavx_SSC1_SP1"), QStringLiteral("355"));
        EXPECT_EQ(formText("Edit_VS"), QStringLiteral("131331"));
        EXPECT_EQ(formText("Edit_VS_file"), QStringLiteral("131427"));
        EXPECT_EQ(Softwarestand_Text, QStringLiteral("131331"));
        setModusWort(QString());
        decode(block());
    }
}

// Texts: 32 bytes, three letters, an inner zero byte compacted, 40 characters cut
// to 32, an empty text as 32 zero bytes.
TEST_F(GavxTest, TextsArePaddedWithZeroBytes)
{
    QStringList b = block();
    for (int k = 0; k < 32; ++k)
        b = with(b, 149 + k, 'A' + k % 26);
    b = with(with(with(b, 245, 'a'), 246, 0), 247, 'b');
    decode(b);
    EXPECT_EQ(formText("Edit_gavx_IO_Link_VendorName"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF"));
    EXPECT_EQ(formText("Edit_gavx_IO_Link_ProductName"), QStringLiteral("ab IO-Link"));
    form<QLineEdit>("Edit_gavx_IO_Link_ProduktID")->setText(QString(40, QLatin1Char('x')));
    form<QLineEdit>("Edit_gavx_IO_Link_VendorText")->clear();
    form<QLineEdit>("Edit_gavx_IO_Link_AST")->setText(QStringLiteral("Abc"));
    const std::optional<QStringList> w = write();
    ASSERT_TRUE(w);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(value(*w, 149 + k), 'A' + k % 26) << k;
        EXPECT_EQ(value(*w, 277 + k), 'x') << k;
        EXPECT_EQ(value(*w, 181 + k), 0) << k;
        EXPECT_EQ(value(*w, 111 + k), k < 3 ? int("Abc"[k]) : 0) << k;
    }
    EXPECT_EQ(value(*w, 245), 'a');
    EXPECT_EQ(value(*w, 246), 'b') << "the inner zero byte comes back compacted";
    EXPECT_EQ(value(*w, 276), 0);
    EXPECT_EQ(value(*w, 309), 25);
}

// What the writer takes from where: the identity from the edits, the type number from
// the dispatch, a device ID the list lacks as read.
TEST_F(GavxTest, WriterTakesIdentityTypeNumberAndDeviceId)
{
    {
        ui::DialogScript quiet;
        quiet.answer(ui::Answer::Ok);
        quiet.answer(ui::Answer::Ok);
        decode(with(block(), 0, 200));
        EXPECT_EQ(quiet.messages().value(0), QStringLiteral("unbekannte Device ID"));
        EXPECT_EQ(Form1->Edit_DI->text(), QStringLiteral("200"));
    }
    form<QLineEdit>("Edit_gavx_SensorID")->setText(QStringLiteral("7"));
    const struct {
        const char *serial;
        int bytes[4];
    } cases[] = {{"305419896", {120, 86, 52, 18}}, {"-1", {255, 255, 255, 255}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serial);
        Form1->Edit_serial->setText(QLatin1String(c.serial));
        const std::optional<QStringList> w = write();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->at(0), QStringLiteral("gavx"));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(value(*w, 4 + k), c.bytes[k]) << k;
        EXPECT_EQ(w->at(3), QStringLiteral("002:009"));
        EXPECT_EQ(w->at(4), QStringLiteral("003:000"));
        EXPECT_EQ(w->at(1), QStringLiteral("000:200")) << "the device ID goes back as read";
    }
}

// Values no byte holds refuse the write and the save, naming the field.
TEST_F(GavxTest, ValuesBeyondTheirFieldRefuseWriteAndSave)
{
    const struct {
        const char *field;
        QString typed;
        QString refusal;
    } cases[] = {
        {"Edit_gavx_IO_Link_Capabilitys", QStringLiteral("300"), codecs::byteRefusalText(QStringLiteral("Edit_gavx_IO_Link_Capabilitys"), QStringLiteral("300"))},
        {"Edit_gavx_MFSE_MuxAnzahl", QStringLiteral("-2"), codecs::byteRefusalText(QStringLiteral("Edit_gavx_MFSE_MuxAnzahl"), QStringLiteral("-2"))},
        {"Edit_gavx_IO_Link_CRC", QStringLiteral("65536"), codecs::wordRefusalText(QStringLiteral("Edit_gavx_IO_Link_CRC"), QStringLiteral("65536"))},
        {"Edit_gavx_IO_Link_ProductName", QStringLiteral("gav \u20ac"), codecs::byteRefusalText(QStringLiteral("Edit_gavx_IO_Link_ProductName"), QStringLiteral("8364"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        decode(block());
        form<QLineEdit>(c.field)->setText(c.typed);
        writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(), c.refusal);
    }
}

// A measurement line of a gavx sensor is decoded with the factor the block holds.
TEST_F(GavxTest, MeasurementFactorComesFromTheBlock)
{
    decode(with(block(), 309, 40));
    EXPECT_EQ(measure::currentDecodeContext().Edit_gavx_Umrechnungsfaktor, QStringLiteral("40"));
}

} // namespace
