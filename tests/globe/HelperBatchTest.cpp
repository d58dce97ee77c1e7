// Pieces of work shared with the kept helper threads: each piece once, the caller never held up by helpers that are busy elsewhere, nothing left running once the batch has gone, and the helpers at the caller's priority.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "globe/HelperBatch.h"

namespace
{

// Holds the pieces that reach it until it is opened.
class Gate
{
public:
    void Pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    bool WaitForWaiting(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_waiting >= count; });
    }
    void Open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_open = false;
};

} // namespace

TEST(HelperBatchTest, EveryPieceIsDoneOnceOnTheCallerAndTheHelpersAskedFor)
{
    for (const unsigned int helpers : {0u, 1u, 3u, 9u})
    {
        for (const size_t count : {size_t{0}, size_t{1}, size_t{64}})
        {
            SCOPED_TRACE(testing::Message() << helpers << " helpers, " << count << " pieces");
            std::vector<std::atomic<int>> done(count);
            std::mutex mutex;
            std::set<std::thread::id> threads;
            HelperBatch batch(
                count,
                [&](size_t piece) {
                    ++done[piece];
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    const std::lock_guard<std::mutex> lock(mutex);
                    threads.insert(std::this_thread::get_id());
                },
                helpers);
            batch.TakeAndWait();
            EXPECT_TRUE(batch.Ended());
            for (size_t piece = 0; piece < count; ++piece)
                ASSERT_EQ(done[piece].load(), 1) << "piece " << piece;
            EXPECT_LE(threads.size(), std::min<size_t>(helpers, HelperBatch::kMostHelpers) + 1);
            if (helpers == 0 && count > 0)
            {
                EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
            }
        }
    }
}

TEST(HelperBatchTest, TheCallerDoesThePiecesWhileEveryHelperIsBusyElsewhere)
{
    // A first batch holds every helper there is (its pieces wait at the gate) and is
    // done by the helpers alone.
    Gate gate;
    auto first = std::make_unique<HelperBatch>(
        HelperBatch::kMostHelpers, [&](size_t) { gate.Pass(); }, HelperBatch::kMostHelpers);
    ASSERT_TRUE(gate.WaitForWaiting(HelperBatch::kMostHelpers));
    EXPECT_FALSE(first->Ended());

    // A second batch asks for helpers, which are all busy: its caller does every piece
    // and does not wait for them.
    std::mutex mutex;
    std::set<std::thread::id> threads;
    HelperBatch second(
        16,
        [&](size_t) {
            const std::lock_guard<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
        },
        3);
    second.TakeAndWait();
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_FALSE(first->Ended());

    gate.Open();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!first->Ended() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(first->Ended()) << "Ended answers without waiting and turns true";
}

TEST(HelperBatchTest, ABatchThatGoesFinishesItsPiecesFirstAndAFailureComesAfterAll)
{
    std::atomic<int> done{0};
    {
        HelperBatch batch(
            8,
            [&](size_t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++done;
            },
            2);
    }
    EXPECT_EQ(done.load(), 8) << "every piece ended before the batch went";

    done = 0;
    HelperBatch failing(
        8,
        [&](size_t piece) {
            if (piece == 0)
                throw std::runtime_error("a piece failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++done;
        },
        3);
    EXPECT_THROW(failing.TakeAndWait(), std::runtime_error);
    EXPECT_EQ(done.load(), 7);
    EXPECT_NO_THROW(failing.TakeAndWait()) << "thrown once";
}

// The caller waits for the pieces a helper has taken: a helper below its priority
// would keep it waiting on a loaded machine.
TEST(HelperBatchTest, TheHelpersRunAtTheCallersPriority)
{
    const int callerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<int> helperNices;
    Gate gate;
    HelperBatch batch(
        1,
        [&](size_t) {
            if (std::this_thread::get_id() != caller)
            {
                const std::lock_guard<std::mutex> lock(mutex);
                helperNices.push_back(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())));
            }
            gate.Pass();
        },
        1);
    // The caller has not taken a piece yet: the one at the gate is a helper's.
    ASSERT_TRUE(gate.WaitForWaiting(1));
    gate.Open();
    batch.TakeAndWait();
    ASSERT_EQ(helperNices.size(), 1u);
    EXPECT_EQ(helperNices[0], callerNice);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), callerNice) << "the caller keeps its own";
}
