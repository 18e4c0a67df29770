/*
 * Runs DownloadFile against a local HTTPS server and checks what reaches the disk, what is shown
 * on the way and what is refused. Each fixture test starts with a target file holding "old", so a
 * download that fails must leave exactly that content behind. Tests set up a route with a canned
 * reply, download it and compare the file, the server's counters or the calls that Shown recorded.
 * The last test checks the number format of the progress text by itself.
 */
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "loopback_https.h"
#include "shell/download/download.h"
#include "support/fixtures.h"

namespace {

// Letters a to z repeated, so byte 26 is an "a" again; a lost or swapped piece changes the
// content, which a constant filler would hide.
QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

// Records what DownloadFile shows.
struct Shown {
    QString text;
    QStringList texts;
    // Neither a length nor the -1 that stands for an unknown length, so it shows that the gauge
    // was never given a total.
    qint64 gaugeTotal = -2;
    QList<qint64> chunks;
    // The label is a pair of functions, one reading and one setting the text. Both hold this
    // object's address, so it must stay in place and outlive the download; the same goes for the
    // gauge.
    download::Label label()
    {
        return {[this] { return text; }, [this](const QString &t) {
                    text = t;
                    texts << t;
                }};
    }
    download::Gauge gauge()
    {
        return {[this](qint64 total) { gaugeTotal = total; }, [this](qint64 n) { chunks << n; }};
    }
    qint64 received() const
    {
        qint64 sum = 0;
        for (qint64 c : chunks)
            sum += c;
        return sum;
    }
};

class Download : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        ASSERT_TRUE(server.listening());
        ASSERT_TRUE(dir.isValid());
        // Makes the client accept the server's throw-away certificate; without it the downloads
        // that should succeed would be refused.
        server.trustInClient();
        target = dir.filePath(QStringLiteral("target.bin"));
        ASSERT_TRUE(testnet::writeFile(target, "old"));
    }
    void TearDown() override
    {
        // The network setup outlives a test, so it is put back to the default before the next one.
        download::setNetworkSetup({});
        StateTest::TearDown();
    }
    testnet::LoopbackHttps server;
    QTemporaryDir dir;
    QString target;
};

