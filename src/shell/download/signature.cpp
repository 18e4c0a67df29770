/*
 * Checks a file against its detached signature with OpenSSL, holding the whole file in memory
 * because Ed25519 is verified in a single call. Each step that fails returns false, so true is
 * reached only through a successful verification.
 */
#include "shell/download/signature.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>

namespace download {
namespace {

constexpr qsizetype kKeyBytes = 32;
constexpr qsizetype kSignatureBytes = 64;
// Far above any package; DownloadFile has refused larger ones already.
constexpr qint64 kMaxFileBytes = 512 * 1024 * 1024;

bool readAll(const QString &path, qint64 maxBytes, QByteArray *out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > maxBytes)
        return false;
    *out = f.readAll();
    return f.error() == QFileDevice::NoError;
}

} // namespace

bool verifySignature(const QString &file, const QString &signatureFile, const QByteArray &publicKeyBase64)
{
    // Surrounding white space is trimmed first, as strict decoding would reject a trailing line
    // break. A 32-byte key is 44 Base64 characters with padding.
    const auto decoded =
        QByteArray::fromBase64Encoding(publicKeyBase64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kKeyBytes)
        return false;
    QByteArray signature;
    QByteArray data;
    // The limit refuses longer files before they are read; the size test refuses shorter ones.
    if (!readAll(signatureFile, kSignatureBytes, &signature) || signature.size() != kSignatureBytes)
        return false;
    if (!readAll(file, kMaxFileBytes, &data))
        return false;

    const auto *raw = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw, size_t(kKeyBytes)), &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named, because Ed25519 does its own hashing.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a match; 0 and negative values are failures, so the result must not be used as
    // a plain truth value.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size()))
           == 1;
}

} // namespace download
