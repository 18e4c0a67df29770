#pragma once
// The HTTPS download that the update dialog and the Updater share. Only https:
// addresses are fetched; only a complete reply with status 200 is written, and
// it is written whole or not at all.
#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <functional>

namespace download {

// Where DownloadFile shows its progress; an empty sink shows nothing.
struct Label {
    std::function<QString()> text;
    std::function<void(const QString &)> setText;
    explicit operator bool() const { return bool(setText); }
};
struct Gauge {
    // total -1: the length is unknown.
    std::function<void(qint64 total)> start;
    std::function<void(qint64 bytes)> advance;
    explicit operator bool() const { return bool(start); }
};

struct Options {
    // Asked after every chunk and while waiting: false cancels. A cancelled
    // download writes nothing and fails.
    std::function<bool()> keepGoing;
    QByteArray userAgent;
    qint64 maxBytes = 64 * 1024 * 1024;
    // Inactivity time-out; 0 takes the process-wide value.
    int timeoutMs = 0;
};

// Process-wide network set-up. The program keeps the defaults (system proxy,
// system trust store); tests trust their own certificate and go direct.
struct NetworkSetup {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    bool systemProxy = true;
    int timeoutMs = 30000;
};
void setNetworkSetup(const NetworkSetup &setup);
NetworkSetup networkSetup();

// A count in the form "0,000": at least four digits, grouped by the locale.
QString formatCount(qint64 n);

constexpr int kChunkBytes = 1025;

} // namespace download

// Fetches `url` into `fileName`. True when the reply was status 200, carried at
// least one byte (exactly Content-Length bytes when that header is given) and the
// file was written; otherwise the file is left as it was.
bool DownloadFile(const QString &url, const QString &fileName, const download::Label &label = {},
                  const download::Gauge &gauge = {}, const download::Options &options = {});
