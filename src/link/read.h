#pragma once
// The parameter read: the reply of a block, dump or register read turned into the
// block text of the expert form's MemoSensor (as read) and MemoParams (to edit),
// then handed to the family dispatch. The steps run in the detection window's
// Timer_GetTimer and Timer_send_HRTimer; what is here are the main window's three
// conversions and the take-over they share.
#include <QString>
#include <QStringList>
#include <optional>

#include "model/dispatch.h"

// Register replies (Memo2, echo and value lines in pairs) to MemoSensor and MemoParams.
void Memo1ToMemoSensor();
// The block reply in Form_Kommunikation->HexRead to the memos, then the take-over.
void Memo1RPToMemoForm();
// The joined dump reply in Form_Kommunikation->HexRead to the memos; a bad check
// schedules a re-read (at most five), a good one is taken over.
void Memo1HRToMemoForm();

// Dump re-reads after a bad check (a private field of the main window there).
extern quint8 Sendeversuche;

namespace readpending {

// The codec whose identity reader (Get_NR_VS_DI_VH_*) a declined read runs for a
// designation; none for a designation without one.
std::optional<Codec> identityCodecFor(const QString &designation, int typeNumber);

void reset();

} // namespace readpending
