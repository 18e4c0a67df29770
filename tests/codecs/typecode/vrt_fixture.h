#pragma once
// The codecs of the vrt group's type codes 000 and 003 over the shared fixture blocks
// vrt (short vrt, type byte 164), pic and ssi.
#include "support/codecfixture.h"

#include "codecs/identity.h"
#include "link/state.h"
#include "shell/state.h"

#include <map>
#include <optional>

namespace vrtfixture {

// The type code of a fixture ("vrt", "pic", "ssi"): pic is the long variant of 000.
inline void identify(const char *name)
{
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("000");
    const bool ssi = qstrcmp(name, "ssi") == 0;
    Typcode_vrt = ssi ? QStringLiteral("003") : QStringLiteral("000");
    Flag_pic = qstrcmp(name, "pic") == 0;
    Sensor_Bezeichnung = ssi ? QStringLiteral("ssi") : Flag_pic ? QStringLiteral("langer vrt") : QStringLiteral("kurzer vrt");
}

// The set decoded as the dispatch does after a read (or, fromFile, an open).
inline void decode(const char *name, const QStringList &lines, bool fromFile = false)
{
    identify(name);
    Form1->TabSheet_parameter->MemoParams->lines()->setList(lines);
    const QScopedValueRollback<bool> file(aus_Datei, fromFile);
    Handle_Parameter();
}

} // namespace vrtfixture

class VrtTest : public CodecTest {
protected:
    void TearDown() override
    {
        setModusWort(QString());
        CodecTest::TearDown();
    }

    // Fixture `name` ("vrt", "pic", "ssi") with single registers changed; -1 drops the line.
    static QStringList block(const char *name, const std::map<int, int> &changes = {})
    {
        return withChanges(fixture(QLatin1String(name)), changes);
    }

    static void identify(const char *name) { vrtfixture::identify(name); }
    static void decode(const char *name, const QStringList &lines, bool fromFile = false)
    {
        vrtfixture::decode(name, lines, fromFile);
    }

    // The writer of the connected sensor; nothing when it refused.
    static std::optional<QStringList> write()
    {
        const std::optional<Codec> c = writeCodec();
        if (!c || !runRoutine(familyRoutines(*c).writer))
            return std::nullopt;
        return params()->list();
    }
};
