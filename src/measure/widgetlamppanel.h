#pragma once
// The lamp panel of a window: four LedLamps and the two status-bar panels of the
// analog readout. A lamp's Tag is the Tag of its widget.
#include "measure/lamps.h"

#include <QColor>
#include <array>

class LedLamp;
class QLabel;

namespace measure {

class WidgetLampPanel : public LampPanel {
public:
    WidgetLampPanel(std::array<LedLamp *, 4> lamps, QLabel *volts, QLabel *milliamps);

    int lampTag(int lamp) const override;
    void setLampTag(int lamp, int code) override;
    void setLampLit(int lamp, bool lit) override;
    void setLampColours(int lamp, LampColour dark, LampColour lit) override;
    void setLampVisible(int lamp, bool visible) override;
    void setAnalogReadout(const QString &volts, const QString &milliamps) override;

    static QColor colour(LampColour c);

private:
    LedLamp *lamp(int lamp) const;
    std::array<LedLamp *, 4> m_lamps;
    QLabel *m_volts;
    QLabel *m_milliamps;
};

} // namespace measure
