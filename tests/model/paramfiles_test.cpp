#include "paramdir.h"

#include "codecs/typenumber/qelta.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/dispatch.h"
#include "model/family.h"
#include "model/open_dlg.h"
#include "model/paramfiles.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/textfile.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A file as a save writes it back: its notes end before a line "<<<".
QByteArray savedForm(const QString &path)
{
    const QByteArray bytes = bytesOf(path);
    const qsizetype stop = bytes.indexOf("\r\n<<<\r\n");
    return stop < 0 ? bytes : bytes.left(stop + 2);
}

Lines *memoParams() { return Form1->TabSheet_parameter->MemoParams->lines(); }
Lines *memoDatei() { return Form1->TabSheet_parameter->MemoDatei->lines(); }
Lines *notes() { return ParamList->Memo_Head->lines(); }

class ParamFiles : public ParamDirTest {
protected:
    // Opens through the chooser: the file is picked in the file-name view.
    void openWithChooser(const QString &file, int messages = 0)
    {
        dialogs.answerModal([file](QDialog *) {
            const QFileInfo fi(file);
            Open_Dlg->DirectoryListBox->setDirectory(fi.absolutePath());
            Open_Dlg->RadioGroup_filetype->setItemIndex(fi.suffix().compare("QE1", Qt::CaseInsensitive) ? 1 : 0);
            const QList<QListWidgetItem *> hit = Open_Dlg->FileListBox->findItems(fi.fileName(), Qt::MatchExactly);
            EXPECT_EQ(hit.size(), 1) << fi.fileName().toStdString();
            if (hit.isEmpty())
                return int(QDialog::Rejected);
            Open_Dlg->FileListBox->setCurrentItem(hit.first());
            Open_Dlg->FileListBoxDblClick();
            return Open_Dlg->result();
        });
        for (int i = 0; i < messages; ++i)
            dialogs.answer(ui::Answer::Ok);
        OeffnenClick(nullptr);
    }
    // `messages` message boxes of the save are answered with OK.
    void save(const QString &file, int messages = 0)
    {
        dialogs.answerFile(file);
        for (int i = 0; i < messages; ++i)
            dialogs.answer(ui::Answer::Ok);
        SpeichernunterClick();
    }
    QString user(const QString &name) const { return tmp.filePath(name); }
};

