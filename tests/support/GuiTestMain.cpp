// Entry point of the window test executables: a test application under Xvfb.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <clocale>
#include <cstdio>

#include "log/ProgramLog.h"
#include "support/AssertHandler.h"
#include "support/TestLog.h"

namespace {
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new GuiTestApp);
    wxEntryStart(argc, argv);
    std::setlocale(LC_ALL, "C");
    if (!wxTheApp || !wxTheApp->CallOnInit())
        return 2;
    InstallLoggingAssertHandler();
    // Every test process logs into a file of its own: tests run in parallel.
    OpenLogFileAt(TestLogFilePath());
    int rc = RUN_ALL_TESTS();
    if (rc == 0)
        std::remove(g_logFilePath); // kept only when a test failed
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
