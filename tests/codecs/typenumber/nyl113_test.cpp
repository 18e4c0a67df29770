// The nyl113 codec over its fixture block (type 22 under the tag "vrt+"): what the
// window set-up shows, what the writer sends back, their round trip, and the
// identity step of a sensor whose block the user declines.
#include "vrtplus_fixture.h"
#include "support/writerefusal.h"

#include "codecs/format.h"
#include "codecs/typenumber/nyl113.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "model/paramlist.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>

namespace {

class Nyl113Test : public VrtPlusTest {
protected:
    void SetUp() override
    {
        VrtPlusTest::SetUp();
        Sensor_Typnummer = 22;
    }

    static QStringList block() { return fixture(QStringLiteral("nyl113")); }
    static void decode113(const QStringList &b, bool fromFile = false)
    {
        Sensor_Typnummer = 22;
        decodeAs("vrt+", b, fromFile);
    }
    static QStringList write()
    {
        EXPECT_TRUE(runRoutine(familyRoutines(Codec::nyl113).writer));
        return params()->list();
    }
    static QString at(const QStringList &b, int address) { return b.value(address + 1).mid(4); }
    static int spin(const char *name)
    {
        auto *s = Form1->findChild<QSpinBox *>(QLatin1String(name));
        if (!s)
            s = MainDlg->findChild<QSpinBox *>(QLatin1String(name));
        return s ? s->value() : -999;
    }
    static int item(const char *name)
    {
        if (auto *c = main<QComboBox>(name))
            return c->currentIndex();
        if (auto *g = main<RadioGroup>(name))
            return g->itemIndex();
        return -999;
    }
    static WebEdgePanels *panels() { return MainDlg->webedge; }
    static QStringList wandler() { return form<Memo>("Memo_Wandler1_8")->lines()->list(); }
};

TEST_F(Nyl113Test, SetUpShowsTheBlock)
{
    decode113(block());
    EXPECT_EQ(Sensor_Typ, QStringLiteral("vrt+"));
    EXPECT_EQ(Sensor_Typnummer, 22);
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("22031501"));
    EXPECT_EQ(formText("Edit_VS"), QStringLiteral("17040385"));
    EXPECT_EQ(form<QLineEdit>("Edit_VS")->toolTip(), QStringLiteral("1.4.260"));
    EXPECT_EQ(formText("Edit_CH"), QStringLiteral("3620"));
    EXPECT_EQ(spin("SpinEdit_SSC_sp1"), 1200);
    EXPECT_EQ(spin("SpinEdit_SSC_hysterese"), 50);
    EXPECT_EQ(spin("SpinEdit_onDelay"), 2);
    EXPECT_EQ(item("ComboBox_SSC_modus"), 2);
    EXPECT_EQ(item("RadioGroup_Logik"), 0);
    EXPECT_EQ(item("RadioGroup_nyl113_IU"), 0);
    EXPECT_EQ(item("RadioGroup_nyl113_charakteristik"), 0);
    EXPECT_EQ(spin("SpinEdit_Messung_discharge_an_1us"), 400);
    EXPECT_TRUE(main<QCheckBox>("CheckBox_Tempkomp")->isChecked());
    EXPECT_FALSE(form<QCheckBox>("CheckBox_Normierung")->isChecked());
    EXPECT_TRUE(form<QCheckBox>("CheckBox_Sender")->isChecked());
    EXPECT_EQ(wandler().value(0), QStringLiteral("100"));
    EXPECT_EQ(wandler().value(47), QStringLiteral("128"));
    EXPECT_EQ(spin("SpinEdit_Filtertyp_nyl113"), 1);
    EXPECT_EQ(spin("SpinEdit_IOL_CRC"), 0xBEEF);
    EXPECT_EQ(spin("SpinEdit_IOL_deviceID"), 0x0A1316);
    EXPECT_EQ(mainText("Edit_IO_Link_AST_nyl113"), QStringLiteral("Bahn 3 links"));
    EXPECT_EQ(mainText("Edit_IO_Link_LocationTag_nyl113"), QStringLiteral("Halle Süd"));
    EXPECT_EQ(formText("Edit_IOLink_VendorName_nyl113"), QStringLiteral("haldeck GmbH"));
    EXPECT_EQ(formText("Edit_IO_Link_ProduktID_nyl113"), QStringLiteral("75001"));
    EXPECT_EQ(Wert_XA, 1200);
    EXPECT_EQ(Wert_YA, 1250);
    EXPECT_EQ(Wert_YB, 2750);
    EXPECT_EQ(Wert_HI, 3500);
}

