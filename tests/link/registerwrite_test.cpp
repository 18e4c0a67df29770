// Register-by-register writes against the simulated sensor: which registers are sent,
// the acknowledge and read-back, and what the user is shown when they fail.
#include "simlink.h"

#include "model/expert/page_parameter.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_zefa_plus.h"
#include "model/state.h"
#include "shell/panels/debugsheet.h"
#include "shell/state.h"
#include "ui/indicators.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The breaks are bare CRs. Tests that compare the whole message accept nothing after it, while
// those using startsWith allow further text to follow.
const QString kFailed = QStringLiteral("Fehler beim Verify der Adresse\rDatenübertragung abgebrochen\r"
                                       "Parametrisierung unvollständig!\r");

// The tag takes index 0, so a register's line index is its address minus the first address plus
// one: in a block starting at 027, register 028 sits at index 2. Values stay text, which lets a
// caller pass "-" or five-digit numbers unchanged.
QStringList block(const QString &tag, const QList<std::pair<int, QString>> &lines)
{
    QStringList b{tag};
    for (const auto &[address, value] : lines)
        b << QString::asprintf("%.3d:", address) + value;
    return b;
}

// Address a holds value 10 * (a - 26): 027:010, 028:020, ...
QStringList vrtBlock(int first = 27, int last = 31)
{
    QList<std::pair<int, QString>> lines;
    // Both ends are included: the default call gives the tag and five lines, 027:010 to 031:050.
    // Each register gets a different value, so a mix-up between two registers shows in the result.
    for (int a = first; a <= last; ++a)
        lines.append({a, QString::asprintf("%.3d", 10 * (a - 26))});
    return block(QStringLiteral("vrt"), lines);
}

// Works on its own copy, so the caller's block stays as it was and can still serve as the held
// state. An address that is not in the block changes nothing, and the new value is not checked or
// padded.
QStringList replaced(QStringList b, int address, const QString &value)
{
    const QString key = QString::asprintf("%.3d:", address);
    for (QString &line : b)
        if (line.startsWith(key))
            line = key + value;
    return b;
}

} // namespace

// Runs whole parameter writes against the simulated sensor. A test sets the identity, the sensor's
// registers and the two memos, starts the transfer, and then compares the commands received, the
// register image, the lamp and the dialogs. The checks follow directly on the call, so the
// transfer has to be finished when SendParameter returns. Much of the state is global, which is
// why it is set again before each write.
class RegisterWrite : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("vrt"); }

    void SetUp() override
    {
        // The base set-up runs first, so the identity set after it is the one the test starts
        // with.
        SimLinkTest::SetUp();
        identity("vrt", "000", "kurzer vrt");
    }

    // Sets the globals that describe the sensor to the program. They are given separately from the
    // simulated personality and need not carry the same family: the gak personality runs here
    // under family "vrt" with type "gak". Tests that plug another personality call this right
    // afterwards.
    static void identity(const char *familie, const char *typ, const char *bezeichnung)
    {
        Sensor_Familie = QLatin1String(familie);
        Sensor_Typ = QLatin1String(typ);
        Sensor_Bezeichnung = QLatin1String(bezeichnung);
    }

    // What the program believes the sensor holds. After a good write it equals the block written;
    // after a failed one it must still be the old block, or the next comparison would miss the
    // change.
    Lines *sensorMemo() { return Form1->TabSheet_parameter->MemoSensor->lines(); }
    Lines *paramsMemo() { return Form1->TabSheet_parameter->MemoParams->lines(); }

    // The sensor holds `held` (also as last read); `toWrite` is written as PutPara does.
    void write(const QStringList &held, const QStringList &toWrite)
    {
        sensor->image().load(held.join(QLatin1Char('\n')));
        sensorMemo()->setList(held);
        paramsMemo()->setList(toWrite);
        // Cleared just before the transfer, so the received list holds only commands of this
        // write.
        sensor->clearReceived();
        // Starts as true so that the failure tests can see a failed write turn it to false.
        Parameter_gelesen = true;
        Senden = true;
        Kommu = false;
        // Shown beforehand so that a later check for a hidden window proves the transfer closed
        // it.
        FormGetPut->show();
        MainDlg->SendParameter();
    }

    // Commands the sensor received that match `pattern`, without their CR.
    QStringList received(const QString &pattern = QStringLiteral("^(wr)?\\d{3}(:\\d+)?$")) const
    {
        // The default pattern takes writes and plain reads, such as 027:011, wr005:123 and 027,
        // but not rd005 or wrfrei. Tests that need those pass their own pattern.
        const QRegularExpression re(pattern);
        QStringList out;
        for (const sim::Received &r : sensor->received()) {
            // Patterns end in $, so the closing CR has to go before matching. A command without CR
            // is kept whole.
            const QString line = QString::fromLatin1(r.bytes).chopped(r.bytes.endsWith('\r') ? 1 : 0);
            if (re.match(line).hasMatch())
                out << line;
        }
        return out;
    }

    // Only a steady light in the given colour counts. The colour alone would not do, because a
    // lamp that is off or flashing has an on-colour too.
    static bool lamp(const QColor &colour)
    {
        return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == colour && !Form1->AbLED1->isFlashing();
    }

    // Presses Abort once the sensor has received `n` commands matching `pattern`.
    void abortAfter(int n, const QString &pattern)
    {
        // The lambda outlives this call, so it copies the count and the pattern. It is tied to the
        // sensor plugged at this moment, so call this after plug(). FormGetPut is the receiver,
        // which lets a test remove the connection with a disconnect naming that pair.
        QObject::connect(sensor.get(), &sim::Sensor::commandReceived, FormGetPut, [this, n, pattern] {
            // Commands may still arrive after the limit is reached; testing Abbruch keeps them
            // from pressing the button again.
            if (!Abbruch && received(pattern).size() >= n)
                FormGetPut->BitBtn_CancelClick();
        });
    }
};

