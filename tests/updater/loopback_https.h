/*
 * A test builds a LoopbackHttps, registers answers with route() and calls trustInClient() so that
 * the download code accepts the server's certificate. A request is then looked up by its path,
 * counted and answered, and its connection is closed. The server works through Qt signals, so
 * answers go out only while the event loop of its thread runs. SigningKey makes signatures and the
 * matching Base64 public key, and the file helpers put packages, signatures and scripts on disk
 * and read results back.
 */
#pragma once
// Test equipment for the update code: an HTTPS server on 127.0.0.1 with a
// throw-away self-signed certificate that only the test's client trusts, an
// Ed25519 key pair for package signatures, and small file helpers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "shell/download/download.h"

namespace testnet {

struct PemPair {
    QByteArray certificate;
    QByteArray key;
};

// BIO_get_mem_data hands out a pointer into the BIO's own buffer. The QByteArray copies those
// bytes, so the BIO may be freed afterwards.
inline QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}

// A self-signed P-256 certificate for 127.0.0.1, made once per test process.
inline const PemPair &loopbackCertificate()
{
    // The static is filled on the first call, so several servers in one process present the same
    // certificate.
    static const PemPair pair = [] {
        PemPair out;
        EVP_PKEY *key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        X509 *x = X509_new();
        // The stored value counts from zero: 2 stands for X.509 version 3, which the extensions
        // below need.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        // Starting an hour in the past keeps a small clock difference from making the certificate
        // not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
        X509_set_pubkey(x, key);
        X509_NAME *name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject makes it self-signed. The name is copied here, so the CN entry
        // has to be added before.
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // The certificate is both issuer and subject of its extensions. The "hash" identifier is
        // computed from its public key, so X509_set_pubkey has to come first.
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        // A client that connects to an IP address compares it with the IP entry of the alternative
        // names. CA:TRUE lets the certificate stand as its own root in the client's list.
        const std::pair<int, const char *> exts[] = {{NID_subject_alt_name, "IP:127.0.0.1"},
                                                      {NID_basic_constraints, "critical,CA:TRUE"},
                                                      {NID_subject_key_identifier, "hash"}};
        for (const auto &[nid, value] : exts) {
            X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            // X509_add_ext stores a copy, at the end because of -1, so the local extension is
            // freed right after.
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // The signature covers the fields and extensions above, so a change made after this line
        // would invalidate it.
        X509_sign(x, key, EVP_sha256());
        BIO *certBio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(certBio, x);
        out.certificate = bioText(certBio);
        BIO *keyBio = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
        out.key = bioText(keyBio);
        BIO_free(certBio);
        BIO_free(keyBio);
        X509_free(x);
        EVP_PKEY_free(key);
        return out;
    }();
    return pair;
}

// What one path answers.
struct Reply {
    int status = 200;
    QByteArray body;
    // When false, the header is left out and the client learns the end of the body only from the
    // closed connection.
    bool sendLength = true;
    // Any value from 0 up is sent as it is: with a body of 10 bytes and 100 here, the client is
    // promised 100 bytes and gets 10 before the close. -1 means the real size.
    qint64 claimedLength = -1; // a Content-Length other than the body's
};

class LoopbackHttps {
public:
    LoopbackHttps()
    {
        const PemPair &pem = loopbackCertificate();
        m_certificate = QSslCertificate(pem.certificate, QSsl::Pem);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(m_certificate);
        conf.setPrivateKey(QSslKey(pem.key, QSsl::Ec, QSsl::Pem));
        // The server asks the client for no certificate of its own.
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(conf);
        // One signal can stand for several waiting connections, so the loop takes them until
        // nextPendingConnection() returns null.
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                serve(qobject_cast<QSslSocket *>(s));
        });
        // Port 0 lets the system choose a free port, which base() reads back. A failure is kept
        // for listening(), since a constructor cannot return it.
        m_listening = m_server.listen(QHostAddress::LocalHost, 0);
    }

    bool listening() const { return m_listening; }
    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString url(const QString &path) const { return base() + path; }
    // A second call for the same path replaces the earlier reply.
    void route(const QByteArray &path, const Reply &reply) { m_routes.insert(path, reply); }
    int hits(const QByteArray &path) const { return m_hits.value(path); }
    QByteArray lastUserAgent() const { return m_userAgent; }

    // The client of the code under test trusts this certificate only and goes direct.
    void trustInClient(int timeoutMs = 5000) const
    {
        download::NetworkSetup setup;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // This list replaces the default authorities instead of adding to them.
        tls.setCaCertificates({m_certificate});
        setup.tls = tls;
        setup.systemProxy = false;
        setup.timeoutMs = timeoutMs;
        download::setNetworkSetup(setup);
    }