TEST_F(Download, OnlyAWholeReplyWithStatus200IsWritten)
{
    const QByteArray body = pattern(4096);
    struct Case {
        const char *name;
        testnet::Reply reply;
        bool ok;
    };
    // The third field says whether a length is sent and the fourth which one, with -1 for the
    // body's real size. The short body announces 5000 bytes and delivers 100, so status 200 alone
    // is not enough.
    const Case cases[] = {
        {"with length", {200, body, true, -1}, true},
        {"without length", {200, body, false, -1}, true},
        {"error page", {404, "<html>Not Found</html>", true, -1}, false},
        {"server error", {500, "<html>oops</html>", false, -1}, false},
        {"partial content", {206, body, true, -1}, false},
        {"empty body", {200, "", true, -1}, false},
        {"short body", {200, pattern(100), true, 5000}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have replaced the file, so "old" is written again for each one.
        ASSERT_TRUE(testnet::writeFile(target, "old"));
        // Gives each case a path of its own, such as "/with-length", so that its hits are counted
        // separately.
        const QByteArray path = QByteArray("/" + QByteArray(c.name).replace(' ', '-'));
        server.route(path, c.reply);
        EXPECT_EQ(DownloadFile(server.url(QString::fromLatin1(path)), target), c.ok);
        // Exactly one request: a failed download is not tried again.
        EXPECT_EQ(server.hits(path), 1);
        EXPECT_EQ(testnet::readFile(target), c.ok ? c.reply.body : QByteArray("old"));
    }
}

TEST_F(Download, ProgressCountsChunksAgainstTheLength)
{
    const QByteArray body = pattern(4096);
    server.route("/with", {200, body, true, -1});
    server.route("/without", {200, body, false, -1});

    Shown withLength;
    withLength.text = QStringLiteral("Start");
    ASSERT_TRUE(DownloadFile(server.url(QStringLiteral("/with")), target, withLength.label(), withLength.gauge()));
    // Two opening texts and at least one chunk; the test stops here if they are missing, before
    // the list is indexed.
    ASSERT_GE(withLength.texts.size(), 3);
    // The text already on the label stays, and the new one goes on a line below it.
    EXPECT_EQ(withLength.texts[0], QStringLiteral("Start\nConnecting..."));
    EXPECT_EQ(withLength.texts[1], QStringLiteral("0 of 0 bytes"));
    EXPECT_EQ(withLength.texts.last(), QStringLiteral("4.096 of 4.096 bytes"));
    EXPECT_EQ(withLength.gaugeTotal, 4096);
    EXPECT_EQ(withLength.received(), 4096);
    for (qint64 c : withLength.chunks)
        EXPECT_LE(c, download::kChunkBytes);
    // After the two opening texts the label changes once for each chunk.
    EXPECT_EQ(withLength.texts.size(), 2 + withLength.chunks.size());

    Shown withoutLength;
    ASSERT_TRUE(DownloadFile(server.url(QStringLiteral("/without")), target, withoutLength.label(),
                             withoutLength.gauge()));
    // Without a length the total is -1, which the label formats like any other number, hence
    // "-0.001".
    EXPECT_EQ(withoutLength.gaugeTotal, -1);
    EXPECT_EQ(withoutLength.texts.last(), QStringLiteral("4.096 of -0.001 bytes"));
}

TEST_F(Download, CancelAfterTheFirstChunkWritesNothing)
{
    server.route("/big", {200, pattern(64 * 1024), true, -1});
    Shown shown;
    download::Options options;
    // True until the first chunk has been recorded, so the download is cancelled right after it.
    options.keepGoing = [&] { return shown.chunks.isEmpty(); };
    EXPECT_FALSE(DownloadFile(server.url(QStringLiteral("/big")), target, {}, shown.gauge(), options));
    EXPECT_EQ(shown.chunks.size(), 1);
    EXPECT_EQ(testnet::readFile(target), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no partial file beside it";
}

TEST_F(Download, OnlyHttpsWithinTheSizeLimit)
{
    QTcpServer plain;
    // The port is really open, so the refusal comes from the scheme and not from a failed
    // connection.
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QObject::connect(&plain, &QTcpServer::newConnection, [&] { ++connections; });
    EXPECT_FALSE(DownloadFile(QStringLiteral("http://127.0.0.1:%1/Version.txt").arg(plain.serverPort()), target));
    EXPECT_EQ(connections, 0);
    EXPECT_FALSE(DownloadFile(QStringLiteral("ftp://127.0.0.1/Version.txt"), target));
    EXPECT_FALSE(DownloadFile(QStringLiteral("https://127.0.0.1:%1/x").arg(testnet::closedPort()), target));

    server.route("/with", {200, pattern(4096), true, -1});
    server.route("/without", {200, pattern(4096), false, -1});
    download::Options small;
    // Less than the 4096 bytes of both replies. The second one announces no length, so the limit
    // has to hold for the bytes received as well.
    small.maxBytes = 1000;
    EXPECT_FALSE(DownloadFile(server.url(QStringLiteral("/with")), target, {}, {}, small));
    EXPECT_FALSE(DownloadFile(server.url(QStringLiteral("/without")), target, {}, {}, small));
    EXPECT_EQ(testnet::readFile(target), QByteArray("old"));
}

TEST_F(Download, SendsTheUserAgentAndTrustsNoUnknownCertificate)
{
    server.route("/v", {200, "1", true, -1});
    download::Options options;
    options.userAgent = "Quillbridge";
    // Shows that the route works, so that the refusal below can only come from the changed network
    // setup.
    ASSERT_TRUE(DownloadFile(server.url(QStringLiteral("/v")), target, {}, {}, options));
    EXPECT_EQ(server.lastUserAgent(), QByteArray("Quillbridge"));

    // With the system's trust store the throw-away certificate is refused.
    download::NetworkSetup plainSetup;
    plainSetup.systemProxy = false;
    plainSetup.timeoutMs = 5000;
    // Replaces the setup that trustInClient made; TearDown restores the default.
    download::setNetworkSetup(plainSetup);
    EXPECT_FALSE(DownloadFile(server.url(QStringLiteral("/v")), target));
}

TEST(DownloadCount, FourDigitsAtLeastGroupedByTheLocale)
{
    // Padding to four digits comes before grouping: 5 becomes 0005 and then "0.005", and -1
    // becomes "-0.001". The dots come from the German default locale that main sets.
    const std::pair<qint64, const char *> rows[] = {
        {0, "0.000"}, {5, "0.005"}, {1025, "1.025"}, {4096, "4.096"}, {1234567, "1.234.567"}, {-1, "-0.001"}};
    for (const auto &[n, text] : rows)
        EXPECT_EQ(download::formatCount(n), QLatin1String(text)) << n;
}

} // namespace
