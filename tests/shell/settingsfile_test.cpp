#include "link/state.h"
#include "model/expert/page_settings.h"
#include "shell/appsettings.h"
#include "shell/quilbini.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using quilbini::Locks;

Locks allowedExcept(std::initializer_list<int> lockedPositions)
{
    Locks l = quilbini::kAllAllowed;
    for (int p : lockedPositions)
        l[size_t(p - 1)] = false;
    return l;
}

TEST(QuilbIniParse, PortLine)
{
    const struct {
        const char *line;
        std::optional<int> port;
    } cases[] = {
        {"Port7", 7}, {"Port100", 100}, {"Port1", 1}, {"Port007", 7},
        {"COM3", std::nullopt}, {"Port0", std::nullopt}, {"Port101", std::nullopt},
        {"PortX", std::nullopt}, {"Port", std::nullopt}, {"port7", std::nullopt},
        {"Port 7", std::nullopt}, {"Port-7", std::nullopt}, {"Port99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quilbini::parse({QLatin1String(c.line)}).port, c.port) << c.line;
}

TEST(QuilbIniParse, LockLine)
{
    const struct {
        const char *line;
        Locks allowed;
    } cases[] = {
        {"1111111111111011111", allowedExcept({14})},
        {"1", quilbini::kAllAllowed},                      // the missing 18 stay checked
        {"0", allowedExcept({1})},
        {"", quilbini::kAllAllowed},
        {"0000000000000000000", allowedExcept({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
        {"x0 O1111111111111110", allowedExcept({2})},     // only "0" locks; the 20th character is no box
        {"1111111111111111110", allowedExcept({19})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quilbini::parse({QStringLiteral("Port1"), QLatin1String(c.line)}).allowed, c.allowed) << c.line;
}

TEST(QuilbIniParse, WaitsOnlyBetween100And1000)
{
    const struct {
        const char *line;
        std::optional<int> wait;
    } cases[] = {
        {"100", std::nullopt}, {"101", 101}, {"999", 999}, {"1000", std::nullopt},
        {"50", std::nullopt},  {"abc", std::nullopt}, {"", std::nullopt}, {"-200", std::nullopt},
    };
    for (const auto &c : cases) {
        const quilbini::Values v = quilbini::parse(
            {QStringLiteral("Port1"), QString(), QString(), QString(), QLatin1String(c.line), QLatin1String(c.line)});
        EXPECT_EQ(v.wait, c.wait) << c.line;
        EXPECT_EQ(v.waitEsc, c.wait) << c.line;
    }
}

TEST(QuilbIniParse, MissingLinesKeepTheirDefaults)
{
    const quilbini::Values v = quilbini::parse({QStringLiteral("Port7")});
    EXPECT_EQ(v.port, 7);
    EXPECT_EQ(v.allowed, quilbini::kAllAllowed);
    EXPECT_TRUE(v.language.isEmpty());
    EXPECT_TRUE(v.parameterPath.isEmpty());
    EXPECT_FALSE(v.wait);
    EXPECT_FALSE(v.waitEsc);
    EXPECT_FALSE(quilbini::parse({}).port);
}

TEST(QuilbIniWrite, SixLines)
{
    quilbini::Values v;
    v.port = 12;
    v.allowed = allowedExcept({2, 14});
    v.language = QStringLiteral("English");
    v.parameterPath = QStringLiteral("/opt/Parameter/");
    v.wait = 50;
    v.waitEsc = 250;
    EXPECT_EQ(quilbini::lines(v),
              QStringList({"Port12", "1011111111111011111", "English", "/opt/Parameter/", "50", "250"}));

    // Unset values write their defaults.
    EXPECT_EQ(quilbini::lines(quilbini::Values{}),
              QStringList({"Port1", "1111111111111111111", "", "", "100", "100"}));
}

TEST(QuilbIniWrite, RoundTrip)
{
    quilbini::Values v;
    v.port = 100;
    v.allowed = allowedExcept({1, 9, 19});
    v.language = QStringLiteral("French");
    v.parameterPath = QStringLiteral("/opt/Param/");
    v.wait = 101;
    v.waitEsc = 999;
    const quilbini::Values back = quilbini::parse(quilbini::lines(v));
    EXPECT_EQ(back.port, v.port);
    EXPECT_EQ(back.allowed, v.allowed);
    EXPECT_EQ(back.language, v.language);
    EXPECT_EQ(back.parameterPath, v.parameterPath);
    EXPECT_EQ(back.wait, v.wait);
    EXPECT_EQ(back.waitEsc, v.waitEsc);
}

TEST(QuilbIniFolder, PublicFolderFirstThenProgramFolder)
{
    QTemporaryDir tmp;
    const QString pub = tmp.filePath(QStringLiteral("public"));
    const QString prog = tmp.filePath(QStringLiteral("program"));
    QDir().mkpath(pub);
    QDir().mkpath(prog);
    const QString current = QStringLiteral("/was/before");
    const QString fallback = tmp.filePath(QStringLiteral("config"));

    EXPECT_EQ(quilbini::chooseFolder(pub, prog, current, fallback), current);
    EXPECT_EQ(quilbini::chooseFolder(pub, prog, QString(), fallback), fallback);
    // A copy from another system may carry its name in other letters.
    QFile(prog + QStringLiteral("/quilb.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(quilbini::chooseFolder(pub, prog, current, fallback), prog);
    EXPECT_EQ(quilbini::existingFileIn(prog), prog + QStringLiteral("/quilb.ini"));
    QFile(pub + QStringLiteral("/QUILB.INI")).open(QIODevice::WriteOnly);
    EXPECT_EQ(quilbini::chooseFolder(pub, prog, current, fallback), pub);
    EXPECT_EQ(quilbini::chooseFolder(QString(), prog, current, fallback), prog);
}

// The program's folders in a temporary place: the settings folder of a first
// start ($XDG_CONFIG_HOME/Quillbridge, also the public one) and the program folder.
class SettingsFile : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toLocal8Bit());
        Public_Data_Path = tmp.filePath(QStringLiteral("config")) + QLatin1Char('/');
        Quilb_EXE_Path = tmp.filePath(QStringLiteral("program")) + QLatin1Char('/');
        QDir().mkpath(Quilb_EXE_Path + QStringLiteral("Parameter"));
        publicFolder = tmp.filePath(QStringLiteral("config/Quillbridge"));
        MainDlg->Sprache = QStringLiteral("before");
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", oldConfig);
        FormsTest::TearDown();
    }
    void writeFile(const QString &folder, const QByteArray &bytes)
    {
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/QUILB.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList lockedBoxes() const
    {
        QStringList names;
        for (QCheckBox *b : Sperren->Boxen)
            if (!b->isChecked())
                names << b->objectName();
        return names;
    }

    QTemporaryDir tmp;
    QByteArray oldConfig;
    QString publicFolder;
};

TEST_F(SettingsFile, LoadAppliesEveryLine)
{
    const QString params = tmp.filePath(QStringLiteral("Param"));
    QDir().mkpath(params);
    writeFile(publicFolder,
              "Port7\r\n1111111111111011111\r\nFrench\r\n" + params.toLocal8Bit() + "\r\n101\r\n999\r\n");
    MainDlg->LoadSettingsFile();

    EXPECT_EQ(Quilb_INI_path, publicFolder);
    EXPECT_EQ(ComPort_Nr, 7);
    EXPECT_EQ(lockedBoxes(), QStringList({"_Tastweite"}));
    EXPECT_EQ(MainDlg->Sprache, QLatin1String("French"));
    EXPECT_EQ(Parameter_Path, params + QLatin1Char('/'));
    EXPECT_EQ(Form1->SpinEdit_Wait->value(), 101);
    EXPECT_EQ(Form1->SpinEdit_WaitEsc->value(), 999);
    EXPECT_EQ(Form1->TabSheet12->Memo_Settings->lines()->list(),
              QStringList({"Port7", "1111111111111011111", "French", params, "101", "999"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // After the first start the language line is no longer taken.
    erster_Start = false;
    MainDlg->Sprache = QStringLiteral("Deutsch");
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(MainDlg->Sprache, QLatin1String("Deutsch"));
}

TEST_F(SettingsFile, PortLineThatIsNoPortReportsAndTakesCom1)
{
    for (const char *line : {"COM3", "Port0", "Port101", "PortX"}) {
        writeFile(publicFolder, QByteArray(line) + "\r\n1111111111111111111\r\n\r\n\r\n100\r\n100\r\n");
        ComPort_Nr = 5;
        dialogs.answer(ui::Answer::Ok);
        MainDlg->LoadSettingsFile();
        EXPECT_EQ(ComPort_Nr, 1) << line;
        ASSERT_EQ(dialogs.shown().size(), 1) << line;
        EXPECT_EQ(dialogs.shown().first().msgKind, ui::MsgKind::Information);
        EXPECT_EQ(dialogs.shown().first().text,
                  QStringLiteral("Port-Eintrag in INI-Datei falsch\nSetze COM-Port auf COM1"));
        dialogs.clearShown();
    }
}

TEST_F(SettingsFile, ShortFileAndOutOfRangeValuesKeepTheDefaults)
{
    Form1->SpinEdit_Wait->setValue(123);
    Form1->SpinEdit_WaitEsc->setValue(124);
    Sperren->Boxen[3]->setChecked(false); // the file's short lock line checks it again

    writeFile(publicFolder, "Port100\r\n1\r\n");
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(ComPort_Nr, 100);
    EXPECT_TRUE(lockedBoxes().isEmpty());
    EXPECT_EQ(MainDlg->Sprache, QString()); // the system decides
    EXPECT_EQ(Parameter_Path, publicFolder + QStringLiteral("/Parameter/"));
    EXPECT_EQ(Form1->SpinEdit_Wait->value(), 123);
    EXPECT_EQ(Form1->SpinEdit_WaitEsc->value(), 124);

    // A folder that does not exist, and the shipped folder that earlier versions
    // wrote there, both mean the default.
    for (const QString &line : {QStringLiteral("/no/such/folder/"), Quilb_EXE_Path + QStringLiteral("Parameter/"),
                                Quilb_EXE_Path + QStringLiteral("Parameter")}) {
        writeFile(publicFolder, "Port2\r\n\r\nDeutsch\r\n" + line.toLocal8Bit() + "\r\n100\r\n1000\r\n");
        Parameter_Path.clear();
        MainDlg->LoadSettingsFile();
        EXPECT_EQ(Parameter_Path, publicFolder + QStringLiteral("/Parameter/")) << line.toStdString();
        EXPECT_EQ(Form1->SpinEdit_Wait->value(), 123);
        EXPECT_EQ(Form1->SpinEdit_WaitEsc->value(), 124);
    }
}

TEST_F(SettingsFile, PublicFolderWinsOverTheProgramFolder)
{
    writeFile(Quilb_EXE_Path, "Port9\r\n");
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(ComPort_Nr, 9);
    EXPECT_EQ(QDir(Quilb_INI_path), QDir(Quilb_EXE_Path));

    writeFile(publicFolder, "Port4\r\n");
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(ComPort_Nr, 4);
    EXPECT_EQ(Quilb_INI_path, publicFolder);
}

TEST_F(SettingsFile, FirstStartWithoutFileUsesAndCreatesTheSettingsFolder)
{
    const QString shipped = Quilb_EXE_Path + QStringLiteral("Parameter/");
    for (const char *name : {"QUILB.LST", "12001.QEL"}) {
        QFile f(shipped + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shipped");
    }
    ComPort_Nr = 3;
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(Quilb_INI_path, publicFolder);
    EXPECT_EQ(ComPort_Nr, 1);
    EXPECT_EQ(MainDlg->Sprache, QLatin1String("before"));
    // The default parameter folder gets the shipped files.
    EXPECT_EQ(Parameter_Path, publicFolder + QStringLiteral("/Parameter/"));
    EXPECT_EQ(readFile(Parameter_Path + QStringLiteral("QUILB.LST")), "shipped");
    EXPECT_EQ(readFile(Parameter_Path + QStringLiteral("12001.QEL")), "shipped");
    EXPECT_FALSE(QFile::exists(publicFolder + QStringLiteral("/QUILB.INI")));

    // Later starts add what is missing and never replace a file (here an update's).
    {
        QFile f(Parameter_Path + QStringLiteral("quilb.lst"));
        QFile::remove(Parameter_Path + QStringLiteral("QUILB.LST"));
        QFile::remove(Parameter_Path + QStringLiteral("12001.QEL"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("updated");
    }
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(QDir(Parameter_Path).entryList(QDir::Files, QDir::Name), QStringList({"12001.QEL", "quilb.lst"}));
    EXPECT_EQ(readFile(Parameter_Path + QStringLiteral("quilb.lst")), "updated");

    // Once the program runs, loading again copies nothing.
    QFile::remove(Parameter_Path + QStringLiteral("12001.QEL"));
    erster_Start = false;
    MainDlg->LoadSettingsFile();
    EXPECT_FALSE(QFile::exists(Parameter_Path + QStringLiteral("12001.QEL")));

    MainDlg->Sprache = QStringLiteral("Deutsch");
    MainDlg->SaveSettingsFile();
    EXPECT_EQ(readFile(publicFolder + QStringLiteral("/QUILB.INI")),
              "Port1\r\n1111111111111111111\r\nDeutsch\r\n" + Parameter_Path.toLocal8Bit() + "\r\n100\r\n100\r\n");
}

TEST_F(SettingsFile, SaveWritesTheCurrentStateAndReloadsIt)
{
    writeFile(publicFolder, "Port7\r\n");
    MainDlg->LoadSettingsFile();
    ComPort_Nr = 12;
    const QString params = tmp.filePath(QStringLiteral("Jürgens Parameter €"));
    QDir().mkpath(params);
    Parameter_Path = params + QLatin1Char('/');
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    Form1->SpinEdit_Wait->setValue(50);
    Form1->SpinEdit_WaitEsc->setValue(300);
    MainDlg->Sprache = QStringLiteral("English");
    MainDlg->SaveSettingsFile();

    const QByteArray expected = "Port12\r\n1111111111111110111\r\nEnglish\r\n" + tmp.path().toLocal8Bit()
                                + "/J\xFCrgens Parameter \x80/\r\n50\r\n300\r\n";
    EXPECT_EQ(readFile(publicFolder + QStringLiteral("/QUILB.INI")), expected);
    EXPECT_EQ(Form1->TabSheet12->Memo_Settings->lines()->list(),
              QStringList({"Port12", "1111111111111110111", "English", Parameter_Path, "50", "300"}));

    // Windows re-read at a language switch: back to the form values, then the file.
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(true);
    Form1->SpinEdit_Wait->setValue(100);
    Form1->SpinEdit_WaitEsc->setValue(100);
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(ComPort_Nr, 12);
    EXPECT_EQ(Parameter_Path, params + QLatin1Char('/'));
    EXPECT_EQ(lockedBoxes(), QStringList({"CheckBox_D2"}));
    EXPECT_EQ(Form1->SpinEdit_Wait->value(), 100) << "50 is written but not taken";
    EXPECT_EQ(Form1->SpinEdit_WaitEsc->value(), 300);
}

TEST_F(SettingsFile, ParameterPathOutsideTheCodePageIsKeptExactly)
{
    writeFile(publicFolder, "Port7\r\n");
    MainDlg->LoadSettingsFile();
    const QString params = tmp.filePath(QStringLiteral("Ωmega Параметры")) + QLatin1Char('/');
    QDir().mkpath(params);
    Parameter_Path = params;
    MainDlg->SaveSettingsFile();
    EXPECT_EQ(readFile(publicFolder + QStringLiteral("/QUILB.INI")).split('\n').value(3),
              tmp.path().toLocal8Bit() + "/?mega ?????????/\r");

    Parameter_Path.clear();
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(Parameter_Path, params);

    // A line 3 that is not that path's code-page form is read as it stands.
    const QString other = tmp.filePath(QStringLiteral("Other")) + QLatin1Char('/');
    QDir().mkpath(other);
    writeFile(publicFolder, "Port7\r\n\r\n\r\n" + other.toLocal8Bit() + "\r\n");
    MainDlg->LoadSettingsFile();
    EXPECT_EQ(Parameter_Path, other);

    // Saving a path the code page holds drops the exact copy.
    MainDlg->SaveSettingsFile();
    EXPECT_FALSE(QSettings(appsettings::confFile(), QSettings::IniFormat).contains(QStringLiteral("Parameter_Path")));
}

TEST_F(SettingsFile, FailedSaveReportsAndKeepsTheOldFile)
{
    const QByteArray old = "Port7\r\n0000000000000000000\r\nDeutsch\r\n\r\n200\r\n200\r\n";
    writeFile(publicFolder, old);
    MainDlg->LoadSettingsFile();
    ComPort_Nr = 9;

    // A folder that cannot be written.
    if (::geteuid() != 0) {
        QFile::setPermissions(publicFolder, QFile::ReadOwner | QFile::ExeOwner);
        dialogs.answer(ui::Answer::Ok);
        MainDlg->SaveSettingsFile();
        QFile::setPermissions(publicFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(dialogs.messages(), QStringList({"Settings konnten nicht gespeichert werden."}));
        EXPECT_EQ(readFile(publicFolder + QStringLiteral("/QUILB.INI")), old);
        dialogs.clearShown();
    }

    // A write cut off after a few bytes (a full disk, a crash): the old file stays whole.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{}, saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    limit.rlim_cur = 10;
    limit.rlim_max = saved.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->SaveSettingsFile();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(dialogs.messages(), QStringList({"Settings konnten nicht gespeichert werden."}));
    EXPECT_EQ(readFile(publicFolder + QStringLiteral("/QUILB.INI")), old);
    EXPECT_EQ(QDir(publicFolder).entryList(QDir::Files), QStringList({"QUILB.INI"})) << "no half-written file left";
    dialogs.clearShown();

    // The settings folder is a file: nothing can be created there either.
    Quilb_INI_path = publicFolder + QStringLiteral("/QUILB.INI");
    dialogs.answer(ui::Answer::Ok);
    MainDlg->SaveSettingsFile();
    EXPECT_EQ(dialogs.messages(), QStringList({"Settings konnten nicht gespeichert werden."}));
    EXPECT_EQ(readFile(publicFolder + QStringLiteral("/QUILB.INI")), old);
}

} // namespace
