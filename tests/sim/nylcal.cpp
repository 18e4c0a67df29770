/*
 * Adds one rule to a personality for reading, setting and saving four analog calibration values.
 * Its handler answers only while the "testMode" entry of sensor.state() is set, and keeps the
 * values in the same state under their own names.
 */
#include "sim/nylcal.h"

#include "sim/personality.h"
#include "sim/sensor.h"

namespace sim {

namespace {

int initialValue(const QString &name)
{
    static const struct {
        const char *name;
        int value;
    } kInitial[] = {{"AGLUHI", 4000}, {"AGLULO", 100}, {"AGLIHI", 3900}, {"AGLILO", 200}};
    for (const auto &row : kInitial)
        if (name == QLatin1String(row.name))
            return row.value;
    return 0;
}

Response analog(Sensor &s, const Command &c)
{
    QVariantHash &st = s.state();
    if (!st.value(QStringLiteral("testMode")).toBool())
        return Response::echoOnly();
    // Group 1 is empty only for the bare command, which saves; group 2 is "?" or a space with the
    // number, group 3 the number alone.
    const QString name = c.match.captured(1);
    if (name.isEmpty()) {
        st.insert(QStringLiteral("analogSaved"), st.value(QStringLiteral("analogSaved")).toInt() + 1);
        return Response::echoOnly();
    }
    Response r;
    if (c.match.captured(2) == QLatin1String("?")) {
        // Until a value is written the state has no entry, and the initial value is read instead.
        r.lines = {QByteArray::number(st.value(name, initialValue(name)).toInt())};
        return r;
    }
    const int value = c.match.captured(3).toInt();
    // 4095 is still taken; a refused value leaves the earlier one in place.
    if (value > 4095) {
        r.lines = {"nOK"};
        return r;
    }
    st.insert(name, value);
    r.lines = {"OK"};
    return r;
}

} // namespace

void addAnalogCalibration(Personality &p)
{
    p.addRule({QStringLiteral("analog"),
               QRegularExpression(QStringLiteral("^:ANALOGAUS(?::(AGLUHI|AGLULO|AGLIHI|AGLILO)(\\?| (\\d+)))?$")),
               {38400}, analog});
}

} // namespace sim
