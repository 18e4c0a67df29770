#pragma once
class QWidget;

namespace panels {
// Puts w into the area's box layout, before a closing stretch; an area without a
// layout gets a vertical one. Several panels share some areas of the main window.
void addTo(QWidget *area, QWidget *w);
} // namespace panels
