#pragma once
// The check of the update package's detached Ed25519 signature.
#include <QByteArray>
#include <QString>

namespace download {

// True when `signatureFile` holds the 64-byte Ed25519 signature of the bytes of
// `file` under `publicKeyBase64` (the 32-byte raw public key in Base64). A missing
// file, a missing or malformed key and any other doubt answer false.
bool verifySignature(const QString &file, const QString &signatureFile, const QByteArray &publicKeyBase64);

} // namespace download
