/*
 * Downloads one https address into memory and writes the file only after the whole body has passed
 * its checks. DownloadFile blocks its caller but runs a local event loop, so the window stays
 * alive and other events are handled before it returns. Arriving data goes through readChunks,
 * whose first call evaluates the headers; a 20 ms timer asks in between whether to go on. The
 * flags finished, failed and cancelled record why the loop ended and decide what follows. Proxy,
 * TLS and default timeout come from a process-wide setup.
 */
#include "shell/download/download.h"
#include "shell/download/atomicwrite.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace download {
namespace {

NetworkSetup &setupRef()
{
    static NetworkSetup s;
    return s;
}

// Looks up the system proxy for each request of this one manager, without changing the proxy
// settings of the whole application.
class SystemProxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return systemProxyForQuery(query);
    }
};

// How late a cancel is noticed while no data arrives.
constexpr int kPollMs = 20;

bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

void setNetworkSetup(const NetworkSetup &setup) { setupRef() = setup; }
NetworkSetup networkSetup() { return setupRef(); }

// Pads small numbers to the width of a thousands group: with English separators 42 gives "0,042"
// and 1234 gives "1,234".
QString formatCount(qint64 n)
{
    const QLocale loc;
    if (n <= -1000 || n >= 1000)
        return loc.toString(n);
    const QString digits = QStringLiteral("%1").arg(qAbs(n), 3, 10, QLatin1Char('0'));
    return (n < 0 ? loc.negativeSign() : QString()) + QLatin1Char('0') + loc.groupSeparator() + digits;
}

} // namespace download

bool DownloadFile(const QString &url, const QString &fileName, const download::Label &label,
                  const download::Gauge &gauge, const download::Options &options)
{
    using namespace download;
    if (label)
        label.setText((label.text ? label.text() : QString()) + QStringLiteral("\nConnecting..."));
    QCoreApplication::processEvents();

    const QUrl address(url, QUrl::StrictMode);
    if (!isHttps(address)) {
        QCoreApplication::processEvents();
        return false;
    }

    // A copy, so a setNetworkSetup call made while the event loop runs affects only later
    // downloads.
    const NetworkSetup setup = setupRef();
    QNetworkAccessManager manager;
    if (setup.systemProxy)
        manager.setProxyFactory(new SystemProxy);
    else
        manager.setProxy(QNetworkProxy::NoProxy);
    // Redirects are followed, but not from https to http; the address finally reached is tested
    // again at the end.
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest request(address);
    request.setSslConfiguration(setup.tls);
    if (!options.userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, options.userAgent);
    // Compare Content-Length with the bytes actually sent, not with an inflated body.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Runs out when no data moves for this long, not after a total duration. The reply then
    // finishes with an error, which the checks at the end turn into false.
    request.setTransferTimeout(options.timeoutMs > 0 ? options.timeoutMs : setup.timeoutMs);

    // Declared after the manager, so it is destroyed first. The manager is the reply's parent and
    // would otherwise delete it before the unique_ptr does.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QByteArray data;
    qint64 total = -1;
    bool headersSeen = false;
    bool finished = false;
    bool failed = false;
    bool cancelled = false;

    auto keepGoing = [&] { return !options.keepGoing || options.keepGoing(); };
    auto stop = [&](bool byCancel) {
        (byCancel ? cancelled : failed) = true;
        loop.quit();
    };
    auto onHeaders = [&] {
        headersSeen = true;
        bool ok = false;
        const qint64 length = reply->rawHeader("Content-Length").left(20).trimmed().toLongLong(&ok);
        // -1 stands for a missing or unreadable length; the comparison with the received size is
        // then left out.
        total = ok && length >= 0 ? length : -1;
        if (label)
            label.setText(QStringLiteral("0 of 0 bytes"));
        if (gauge)
            gauge.start(total);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200 || total > options.maxBytes)
            stop(false);
    };
    auto readChunks = [&] {
        if (failed || cancelled)
            return;
        if (!headersSeen)
            onHeaders();
        while (!failed && !cancelled && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kChunkBytes);
            if (chunk.isEmpty())
                break;
            data += chunk;
            // The announced length may be missing or too small, so the real size is limited as
            // well. At most one chunk beyond maxBytes is held in memory before the transfer stops.
            if (data.size() > options.maxBytes) {
                stop(false);
                return;
            }
            if (label)
                label.setText(formatCount(data.size()) + QStringLiteral(" of ") + formatCount(total)
                              + QStringLiteral(" bytes"));
            if (gauge)
                gauge.advance(chunk.size());
            if (!keepGoing())
                stop(true);
        }
    };

    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!keepGoing())
            stop(true);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, readChunks);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // A reply that has already finished would not end the loop with its signal, so the loop is
    // entered only while it is still running.
    if (!reply->isFinished()) {
        poll.start();
        loop.exec();
        poll.stop();
    } else {
        finished = true;
    }
    // abort() and processEvents() below can still raise signals of the reply; from here on they no
    // longer reach the lambdas.
    QObject::disconnect(reply.get(), nullptr, &loop, nullptr);

    // Also evaluates the headers of an answer without a body, as no readyRead came for it. This
    // can set failed, so the test below has to come after it.
    if (finished && !failed && !cancelled)
        readChunks(); // what arrived together with the end
    if (!finished || failed || cancelled) {
        // Also the way out when the application quits during the transfer.
        reply->abort();
        QCoreApplication::processEvents();
        return false;
    }
    QCoreApplication::processEvents();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200 || !isHttps(reply->url()))
        return false;
    // An empty body counts as a failure, and so does a connection closed early: 900 bytes received
    // of 1000 announced are refused.
    if (data.isEmpty() || (total >= 0 && data.size() != total))
        return false;

    // The first access to the target file; every failure before this leaves an existing file as it
    // was.
    return writeFileAtomically(fileName, data);
}
