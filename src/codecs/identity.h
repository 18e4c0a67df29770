#pragma once
// The identity registers of the connected sensor as its last read gave them. A
// family's identity reader records them; its writer gives them back unchanged
// outside the production mode, so that a write never changes a sensor's version,
// serial number or calibration, whatever the edits show.
#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

namespace codecs {

class SensorIdentity {
public:
    // Starts a new record for a block of `familyTag`.
    void begin(const QString &familyTag);
    void record(int address, quint8 value);
    // The recorded byte, when the record is of `familyTag` and holds `address`.
    std::optional<quint8> byte(const QString &familyTag, int address) const;
    void clear();

private:
    QString m_family;
    std::map<int, quint8> m_bytes;
};

SensorIdentity &sensorIdentity();

// The refusal of a write that lacks the record of the sensor's identity: the edits
// may still show another sensor's.
QString identityMissingText();

// The codecs' program-wide state back to its start (test fixtures).
void reset();

} // namespace codecs
