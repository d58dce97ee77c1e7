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
    {
        m_finished = true;
        return;
    }
    bool idle = false;
    if (!g_sharingCycleRunning.compare_exchange_strong(idle, true))
    {
        m_finished = true;
        return;
    }
    LogMessage("Pelorix: Thread Starting");
    FetchedSharingFiles& memory = fetched ? *fetched : g_fetchedSharingFiles;
    m_thread = std::thread([this, &settings, &memory, options = std::move(options)]() mutable {
        SharingCycle(settings, memory, std::move(options), m_stop).Run();
        m_finished = true;
        g_sharingCycleRunning = false; // the very last act: a new cycle may start
    });
}

PelorixThread::~PelorixThread()
{
    Stop();
}

void PelorixThread::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
    {
        m_thread.join();
        m_joined = true;
    }
}

bool PelorixThread::IsCycleRunning()
{
    return g_sharingCycleRunning.load();
}

bool PelorixThread::IsCycleRunning(SharingSettings& settings)
{
    return IsCycleRunning() || SharingHandOver(settings).AwaitingMerge();
}
