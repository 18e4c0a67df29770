#pragma once
// Service buttons of the expert form that start transfers outside the read and
// write workflow (direct send, dump areas, protected areas), the default block
// for comparison and the header buttons of the parameter memos.
class TForm1;

namespace expert {

// Connects the buttons to the handlers below (once, when the form is built).
void connectServiceControls(TForm1 *form);

// MemoParams as it stands: no question, no identity read, no codec.
void Button_direkt_sendenClick();
void Button_HRClick();
void XR_RenesasClick();
void XW_RenesasClick();
void YR_RenesasClick();
void YW_RenesasClick();
void Button_vrt_geschuetzter_BereichClick();
void Button_fyr_geschuetzter_BereichClick();
void Button_zefa_geschuetzter_BereichClick();
void Button_kibo_geschuetzter_BereichClick();
// The default block of the sensor in the status bar, only shown in MemoDefault.
void LbButton_Load_defaultClick();
// Memo header buttons: their memo gets the focus and its whole text is selected;
// Panel7 selects MemoSensor's text without moving the focus.
void Button_DefaultClick();
void Button_fileClick();
void Button4Click();
void Button3Click();
void Panel7Click();

} // namespace expert
