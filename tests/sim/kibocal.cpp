/*
 * Adds the calibration modes to a block personality by wrapping its RD and WR handlers and adding
 * rules for the letters and the MO telegram. The handlers share their mode through sensor.state():
 * startMode() sets it, letter() changes or ends it, and gated() consults it before each block
 * frame.
 */
#include "sim/kibocal.h"

#include "sim/personality.h"
#include "sim/sensor.h"

namespace sim {

namespace {

const QString kLetterMode = QStringLiteral("letterMode");
const QString kAnalogMode = QStringLiteral("analogMode");
const QString kLevel = QStringLiteral("level");
const QString kBlockOnce = QStringLiteral("blockOnce");

Response startMode(Sensor &s, const Command &c)
{
    const QByteArray mode = c.line.mid(2);
    if (mode == "0103") {
        s.state().insert(kLetterMode, true);
        // The level is a working copy; the image keeps its byte until "s" writes the copy back, so
        // "q" drops the changes.
        s.state().insert(kLevel, s.image().value(KiboCalibrationByte));
    } else if (mode == "0200") {
        s.state().insert(kAnalogMode, true);
    } else {
        return Response::echoOnly();
    }
    Response r;
    // The count is 0000 although four data digits follow, so rpFrame() cannot build this line.
    r.lines = {"RP0000000002"};
    return r;
}

Response letter(Sensor &s, const Command &c)
{
    QVariantHash &st = s.state();
    if (!st.value(kLetterMode).toBool())
        return Response::nothing();
    const int level = st.value(kLevel).toInt();
    switch (c.line.at(0)) {
    // The level stops at its limits instead of wrapping: "u" at 255 leaves 255.
    case 'u': st.insert(kLevel, qMin(255, level + 1)); break;
    case 'd': st.insert(kLevel, qMax(0, level - 1)); break;
    case 's':
        s.image().set(KiboCalibrationByte, level);
        st.insert(kLetterMode, false);
        break;
    case 'q': st.insert(kLetterMode, false); break;
    case 'b': st.insert(kBlockOnce, true); break;
    default: break;
    }
    return Response::nothing();
}

// The standard frame rule, deaf in letter mode unless "b" came first.
Handler gated(Handler standard, bool levelLine)
{
    return [standard, levelLine](Sensor &s, const Command &c) {
        QVariantHash &st = s.state();
        if (!st.value(kLetterMode).toBool())
            return standard(s, c);
        if (!st.value(kBlockOnce).toBool())
            return Response::nothing();
        // Cleared before the frame is handled, so one "b" covers one frame, even a damaged one.
        st.insert(kBlockOnce, false);
        Response r = standard(s, c);
        if (levelLine)
            r.lines.append("L" + dec(st.value(kLevel).toInt(), 3));
        return r;
    };
}

} // namespace

void addKiboCalibration(Personality &p)
{
    p.immediate += "udsqb";
    for (const char *frame : {"RD", "WR"}) {
        const Rule *standard = p.rule(QLatin1String(frame));
        if (!standard)
            continue;
        // Copied before addRule() changes the list, because `standard` points into that list and
        // may not outlive the change.
        Rule wrapped = *standard;
        wrapped.handler = gated(standard->handler, wrapped.name == QLatin1String("RD"));
        p.addRule(wrapped);
    }
    p.addRule({QStringLiteral("letter"), QRegularExpression(QStringLiteral("^[udsqb]$")), {38400}, letter});
    p.addRule({QStringLiteral("MO"), QRegularExpression(QStringLiteral("^MO\\d{4}$")), {38400}, startMode});
}

} // namespace sim
