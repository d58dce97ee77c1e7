// Entry point of the core test executables: the framework's base without a display.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "support/RunLoggedTests.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    return RunLoggedTests();
}
