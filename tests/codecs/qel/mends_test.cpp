#include "qelv3_fixture.h"

#include "model/expert/page_qel_14.h"
#include "model/paramfiles.h"
#include "model/paramlist.h"
#include "shell/mainwindow.h"
#include "shell/sperren.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

using QelV3Mends = QelV3Test;

// A V3 file opened after a V5 sensor: the block's own hundred lines are decoded,
// and every note after them, also one shaped like a register line, stays a note.
TEST_F(QelV3Mends, V3FileAfterAV5SensorKeepsItsNotes)
{
    decode(fixture("qelV3_V5"));
    ASSERT_EQ(Anzahl_Adressen, 255);
    Parameter_Abbild[149] = 42;

    const QStringList notes = {"150:007", "Halle 3"};
    decode(fixture("qelV3") + notes + QStringList{"<<<", "intern"}, true);
    EXPECT_EQ(Anzahl_Adressen, 100);
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), notes);
    EXPECT_EQ(Parameter_Abbild[149], 42); // the note reached no register
    EXPECT_FALSE(V5_Protokoll);
    EXPECT_EQ(write()->size(), 101);
}

// A damaged line inside a block walks as the spare address: the block keeps its
// size, so the writer leaves no address out and the notes start after the block.
// A damaged identity line leaves the sensor's identity unknown: the write refuses
// rather than send what the edits show.
TEST_F(QelV3Mends, DamagedLineKeepsTheBlockWhole)
{
    const struct {
        const char *fixture;
        int line;
        int count;
        bool writes;
    } cases[] = {
        {"qelV3_V5", 102, 255, true},  // after the first hundred lines
        {"qelV3", 51, 100, true},
        {"qelV3_V5", 255, 255, true},  // the last line
        {"qelV3_V5-3", 100, 100, true},
        {"qelV3_V5", 6, 255, false},   // serial number
    };
    const QStringList notes = {"150:007", "Halle 3"};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " line " + std::to_string(c.line));
        QStringList block = fixture(c.fixture);
        block[c.line] = "kaputt";
        dialogs.clearShown();
        decode(block + notes);
        EXPECT_EQ(Anzahl_Adressen, c.count);
        EXPECT_EQ(ParamList->Memo_Head->lines()->list(), notes);
        if (!c.writes) {
            dialogs.answer(ui::Answer::Ok);
            EXPECT_FALSE(write());
            EXPECT_EQ(dialogs.messages().size(), 1);
            continue;
        }
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        ASSERT_EQ(written->size(), c.count + 1);
        EXPECT_TRUE(written->at(c.line).startsWith(QString::asprintf("%.3d:", c.line - 1)));
    }
}

// A control whose text does not convert writes the block's byte: no line is left
// out, so no later register shifts in the telegram.
TEST_F(QelV3Mends, TextThatDoesNotConvertWritesTheBlockByte)
{
    const QStringList block = fixture("qelV3");
    decode(block);
    Form1->Edit_OT->clear();
    Form1->Edit_OM->setText("1x011");
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, block);
}

// A one-byte value beyond 0..255 refuses the write and the save, naming its field;
// the set to write stays as it was.
TEST_F(QelV3Mends, ByteOutOfRangeRefusesWriteAndSave)
{
    decode(fixture("qelV3"));
    const QStringList before = params()->list();
    Form1->TabSheet_qel_14->Edit_PC->setText("300");

    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains("PC")) << dialogs.messages().first().toStdString();
    EXPECT_TRUE(dialogs.messages().first().contains("300"));
    EXPECT_EQ(params()->list(), before);

    const QString file = tmp.filePath("refused.QE1");
    dialogs.answerFile(file);
    dialogs.answer(ui::Answer::Ok);
    SpeichernunterClick();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(dialogs.messages().last().contains("PC"));
}

// A version whose digits are no digits is reported; nothing of the set is decoded
// and the window is left neutral with the locks applied. The identity of the
// sensor before stays behind neither in the read flag nor in the next write.
TEST_F(QelV3Mends, VersionThatIsNoNumberEndsTheDispatch)
{
    decode(fixture("qelV3"));
    Parameter_gelesen = true;
    {
        // Locked, but not yet applied to the main window.
        const QSignalBlocker quiet(Sperren->box(QStringLiteral("_PutPara")));
        Sperren->box(QStringLiteral("_PutPara"))->setChecked(false);
    }
    MainDlg->BitBtn_PutPara->setEnabled(true);
    Form1->Edit_OT->setText("77");

    QStringList block = fixture("qelV3_V5");
    block[3] = "002:120"; // "5.x3": the second digit is none
    dialogs.answer(ui::Answer::Ok);
    decode(block);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains("5.x3")) << dialogs.messages().first().toStdString();
    EXPECT_EQ(Form1->Edit_OT->text(), "77"); // the reader never ran
    EXPECT_FALSE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_FALSE(Parameter_gelesen);

    // The edits still show the earlier sensor: only production mode writes them.
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(dialogs.messages().size(), 2);
    setModusWort("tisk");
    const std::optional<QStringList> production = write();
    setModusWort(QString());
    ASSERT_TRUE(production);
    EXPECT_EQ(at(*production, 4), at(fixture("qelV3"), 4));
}

// The serial number and the version are written character by character; a
// shorter text is filled with blanks (a save takes the edits).
TEST_F(QelV3Mends, ShortSerialIsFilledWithBlanks)
{
    decode(fixture("qelV3"));
    Form1->Edit_FAN1->setText("A12");
    const QScopedValueRollback<bool> saving(Speichern_unter_aktiv, true);
    const std::optional<QStringList> written = write();
    const char *const expected[] = {"065", "049", "050", "032", "032", "032"};
    for (int a = 4; a <= 9; ++a)
        EXPECT_EQ(at(*written, a), QLatin1String(expected[a - 4])) << a;
}

// A decoded set is shown, not written: with online programming on, the handlers
// that the fill runs (the multiplex address among them) send nothing to the
// sensor, for an opened file as for a read.
TEST_F(QelV3Mends, DecodedSetWritesNothingOnline)
{
    int writes = 0;
    expert::outside().PutPara = [&writes] { ++writes; };
    auto *address = MainDlg->findChild<QSpinBox *>(QStringLiteral("SpinEdit_MA"));
    ASSERT_NE(address, nullptr);
    Form1->AbColBitBtn_Online->setChecked(true);
    for (bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "file" : "read");
        address->setValue(4);
        writes = 0;
        decode(fixture("qelV3"), fromFile);
        EXPECT_EQ(address->value(), 11);
        EXPECT_EQ(Wert_MA, 11);
        EXPECT_EQ(writes, 0);
    }

    // A change after the decode is written as before.
    address->setValue(3);
    EXPECT_EQ(writes, 1);
}

// A device ID beyond the sensor list is reported and kept, so the sensor gets
// its own ID back.
TEST_F(QelV3Mends, UnlistedDeviceIdIsKept)
{
    QStringList block = fixture("qelV3");
    block[22] = "021:050";
    dialogs.answer(ui::Answer::Ok); // "unbekannte Device ID"
    dialogs.answer(ui::Answer::Ok); // "Sensor unbekannt ..."
    decode(block);
    EXPECT_EQ(dialogs.messages().first(), "unbekannte Device ID");
    EXPECT_EQ(Form1->Edit_DI->text(), "50");
    const std::optional<QStringList> written = write();
    EXPECT_EQ(at(*written, 21), "050");
    EXPECT_EQ(at(*written, 22), "000");
}

} // namespace
