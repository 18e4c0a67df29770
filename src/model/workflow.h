#pragma once
// The read and write of the connected sensor (TMainDlg::GetPara, PutPara and
// their buttons and timers live in workflow.cpp).
#include <QString>
#include <functional>

// Firmware version found by the identity readers (beside FAN1_Text).
extern QString Softwarestand_Text;

namespace workflow {

// Stands for TMainDlg::SendParameter (the block or register write of MemoParams),
// built elsewhere; empty: nothing is sent.
extern std::function<void()> sendParameter;
// Stands for TForm_Kommunikation::qel_vrt_auslesen (the register-set read of the
// older protocols), built elsewhere; empty: the read counts as failed.
extern std::function<bool()> qel_vrt_auslesen;

// The older designations: the classic qel and vrt-group sensors whose adapter
// may need a reset before a write.
bool olderDesignation(const QString &bezeichnung, const QString &familie);
// The kinds whose identity is re-read through detection before a write.
bool identityThroughDetection();

void reset();

} // namespace workflow
