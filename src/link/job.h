#pragma once
// A read or write job (the read button, PutPara, the debug write, the terminal's
// TM request, and the detection started for them). While one runs, Kommu stays
// closed and no other job starts. Whatever way it ends (success, refusal,
// failure, abort, time-out), its end clears the job flags and prepared telegrams
// and opens Kommu again, in one place: the destructor.
#include <QtGlobal>

class TransferJob {
public:
    // Closes Kommu. Only one job runs at a time: a caller checks running() first; a
    // job made while another runs is part of that one and ends nothing itself.
    TransferJob();
    ~TransferJob();
    TransferJob(const TransferJob &) = delete;
    TransferJob &operator=(const TransferJob &) = delete;

    static bool running();

    // Waits, keeping the interface alive, until the detection, read steps, write
    // replies and second telegram the job started have run out, or ms have passed.
    // An abort does not end this wait: it ends those steps.
    void settle(int ms = kSettleMs);
    // No step of a job is still scheduled.
    static bool settled();

    // The progress dialog shows a hint the user has to act on (the adapter's RESET
    // key): the job's end leaves it open.
    static void keepHint();

    static constexpr int kSettleMs = 60000;

private:
    bool m_nested = false;
    bool m_keepHint = false;
};

namespace linkjob {
// The job flags and prepared telegrams back to "no job": Senden, nur_auslesen,
// BK_tempo, Do_TM, DW_send, dump, dump_Arbeitsbereich, dump_Default.
void clearJobFlags();
} // namespace linkjob
