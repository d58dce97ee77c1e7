// Entry point of the window test executables: a test application under Xvfb.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "support/RunLoggedTests.h"
#include "support/TestFeedPort.h"

namespace
{
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Before any session or program starts: none of them binds 30003.
    TestFeedPort();
    wxApp::SetInstance(new GuiTestApp);
    wxEntryStart(argc, argv);
    if (!wxTheApp || !wxTheApp->CallOnInit())
        return 2;
    const int rc = RunLoggedTests();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
