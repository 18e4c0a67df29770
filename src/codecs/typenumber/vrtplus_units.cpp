/*
 * Turns count texts into millimetres and millimetres back into 16-bit counts or their texts. The
 * functions in the namespace take the unit as an argument, while the wrappers below fetch it at
 * each call, so a changed flag box acts on the next conversion.
 */
#include "codecs/typenumber/vrtplus_units.h"
#include "shell/forms.h"
#include "model/expert/form1.h"

#include <QCheckBox>
#include <cmath>

namespace codecs {

double distanceUnit_vrtplus()
{
    // Without the form or the box the unit falls back to 0.1 mm.
    const auto *box = Form1 ? Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_Messung_Flags_1")) : nullptr;
    return box && box->isChecked() ? 1.0 : 0.1;
}

std::optional<double> countTextToMm(const QString &text, double unit)
{
    bool ok = false;
    // Blanks around the number are accepted; "12.5", an empty text or a number beyond the int
    // range are not.
    const int count = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    const double mm = count * unit;
    return mm < 0 ? 0.0 : mm;
}

quint16 mmToCount(double mm, double unit)
{
    // 250 mm at 0.1 mm gives 2500, which the texts below split into low byte 196 and high byte 9.
    const double rounded = std::nearbyint(mm / unit);
    if (!std::isfinite(rounded))
        return 0;
    // fmod keeps huge values in range before the integer conversion; a negative
    // count wraps to its two's complement.
    double wrapped = std::fmod(rounded, 65536.0);
    // A count of -1 becomes 65535.
    if (wrapped < 0)
        wrapped += 65536.0;
    return quint16(qint64(wrapped));
}

} // namespace codecs

std::optional<double> ParamStrToMm_vrtplus(const QString &text)
{
    return codecs::countTextToMm(text, codecs::distanceUnit_vrtplus());
}

QString MmToLoStr_vrtplus(double mm)
{
    // Pads to at least three digits, so 7 becomes "007".
    return QString::asprintf("%.3d", int(codecs::mmToCount(mm, codecs::distanceUnit_vrtplus()) & 0xFFu));
}

QString MmToHiStr_vrtplus(double mm)
{
    return QString::asprintf("%.3d", int(codecs::mmToCount(mm, codecs::distanceUnit_vrtplus()) >> 8));
}

QString MmToWordStr_vrtplus(double mm)
{
    return QString::asprintf("%.3d", int(codecs::mmToCount(mm, codecs::distanceUnit_vrtplus())));
}
