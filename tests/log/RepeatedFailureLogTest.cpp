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
