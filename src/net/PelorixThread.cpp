// PelorixThread: the position-sharing worker, one cycle per start on its own thread, stopped and joined by its owner.
#include "net/PelorixThread.h"

#include "log/ProgramLog.h"
#include "net/FetchedSharingFiles.h"
#include "net/SharingHandOver.h"

std::atomic<bool> g_sharingCycleRunning{false};
FetchedSharingFiles g_fetchedSharingFiles;

PelorixThread::PelorixThread(SharingSettings& settings, SharingCycleOptions options, FetchedSharingFiles* fetched)
{
    if (SharingHandOver(settings).AwaitingMerge())
        return;
    bool idle = false;
    if (!g_sharingCycleRunning.compare_exchange_strong(idle, true))
        return;
    LogMessage("Pelorix: Thread Starting");
    FetchedSharingFiles& memory = fetched ? *fetched : g_fetchedSharingFiles;
    // g_sharingCycleRunning is cleared as the cycle's very last act: a new cycle may start.
    Start(
        [this, &settings, &memory, options = std::move(options)]() mutable {
            SharingCycle(settings, memory, std::move(options), StopFlag()).Run();
        },
        g_sharingCycleRunning);
}

PelorixThread::~PelorixThread()
{
    Stop();
}

bool PelorixThread::IsCycleRunning()
{
    return g_sharingCycleRunning.load();
}

bool PelorixThread::IsCycleRunning(SharingSettings& settings)
{
    return IsCycleRunning() || SharingHandOver(settings).AwaitingMerge();
}
