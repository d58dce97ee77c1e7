// RowRuns: a list's rows split into runs read by a few threads at once, for the frame's reads of thousands of aircraft.
#include "globe/RowRuns.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace
{
std::atomic<size_t> g_rowsPerThread{RowRuns::kRowsPerThread};
}

RowRuns::ScopedRowsPerThread::ScopedRowsPerThread(size_t rows) : m_before(g_rowsPerThread.exchange(std::max<size_t>(1, rows)))
{
}

RowRuns::ScopedRowsPerThread::~ScopedRowsPerThread()
{
    g_rowsPerThread = m_before;
}

unsigned int RowRuns::Count(size_t rows)
{
    const unsigned int cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned int>(
        std::clamp<size_t>(rows / g_rowsPerThread.load(), 1, std::min(kMostThreads, cores)));
}

void RowRuns::ForEach(size_t rows, const std::function<void(size_t first, size_t end)>& work)
{
    if (rows == 0)
        return;
    const unsigned int count = Count(rows);
    const auto edge = [&](unsigned int i) { return rows * i / count; };
    std::vector<std::future<void>> others;
    others.reserve(count - 1);
    for (unsigned int i = 1; i < count; ++i)
        others.push_back(std::async(std::launch::async, [&, i] { work(edge(i), edge(i + 1)); }));
    // The calling thread's run; the others are waited for even when it throws.
    struct Join
    {
        std::vector<std::future<void>>& others;
        ~Join()
        {
            for (auto& other : others)
                if (other.valid())
                    other.wait();
        }
    } join{others};
    work(0, edge(1));
    for (auto& other : others)
        other.get();
}
