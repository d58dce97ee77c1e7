// PelorixThread: the position-sharing worker, one cycle per start on its own thread, stopped and joined by its owner.
#pragma once
#include <atomic>

#include "net/SharingCycle.h"
#include "log/WorkerThread.h"

class FetchedSharingFiles;
class SharingSettings;

// Set from the start of a cycle until its last act; at most one cycle runs.
extern std::atomic<bool> g_sharingCycleRunning;
// The names fetched lately, kept across cycles for the whole run.
extern FetchedSharingFiles g_fetchedSharingFiles;

class PelorixThread : public WorkerThread
{
public:
    // Starts one cycle, unless a cycle runs or the last cycle's records still wait to be
    // merged (then Started() is false and nothing happens). The upload file must be
    // written before. fetched defaults to g_fetchedSharingFiles.
    explicit PelorixThread(SharingSettings& settings, SharingCycleOptions options = SharingCycleOptions::Defaults(),
                           FetchedSharingFiles* fetched = nullptr);
    // Stops and joins the cycle.
    ~PelorixThread();

    // Finished(): the cycle has made its hand-over (or never started). Stop() ends
    // the cycle early (its requests are cancelled; it still hands over what it has)
    // and joins the thread.

    // A cycle is running.
    static bool IsCycleRunning();
    // A cycle is running, or the records of the last one wait for the timer's merge;
    // the main window writes the upload file and starts a cycle only when neither holds.
    static bool IsCycleRunning(SharingSettings& settings);
};