// The edge cases of the set-up, each on the fixture with one address changed.
TEST_F(Nyl113Test, SetUpEdgeCases)
{
    // Multiplex address 3 with and without the flag, and a participant count of 1.
    const struct {
        int address114, flags116, count115;
        int addressItem, countItem;
        bool countShown;
    } mux[] = {
        {3, 1, 4, 4, 2, true},
        {3, 0, 4, 0, 2, false},
        {0, 1, 1, 1, -1, false},
    };
    for (const auto &m : mux) {
        SCOPED_TRACE(m.address114 * 10 + m.flags116);
        decode113(with(with(with(block(), 114, m.address114), 116, m.flags116), 115, m.count115));
        EXPECT_EQ(item("ComboBox_MuxAdresse_nyl113"), m.addressItem);
        EXPECT_EQ(item("ComboBox_MuxAnzahl_nyl113"), m.countItem);
        EXPECT_EQ(panels()->ComboBox_MuxAnzahl_nyl113->isVisibleTo(panels()->ComboBox_MuxAnzahl_nyl113->parentWidget()),
                  m.countShown);
    }

    // A set point beyond the spin edit's range, a delay of 3.7 s, a voltage output falling.
    QStringList b = with(with(block(), 26, 5000 % 256), 27, 5000 / 256);
    b = with(with(b, 32, 37), 41, 2 | 4);
    decode113(b);
    EXPECT_EQ(spin("SpinEdit_SSC_sp1"), 4095);
    EXPECT_EQ(spin("SpinEdit_onDelay"), 3);
    EXPECT_EQ(item("RadioGroup_nyl113_IU"), 1);
    EXPECT_EQ(item("RadioGroup_nyl113_charakteristik"), 1);
    EXPECT_EQ(spin("SpinEdit_ASC_flags"), 6);

    // A non-ASCII character in the tag (three UTF-8 bytes), and a housing without
    // linearisation.
    b = block();
    const QByteArray euro = QStringLiteral("A€B").toUtf8();
    for (int k = 0; k < 32; ++k)
        b = with(b, 121 + k, k < euro.size() ? quint8(euro.at(k)) : 0);
    decode113(with(b, 57, 1));
    EXPECT_EQ(mainText("Edit_IO_Link_AST_nyl113"), QStringLiteral("A€B"));
    EXPECT_FALSE(MainDlg->tempcomp->CheckBox_Linearisierung->isVisibleTo(MainDlg->tempcomp->GroupBox_nyl113));
}

// A file keeps the sensor's identity, calibration and own transducer lines.
TEST_F(Nyl113Test, FileKeepsTheSensorsOwnBytes)
{
    decode113(block());
    QStringList file = block();
    for (int a : {4, 8, 12, 16, 42, 46, 59, 63, 105})
        file = with(file, a, 77);
    decode113(file, true);
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("22031501"));
    EXPECT_EQ(formText("Edit_FAN1"), QStringLiteral("123456790"));
    EXPECT_EQ(formText("Edit_CH"), QStringLiteral("3620"));
    EXPECT_EQ(formText("Edit_VH"), QStringLiteral("3950"));
    EXPECT_EQ(wandler().value(0), QStringLiteral("77")) << "a line of the file";
    EXPECT_EQ(wandler().value(4), QStringLiteral("60")) << "the sensor's own line";
    EXPECT_EQ(wandler().value(46), QStringLiteral("81"));
    const QStringList written = write();
    for (int a : {4, 8, 12, 42, 46, 63, 105})
        EXPECT_EQ(at(written, a), at(block(), a)) << a;
    EXPECT_EQ(at(written, 59), QStringLiteral("077"));
    EXPECT_EQ(at(written, 16), QStringLiteral("001")) << "the sensor's firmware, not the file's";
}

