// A classic qel sensor read and written register by register through the simulated
// sensor, and a classic set carried over to a simulated qelV3 sensor, with the real
// codecs.
#include "link/simlink.h"
#include "qel14_fixture.h"

#include "codecs/format.h"
#include "codecs/qel/conversion.h"
#include "model/expert/page_qel_14.h"
#include "model/paramfiles.h"
#include "model/paramlist.h"
#include "model/textfile.h"
#include "shell/form_konv.h"
#include "shell/mainwindow.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>

namespace {

class ClassicEndToEnd : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qel"); }

    void SetUp() override
    {
        SimLinkTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useParameterFolder(tmp));
        Nachkommastellen = 2;
    }

    void TearDown() override
    {
        MainDlg->Timer_GetParams->stop();
        MainDlg->Timer_Set_Kommu->stop();
        MainDlg->Timer_Putpara->stop();
        SimLinkTest::TearDown();
    }

    static bool busy()
    {
        const TForm_Kommunikation *k = Form_Kommunikation;
        return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive()
               || MainDlg->Timer_GetParams->isActive() || MainDlg->Timer_Putpara->isActive() || FormGetPut->isVisible();
    }

    void pressRead() { ASSERT_NO_FATAL_FAILURE(pressReadUntil([] { return !busy(); })); }

    // The write button, confirmed; `then` scripts what the write shows next.
    void pressWrite(const std::function<void()> &then = {})
    {
        ASSERT_NO_FATAL_FAILURE(openInterlock());
        dialogs.answer(ui::Answer::Yes);
        if (then)
            then();
        MainDlg->BitBtn_PutPara->click();
        ASSERT_TRUE(eventually([] { return !busy(); }, 30000)) << "the write never ended";
    }

    static bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }

    QTemporaryDir tmp;
};

TEST_F(ClassicEndToEnd, ReadChangeOneValueAndWriteIt)
{
    ASSERT_TRUE(sensor->loadBlock(Qel14Test::block().join('\n')));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    EXPECT_EQ(Form1->Edit_VS->text(), "1.4 ");
    EXPECT_EQ(Form1->Edit_FAN1->text(), "A12345");
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_DA->text(), "9");
    EXPECT_EQ(MainDlg->StatusBar1->text(1), "qel V3 350 D");

    Form1->TabSheet_qel_14->Edit_DA->setText(QStringLiteral("42"));
    sensor->clearReceived();
    ASSERT_NO_FATAL_FAILURE(pressWrite());

    QList<QByteArray> writes;
    bool unlocked = false;
    for (const sim::Received &r : sensor->received()) {
        unlocked = unlocked || r.rule == QLatin1String("unlock");
        if (r.rule == QLatin1String("wr"))
            writes << r.bytes;
    }
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(writes, QList<QByteArray>{"wr046:042\r"});
    EXPECT_EQ(sensor->image().value(46), 42);
    EXPECT_TRUE(lampGreen());
}

// A value the register cannot hold refuses the write: nothing reaches the sensor
// and no green lamp reports it written.
TEST_F(ClassicEndToEnd, ByteBeyondItsRangeIsNotWritten)
{
    ASSERT_TRUE(sensor->loadBlock(Qel14Test::block().join('\n')));
    ASSERT_NO_FATAL_FAILURE(pressRead());
    Form1->TabSheet_qel_14->Edit_DA->setText(QStringLiteral("300"));
    Form1->AbLED1->setOn(false);
    sensor->clearReceived();
    dialogs.clearShown();
    ASSERT_NO_FATAL_FAILURE(pressWrite([this] { dialogs.answer(ui::Answer::Ok); }));

    for (const sim::Received &r : sensor->received()) {
        EXPECT_NE(r.rule, QLatin1String("wr")) << r.bytes.toStdString();
    }
    EXPECT_EQ(sensor->image().value(46), 9);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, codecs::byteRefusalText(QStringLiteral("DA"), QStringLiteral("300")));
    EXPECT_FALSE(lampGreen());
}

class ConversionEndToEnd : public ClassicEndToEnd {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void SetUp() override
    {
        ClassicEndToEnd::SetUp();
        // Whole millimetres: the check compares the editors' values exactly.
        Nachkommastellen = 0;
        // A classic sensor of its own in the list at its device ID 15 (the list's
        // sixteenth entry), so that both names differ.
        QStringList list;
        ASSERT_TRUE(textfile::readLines(Parameter_Path + QStringLiteral("QUILB.LST"), &list));
        // Its device ID is its item in the device list: the next one after the list's.
        m_classicId = int(std::count_if(list.begin(), list.end(), [](const QString &l) { return !l.trimmed().isEmpty(); }));
        list << QStringLiteral("qel 1.4 130 DD\t12100\t%1").arg(m_classicId);
        ASSERT_TRUE(textfile::writeLines(Parameter_Path + QStringLiteral("QUILB.LST"), list));
        ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
        ASSERT_TRUE(sensor->loadBlockFile(sim::fixtureBlockPath(QStringLiteral("qelV3"))));
        ASSERT_NO_FATAL_FAILURE(pressRead());
    }

    int m_classicId = 0; // the classic sensor's entry in the device list

    // A classic set opened from a file while the V3 sensor is connected.
    void openClassic(const std::map<int, int> &changes = {})
    {
        std::map<int, int> c = changes;
        c.emplace(28, m_classicId);
        const QString file = tmp.filePath(QStringLiteral("classic.QE1"));
        ASSERT_TRUE(textfile::writeLines(file, Qel14Test::block(c)));
        ASSERT_TRUE(openCommandLineFile(file));
        ASSERT_EQ(Sensor_Typ, "1.4 ");
    }