// Open, save, and the file is the same, with its notes and identity lines.
TEST_F(ParamFiles, RoundTripPerFamily)
{
    struct Case {
        const char *file;
        const char *typcode; // what the dispatch takes from the sensor list for the vrt group
        const char *message;
        int openMessages = 0;
    };
    const Case cases[] = {
        {"12001.QEL", "", nullptr},
        {"14001.QEL", "005", nullptr}, // device ID 2 names no vrt code here: saved as it stands
        {"23001.QEL", "003", nullptr},
        {"69001.qel", "", nullptr},
        {"71001.QEL", "", nullptr}, // vqe: the block as it stands
        {"41001.QEL", "", nullptr, 2}, // pef: device ID 1067, which this list lacks
        {"34001.QEL", "", nullptr},
    };
    // The kibo writer settles its set once: out of window mode the near pairs go back
    // as 000, the largest teachable value above the detect range as it, and the older
    // filter panel's mean value has no hold times and no band.
    const QList<QPair<int, int>> kiboOnce = {{2, 0},  {3, 0},  {4, 0},  {5, 0},  {10, 0}, {11, 0}, {12, 0},
                                             {13, 0}, {26, 0}, {28, 0}, {34, 0}, {48, 42}, {49, 34}};
    for (const Case &c : cases) {
        const QString source = path(QLatin1String(c.file));
        // A qelta file keeps the identity, calibration and compensation bytes of the
        // sensor read last: here the one the file was saved from.
        if (QLatin1String(c.file) == QLatin1String("69001.qel")) {
            const QList<QByteArray> lines = bytesOf(source).split('\n');
            for (const typenumber::KeepRange &k : qelta::keepSet())
                for (int a = k.first; a <= k.last; ++a)
                    Parameter_Abbild[size_t(a)] = quint8(lines.value(a + 1).mid(4, 3).toInt());
            // So is its firmware version (16 to 19, low byte first): the edit of the sensor's.
            qint64 version = 0;
            for (int a = 19; a >= 16; --a)
                version = version * 256 + lines.value(a + 1).mid(4, 3).toInt();
            Form1->findChild<QLineEdit *>(QStringLiteral("Edit_VS"))->setText(QString::number(version));
        }
        // A kibo file keeps the identity and compensation of the sensor read last (the
        // writer sends them from its edits): here the one the file was saved from.
        const bool kibo = QLatin1String(c.file) == QLatin1String("34001.QEL");
        if (kibo) {
            QStringList sensor;
            ASSERT_TRUE(textfile::readLines(source, &sensor));
            Sensor_Familie = QStringLiteral("qel");
            Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("kibo");
            memoParams()->setList(sensor);
            Handle_Parameter();
        }
        openWithChooser(source, c.openMessages);
        EXPECT_EQ(memoDatei()->list(), memoParams()->list()) << c.file;
        Typcode_vrt = QLatin1String(c.typcode);
        dialogs.clearShown();
        const QString target = user(QStringLiteral("kopie-%1.QE1").arg(QLatin1String(c.file)));
        save(target, c.message ? 1 : 0);
        QByteArray expectedBytes = savedForm(source);
        if (kibo) {
            QList<QByteArray> lines = expectedBytes.split('\n');
            for (const auto &[address, value] : kiboOnce)
                lines[address + 1] = QString::asprintf("%.3d:%.3d\r", address, value).toLatin1();
            expectedBytes = lines.join('\n');
        }
        EXPECT_EQ(bytesOf(target), expectedBytes) << c.file;
        const QStringList expected = c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList();
        EXPECT_EQ(dialogs.messages(), expected) << c.file;
    }
}

// No writer rebuilds these sets (vqe's runs only before a write); every save still
// carries the notes once, the ones the notes memo holds at the time.
TEST_F(ParamFiles, SetWithoutWriterKeepsItsNotesOnce)
{
    QStringList vqe = {QStringLiteral("vqe")};
    for (int a = 0; a < 1280; ++a)
        vqe << QString::asprintf("%.3d:%.3d", a, a % 7);
    vqe[2] = QStringLiteral("001:000"); // device ID 6, a listed one
    vqe[1] = QStringLiteral("000:006");
    ASSERT_TRUE(textfile::writeLines(user("qrv.QE1"), vqe + QStringList{"Notiz 1", "Notiz 2"}));
    openWithChooser(user("qrv.QE1"));
    EXPECT_EQ(notes()->list(), (QStringList{"Notiz 1", "Notiz 2"}));

    for (int i = 0; i < 2; ++i)
        save(user(QStringLiteral("zweimal%1.QE1").arg(i)), 0);
    QStringList second;
    ASSERT_TRUE(textfile::readLines(user("zweimal1.QE1"), &second));
    EXPECT_EQ(second, vqe + QStringList({"Notiz 1", "Notiz 2"}));
    notes()->setList({QStringLiteral("neu")});
    save(user("neu.QE1"), 0);
    ASSERT_TRUE(textfile::readLines(user("neu.QE1"), &second));
    EXPECT_EQ(second, vqe + QStringList{"neu"});
    EXPECT_EQ(memoParams()->list(), vqe + QStringList{"neu"});

    // A vrt-group set of a type without a writer (ypz) is saved unchanged, with its message.
    memoParams()->setList({"vrt", "027:-", "028:-", "030:005", "alt"});
    notes()->setList({QStringLiteral("ypz")});
    Sensor_Familie = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("007");
    dialogs.clearShown();
    save(user("ypz.QE1"), 1);
    ASSERT_TRUE(textfile::readLines(user("ypz.QE1"), &second));
    EXPECT_EQ(second, (QStringList{"vrt", "027:-", "028:-", "030:005", "ypz"}));
    EXPECT_EQ(dialogs.messages(), QStringList{"Fehler, Sensor nicht bekannt"});
}

