// RunLoggedTests: the part of a test executable's main that the core and the window tests share.
#include "support/RunLoggedTests.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cstdio>

#include "log/ProgramLog.h"
#include "support/AssertHandler.h"
#include "support/FailureRecap.h"
#include "support/TestLog.h"

int RunLoggedTests()
{
    std::setlocale(LC_ALL, "C");
    InstallLoggingAssertHandler();
    // Every test process logs into a file of its own: tests run in parallel.
    OpenLogFileAt(TestLogFilePath());
    // Its lines come last, after the framework's summary.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap);
    const int rc = RUN_ALL_TESTS();
    if (rc == 0)
        std::remove(g_logFilePath); // kept only when a test failed
    return rc;
}
