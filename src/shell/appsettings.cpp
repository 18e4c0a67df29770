/*
 * Reads and writes the program's own settings file and keeps the access words in it as salted
 * PBKDF2 hashes. value, setValue and remove each open the file for one operation, and the other
 * settings here build on them or are passed on from the download namespace. An access word goes
 * from setAccessWord through makeRecord into the file; matchesAccessWord reads it back, converts a
 * plain word first, and lets matchesRecord hash the typed word with the record's own salt and
 * iteration count.
 */
#include "shell/appsettings.h"
#include "shell/download/updatesettings.h"
#include "version.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace appsettings {

QString settingsFolder() { return download::settingsFolder(); }

QString confFile()
{
    return settingsFolder() + QStringLiteral("/Quillbridge.conf");
}

QVariant value(const QString &key, const QVariant &defaultValue)
{
    QSettings s(confFile(), QSettings::IniFormat);
    return s.value(key, defaultValue);
}

void setValue(const QString &key, const QVariant &v)
{
    QDir().mkpath(settingsFolder());
    // The change is written to the file at the latest when this object goes out of scope.
    QSettings s(confFile(), QSettings::IniFormat);
    s.setValue(key, v);
}

void remove(const QString &key)
{
    // Without the file, or without the key in it, there is nothing to change and the file is not
    // written.
    if (!QFileInfo::exists(confFile()))
        return;
    QSettings s(confFile(), QSettings::IniFormat);
    if (s.contains(key))
        s.remove(key);
}

namespace {

// A stored access word: "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and
// hash in Base64.
const QLatin1String kScheme("pbkdf2-sha256");
// Used for new records only. A stored record is checked with the count it carries, so changing
// this number keeps existing records valid.
constexpr int kIterations = 10000;
// A hand-edited iteration count must not stall the dialog.
constexpr int kMaxIterations = 1000000;
constexpr int kSaltBytes = 16;
// Length of a SHA-256 hash. matchesRecord refuses any other length, so changing it would
// invalidate every stored record and the defaults below.
constexpr int kHashBytes = 32;

struct AccessWordRow {
    AccessWord word;
    const char *key;
    const char *defaultRecord; // the documented default word, hashed
};

const AccessWordRow kAccessWords[] = {
    {AccessWord::Produktion, "Zugangswort_Produktion",
     "pbkdf2-sha256$10000$q2ZJ+KYcyT6nN8tMn0lFFg==$CAL9kGYXNY94wGapXZgxHHkViT+A6wh+KYZbdTA7bug="},
    {AccessWord::Bootloader, "Zugangswort_Bootloader",
     "pbkdf2-sha256$10000$m7XebnLymDr2b02t/2oqPA==$D4y6lK497BMlYQcw33sEOVlBtoIJ+GGumeAIWtczyL8="},
    {AccessWord::Expertenform, "Zugangswort_Expertenform",
     "pbkdf2-sha256$10000$nEYk8GqmRi5aU0qbSk2kpg==$qwfw40BKgfMgGYACyd1oZWfHcp1XwoUE2ovZkUIwI4Y="},
    {AccessWord::Sperren, "Zugangswort_Sperren",
     "pbkdf2-sha256$10000$RH/PiyvMUNfXw3lFR339sQ==$tBkipRwCFMoYGZYKaiehRraLo82jwoUDk0pMsmku3us="},
};

// Each AccessWord needs its own entry in the table: a value without one would share the first
// entry's key and default.
const AccessWordRow &row(AccessWord w)
{
    for (const AccessWordRow &r : kAccessWords)
        if (r.word == w)
            return r;
    return kAccessWords[0];
}

QByteArray derive(const QByteArray &word, const QByteArray &salt, int iterations)
{
    QByteArray out(kHashBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(word.constData(), int(word.size()),
                                     reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), int(out.size()),
                                     reinterpret_cast<unsigned char *>(out.data()));
    // An empty result stands for failure; both callers test for it by size before they use the
    // hash.
    return ok == 1 ? out : QByteArray();
}

QString makeRecord(const QString &word)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return QString(); // no randomness: store nothing rather than a weak record
    const QByteArray hash = derive(word.toUtf8(), salt, kIterations);
    if (hash.isEmpty())
        return QString();
    // Base64 has no dollar sign, so splitting a record at that character gives exactly four parts.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool isRecord(const QString &stored) { return stored.startsWith(kScheme + QLatin1Char('$')); }

// A record that does not parse matches nothing.
bool matchesRecord(const QString &record, const QString &typed)
{
    const QStringList parts = record.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // Tested before any hashing, so a count of 2000000 is refused without costing time.
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    // With this option one illegal character makes the decoding fail; by default Qt would skip it
    // and decode the rest.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto expected = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() != kHashBytes)
        return false;
    const QByteArray actual = derive(typed.toUtf8(), salt.decoded, iterations);
    // The size test catches a failed derivation. CRYPTO_memcmp takes the same time wherever the
    // first difference lies.
    return actual.size() == kHashBytes
           && CRYPTO_memcmp(actual.constData(), expected.decoded.constData(), kHashBytes) == 0;
}

} // namespace

