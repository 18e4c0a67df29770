/*
 * Checks download::verifySignature with one package file and a table of signatures and public
 * keys, of which only the matching pair may pass. Each case rewrites the signature file beside the
 * package before the call.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "loopback_https.h"
#include "shell/download/signature.h"

namespace {

TEST(PackageSignature, OnlyTheRightKeyOverTheSameBytesPasses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testnet::SigningKey key;
    const testnet::SigningKey otherKey;
    const QByteArray package = "#!/bin/sh\nexit 0\n";
    const QString file = dir.filePath(QStringLiteral("Update.exe"));
    const QString sig = file + QStringLiteral(".sig");
    ASSERT_TRUE(testnet::writeFile(file, package));

    // One changed bit in byte 10 leaves the length at 64, so only the signature check itself can
    // refuse it.
    QByteArray flipped = key.sign(package);
    flipped[10] = char(flipped[10] ^ 0x01);
    // Valid Base64, but one byte short of the 32 an Ed25519 key needs.
    const QByteArray shortKey = QByteArray(31, 'k').toBase64();

    struct Case {
        const char *name;
        QByteArray signature; // empty: no signature file
        QByteArray publicKey;
        bool ok;
    };
    // The cut signature has 63 bytes and the one with a newline 65. The file must hold exactly the
    // 64 raw bytes, and trailing white space is not forgiven.
    const Case cases[] = {
        {"good", key.sign(package), key.publicKeyBase64(), true},
        {"other key", otherKey.sign(package), key.publicKeyBase64(), false},
        {"other bytes", key.sign(package + " "), key.publicKeyBase64(), false},
        {"changed signature", flipped, key.publicKeyBase64(), false},
        {"cut signature", key.sign(package).left(63), key.publicKeyBase64(), false},
        {"signature with more", key.sign(package) + "\n", key.publicKeyBase64(), false},
        {"no signature file", {}, key.publicKeyBase64(), false},
        {"no key set", key.sign(package), {}, false},
        {"key of 31 bytes", key.sign(package), shortKey, false},
        {"key not Base64", key.sign(package), "not*base64!", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the case without a signature file would find the one left by the case before
        // it.
        QFile::remove(sig);
        if (!c.signature.isEmpty()) {
            ASSERT_TRUE(testnet::writeFile(sig, c.signature));
        }
        EXPECT_EQ(download::verifySignature(file, sig, c.publicKey), c.ok);
    }
    // Signature and key are valid again, so only the missing package can cause the failure.
    ASSERT_TRUE(testnet::writeFile(sig, key.sign(package)));
    EXPECT_FALSE(download::verifySignature(file + QStringLiteral(".missing"), sig, key.publicKeyBase64()));
}

} // namespace
