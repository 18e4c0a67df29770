/*
 * Maps the lamp numbers 1 to 4 to four LedLamp widgets and writes the analog readout into two
 * labels. Lamp calls act at once, and a number outside the range has no effect. The readout is
 * deferred: setAnalogReadout stores the values together with the labels' present texts and
 * requests a refresh, whose callback replaces a text only if it is still the stored one.
 */
#include "measure/widgetlamppanel.h"

#include "ui/indicators.h"
#include "ui/refresh.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace measure {

WidgetLampPanel::WidgetLampPanel(std::array<LedLamp *, 4> lamps, QLabel *volts, QLabel *milliamps)
    : m_lamps(lamps), m_volts(volts), m_milliamps(milliamps),
      m_readout(std::make_unique<ui::LatestRefresh>(
          [this] {
              // A text another step wrote after the last value (a cleared panel, a
              // message) stays. QLabel ignores an unchanged text.
              if (m_volts->text() == m_seenVolts)
                  m_volts->setText(voltsText(m_voltsValue));
              if (m_milliamps->text() == m_seenMilliamps)
                  m_milliamps->setText(milliampsText(m_milliampsValue));
          }))
{
}

// Defined here because the header only forward-declares ui::LatestRefresh, and unique_ptr needs
// the complete type to delete it.
WidgetLampPanel::~WidgetLampPanel() = default;

// Lamp 1 lies at index 0. Numbers such as 0 or 5 give null, which the callers must test for.
LedLamp *WidgetLampPanel::lamp(int lamp) const
{
    return lamp >= 1 && lamp <= 4 ? m_lamps[size_t(lamp - 1)] : nullptr;
}

int WidgetLampPanel::lampTag(int n) const
{
    const LedLamp *l = lamp(n);
    return l ? l->tag() : 0;
}

void WidgetLampPanel::setLampTag(int n, int code)
{
    if (LedLamp *l = lamp(n))
        l->setTag(code);
}

void WidgetLampPanel::setLampLit(int n, bool lit)
{
    if (LedLamp *l = lamp(n))
        l->setOn(lit); // repaints only when the lit state changes
}

QColor WidgetLampPanel::colour(LampColour c)
{
    switch (c) {
    // Read from the palette at the time of the call, so a later palette change reaches a lamp only
    // with the next setLampColours.
    case LampColour::ButtonFace: return QApplication::palette().color(QPalette::Button);
    case LampColour::Green: return QColor(0, 255, 0);
    case LampColour::Yellow: return QColor(255, 255, 0);
    case LampColour::Red: return QColor(255, 0, 0);
    }
    return {};
}

void WidgetLampPanel::setLampColours(int n, LampColour dark, LampColour lit)
{
    LedLamp *l = lamp(n);
    if (!l)
        return;
    l->setOffColour(colour(dark)); // the lamp repaints only on a new colour
    l->setOnColour(colour(lit));
}

void WidgetLampPanel::setLampVisible(int n, bool visible)
{
    if (LedLamp *l = lamp(n))
        l->setVisible(visible);
}

void WidgetLampPanel::setAnalogReadout(double volts, double milliamps)
{
    m_voltsValue = volts;
    m_milliampsValue = milliamps;
    m_seenVolts = m_volts->text();
    m_seenMilliamps = m_milliamps->text();
    m_readout->request();
}

} // namespace measure
