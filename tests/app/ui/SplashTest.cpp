// Window tests of the splash: shown, redrawn, out of the way of modal dialogs, absent without its picture.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/splash.h>
#include <wx/timer.h>

#include "app/ui/FrameTestHelpers.h"
#include "app/ui/Splash.h"
#include "support/ConfigFixture.h"
#include "support/GuiEvents.h"
#include "support/TempDir.h"

// Checks the splash through its own members against a real window. SetSplashStatus and the info
// lines hold the texts, RedrawSplash puts them on screen by replacing the window, and the kept
// picture stays free of them. The window may vanish at a click, hide during a modal dialog or
// never exist when there is no picture, so m_screen has to be checked before each use.
TEST(SplashTest, ShowsRedrawsAndSurvivesAClickThatClosedIt)
{
    ScopedGlobalConfig config;
    LinkPictures();
    auto splash = std::make_unique<Splash>();
    ASSERT_NE(splash->m_screen.get(), nullptr);
    EXPECT_EQ(splash->m_title, "Velmar Skyloom 3D");
    EXPECT_EQ(splash->m_version, "Version 1.1.4.10");

    const wxImage clean = splash->m_picture.ConvertToImage();
    SetSplashStatus(splash.get(), "Checking for version updates", "", "");
    splash->m_infoLines[0] = "Update information";
    splash->m_infoLines[1] = "not available.";
    wxSplashScreen* first = splash->m_screen.get();
    RedrawSplash(splash.get());
    ASSERT_NE(splash->m_screen.get(), nullptr);
    EXPECT_NE(splash->m_screen.get(), first);
    // The shown picture carries the texts; the kept one is clean again.
    const wxImage shown = splash->m_screen->GetSplashWindow()->GetBitmap().ConvertToImage();
    shown.SaveFile(SKYLOOM_BINARY_DIR "/app_ui_splash.png", wxBITMAP_TYPE_PNG);
    const int h = shown.GetHeight();
    // The texts must darken two places: rows h - 90 to h - 20 at the left edge, and a strip at the
    // top right. For a picture 600 wide that strip covers columns 410 to 589.
    EXPECT_GT(DarkPixelsInRows(shown.GetSubImage(wxRect(0, 0, 200, h)), h - 90, h - 20), 0);
    EXPECT_GT(DarkPixelsInRows(shown.GetSubImage(wxRect(shown.GetWidth() - 190, 0, 180, 40)), 0, 40), 0);
    EXPECT_EQ(memcmp(splash->m_picture.ConvertToImage().GetData(), clean.GetData(),
                     static_cast<size_t>(clean.GetWidth()) * clean.GetHeight() * 3),
              0);

    // A click closes a splash window by itself; the splash must not touch it again.
    splash->m_screen->Close(true);
    // The window is destroyed in the event loop, not inside Close, so the test waits until
    // m_screen reads null. RedrawSplash and DestroySplash must then both cope with having no
    // window.
    EXPECT_TRUE(RunEventsUntil([&] { return splash->m_screen.get() == nullptr; }, 3000));
    RedrawSplash(splash.get());
    DestroySplash(splash.get());
    splash.reset();
    RunEventsFor(100);
}

TEST(SplashTest, StepsAsideWhileAModalDialogIsShown)
{
    ScopedGlobalConfig config;
    LinkPictures();
    Splash splash;
    ASSERT_NE(splash.m_screen.get(), nullptr);
    EXPECT_TRUE(splash.m_screen->IsShown());
    wxDialog dialog(nullptr, wxID_ANY, "A question", wxDefaultPosition, wxSize(300, 150));
    bool dialogShown = false;
    bool splashShown = true;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        dialogShown = dialog.IsShown();
        splashShown = splash.m_screen && splash.m_screen->IsShown();
        dialog.EndModal(wxID_OK);
    });
    // Started before ShowModal, which blocks: the timer fires inside the dialog's own loop, looks
    // at both windows and ends the dialog.
    look.StartOnce(300);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(splashShown) << "the splash stays on top of the dialog";
    ASSERT_NE(splash.m_screen.get(), nullptr);
    EXPECT_TRUE(splash.m_screen->IsShown()) << "the splash did not come back";
}

TEST(SplashTest, NoPictureNoWindow)
{
    ScopedGlobalConfig config; // an empty folder: no images/
    Splash splash;
    EXPECT_EQ(splash.m_screen.get(), nullptr);
    RedrawSplash(&splash);
    EXPECT_EQ(splash.m_screen.get(), nullptr);
}