// User files of these kinds are recognised when opened again.
TEST_F(ParamFiles, SavedQeltaQrvPlusAndSsiFilesOpenAgain)
{
    struct Case {
        const char *file;
        const char *group;
        const char *typ;
    };
    // The ssi reader keeps the type byte (0) as the kind.
    const Case cases[] = {{"69001.qel", "qel", "q_ta"}, {"71001.QEL", "qel", "vqe"}, {"23001.QEL", "vrt", "0"}};
    for (const Case &c : cases) {
        openWithChooser(path(QLatin1String(c.file)));
        dialogs.clearShown();
        Typcode_vrt = QStringLiteral("003"); // as the dispatch finds it for the ssi entry
        save(user("anwender.QE1"), 0);
        Sensor_Familie.clear();
        Sensor_Typ = QStringLiteral("000");
        Flag_pic = true;
        dialogs.clearShown();
        openWithChooser(user("anwender.QE1"));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << c.file;
        EXPECT_EQ(Sensor_Familie, QLatin1String(c.group)) << c.file;
        EXPECT_EQ(Sensor_Typ, QLatin1String(c.typ)) << c.file;
        EXPECT_EQ(Form1->TabSheet_parameter->Button_file->text(), QLatin1String("file\nanwender.QE1"));
        if (QLatin1String(c.group) == QLatin1String("vrt")) {
            EXPECT_FALSE(Flag_pic);
        }
        QFile::remove(user("anwender.QE1"));
    }
}

TEST_F(ParamFiles, UnknownTagRefusedOnlyForUserFiles)
{
    notes()->setList({QStringLiteral("bleibt")});
    openWithChooser(path(QStringLiteral("unbekannt.QE1")), 1);
    EXPECT_EQ(dialogs.messages(), QStringList{"Sensor unbekannt"});
    EXPECT_EQ(memoDatei()->at(0), QLatin1String("xyz"));
    EXPECT_EQ(memoParams()->list(), memoDatei()->list());
    EXPECT_EQ(notes()->list(), QStringList{"bleibt"}); // nothing decoded

    // A default file named by its article number reaches the dispatch anyway.
    textfile::writeLines(path(QStringLiteral("12345.QEL")), {"xyz", "000:001", "Kopf"});
    dialogs.clearShown();
    openWithChooser(path(QStringLiteral("12345.QEL")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(notes()->list(), QStringList{"Kopf"});
    EXPECT_FALSE(aus_Datei); // only while the set is decoded
}

TEST_F(ParamFiles, CancelledChooserChangesNothing)
{
    memoDatei()->setList({"qel", "000:001"});
    memoParams()->setList({"qel", "000:002"});
    Form1->TabSheet_parameter->Button_file->setText(QStringLiteral("file\nalt.QE1"));
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("000");
    dialogs.answerModal([](QDialog *) {
        Open_Dlg->DirectoryListBox->setDirectory(QFileInfo(Parameter_Path).absolutePath());
        Open_Dlg->RadioGroup_filetype->setItemIndex(1);
        Open_Dlg->FileListBox->setCurrentRow(0);
        Open_Dlg->FileListBoxClick(); // a file is loaded into the chooser, then the user cancels
        Open_Dlg->BitBtn1->click();
        return Open_Dlg->result();
    });
    OeffnenClick(nullptr);
    EXPECT_EQ(memoDatei()->list(), (QStringList{"qel", "000:001"}));
    EXPECT_EQ(memoParams()->list(), (QStringList{"qel", "000:002"}));
    EXPECT_EQ(Form1->TabSheet_parameter->Button_file->text(), QLatin1String("file\nalt.QE1"));
    EXPECT_EQ(Sensor_Familie, QLatin1String("vrt"));
    EXPECT_EQ(Sensor_Typ, QLatin1String("000"));
}

// The command line and the conversion file put their file's name into the
// chooser, so the caption and the file number are the file's own.
TEST_F(ParamFiles, FilesOpenedByTheProgramCarryTheirName)
{
    ASSERT_TRUE(Open_Dlg->GetQuilb_lst()); // the program holds its sensor list from the start
    Open_Dlg->Edit_Filename->setText(QStringLiteral("----"));
    ASSERT_TRUE(openCommandLineFile(path(QStringLiteral("12001.QEL"))));
    EXPECT_EQ(Form1->TabSheet_parameter->Button_file->text(), QLatin1String("file\n12001.QEL"));
    EXPECT_EQ(GetFileNumber(), 12001);
    EXPECT_EQ(memoParams()->at(0), QLatin1String("qelV3"));
    EXPECT_EQ(Sensor_Typ, QLatin1String("V3"));
    EXPECT_FALSE(Form1->isVisible()); // a closed expert form stays closed

    ASSERT_TRUE(openConversionFile(69001)); // on disk as 69001.qel
    EXPECT_EQ(Form1->TabSheet_parameter->Button_file->text(), QLatin1String("file\n69001.qel"));
    EXPECT_EQ(memoDatei()->at(0), QLatin1String("q_ta"));
    EXPECT_FALSE(openConversionFile(55555));

    // The senders that skip the chooser are known by their names.
    QObject timer;
    timer.setObjectName(QStringLiteral("Timer_OpenFile"));
    Open_Dlg->loadFile(path(QStringLiteral("34001.QEL")));
    OeffnenClick(&timer);
    EXPECT_EQ(Sensor_Typ, QLatin1String("kibo"));

    Form1->show();
    // pef: device ID 1067, which this list lacks.
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::Ok);
    ASSERT_TRUE(openCommandLineFile(path(QStringLiteral("41001.QEL"))));
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Sensor_Typ, QLatin1String("pef"));
}

