// Rows read in runs on several threads: every row once, in runs that cover the list in order, on no more threads than allowed, and a failure reaches the caller after every run has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "globe/RowRuns.h"

TEST(RowRunsTest, EveryRowIsReadOnceInRunsThatCoverTheListInOrder)
{
    const size_t k = RowRuns::kRowsPerThread;
    const unsigned int cores = std::max(1u, std::thread::hardware_concurrency());
    for (const size_t rows : {size_t{0}, size_t{1}, k - 1, 2 * k + 7, 10 * k + 3})
    {
        SCOPED_TRACE(rows);
        std::vector<std::atomic<int>> visits(rows);
        std::mutex mutex;
        std::vector<std::pair<size_t, size_t>> runs;
        std::set<std::thread::id> threads;
        RowRuns::ForEach(rows, [&](size_t first, size_t end) {
            for (size_t row = first; row < end; ++row)
                ++visits[row];
            const std::lock_guard<std::mutex> lock(mutex);
            runs.emplace_back(first, end);
            threads.insert(std::this_thread::get_id());
        });
        for (size_t row = 0; row < rows; ++row)
            ASSERT_EQ(visits[row].load(), 1) << "row " << row;
        if (rows == 0)
        {
            EXPECT_TRUE(runs.empty());
            continue;
        }
        std::sort(runs.begin(), runs.end());
        ASSERT_EQ(runs.size(), RowRuns::Runs(rows));
        EXPECT_EQ(runs.front().first, 0u);
        EXPECT_EQ(runs.back().second, rows);
        for (size_t i = 1; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].first, runs[i - 1].second);
        // Below a thread's worth of rows, one run on the calling thread; above, as
        // many threads as the cores allow, up to the most, each with a few runs to take.
        const size_t expected = std::clamp<size_t>(rows / k, 1, std::min<size_t>(RowRuns::kMostThreads, cores));
        EXPECT_EQ(RowRuns::Threads(rows), expected);
        EXPECT_EQ(runs.size(), expected == 1 ? 1 : expected * RowRuns::kRunsPerThread);
        EXPECT_LE(threads.size(), expected);
        if (expected == 1)
        {
            EXPECT_EQ(*threads.begin(), std::this_thread::get_id());
        }
    }
}

TEST(RowRunsTest, AFailedRunReachesTheCallerAfterEveryRunHasEnded)
{
    const RowRuns::ScopedRowsPerThread small(10);
    const size_t rows = 40;
    if (RowRuns::Threads(rows) < 2)
        GTEST_SKIP() << "one core: one run";
    // The first run fails at once, or the last, while the others still read: the
    // failure must wait for them, as they use what the caller holds.
    const size_t runs = RowRuns::Runs(rows);
    std::atomic<size_t> ended{0};
    for (const size_t failing : {size_t{0}, rows - 1})
    {
        SCOPED_TRACE(failing);
        ended = 0;
        EXPECT_THROW(RowRuns::ForEach(rows,
                                      [&](size_t first, size_t end) {
                                          if (first <= failing && failing < end)
                                              throw std::runtime_error("a run failed");
                                          std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                          ++ended;
                                      }),
                     std::runtime_error);
        EXPECT_EQ(ended.load(), runs - 1);
    }
}
