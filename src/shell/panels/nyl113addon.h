#pragma once
// The nyl113 address map's own controls on page "ADD ON" of PageControl_nyl113: the
// teach-in inputs and the three IO-Link tags (their change handler is the vrt+ tags').
class AddonArea;

namespace panels {
void buildNyl113MapControls(AddonArea *area);
}
