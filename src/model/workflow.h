#pragma once
// The read and write of the connected sensor (TMainDlg::GetPara, PutPara and
// their buttons and timers live in workflow.cpp).
#include <QString>
#include <functional>

// Firmware version found by the identity readers (beside FAN1_Text).
extern QString Softwarestand_Text;

namespace workflow {

// The write (TMainDlg::SendParameter) and the register-set read of the older
// protocols (TForm_Kommunikation::qel_vrt_auslesen), replaceable by test fakes;
// empty: nothing is sent, the read counts as failed.
extern std::function<void()> sendParameter;
extern std::function<bool()> qel_vrt_auslesen;
// Both back to the real routines (tests replace them with fakes).
void resetSeams();

// The older designations: the classic qel and vrt-group sensors whose adapter
// may need a reset before a write.
bool olderDesignation(const QString &bezeichnung, const QString &familie);
// The kinds whose identity is re-read through detection before a write.
bool identityThroughDetection();

void reset();

} // namespace workflow