// The writer's values for settings the user makes.
TEST_F(Nyl113Test, WriterEdgeCases)
{
    const struct {
        const char *what;
        std::function<void()> change;
        int address;
        const char *value;
    } cases[] = {
        {"delay 3 s", [] { MainDlg->ssc->SpinEdit_onDelay->setValue(3); }, 32, "030"},
        {"mux Aus", [] { panels()->ComboBox_MuxAdresse_nyl113->setCurrentIndex(0); }, 114, "000"},
        {"Sync aktiv", [] { panels()->ComboBox_MuxAdresse_nyl113->setCurrentIndex(1); }, 114, "000"},
        {"Sync aktiv flag", [] { panels()->ComboBox_MuxAdresse_nyl113->setCurrentIndex(1); }, 116, "001"},
        {"mux 4", [] { panels()->ComboBox_MuxAdresse_nyl113->setCurrentIndex(5); }, 114, "004"},
        {"mux Aus flag", [] {
             Form1->findChild<QSpinBox *>(QStringLiteral("SpinEdit_MFSE_flags"))->setValue(7);
             panels()->ComboBox_MuxAdresse_nyl113->setCurrentIndex(0);
         }, 116, "006"},
        {"six participants", [] { panels()->ComboBox_MuxAnzahl_nyl113->setCurrentIndex(4); }, 115, "006"},
        {"device ID 74565", [] { Form1->findChild<QSpinBox *>(QStringLiteral("SpinEdit_IOL_deviceID"))->setValue(74565); }, 219, "069"},
        {"device ID byte 2", [] { Form1->findChild<QSpinBox *>(QStringLiteral("SpinEdit_IOL_deviceID"))->setValue(74565); }, 220, "035"},
        {"device ID byte 3", [] { Form1->findChild<QSpinBox *>(QStringLiteral("SpinEdit_IOL_deviceID"))->setValue(74565); }, 221, "001"},
        {"transducer no number", [] { form<Memo>("Memo_Wandler1_8")->lines()->setList({"x"}); }, 59, "100"},
        {"vendor name", [] { form<QLineEdit>("Edit_IOLink_VendorName_nyl113")->setText("AB"); }, 225, "000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The multiplex address read is 2 with the flag on: "Aus" keeps it.
        decode113(with(with(block(), 114, 2), 116, 1));
        c.change();
        const QStringList written = write();
        const bool muxAus = QLatin1String(c.what) == QLatin1String("mux Aus");
        EXPECT_EQ(at(written, c.address), QLatin1String(muxAus ? "002" : c.value));
    }

    // Tags: letters and zeros after them; a non-ASCII letter takes two bytes; the
    // UTF-8 form is cut at 32 bytes.
    decode113(block());
    auto *ast = main<QLineEdit>("Edit_IO_Link_AST_nyl113");
    ast->setText(QStringLiteral("Bahnkante"));
    QStringList w = write();
    EXPECT_EQ(at(w, 121), QStringLiteral("066"));
    EXPECT_EQ(at(w, 129), QStringLiteral("101"));
    EXPECT_EQ(at(w, 130), QStringLiteral("000"));
    ast->setText(QStringLiteral("ÄB"));
    w = write();
    EXPECT_EQ((QStringList{at(w, 121), at(w, 122), at(w, 123), at(w, 124)}),
              (QStringList{"195", "132", "066", "000"}));
    ast->setText(QString(31, QLatin1Char('a')) + QStringLiteral("ü"));
    w = write();
    EXPECT_EQ(at(w, 151), QStringLiteral("097"));
    EXPECT_EQ(at(w, 152), QStringLiteral("000")) << "a character cut in half is not sent";
    EXPECT_EQ(at(w, 153), at(block(), 153)) << "the function tag";
}

// A device ID the sensor list lacks is reported and written back as read, not as 0.
TEST_F(Nyl113Test, UnknownDeviceIdGoesBackAsRead)
{
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::Ok); // and that the sensor list lacks it
    decode113(with(with(block(), 0, 44), 1, 1));
    EXPECT_EQ(dialogs.messages().value(0), QStringLiteral("unbekannte Device ID"));
    const QStringList written = write();
    EXPECT_EQ(at(written, 0), QStringLiteral("044"));
    EXPECT_EQ(at(written, 1), QStringLiteral("001"));
}

