/*
 * Keeps the identity bytes of one sensor block in a single program-wide record, tied to a family
 * tag. begin has to precede the record calls, because it empties the map, and byte answers just
 * for the tag given there. reset clears this record together with the type number state, the Wert_
 * values listed and Konv_Abbild.
 */
#include "codecs/identity.h"
#include "codecs/qel/conversion.h"
#include "codecs/qel/qel14.h"
#include "codecs/typenumber/state.h"
#include "codecs/values.h"

#include <QCoreApplication>

namespace codecs {

void SensorIdentity::begin(const QString &familyTag)
{
    m_family = familyTag;
    m_bytes.clear();
}

// A second byte for the same address replaces the first.
void SensorIdentity::record(int address, quint8 value)
{
    m_bytes[address] = value;
}

std::optional<quint8> SensorIdentity::byte(const QString &familyTag, int address) const
{
    if (familyTag != m_family)
        return std::nullopt;
    const auto it = m_bytes.find(address);
    if (it == m_bytes.end())
        return std::nullopt;
    return it->second;
}

void SensorIdentity::clear()
{
    m_family.clear();
    m_bytes.clear();
}

SensorIdentity &sensorIdentity()
{
    static SensorIdentity identity;
    return identity;
}

QString identityMissingText()
{
    return QCoreApplication::translate("Codec", "Die Kenndaten des Sensors wurden nicht vollständig "
                                                "gelesen. Bitte den Sensor erneut auslesen.");
}

void reset()
{
    sensorIdentity().clear();
    typenumber::resetState();
    Wert_DN = Wert_LV = 0;
    Wert_SU = Wert_MD = 0;
    Wert_DI = 0;
    Wert_NT = Wert_MS = 0;
    Wert_RM = 0;
    Konv_Abbild = {};
}

} // namespace codecs
