// RowRuns: a list's rows split into runs read by a few threads at once, for the frame's reads of thousands of aircraft.
#include "globe/RowRuns.h"

#include <algorithm>
#include <atomic>

#include "globe/HelperBatch.h"

namespace
{

// Splits rows into runs shared by the calling thread and a few helpers. ForEach passes through to
// ForEachRun, which either calls the work once for all rows or hands the runs to a HelperBatch.
// Both paths take their split from Threads, which reads this shared setting on each call.
std::atomic<size_t> g_rowsPerThread{RowRuns::kRowsPerThread};

} // namespace

RowRuns::ScopedRowsPerThread::ScopedRowsPerThread(size_t rows)
    : m_before(g_rowsPerThread.exchange(std::max<size_t>(1, rows)))
{}

RowRuns::ScopedRowsPerThread::~ScopedRowsPerThread()
{
    // Puts back the value found at construction, so nested scopes must end in reverse order.
    g_rowsPerThread = m_before;
}

unsigned int RowRuns::Threads(size_t rows, size_t rowsPerThread)
{
    const unsigned int cores = HelperBatch::Cores();
    const size_t scoped = g_rowsPerThread.load();
    // The smaller wins: a caller's 128 against the default 1024 gives 128.
    const size_t perThread = rowsPerThread > 0 ? std::min(rowsPerThread, scoped) : scoped;
    return static_cast<unsigned int>(std::clamp<size_t>(rows / perThread, 1, std::min(kMostThreads, cores)));
}

size_t RowRuns::Runs(size_t rows, size_t rowsPerThread)
{
    const unsigned int threads = Threads(rows, rowsPerThread);
    return threads == 1 ? std::min<size_t>(rows, 1) : std::min<size_t>(rows, size_t{threads} * kRunsPerThread);
}

void RowRuns::ForEach(size_t rows, const std::function<void(size_t first, size_t end)>& work, size_t rowsPerThread)
{
    ForEachRun(
        rows, [&work](size_t, size_t first, size_t end) { work(first, end); }, rowsPerThread);
}

void RowRuns::ForEachRun(size_t rows, const std::function<void(size_t run, size_t first, size_t end)>& work,
                         size_t rowsPerThread)
{
    if (rows == 0)
        return;
    const unsigned int threads = Threads(rows, rowsPerThread);
    if (threads == 1)
    {
        work(0, 0, rows);
        return;
    }
    const size_t runs = Runs(rows, rowsPerThread);
    // Neighbouring runs share a bound, so no row is missed or repeated: 20 rows in 8 runs split at
    // 0, 2, 5, 7, 10 and so on.
    HelperBatch batch(
        runs, [&](size_t run) { work(run, rows * run / runs, rows * (run + 1) / runs); }, threads - 1);
    batch.TakeAndWait();
}
