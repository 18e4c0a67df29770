/*
 * Each check searches all lines logged since the mark again, so echo and value need not arrive
 * together.
 */
#include "link/registerreply.h"

#include "ui/memo.h"
#include "ui/wait.h"

#include <QPointer>

std::optional<telegram::RegisterReply> waitForRegisterReply(Lines *log, qint64 mark, const QByteArray &request,
                                                            bool pef, int timeout_ms)
{
    const QPointer<Lines> alive(log);
    std::optional<telegram::RegisterReply> reply;
    WaitUntil([&] {
        // Ends the wait with reply still empty, since a match would have ended it earlier.
        if (!alive)
            return true;
        reply = telegram::findRegisterReply(alive->linesSince(mark), request, pef);
        return reply.has_value();
    }, timeout_ms);
    return reply;
}