// Values their bytes cannot hold: the write and the save are refused, naming the field.
TEST_F(Nyl113Test, ValuesBeyondTheirBytesAreRefused)
{
    const struct {
        const char *field;
        int value;
    } cases[] = {
        {"SpinEdit_onDelay", 26},
        {"SpinEdit_IOL_capabilities", 256},
        {"SpinEdit_IOL_UpdateFlag", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        decode113(block());
        auto *s = Form1->findChild<SpinEdit *>(QLatin1String(c.field));
        if (!s)
            s = MainDlg->findChild<SpinEdit *>(QLatin1String(c.field));
        ASSERT_NE(s, nullptr);
        s->setLimits(-10, 1000); // a delay spin edit would stop at 25
        s->setValue(c.value);
        writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(),
                                                codecs::byteRefusalText(QLatin1String(c.field), QString::number(c.value)));
        s->setLimits(0, QLatin1String(c.field) == QLatin1String("SpinEdit_onDelay") ? 25 : 0);
    }
    // 16 bits: the vendor ID.
    decode113(block());
    Form1->findChild<SpinEdit *>(QStringLiteral("SpinEdit_IOL_vendorID"))->setValue(65536);
    writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(),
                                            codecs::wordRefusalText(QStringLiteral("SpinEdit_IOL_vendorID"), QStringLiteral("65536")));
}

// Read, set up and written with no edit: the block, except what the controls hold
// coarser (listed); a second write changes nothing more.
TEST_F(Nyl113Test, RoundTrip)
{
    decode113(block());
    EXPECT_EQ(write(), block());

    // The documented quantisations: whole seconds, set points held to 4095, the
    // analog flags as the output handlers leave them, "Aus" keeps the address read.
    QStringList coarse = with(with(block(), 32, 37), 33, 255);
    coarse = with(with(coarse, 28, 5000 % 256), 29, 5000 / 256);
    coarse = with(coarse, 41, 1 | 2 | 8);
    coarse = with(with(coarse, 114, 5), 116, 0);
    decode113(coarse);
    QStringList expected = with(with(coarse, 32, 30), 33, 250);
    expected = with(with(expected, 28, 4095 % 256), 29, 4095 / 256);
    expected = with(expected, 41, 2); // "Spannung": (flags AND 4) OR 2
    const QStringList first = write();
    EXPECT_EQ(first, expected);
    decode113(first);
    EXPECT_EQ(write(), first);
}

// The identity step of a declined sensor: its identity, calibration and own
// transducer lines into the expert form, its notes into the list's head; the shown
// set stays.
TEST_F(Nyl113Test, IdentityStepTakesTheSensorsOwnValues)
{
    decode113(block());
    QStringList other = with(with(with(block(), 4, 1), 44, 9), 69, 33);
    other = with(other, 60, 44);
    other << QStringLiteral("Notiz vom Sensor");
    params()->setList(other);
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::nyl113).identity));
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("22031361"));
    EXPECT_EQ(formText("Edit_CL"), QStringLiteral("521")); // 9 + 2 * 256
    EXPECT_EQ(wandler().value(10), QStringLiteral("33"));
    EXPECT_EQ(wandler().value(1), QStringLiteral("20")) << "not a line the sensor keeps";
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"Notiz vom Sensor"});
    EXPECT_EQ(spin("SpinEdit_SSC_sp1"), 1200);
}

} // namespace
