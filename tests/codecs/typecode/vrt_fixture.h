#pragma once
// The codecs of the vrt group over the shared fixture blocks vrt (short vrt, type byte
// 164), pic, ssi, yqs (yqs-15), yqs24, ypz and yq4.
#include "support/codecfixture.h"

#include "codecs/identity.h"
#include "link/state.h"
#include "shell/state.h"

#include <map>
#include <optional>

namespace vrtfixture {

// The type code and designation of a fixture as detection sets them; pic is the long
// variant of 000.
struct Kind {
    const char *fixture, *code, *designation;
};
inline constexpr Kind kKinds[] = {
    {"vrt", "000", "kurzer vrt"}, {"pic", "000", "langer vrt"}, {"ssi", "003", "ssi"},
    {"yqs", "001", "yqs-15"},     {"yqs24", "002", "yqs-24"},   {"ypz", "007", "ypz"},
    {"yq4", "004", "yq4"},
};

inline void identify(const char *name)
{
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("000");
    Flag_pic = qstrcmp(name, "pic") == 0;
    for (const Kind &k : kKinds)
        if (qstrcmp(name, k.fixture) == 0) {
            Typcode_vrt = QLatin1String(k.code);
            Sensor_Bezeichnung = QLatin1String(k.designation);
        }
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

    // Fixture `name` (vrtfixture::kKinds) with single registers changed; -1 drops the line.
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