TEST_F(RegisterWrite, OnlyChangedRegistersAreWrittenAndReadBack)
{
    struct Case {
        const char *mode;
        QStringList toWrite;
        QStringList sent;
    };
    const QStringList held = vrtBlock();
    const Case cases[] = {
        // A changed value is written and read back; "-" never goes out.
        {"", replaced(replaced(held, 27, "011"), 28, "-"), {"027:011", "027"}},
        {"", held, {}},
        // Production writes every line with a value, also unchanged ones.
        {"tisk", replaced(held, 28, "-"), {"027:010", "027", "029:030", "029", "030:040", "030", "031:050", "031"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.toWrite.join(QLatin1Char(' ')).toStdString());
        setModusWort(QString::fromLatin1(c.mode));
        // Switched off before each case, or the green left by the previous case would satisfy the
        // check.
        Form1->AbLED1->setOn(false);
        write(held, c.toWrite);
        EXPECT_EQ(received(), c.sent);
        EXPECT_TRUE(lamp(Qt::green));
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_FALSE(Senden);
        // The whole target block becomes the last-read state, including the "-" line that was not
        // sent.
        EXPECT_EQ(sensorMemo()->list(), c.toWrite);
        // Memo4 logs the writes but not the read-backs, hence the filter on the colon: 027:011 is
        // expected there, 027 is not.
        EXPECT_EQ(MainDlg->Memo4->lines()->list(), c.sent.filter(QLatin1String(":")));
        MainDlg->Memo4->lines()->clear();
    }
    // Each write() loads the held block into the sensor again, so the 11 from the first case is
    // gone, and the last case wrote 010.
    EXPECT_EQ(sensor->image().value(27), 10);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(RegisterWrite, RegistersAreMatchedByAddressNotByLine)
{
    // Register 028 is missing from the block to write, and 029's new value equals
    // 028's old one: by line position the change would look like no change.
    const QStringList held = vrtBlock();
    QStringList toWrite = replaced(held, 29, "020");
    // Index 2 is the line of 028. With it gone, 029:020 stands opposite the held 028:020, so
    // comparing values line by line would find them equal and send nothing for 029.
    toWrite.removeAt(2);
    write(held, toWrite);
    EXPECT_EQ(received(), QStringList({"029:020", "029"}));
    EXPECT_EQ(sensor->image().value(29), 20);
    EXPECT_EQ(sensor->image().value(28), 20);
    EXPECT_TRUE(lamp(Qt::green));
}

TEST_F(RegisterWrite, UnacknowledgedWriteGivesUpAfterTenFailures)
{
    ui::TimeScaleGuard fast(0.05);
    sensor->addFault(sim::Fault::silent(QStringLiteral("write"), true));
    // The answer is queued before the write because the dialog opens while SendParameter is still
    // running.
    dialogs.answer(ui::Answer::Ok);
    const QStringList held = vrtBlock();
    write(held, replaced(held, 27, "011"));
    // Ten identical writes and no plain 027 among them: the read-back is requested only after an
    // acknowledge.
    EXPECT_EQ(received(), QStringList(10, QStringLiteral("027:011")));
    EXPECT_EQ(dialogs.messages(), QStringList{kFailed});
    EXPECT_TRUE(lamp(Qt::red));
    EXPECT_FALSE(Parameter_gelesen);
    EXPECT_FALSE(FormGetPut->isVisible());
    // The sensor does not hold the block: the next write must still see the change.
    EXPECT_EQ(sensorMemo()->list(), held);
}

TEST_F(RegisterWrite, WrongReadBackEndsAfterTenAttempts)
{
    ui::TimeScaleGuard fast(0.05);
    // Acknowledges every write but keeps the old value.
    sensor->personality().addRule({QStringLiteral("forgetful"), QRegularExpression(QStringLiteral("^\\d{3}:\\d+$")),
                                   {}, [](sim::Sensor &, const sim::Command &) {
                                       sim::Response r;
                                       // The "!" is the acknowledge. The rule leaves the image
                                       // alone, so the read-back still gives 010 and never the 027
                                       // just written.
                                       r.lines = {"!"};
                                       return r;
                                   }});
    // The value equals the address, so the echo of the read request looks like it;
    // the read's answer comes a little after its echo.
    sensor->addFault(sim::Fault::late(QStringLiteral("read"), 10));
    dialogs.answer(ui::Answer::Ok); // the failed write
    const QStringList held = vrtBlock();
    write(held, replaced(held, 27, "027"));
    // Ten attempts, though each good acknowledge starts the failure count again.
    EXPECT_EQ(received(QStringLiteral("^027:027$")).size(), 10);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().value(0).startsWith(kFailed));
    EXPECT_TRUE(lamp(Qt::red));
    EXPECT_FALSE(Parameter_gelesen);
    EXPECT_EQ(sensor->image().value(27), 10);
}

TEST_F(RegisterWrite, ClassicQelUnlocksWritesThenReadsBack)
{
    ui::TimeScaleGuard fast(0.1);
    plug(sim::Personality::forFamily(QStringLiteral("qel")));
    identity("qel", "1.4 ", "1.4 ");
    QList<std::pair<int, QString>> lines;
    // Thirty registers, each holding its own address, so 005 starts at 005 and the change to 123
    // is the only difference.
    for (int a = 0; a < 30; ++a)
        lines.append({a, QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0'))});
    const QStringList held = block(QStringLiteral("qel"), lines);
    write(held, replaced(held, 5, "123"));
    // The order matters: unlock once, write with the wr prefix, read back with rd, then ts. The
    // pattern also lets other wr, rd and tr commands through, so an extra one would fail the
    // comparison.
    EXPECT_EQ(received(QStringLiteral("^(wrfrei|wr\\d{3}:\\d+|rd\\d{3}|ts|tr.*)$")),
              QStringList({"wrfrei", "wr005:123", "rd005", "ts"}));
    EXPECT_EQ(sensor->image().value(5), 123);
    EXPECT_TRUE(lamp(Qt::green));
}

TEST_F(RegisterWrite, PefValuesRoundTripWithFiveDigits)
{
    ui::TimeScaleGuard fast(0.2);
    plug(sim::Personality::forFamily(QStringLiteral("pef")));
    identity("qel", "pef", "pef");
    const QStringList held = block(QStringLiteral("pef"), {{0, "00056"}, {1, "01290"}, {2, "02524"}});
    write(held, replaced(held, 1, "01234"));
    // A read of 000 comes before the first write. The value keeps its five digits on the line,
    // while the image compares it as the number 1234.
    EXPECT_EQ(received(QStringLiteral("^\\d{3}(:\\d+)?$")), QStringList({"000", "001:01234", "001"}));
    EXPECT_EQ(sensor->image().value(1), 1234);
    EXPECT_TRUE(lamp(Qt::green));
    EXPECT_EQ(sensorMemo()->list(), paramsMemo()->list());
}

TEST_F(RegisterWrite, TemperatureAdjustmentReadsTheResult)
{
    ui::TimeScaleGuard fast(0.2);
    plug(sim::Personality::forFamily(QStringLiteral("zefa")));
    identity("qel", "zefa", "zefa");
    // Writes to 9AA go to register AA.
    sensor->personality().addRule({QStringLiteral("adjust"), QRegularExpression(QStringLiteral("^9(\\d{2}):(\\d+)$")),
                                   {}, [](sim::Sensor &s, const sim::Command &c) {
                                       // For 961:138 the captures are 61 and 138, so register 61
                                       // is set and the read-back of 061 finds the new value.
                                       s.image().set(c.match.captured(1).toInt(), c.match.captured(2).toInt());
                                       sim::Response r;
                                       r.lines = {"!"};
                                       return r;
                                   }});
    struct Case {
        int low, high;
        QString shown;     // Edit_zefa_63_64
        QStringList messages;
    };
    // The order of the cases counts. The first result is 2 * 256 + 16 = 528; in the second both
    // bytes are zero, the message appears and the field keeps the 528 from before.
    const Case cases[] = {
        {16, 2, QStringLiteral("528"), {}},
        {0, 0, QStringLiteral("528"), {QStringLiteral("Temperatur - Abgleichparameter=0!")}},
    };
    // The 650 goes out as low and high byte: 650 = 2 * 256 + 138, so 138 is written through 961
    // and 2 through 962.
    Form1->TabSheet_qel_family->Edit_TT->setText(QStringLiteral("650"));
    const QStringList held = block(QStringLiteral("zefa"), {{0, "001"}});
    for (const Case &c : cases) {
        dialogs.clearShown();
        for (int i = 0; i < c.messages.size(); ++i)
            dialogs.answer(ui::Answer::Ok);
        Do_TK = true;
        sensor->image().set(63, c.low);
        sensor->image().set(64, c.high);
        // Both memos hold the same block, so no ordinary register change mixes with the
        // adjustment. The set-up is done here rather than through write(), which would load the
        // image from the block.
        sensorMemo()->setList(held);
        paramsMemo()->setList(held);
        sensor->clearReceived();
        Senden = true;
        FormGetPut->show();
        MainDlg->SendParameter();
        // The pattern covers registers 060 to 099 and the 9xx writes, so a read of 000 does not
        // appear in the list.
        EXPECT_EQ(received(QStringLiteral("^0[6-9]\\d(:\\d+)?$|^9\\d\\d:\\d+$")),
                  QStringList({"961:138", "061", "962:002", "062", "063", "064"}));
        EXPECT_EQ(sensor->image().value(61), 138);
        EXPECT_EQ(sensor->image().value(62), 2);
        EXPECT_EQ(Form1->TabSheet_zefa_plus->Edit_zefa_63_64->text(), c.shown);
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_TRUE(lamp(Qt::green));
    }
    EXPECT_EQ(Wert_TM, 528);
}

TEST_F(RegisterWrite, CommandWritesOfTheQrvAndGakKinds)
{
    ui::TimeScaleGuard fast(0.2);
    struct Case {
        const char *family;
        int code;
        QStringList sent;
    };
    const Case cases[] = {
        {"qrv", 1, {"856:004", "857:120", "858:033", "859:007"}},
        {"qrv", 2, {"856:004", "857:120", "858:033", "859:007", "843:000"}},
        {"gak", 3, {"839:002"}},
        {"gav", 4, {"839:000"}},
        // The threshold in percent, back to its raw byte: 100 * 1.28.
        {"gak", 5, {"034:128"}},
    };
    MainDlg->Bedruckstoffklasse = QStringLiteral("004");
    MainDlg->Verstaerkungsfaktor = QStringLiteral("120");
    MainDlg->Schaltschwelle = QStringLiteral("033");
    MainDlg->Sendeimpulse = QStringLiteral("007");
    // The index is the register number minus one.
    Parameter_Abbild[33] = 100; // register 34
    Parameter_Abbild[62] = 200; // register 63
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        plug(sim::Personality::forFamily(QLatin1String(c.family)));
        identity("vrt", c.family, c.family);
        MainDlg->BK_tempo = c.code;
        Form1->AbLED1->setOn(false);
        // Equal blocks leave nothing for an ordinary write, so whatever is sent comes from the
        // code in BK_tempo.
        write(vrtBlock(), vrtBlock());
        EXPECT_EQ(received(QStringLiteral("^\\d{3}:\\d+$")), c.sent);
        // The code applies to one write only; left in place, it would turn the next ordinary write
        // into a command write.
        EXPECT_EQ(MainDlg->BK_tempo, 0);
        EXPECT_TRUE(lamp(Qt::green));
        EXPECT_FALSE(FormGetPut->isVisible());
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(RegisterWrite, FailedCommandWriteEndsAsFailure)
{
    ui::TimeScaleGuard fast(0.05);
    plug(sim::Personality::forFamily(QStringLiteral("gak")));
    identity("vrt", "gak", "gak");
    struct Case {
        bool abort;
        int attempts;
    };
    // Abort after the second attempt; a sensor that never acknowledges ends it after ten.
    for (const Case c : {Case{true, 2}, Case{false, 10}}) {
        SCOPED_TRACE(c.abort);
        // The same sensor serves both rounds, so the fault of the first has to go before it is
        // added again.
        sensor->clearFaults();
        sensor->addFault(sim::Fault::silent(QStringLiteral("write"), true));
        if (c.abort)
            abortAfter(2, QStringLiteral("^839:002$"));
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok);
        Parameter_gelesen = true;
        MainDlg->BK_tempo = 3;
        const QStringList held = vrtBlock();
        // The block carries a real change to 027. If a failed command write took the block over as
        // the sensor's state, the memo check below would see 011 instead of 010.
        write(held, replaced(held, 27, "011"));
        // Without this the abort of the first round would also fire in the second, which has to
        // run to its tenth attempt.
        QObject::disconnect(sensor.get(), &sim::Sensor::commandReceived, FormGetPut, nullptr);
        EXPECT_EQ(received(QStringLiteral("^839:002$")).size(), c.attempts);
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().value(0).startsWith(kFailed));
        EXPECT_TRUE(lamp(Qt::red));
        EXPECT_FALSE(Parameter_gelesen);
        EXPECT_EQ(sensorMemo()->list(), held);
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_EQ(MainDlg->BK_tempo, 0); // the next write is an ordinary one
    }
}

TEST_F(RegisterWrite, SilentSensorOnRedetectionWritesNothing)
{
    // Five detection attempts must end within the 5 s the write waits for them.
    ui::TimeScaleGuard fast(0.6);
    struct Case {
        const char *familie;
        const char *kind;
        QStringList messages;
    };
    // fyr says so; a command write ends quietly, its caller reads the detection's error.
    const Case cases[] = {
        {"qel", "fyr", {QStringLiteral("Timeout, Parameter konnten nicht geschrieben werden.")}},
        {"vrt", "gak", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        plug(sim::Personality::forFamily(QLatin1String(c.kind)));
        identity(c.familie, c.kind, c.kind);
        MainDlg->BK_tempo = 3;
        // Added after plug(), so that it applies to the sensor of this round.
        sensor->addFault(sim::Fault::silent());
        dialogs.clearShown();
        for (int i = 0; i < c.messages.size(); ++i)
            dialogs.answer(ui::Answer::Ok);
        const QStringList held = vrtBlock();
        write(held, replaced(held, 27, "011"));
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_EQ(Form_Kommunikation->Error, QStringLiteral("Sensor nicht erkannt"));
        EXPECT_TRUE(received(QStringLiteral("^\\d{3}:\\d+$")).isEmpty());
        EXPECT_FALSE(FormGetPut->isVisible());
        EXPECT_FALSE(Senden);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        if (c.familie == std::string("vrt")) {
            EXPECT_EQ(MainDlg->BK_tempo, 0); // no special write is left for the next write
        }
    }
}

TEST_F(RegisterWrite, UnlockWordComesFromTheSettings)
{
    const struct {
        QString configured;
        QByteArray used;
    } cases[] = {
        {QStringLiteral("abcdef"), "abcdef"},
        // Only a word of six lower-case letters may go to the sensor.
        {QStringLiteral("wr\rHW"), "wrfrei"},
        {QString(), "wrfrei"},
    };
    for (const auto &c : cases) {
        appsettings::setValue(QStringLiteral("Qel_Unlock_Word"), c.configured);
        // "wr\rHW" fails the rule three times over: it has five characters, two capitals and a CR,
        // which would end the command early. The fallback is then used whole, not a repaired
        // version of the setting.
        EXPECT_EQ(appsettings::Qel_Unlock_Word(), c.used) << c.configured.toStdString();
    }
}

TEST_F(RegisterWrite, DebugButtonWritesOneRegister)
{
    const QStringList held = vrtBlock();
    sensor->image().load(held.join(QLatin1Char('\n')));
    sensorMemo()->setList(held);
    paramsMemo()->setList(replaced(held, 30, "222")); // an edit the debug write does not send
    MainDlg->MemoCOMM->lines()->clear();
    sensor->clearReceived();
    MainDlg->TabSheet_debug->SpinEdit_Adr1->setValue(28);
    MainDlg->TabSheet_debug->SpinEdit_Dat1->setValue(99);
    MainDlg->TabSheet_debug->LbButton_Send->click();
    // The 99 from the spin box goes out padded to three digits and is read back like any other
    // write.
    EXPECT_EQ(received(), QStringList({"028:099", "028"}));
    EXPECT_EQ(sensor->image().value(28), 99);
    // The block to write is the held one with only 028 changed, so the unsent 222 for register 030
    // is gone from it afterwards.
    EXPECT_EQ(paramsMemo()->list(), replaced(held, 28, "099"));
    EXPECT_TRUE(lamp(Qt::green));
}
