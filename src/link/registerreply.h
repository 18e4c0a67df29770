#pragma once
// The wait for one register's reply, run by every register read and read-back.
#include "link/telegram.h"

#include <optional>

class Lines;

// The reply to `request` among the lines `log` took in after `mark`, in the form
// telegram::findRegisterReply takes it; nothing when it did not come within
// timeout_ms, on Abort, or when the log went away during the wait.
std::optional<telegram::RegisterReply> waitForRegisterReply(Lines *log, qint64 mark, const QByteArray &request,
                                                            bool pef, int timeout_ms);
