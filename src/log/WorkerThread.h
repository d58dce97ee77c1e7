// WorkerThread: one job on its own thread, started at most once, stopped and joined by its owner.
#pragma once
#include <atomic>
#include <thread>
#include <utility>

// The life every worker thread of the program shares (the sharing cycle, the FTP
// upload, the receiver's intake and its reconnection): the derived class decides
// in its constructor whether its job may run and, when it may, starts it; the
// owner may ask it to stop early and always joins it.
//
// The job runs on the derived object's members, so the derived destructor calls
// Stop() before they go; the join in this destructor only catches a derived class
// that started nothing or forgot.
class WorkerThread
{
public:
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // The job was started (it may have ended since).
    bool Started() const { return m_started; }
    // The job has ended, or was never started.
    bool Finished() const { return !m_started || m_finished.load(); }
    // Asks the job to stop at its next step and joins it. Safe to call more than
    // once, and before or after the job has ended.
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable() && !m_finished)
            OnStopRequested();
        if (m_thread.joinable())
            m_thread.join();
    }

protected:
    WorkerThread() = default;
    ~WorkerThread() { Stop(); }

    // Runs work on a new thread. The caller has set running (the one flag that lets
    // only one such job run in the program); when work returns the job is marked
    // finished and, as the very last act, running is cleared, so a new job can
    // start only once this one reads as finished.
    template <class Work>
    void Start(Work work, std::atomic<bool>& running)
    {
        m_started = true;
        m_thread = std::thread([this, work = std::move(work), &running]() mutable {
            work();
            m_finished = true;
            running = false;
        });
    }

    // Called by Stop() on the owner's thread while the job may still run: a job
    // blocked in a wait that cannot watch the stop flag ends the wait here.
    virtual void OnStopRequested() {}

    // Set by Stop(); the job tests it between its steps and hands it to its waits.
    const std::atomic<bool>& StopFlag() const { return m_stop; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    bool m_started = false;
    std::thread m_thread;
};