private:
    // Reads one request up to the end of its header and answers it. The buffer is shared by the
    // repeated calls of the handler, because a header may arrive in several pieces.
    void serve(QSslSocket *socket)
    {
        if (!socket)
            return;
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        auto handle = [this, socket, request] {
            request->append(socket->readAll());
            // An empty line ends the header. Until it has arrived the handler returns and waits
            // for the next readyRead.
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = request->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            // "GET /a HTTP/1.1" gives "/a". value() yields an empty path for a malformed line
            // where an index would be out of range.
            const QByteArray path = first.value(1);
            for (const QByteArray &l : lines)
                if (l.toLower().startsWith("user-agent:"))
                    m_userAgent = l.mid(11).trimmed();
            // Paths without a route are counted too.
            m_hits[path] += 1;
            const Reply r = m_routes.value(path, Reply{404, "not here", true, -1});
            QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error")
                              + "\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
            if (r.sendLength)
                head += "Content-Length: "
                        + QByteArray::number(r.claimedLength >= 0 ? r.claimedLength : r.body.size()) + "\r\n";
            socket->write(head + "\r\n" + r.body);
            // The socket closes only after the pending bytes have been written, so the reply is
            // not cut off.
            socket->disconnectFromHost();
            // Without this, more data on the same socket would be appended to the old header and
            // answered again.
            request->clear();
        };
        QObject::connect(socket, &QSslSocket::readyRead, socket, handle);
        // Data that arrived before the connect above raises no new signal, so it is handled here.
        if (socket->bytesAvailable() > 0)
            handle();
    }

    QSslServer m_server;
    QSslCertificate m_certificate;
    QHash<QByteArray, Reply> m_routes;
    QHash<QByteArray, int> m_hits;
    QByteArray m_userAgent;
    bool m_listening = false;
};

// A loopback port on which nothing listens.
inline quint16 closedPort()
{
    // The system picks a free port, and closing the probe makes later connections to it be
    // refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// An Ed25519 key pair made for the test.
class SigningKey {
public:
    SigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}
    QByteArray publicKeyBase64() const
    {
        // A raw Ed25519 public key has 32 bytes, which become 44 Base64 characters.
        unsigned char raw[32];
        size_t len = sizeof raw;
        EVP_PKEY_get_raw_public_key(m_key.get(), raw, &len);
        return QByteArray(reinterpret_cast<const char *>(raw), int(len)).toBase64();
    }
    QByteArray sign(const QByteArray &data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        // Ed25519 hashes internally, so no digest is named and the data is signed in a single
        // call.
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_key.get());
        QByteArray sig(64, '\0');
        size_t len = size_t(sig.size());
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(sig.data()), &len,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
        sig.resize(qsizetype(len));
        return sig;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

// Replaces an existing file and returns false if it cannot be opened or takes fewer bytes than
// given.
inline bool writeFile(const QString &path, const QByteArray &data, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    // Closing writes out the buffer and ends write access, without which a script could not be
    // started on Linux.
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

// A missing file and an empty one both give an empty array, which lets tests poll until a program
// has written something.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testnet