QString accessWordKey(AccessWord w) { return QLatin1String(row(w).key); }

bool matchesAccessWord(AccessWord w, const QString &typed)
{
    if (typed.isEmpty())
        return false;
    const AccessWordRow &r = row(w);
    // A missing key gives the default record, whereas a key that is present but empty means the
    // access is switched off.
    QString stored = value(QLatin1String(r.key), QLatin1String(r.defaultRecord)).toString();
    if (stored.isEmpty())
        return false;
    if (!isRecord(stored)) {
        // Written by hand: keep it only as its hash from now on.
        const QString word = stored.toLower();
        setAccessWord(w, word);
        // Read back with an empty default: if no hash could be made, the stored value is empty and
        // the check fails instead of falling back to the default word.
        stored = value(QLatin1String(r.key), QString()).toString();
        if (!isRecord(stored))
            return false;
    }
    // The typed word is hashed as it stands, while setAccessWord hashes the lower-cased word, so
    // callers have to pass lower case.
    return matchesRecord(stored, typed);
}

void setAccessWord(AccessWord w, const QString &word)
{
    const QString lower = word.toLower();
    // The empty text is stored on purpose. Removing the key would bring the default word back,
    // which is what resetAccessWord does.
    setValue(accessWordKey(w), lower.isEmpty() ? QString() : makeRecord(lower));
}

void resetAccessWord(AccessWord w)
{
    QSettings s(confFile(), QSettings::IniFormat);
    s.remove(accessWordKey(w));
}

QString Update_Server() { return download::updateServer(); }
QString Update_Homepage() { return download::updateHomepage(); }
QByteArray Update_UserAgent() { return download::updateUserAgent(); }
QByteArray Update_PublicKey() { return download::updatePublicKey(); }

QByteArray Qel_Unlock_Word()
{
    static const QByteArray kDefault = QByteArrayLiteral("wrfrei");
    const QByteArray word = value(QStringLiteral("Qel_Unlock_Word"), QString::fromLatin1(kDefault)).toString().toLatin1();
    static const QRegularExpression kSixLetters(QStringLiteral("^[a-z]{6}$"));
    return kSixLetters.match(QString::fromLatin1(word)).hasMatch() ? word : kDefault;
}

QString Qel_Unlock_Reply() { return value(QStringLiteral("Qel_Unlock_Reply"), QStringLiteral("WR FREI")).toString(); }

// The default applies only when the key is missing; an entry left empty comes back empty.
QString Support_Mail() { return value(QStringLiteral("Support_Mail"), QStringLiteral(QB_MAKER_EMAIL)).toString().trimmed(); }

} // namespace appsettings