TEST_F(ParamFiles, SaveDialogCancelOverwriteAndDefaultExtension)
{
    openWithChooser(path(QStringLiteral("12001.QEL")));
    dialogs.answerFile(QString());
    SpeichernunterClick();
    EXPECT_FALSE(Speichern_unter_aktiv);

    // Overwrite refused: the file stays as it was.
    const QByteArray kibo = bytesOf(path(QStringLiteral("34001.QEL")));
    dialogs.answerFile(path(QStringLiteral("34001.QEL")));
    dialogs.answer(ui::Answer::No);
    SpeichernunterClick();
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("Wollen Sie die Datei 34001.QEL überschreiben?"));
    EXPECT_EQ(bytesOf(path(QStringLiteral("34001.QEL"))), kibo);

    // A name without extension gets ".QE1", in the production mode ".qel".
    save(user("ohne"));
    EXPECT_TRUE(QFile::exists(user("ohne.QE1")));
    setModusWort(QStringLiteral("tisk"));
    save(user("12009"));
    EXPECT_EQ(bytesOf(user("12009.qel")), savedForm(path(QStringLiteral("12001.QEL"))));
    EXPECT_EQ(dialogs.shown().last().kind, ui::Shown::Kind::SaveFile);
    EXPECT_EQ(dialogs.shown().last().caption, QDir::currentPath());
}

TEST_F(ParamFiles, InterruptedSaveKeepsThePreviousFile)
{
    openWithChooser(path(QStringLiteral("71001.QEL")));
    const QString target = user("alt.QE1");
    ASSERT_TRUE(textfile::writeLines(target, {"vqe", "000:001", "alte Notiz"}));
    const QByteArray before = bytesOf(target);
    dialogs.answerFile(target);
    dialogs.answer(ui::Answer::Yes); // overwrite
    dialogs.answer(ui::Answer::Ok);  // the failure
    {
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit l = old;
        l.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &l);
        SpeichernunterClick();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(bytesOf(target), before);
    ASSERT_EQ(dialogs.shown().last().msgKind, ui::MsgKind::Error);
    EXPECT_TRUE(dialogs.messages().last().startsWith(
        QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(target)));
    EXPECT_FALSE(Speichern_unter_aktiv);
}

