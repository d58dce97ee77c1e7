// Tests of WorkerThread: started once, stopped and joined, finished before its running flag clears.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "log/WorkerThread.h"

namespace
{

using namespace std::chrono_literals;

// Waits up to 10 s for the condition; true when it came.
template <class Condition>
bool WaitFor(Condition condition)
{
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(10ms);
    return condition();
}

// A job that waits until it is released or stopped. It uses only state the test
// owns and the base's stop flag, so it may outlive this class's own members and be
// joined by the base's destructor alone.
class GatedJob : public WorkerThread
{
public:
    GatedJob(std::atomic<bool>& running, std::atomic<bool>& release, std::atomic<bool>& sawStop, bool start)
    {
        if (!start)
            return;
        running = true;
        Start(
            [this, &release, &sawStop] {
                WaitFor([&] { return release.load() || StopFlag().load(); });
                sawStop = StopFlag().load();
            },
            running);
    }
};

TEST(WorkerThread, AJobNeverStartedReadsAsFinishedAndStopsQuietly)
{
    std::atomic<bool> running{false}, release{false}, sawStop{false};
    GatedJob job(running, release, sawStop, false);
    EXPECT_FALSE(job.Started());
    EXPECT_TRUE(job.Finished());
    job.Stop();
    job.Stop();
    EXPECT_FALSE(running);
}

TEST(WorkerThread, StopEndsARunningJobEarlyAndJoinsIt)
{
    std::atomic<bool> running{false}, release{false}, sawStop{false};
    GatedJob job(running, release, sawStop, true);
    EXPECT_TRUE(job.Started());
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(job.Finished());
    EXPECT_TRUE(running);
    job.Stop();
    // Joined: everything the job did is over and visible.
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(job.Finished());
    EXPECT_FALSE(running);
    EXPECT_TRUE(job.Started());
    job.Stop();
}

TEST(WorkerThread, AJobThatEndsByItselfIsFinishedBeforeItsRunningFlagClears)
{
    for (int round = 0; round < 50; ++round)
    {
        std::atomic<bool> running{false}, release{true}, sawStop{false};
        GatedJob job(running, release, sawStop, true);
        ASSERT_TRUE(WaitFor([&] { return !running.load(); }));
        // A new job may start as soon as the flag clears; this one must read as over.
        EXPECT_TRUE(job.Finished());
        EXPECT_FALSE(sawStop);
    }
}

TEST(WorkerThread, TheDestructorStopsAndJoinsAJobStillRunning)
{
    std::atomic<bool> running{false}, release{false}, sawStop{false};
    {
        GatedJob job(running, release, sawStop, true);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(running);
}

} // namespace
