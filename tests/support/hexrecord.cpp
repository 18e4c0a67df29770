/*
 * Collects the raw bytes first, since the checksum covers them all, and turns them into hex digits
 * only at the end.
 */
#include "support/hexrecord.h"

QString hexRecord(quint16 address, const QByteArray &bytes, quint8 type)
{
    QByteArray raw;
    raw.append(char(bytes.size()));
    raw.append(char(address >> 8));
    raw.append(char(address & 0xFF));
    raw.append(char(type));
    raw.append(bytes);
    quint8 sum = 0;
    for (char b : raw)
        sum = quint8(sum + quint8(b));
    // The negated sum makes a whole record add up to 0 modulo 256.
    raw.append(char(quint8(-sum)));
    return QLatin1Char(':') + QString::fromLatin1(raw.toHex().toUpper());
}
