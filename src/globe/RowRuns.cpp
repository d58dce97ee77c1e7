// RowRuns: a list's rows split into runs read by a few threads at once, for the frame's reads of thousands of aircraft.
#include "globe/RowRuns.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

std::atomic<size_t> g_rowsPerThread{RowRuns::kRowsPerThread};

// Held by the calling thread and its helpers alike, so that a helper that starts
// after the caller has returned touches only this, never the work.
struct Share
{
    size_t rows = 0;
    size_t runs = 0;
    const std::function<void(size_t, size_t)>* work = nullptr; // valid until every run has ended
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable ended;
    size_t endedRuns = 0;        // under mutex
    std::exception_ptr failure;  // the first, under mutex
};

void TakeRuns(Share& share)
{
    for (;;)
    {
        const size_t run = share.next.fetch_add(1);
        if (run >= share.runs)
            return;
        std::exception_ptr failure;
        try
        {
            (*share.work)(share.rows * run / share.runs, share.rows * (run + 1) / share.runs);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(share.mutex);
        if (failure && !share.failure)
            share.failure = failure;
        if (++share.endedRuns == share.runs)
            share.ended.notify_all();
    }
}

} // namespace

RowRuns::ScopedRowsPerThread::ScopedRowsPerThread(size_t rows)
    : m_before(g_rowsPerThread.exchange(std::max<size_t>(1, rows)))
{
}

RowRuns::ScopedRowsPerThread::~ScopedRowsPerThread()
{
    g_rowsPerThread = m_before;
}

unsigned int RowRuns::Threads(size_t rows, size_t rowsPerThread)
{
    const unsigned int cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t perThread = rowsPerThread > 0 ? rowsPerThread : g_rowsPerThread.load();
    return static_cast<unsigned int>(std::clamp<size_t>(rows / perThread, 1, std::min(kMostThreads, cores)));
}

size_t RowRuns::Runs(size_t rows, size_t rowsPerThread)
{
    const unsigned int threads = Threads(rows, rowsPerThread);
    return threads == 1 ? std::min<size_t>(rows, 1) : std::min<size_t>(rows, size_t{threads} * kRunsPerThread);
}

void RowRuns::ForEach(size_t rows, const std::function<void(size_t first, size_t end)>& work, size_t rowsPerThread)
{
    if (rows == 0)
        return;
    const unsigned int threads = Threads(rows, rowsPerThread);
    if (threads == 1)
    {
        work(0, rows);
        return;
    }
    auto share = std::make_shared<Share>();
    share->rows = rows;
    share->runs = Runs(rows, rowsPerThread);
    share->work = &work;
    for (unsigned int i = 1; i < threads; ++i)
    {
        try
        {
            std::thread([share] { TakeRuns(*share); }).detach();
        }
        catch (const std::system_error&)
        {
            break; // no more threads to be had: the others take the runs
        }
    }
    TakeRuns(*share);
    std::unique_lock<std::mutex> lock(share->mutex);
    share->ended.wait(lock, [&] { return share->endedRuns == share->runs; });
    if (share->failure)
        std::rethrow_exception(share->failure);
}
