#pragma once
// Test input: Intel HEX records made from bytes.
#include <QByteArray>
#include <QString>

// One record (":" + count, address, type, data, checksum) in upper-case digits.
QString hexRecord(quint16 address, const QByteArray &bytes, quint8 type = 0);
