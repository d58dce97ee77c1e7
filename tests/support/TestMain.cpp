// Entry point of the core test executables: the framework's base without a display.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/debug.h>
#include <clocale>
#include <cstdio>

#include "log/ProgramLog.h"
#include "support/AssertHandler.h"
#include "support/TestLog.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::setlocale(LC_ALL, "C");
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    InstallLoggingAssertHandler();
    // Every test process logs into a file of its own: tests run in parallel.
    OpenLogFileAt(TestLogFilePath());
    int rc = RUN_ALL_TESTS();
    if (rc == 0)
        std::remove(g_logFilePath); // kept only when a test failed
    return rc;
}
