// Test support: a window test under a window manager on the tests' screen, over a stand-in of the main window maximised as the program's is.
#pragma once
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/EventLoopWait.h"
// Last: X11's macros clash with names above.
#include "support/ScreenWithWindowManager.h"

class UnderAWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ScreenWithWindowManager::WindowManagerInstalled())
            GTEST_SKIP() << ScreenWithWindowManager::kWindowManager
                         << " is not installed (scripts/setup.sh installs it)";
        const char* display = std::getenv("DISPLAY");
        m_manager.emplace(std::string(display ? display : ""));
        ASSERT_TRUE(m_manager->Ready()) << "no display, or the window manager did not come up";
        // Shown first and maximised: the toolkit then knows the manager's frame only as
        // it is around a maximised window, as in the program.
        m_main = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(20, 20), wxSize(300, 200));
        m_main->Show();
        m_main->Maximize();
        RunEventsFor(500);
    }
    void TearDown() override
    {
        if (m_main)
            m_main->Destroy();
        RunEventsFor(100);
        m_manager.reset();
    }

    // Shows the dialog until its window manager has framed and placed it (the frame
    // comes after the first mapping); false when it did not come up.
    static bool ShowFramed(wxDialog& dialog)
    {
        dialog.Show();
        if (!RunEventsUntil([&] { return dialog.IsShownOnScreen(); }, 5000))
            return false;
        RunEventsFor(1500);
        return true;
    }

    std::optional<ScreenWithWindowManager> m_manager;
    wxFrame* m_main = nullptr;
};
