// Window-test helpers: letting events run, reading back what the screen really shows.
#include "support/ScreenPixels.h"

#include <cstdlib>

// Xlib's macros (Bool, Status, None...) stay inside this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void ProcessEventsFor(int milliseconds)
{
    ProcessEventsUntil([] { return false; }, milliseconds);
}

wxImage ScreenPixels(wxWindow* window, const wxRect& area)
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

int PixelsOf(const wxImage& image, const wxColour& colour, int tolerance)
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

int InkIn(const wxImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 110)
                ++ink;
    return ink;
}