TEST_F(ParamFiles, WriterOfEachIdentity)
{
    struct Case {
        const char *familie;
        const char *typ;
        const char *code;
        int typnummer;
        const char *variante;
        FamilyWriter writer;
    };
    const Case cases[] = {
        {"vrt", "000", "000", 0, "", FamilyWriter::vrt000},  {"vrt", "000", "002", 0, "", FamilyWriter::yqs},
        {"vrt", "000", "003", 0, "", FamilyWriter::ssi},     {"vrt", "000", "004", 0, "", FamilyWriter::yq4},
        {"vrt", "000", "005", 0, "", FamilyWriter::nyl},     {"vrt", "qrv", "009", 0, "", FamilyWriter::qrv},
        {"vrt", "gav", "012", 0, "", FamilyWriter::gak},     {"vrt", "000", "007", 0, "", FamilyWriter::SensorNichtBekannt},
        {"qel", "1.4 ", "", 0, "", FamilyWriter::qel14},     {"qel", "V3", "", 0, "kzr", FamilyWriter::kzr},
        {"qel", "V3", "", 0, "", FamilyWriter::qelV3},       {"qel", "hub+", "", 0, "", FamilyWriter::zefa},
        {"qel", "welo", "", 0, "", FamilyWriter::kibo},      {"qel", "vrt+", "", 6, "", FamilyWriter::vrtplus},
        {"qel", "vrt+", "", 22, "", FamilyWriter::nyl113},   {"qel", "q_ta", "", 19, "", FamilyWriter::qelta},
        {"qel", "vqe", "", 11, "", FamilyWriter::vqe},
        {"", "", "", 0, "", FamilyWriter::KeinSensorDefiniert},
    };
    for (const Case &c : cases) {
        Sensor_Familie = QLatin1String(c.familie);
        Sensor_Typ = QLatin1String(c.typ);
        Typcode_vrt = QLatin1String(c.code);
        Sensor_Typnummer = quint16(c.typnummer);
        Modellvariante = QLatin1String(c.variante);
        EXPECT_EQ(writerForIdentity(), c.writer) << c.familie << "/" << c.typ << "/" << c.code;
    }
}

TEST_F(ParamFiles, SensorListFillsTheExpertCombosAndGivesTypeCodes)
{
    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    // One item per non-empty line, in file order, "0" entries included.
    ASSERT_EQ(Form1->ComboBox_DI->count(), 29);
    EXPECT_EQ(Form1->ComboBox_DI->itemText(2), QLatin1String("vrt 130 IU"));
    EXPECT_EQ(Form1->ComboBox_Art->itemText(2), QLatin1String("14001"));
    EXPECT_EQ(Form1->ComboBox_DI->itemText(9), QLatin1String("ausgelistet"));

    Form1->Edit_DI->setText(QStringLiteral("4"));
    EXPECT_EQ(GetVrtTypeFromDI(), QLatin1String("003"));
    Form1->Edit_DI->setText(QStringLiteral("1")); // 12001: no type code
    EXPECT_EQ(GetVrtTypeFromDI(), QString());
    // yqs-15, yqs-24 and yq4; no article range gives the ypz's "007".
    const std::pair<const char *, const char *> yqs[] = {{"17", "001"}, {"18", "002"}, {"19", ""}, {"20", "004"},
                                                         {"24", "005"}, {"25", "011"}, {"26", "012"}};
    for (const auto &[di, code] : yqs) {
        Form1->Edit_DI->setText(QLatin1String(di));
        EXPECT_EQ(GetVrtTypeFromDI(), QLatin1String(code)) << di;
    }
}

} // namespace