    int dumpWrites() const
    {
        int n = 0;
        for (const sim::Received &r : sensor->received())
            n += r.rule == QLatin1String("HW");
        return n;
    }
};

// The user confirms the converted values: the converted set is written as a dump and
// the sensor holds the classic set's switch points.
TEST_F(ConversionEndToEnd, ConfirmedConversionIsWritten)
{
    // D2 at 400 / 410 mm, which the V3 sensor takes.
    ASSERT_NO_FATAL_FAILURE(openClassic({{64, 25}, {65, 9}, {66, 83}, {67, 9}}));
    sensor->clearReceived();
    QString oldName, newName, explanation;
    bool offered = false;
    ASSERT_NO_FATAL_FAILURE(pressWrite([&] {
        dialogs.answerModal([&](QDialog *) {
            oldName = Form_Konv->Label_alterSensor->text();
            newName = Form_Konv->Label_neuerSensor->text();
            explanation = Form_Konv->Label6->text();
            offered = Form_Konv->Button_schreiben->isVisibleTo(Form_Konv);
            Form_Konv->Button_schreiben->click();
            return int(QDialog::Accepted);
        });
    }));
    ASSERT_TRUE(eventually([this] { return dumpWrites() > 0 && !busy(); }, 30000)) << "nothing was written";

    EXPECT_EQ(oldName, "qel 1.4 130 DD");
    EXPECT_EQ(newName, "qel V3 350 D");
    EXPECT_TRUE(offered);
    EXPECT_TRUE(explanation.startsWith("Quillbridge hat die Parameter konvertiert."));
    EXPECT_EQ(dumpWrites(), 1);
    // XA 400 mm and YA 410 mm of the classic set at the V3 addresses 45 to 48.
    EXPECT_EQ(sensor->image().value(45), 25);
    EXPECT_EQ(sensor->image().value(46), 9);
    EXPECT_EQ(sensor->image().value(47), 83);
    EXPECT_EQ(sensor->image().value(48), 9);
    EXPECT_TRUE(lampGreen());
}

// A switch point below what the V3 sensor takes is moved by its editor: the dialog
// says so and offers no write; checking first writes nothing.
TEST_F(ConversionEndToEnd, ClampedValueIsExplainedAndNotOfferedForWriting)
{
    ASSERT_NO_FATAL_FAILURE(openClassic()); // XA 300 mm
    sensor->clearReceived();
    QString explanation;
    bool offered = true;
    ASSERT_NO_FATAL_FAILURE(pressWrite([&] {
        dialogs.answerModal([&](QDialog *) {
            explanation = Form_Konv->Label6->text();
            offered = Form_Konv->Button_schreiben->isVisibleTo(Form_Konv);
            Form_Konv->Button_pruefen->click();
            return int(QDialog::Rejected);
        });
    }));
    EXPECT_FALSE(offered);
    EXPECT_TRUE(explanation.startsWith("Ein oder mehrere Parameter konnte Quillbridge nicht konvertieren. "
                                       "Quillbridge hat hierfür den nächstmöglichen Wert gewählt."));
    EXPECT_GT(Wert_XA, 300);
    EXPECT_EQ(Sensor_Typ, "V3"); // the window shows the converted set
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), QStringList{"Konvertierte Daten zur Prüfung"});
    EXPECT_FALSE(MainDlg->Timer_Putpara->isActive());
    EXPECT_EQ(dumpWrites(), 0);
}

// Nothing reaches the sensor when the types differ or no default file exists.
TEST_F(ConversionEndToEnd, RefusedConversionsSendNothing)
{
    const struct {
        const char *name;
        std::map<int, int> changes;
        bool removeDefault;
        ui::MsgKind kind;
        const char *message;
    } cases[] = {
        {"other range class", {{20, 3}}, false, ui::MsgKind::Plain, "Sensortypen sind ungleich\rSensor wird nicht parametrisiert"},
        {"no default file", {}, true, ui::MsgKind::Warning, "Es wurde keine entsprechende Parameterdatei gefunden."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removeDefault) {
            ASSERT_TRUE(QFile::remove(Parameter_Path + QStringLiteral("12001.QEL")));
        }
        ASSERT_NO_FATAL_FAILURE(openClassic(c.changes));
        sensor->clearReceived();
        dialogs.clearShown();
        ASSERT_NO_FATAL_FAILURE(pressWrite([this] { dialogs.answer(ui::Answer::Ok); }));
        EXPECT_EQ(dumpWrites(), 0);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, QLatin1String(c.message));
        EXPECT_EQ(dialogs.shown().last().msgKind, c.kind);
    }
}

// Lines 22 and 23 of the sensor's block that hold no numbers find no file, and
// nothing changes.
TEST_F(ConversionEndToEnd, DeviceNumberThatDoesNotReadFindsNoFile)
{
    ASSERT_NO_FATAL_FAILURE(openClassic());
    Lines *held = Form1->TabSheet_parameter->MemoSensor->lines();
    QStringList sensorBlock = held->list();
    sensorBlock[22] = QStringLiteral("021:-");
    held->setList(sensorBlock);
    sensor->clearReceived();
    dialogs.clearShown();
    ASSERT_NO_FATAL_FAILURE(pressWrite([this] { dialogs.answer(ui::Answer::Ok); }));
    EXPECT_EQ(dialogs.shown().last().text, "Es wurde keine entsprechende Parameterdatei gefunden.");
    EXPECT_EQ(Sensor_Typ, "1.4 ");
    EXPECT_EQ(dumpWrites(), 0);
}

} // namespace
