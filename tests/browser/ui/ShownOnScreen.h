// Window-test helpers of the browser: letting events run, reading back what the screen shows.
#pragma once
#include <wx/app.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>

// Delivers pending events (paints, idle, timers, calls after) until the condition holds
// or the time is up; true when it holds.
template <typename Condition>
bool ProcessEventsUntil(Condition done, int milliseconds = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    return done();
}

inline void ProcessEventsFor(int milliseconds)
{
    ProcessEventsUntil([] { return false; }, milliseconds);
}

// The screen's pixels under a rectangle of the window's client area, once the window
// has drawn itself afresh (the toolkit draws on its own clock, not at once).
inline wxImage ScreenPixels(wxWindow* window, const wxRect& area)
{
    bool drawn = false;
    auto onPaint = [&drawn](wxPaintEvent& event) {
        drawn = true;
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, onPaint);
    window->Refresh();
    ProcessEventsUntil([&] { return drawn; });
    window->Unbind(wxEVT_PAINT, onPaint);
    ProcessEventsFor(100);
    // Read from the X server on a connection of its own: what the screen really shows.
    const wxPoint origin = window->ClientToScreen(area.GetPosition());
    wxImage shot(area.GetSize());
    if (Display* display = XOpenDisplay(nullptr)) {
        XImage* pixels = XGetImage(display, DefaultRootWindow(display), origin.x, origin.y, area.width, area.height,
                                   AllPlanes, ZPixmap);
        for (int y = 0; pixels && y < area.height; ++y)
            for (int x = 0; x < area.width; ++x) {
                const unsigned long p = XGetPixel(pixels, x, y);
                shot.SetRGB(x, y, (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
            }
        if (pixels)
            XDestroyImage(pixels);
        XCloseDisplay(display);
    }
    if (const char* keep = std::getenv("SKYLOOM_TEST_SHOTS")) {
        static int n = 0;
        shot.SaveFile(wxString::Format("%s/shot%02d.png", keep, ++n), wxBITMAP_TYPE_PNG);
    }
    return shot;
}

// Pixels of the image that are all of the colour within a small tolerance.
inline int PixelsOf(const wxImage& image, const wxColour& colour, int tolerance = 12)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
                std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance)
                ++count;
    return count;
}

// Dark pixels: the ink of drawn text.
inline int InkIn(const wxImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 110)
                ++ink;
    return ink;
}
