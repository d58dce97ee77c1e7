// Window test support: letting the framework deliver events for a while, and reading what a window shows.
#pragma once
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <cstdlib>

// Lets the framework deliver events (timer ticks, paints, idle deletions) for a while.
inline void RunEventsFor(int milliseconds)
{
    wxEventLoop loop;
    wxEventLoopActivator activator(&loop);
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(milliseconds);
    loop.Run();
}

// Runs events until the condition holds, at most the given time.
template <typename Condition>
bool RunEventsUntil(Condition condition, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && !condition(); waited += 50)
        RunEventsFor(50);
    return condition();
}

// Runs events until the window has painted itself (at most 3 s), then a little longer
// so that the X server has the pixels.
inline void WaitForPaint(wxWindow* window)
{
    bool painted = false;
    auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, onPaint);
    window->Refresh();
    RunEventsUntil([&] { return painted; }, 3000);
    window->Unbind(wxEVT_PAINT, onPaint);
    RunEventsFor(100);
}

// What is on the screen in the window's client area, read from the X server.
wxImage CaptureWindow(wxWindow* window);

// The number of pixels within 40 of the colour in each channel.
inline int CountPixelsNear(const wxImage& image, int r, int g, int b)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(image.GetRed(x, y) - r) < 40 && std::abs(image.GetGreen(x, y) - g) < 40 &&
                std::abs(image.GetBlue(x, y) - b) < 40)
                ++count;
    return count;
}

// With SKYLOOM_SCREENSHOT_DIR set, keeps a picture of what a test looked at as <name>.png there.
inline void KeepScreenshot(const wxImage& image, const char* name)
{
    if (const char* dir = std::getenv("SKYLOOM_SCREENSHOT_DIR"))
        image.SaveFile(wxString(dir) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}
