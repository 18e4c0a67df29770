// Every window after every landed family layout, in German, English and French:
// it fits a 1024x768 screen, its texts fit, keep apart and are translated. And
// screenshots of the main window after a qelV3 and a vrt+ read for a reviewer.
#include "codecs/qel/qel14_fixture.h"
#include "support/codecfixture.h"
#include "support/fitwalk.h"

#include "model/expert/outside.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>

namespace {

class FitWalk : public CodecTest {
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        // The real placing of the decoded points: the walk looks at the editors too.
        expert::resetOutside();
    }

    // A shared fixture block with single addresses replaced.
    static QStringList block(const char *name, std::initializer_list<std::pair<int, int>> bytes = {})
    {
        QStringList lines = fixture(QLatin1String(name));
        for (const auto &[address, value] : bytes)
            lines[address + 1] = QString::asprintf("%.3d:%.3d", address, value);
        return lines;
    }

    // A language switch reads the settings file, which names no parameter folder here.
    fit::Layout decoded(const char *name, const char *kind, QStringList lines)
    {
        return {QLatin1String(name), [this, kind, lines] {
                    Parameter_Path = folder() + QLatin1Char('/');
                    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
                    decodeAs(kind, lines, false);
                }};
    }

    // The landed family layouts, each once.
    std::vector<fit::Layout> landedLayouts()
    {
        return {
            {QStringLiteral("start screen"), [] { MainDlg->ShowStartScreen(); }},
            decoded("qelV3 V3", "V3", block("qelV3")),
            decoded("qelV3 V5", "V3", block("qelV3_V5")),
            decoded("qelV3 V5-3", "V3", block("qelV3_V5-3")),
            decoded("qelV3 kzr", "V3", block("qelV3_kzr")),
            decoded("classic qel", "1.4 ", Qel14Test::block()),
            decoded("vrt+ 6", "vrt+", block("vrt+")),
            decoded("vrt+ 7", "vrt+", block("vrt+_7")),
            decoded("vrt+ 8", "vrt+", block("vrt+", {{2, 8}})),
            decoded("vrt+ 10", "vrt+", block("vrt+", {{2, 10}})),
            decoded("vrt+ 20", "vrt+", block("vrt+_20")),
            decoded("vrt+ 21", "vrt+", block("vrt+_21")),
        };
    }
};

// A fault without its language, layout, texts and sizes: the same place and kind of
// fault in every language.
QString faultKey(QString fault)
{
    static const QRegularExpression prefix(QStringLiteral("^\\[[^\\]]*\\] "));
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    return fault.remove(prefix).replace(quoted, QStringLiteral("\"\"")).replace(number, QStringLiteral("N"));
}

// The faults of windows not yet fitted, each as its key; the walk fails on any other.
QSet<QString> knownFaults()
{
    QSet<QString> keys;
    QFile f(QStringLiteral(QB_SOURCE_DIR "/tests/shell/fit_known_faults.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1String("//")))
            keys.insert(line);
    return keys;
}

TEST_F(FitWalk, EveryWindowFitsAfterEveryLayoutInEveryLanguage)
{
    const QStringList faults = fit::walk(landedLayouts());
    QStringList unique = faults;
    unique.removeDuplicates();
    // All of them for a reviewer, beside the screenshots.
    QFile out(QStringLiteral(QB_BINARY_DIR "/fit-faults.txt"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(unique.join(QLatin1Char('\n')).toUtf8());
    const QSet<QString> known = knownFaults();
    QStringList fresh;
    for (const QString &f : unique)
        if (!known.contains(faultKey(f)))
            fresh << f;
    EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " faults:\n"
                                 << fresh.mid(0, 300).join(QLatin1Char('\n')).toStdString();
}

// The main window at 1024x768 after a read, one picture per family and language, in
// the build folder's "screenshots" folder.
TEST_F(FitWalk, ScreenshotsOfTheMainWindowAfterARead)
{
    const QString folder = QStringLiteral(QB_BINARY_DIR "/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<fit::Layout> reads = {decoded("qelV3", "V3", block("qelV3")),
                                            decoded("vrt+", "vrt+", block("vrt+_7"))};
    for (fit::Language language : fit::kAllLanguages) {
        fit::switchLanguage(language);
        for (const fit::Layout &read : reads) {
            read.load();
            fit::layOut(MainDlg);
            MainDlg->resize(1024, 768);
            fit::layOut(MainDlg);
            const QString file = folder + QStringLiteral("main-%1-%2.png").arg(read.name, fit::languageName(language));
            EXPECT_TRUE(MainDlg->grab().save(file)) << file.toStdString();
        }
    }
}

} // namespace
