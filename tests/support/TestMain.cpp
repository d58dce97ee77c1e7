// Entry point of the core test executables: the framework's base without a display.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "support/RunLoggedTests.h"
#include "support/TestFeedPort.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Before any session or program starts: none of them binds 30003.
    TestFeedPort();
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    return RunLoggedTests();
}
