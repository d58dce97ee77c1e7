// Tests of the failure log: the first of each failure logged, the repeats counted until the run ends.
#include <gtest/gtest.h>

#include "log/RepeatedFailureLog.h"
#include "support/TestLog.h"

TEST(RepeatedFailureLog, EachFailureOnceThenHowOftenItCame)
{
    LogCapture log;
    {
        RepeatedFailureLog failures;
        for (int i = 0; i < 300; ++i)
        {
            failures.Failure("attempt to write a readonly database");
            failures.Failure("disk I/O error");
        }
        EXPECT_TRUE(failures.InRun());
        failures.EndRun();
        EXPECT_FALSE(failures.InRun());
        failures.EndRun(); // nothing more to say
        failures.Failure("attempt to write a readonly database");
        failures.Failure("attempt to write a readonly database");
    } // the end of the log's life ends its run
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "attempt to write a readonly database",
                               "disk I/O error",
                               "attempt to write a readonly database (299 more times)",
                               "disk I/O error (299 more times)",
                               "attempt to write a readonly database",
                               "attempt to write a readonly database (1 more time)",
                           }));
}

namespace
{
std::chrono::steady_clock::time_point g_now;
std::chrono::steady_clock::time_point TestNow()
{
    return g_now;
}
} // namespace

// A fault that comes and goes within one spell (a full disk still takes the writes that
// fit) is one run: a success ends it only once no failure came for the quiet time.
TEST(RepeatedFailureLog, ARunWithAQuietTimeLastsAcrossSuccessesWithinIt)
{
    using std::chrono::seconds;
    g_now = std::chrono::steady_clock::time_point(seconds(1000));
    LogCapture log;
    RepeatedFailureLog failures(seconds(60), TestNow);
    failures.Success(); // no run: nothing to say
    failures.Failure("database or disk is full");
    for (int second = 1; second <= 120; ++second)
    {
        g_now += seconds(1);
        // The writes that fit go through now and then, the others do not.
        if (second % 20 == 10)
            failures.Success();
        else
            failures.Failure("database or disk is full");
    }
    EXPECT_TRUE(failures.InRun());
    g_now += seconds(59);
    failures.Success();
    EXPECT_TRUE(failures.InRun()) << "59 s without a failure is still the spell";
    g_now += seconds(1);
    failures.Success();
    EXPECT_FALSE(failures.InRun());
    // Without a quiet time the first success ends the run, as before.
    RepeatedFailureLog plain;
    plain.Failure("database is locked");
    plain.Failure("database is locked");
    plain.Success();
    EXPECT_FALSE(plain.InRun());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "database or disk is full",
                               "database or disk is full (114 more times)",
                               "database is locked",
                               "database is locked (1 more time)",
                           }));
}
