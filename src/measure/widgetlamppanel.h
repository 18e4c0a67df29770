#pragma once
// The lamp panel of a window: four LedLamps and the two status-bar panels of the
// analog readout. A lamp's Tag is the Tag of its widget.
#include "measure/lamps.h"

#include <QColor>
#include <QString>
#include <array>
#include <memory>

class LedLamp;
class QLabel;
namespace ui {
class LatestRefresh;
}

namespace measure {

class WidgetLampPanel : public LampPanel {
public:
    WidgetLampPanel(std::array<LedLamp *, 4> lamps, QLabel *volts, QLabel *milliamps);
    ~WidgetLampPanel() override;

    int lampTag(int lamp) const override;
    void setLampTag(int lamp, int code) override;
    void setLampLit(int lamp, bool lit) override;
    void setLampColours(int lamp, LampColour dark, LampColour lit) override;
    void setLampVisible(int lamp, bool visible) override;
    // The texts follow when the event loop next runs, for the last values given.
    void setAnalogReadout(double volts, double milliamps) override;

    static QColor colour(LampColour c);

private:
    LedLamp *lamp(int lamp) const;
    std::array<LedLamp *, 4> m_lamps;
    QLabel *m_volts;
    QLabel *m_milliamps;
    double m_voltsValue = 0, m_milliampsValue = 0;
    QString m_seenVolts, m_seenMilliamps; // the panels' texts at the last value
    std::unique_ptr<ui::LatestRefresh> m_readout;
};

} // namespace measure
