#pragma once
// A kibo-group set read from the shared fixture blocks as the sensor's own, and the
// block the writer of its designation makes of it.
#include "support/codecfixture.h"

#include <functional>
#include <optional>

class KiboCodecTest : public CodecTest {
protected:
    static QString at(const QStringList &block, int address) { return block.value(address + 1).mid(4); }
    static int value(const QStringList &block, int address) { return at(block, address).toInt(); }
    static void set(QStringList &block, int address, int v) { block[address + 1] = QString::asprintf("%.3d:%.3d", address, v); }

    // Read as the sensor's own block: kind and designation as detection sets them.
    static void read(const char *kind, const char *designation, const QStringList &block)
    {
        decodeAs(kind, block, false);
        Sensor_Bezeichnung = QLatin1String(designation);
    }
    static void read(const char *fixtureName, const char *kind, const char *designation,
                     const std::function<void(QStringList &)> &change)
    {
        QStringList block = fixture(QLatin1String(fixtureName));
        if (change)
            change(block);
        read(kind, designation, block);
    }

    static std::optional<QStringList> write()
    {
        const std::optional<Codec> c = writeCodec();
        if (!c || !runRoutine(familyRoutines(*c).writer))
            return std::nullopt;
        return params()->list();
    }
};
