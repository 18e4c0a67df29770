// Every window after every landed family layout, in German, English and French:
// it fits a 1024x768 screen, its texts fit, keep apart and are translated. And
// screenshots of the main window after a qelV3 and a vrt+ read for a reviewer.
#include "codecs/qel/qel14_fixture.h"
#include "codecs/typecode/vrt_fixture.h"
#include "support/codecfixture.h"
#include "support/fitwalk.h"

#include "editors/outputpages.h"
#include "model/expert/outside.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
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

    // A family's add-on panel and output page over a read set, as its set-up shows
    // them: the panels stand ready before their codecs decode anything.
    fit::Layout panels(const char *name, const char *panel, std::initializer_list<const char *> pages)
    {
        const std::vector<const char *> shown(pages);
        return {QLatin1String(name), [this, panel, shown] {
                    Parameter_Path = folder() + QLatin1Char('/');
                    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
                    decodeAs("V3", block("qelV3"), false);
                    if (QWidget *w = MainDlg->findChild<QWidget *>(QLatin1String(panel)))
                        w->setVisible(true);
                    for (const char *page : shown)
                        if (QWidget *w = MainDlg->findChild<QWidget *>(QLatin1String(page)))
                            MainDlg->PageControl_Main->setPageVisible(w, true);
                    if (QWidget *w = MainDlg->findChild<QWidget *>(QLatin1String(*shown.begin())))
                        MainDlg->PageControl_Main->setCurrentWidget(w);
                }};
    }

    // A set of the vrt group (fixtures of vrtfixture::kKinds).
    fit::Layout decodedVrt(const char *name, const char *fixtureName, QStringList lines)
    {
        return {QLatin1String(name), [this, fixtureName, lines] {
                    Parameter_Path = folder() + QLatin1Char('/');
                    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
                    vrtfixture::decode(fixtureName, lines);
                }};
    }

    // A set of the qrv double-sheet sensors (vrt group, type code 009).
    // Its block starts at 27: `line` replaces the line `at` of the block.
    fit::Layout decodedQrv(const char *name, QStringList lines, const char *line = nullptr)
    {
        if (line)
            lines[QByteArray(line).left(3).toInt() - 26] = QLatin1String(line);
        return {QLatin1String(name), [this, lines] {
                    Parameter_Path = folder() + QLatin1Char('/');
                    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
                    Sensor_Familie = QStringLiteral("vrt");
                    Typcode_vrt = QStringLiteral("009");
                    Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("qrv");
                    params()->setList(lines);
                    Handle_Parameter();
                }};
    }

    // A set of the vrt group read from a sensor of type code `code`.
    fit::Layout decodedCode(const char *name, const char *code, QStringList lines)
    {
        return {QLatin1String(name), [this, code, lines] {
                    Parameter_Path = folder() + QLatin1Char('/');
                    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
                    Sensor_Familie = QStringLiteral("vrt");
                    Typcode_vrt = QLatin1String(code);
                    Sensor_Typ = QStringLiteral("000");
                    params()->setList(lines);
                    Handle_Parameter();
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
            decoded("nyl+", "nyl+", block("nyl+")),
            decoded("gavm", "gavm", block("gavm")),
            panels("gak panels", "Panel_ADDON_gak", {"TabSheet_gak"}),
            panels("gavm panels", "Panel_ADDON_gavm", {"TabSheet_gavm"}),
            panels("gavx panels", "Panel_ADDON_gavx", {"TabSheet_gavX"}),
            panels("nyl panels", "Panel_ADDON_nyl", {"TabSheet_nyl"}),
            panels("nyl+ panels", "Panel_ADDON_nylplus", {"TabSheet_nylplus"}),
            panels("nyl113 panels", "PageControl_nyl113", {"TabSheet_nyl113"}),
            panels("qrv panels", "Panel_ADDON_qrv", {"TabSheet_qrv"}),
            decodedVrt("short vrt", "vrt", block("vrt")),
            decodedVrt("pic", "pic", block("pic")),
            decodedVrt("ssi", "ssi", block("ssi")),
            decoded("vrt+ 6", "vrt+", block("vrt+")),
            decoded("vrt+ 7", "vrt+", block("vrt+_7")),
            decoded("vrt+ 8", "vrt+", block("vrt+", {{2, 8}})),
            decoded("vrt+ 10", "vrt+", block("vrt+", {{2, 10}})),
            decoded("vrt+ 20", "vrt+", block("vrt+_20")),
            decoded("vrt+ 21", "vrt+", block("vrt+_21")),
            typeNumber(decoded("nyl113", "vrt+", block("nyl113")), 22),
            decoded("vqe", "vqe", block("vqe")),
            decoded("qelta", "q_ta", block("q_ta")),
            decoded("gavx /DD", "gavx", block("gavx")),
            decoded("gavx /D splice", "gavx", block("gavx", {{314, 0}, {42, 0x2E}})),
            // The older filter panel and "Teach-in"; the newer one and "Ext.Teach".
            decoded("welo 2", "welo", block("welo_2")),
            decoded("hovf", "hovf", block("hovf")),
            decodedVrt("yqs-15", "yqs", block("yqs")),
            decodedVrt("yqs-24", "yqs24", block("yqs24")),
            decodedVrt("ypz", "ypz", block("ypz")),
            decodedVrt("yq4", "yq4", block("yq4")),
            decodedQrv("qrv free run", block("qrv")),
            decodedQrv("qrv 4 teach-in", block("qrv"), "048:012"),
            decoded("fyr", "fyr", block("fyr")),
            decoded("zefa", "zefa", block("zefa")),
            decoded("hub+", "hub+", block("hub+")),
            // Its device ID is not in the tests' list, which a decoded set would report.
            panels("pef page", "TabSheet_pef", {"TabSheet_pef"}),
            decodedCode("nyl switching", "005", block("nyl")),
            decodedCode("nyl analog", "005", withChanges(block("nyl"), {{37, 0x23}})),
            decodedCode("gak", "011", withChanges(block("gak"), {{63, 169}})),
            decodedCode("gav", "012", block("gav")),
        };
    }

    // A set of the tag "vrt+" that the type number read before sends to its codec.
    static fit::Layout typeNumber(fit::Layout layout, int type)
    {
        layout.load = [load = layout.load, type] {
            Sensor_Typnummer = quint16(type);
            load();
        };
        return layout;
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

// A text built with arguments is German while its pieces are: such a text left from
// before a language switch is found, its translation and a plain value are not.
TEST_F(FitWalk, FindsATextWithArgumentsLeftInGerman)
{
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    window.resize(400, 100);
    auto *label = new QLabel(&window);
    label->setObjectName(QStringLiteral("Label"));
    label->setGeometry(0, 0, 380, 20);
    const struct {
        const char *text;
        bool fault;
    } cases[] = {{"Zeile 12: 034:255", true}, {"Line 12: 034:255", false}, {"034:255", false}};
    for (const auto &c : cases) {
        label->setText(QString::fromUtf8(c.text));
        const QStringList faults = fit::checkWindow(&window, fit::Language::English);
        EXPECT_EQ(faults.join(QLatin1Char('\n')).contains(QLatin1String("is not translated")), c.fault) << c.text;
    }
}

// The main window at 1024x768 after a read, one picture per family and language, in
// the build folder's "screenshots" folder.
TEST_F(FitWalk, ScreenshotsOfTheMainWindowAfterARead)
{
    const QString folder = QStringLiteral(QB_BINARY_DIR "/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<fit::Layout> reads = {decoded("qelV3", "V3", block("qelV3")),
                                            decoded("vrt+", "vrt+", block("vrt+_7")),
                                            decodedQrv("qrv", block("qrv")),
                                            decodedQrv("qrv-trigger", block("qrv"), "048:161"),
                                            panels("nyl113-panels", "PageControl_nyl113", {"TabSheet_nyl113"}),
                                            panels("nylplus-panels", "Panel_ADDON_nylplus", {"TabSheet_nylplus"})};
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

// A layout that needs less room gives the room back: the window does not keep the
// size the largest set once forced on it.
TEST_F(FitWalk, TheMainWindowShrinksBackWhenASmallerLayoutLoads)
{
    MainDlg->show();
    auto load = [](const fit::Layout &layout) {
        layout.load();
        for (int round = 0; round < 16; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return MainDlg->size();
    };
    const fit::Layout qel = decoded("qelV3", "V3", block("qelV3"));
    const QSize small = load(qel);
    const QSize large = load(decoded("vrt+", "vrt+", block("vrt+_7")));
    ASSERT_GT(large.width(), small.width());
    EXPECT_LT(load(qel).width(), large.width());
}

} // namespace
