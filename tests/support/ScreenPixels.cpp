// Window-test helpers: letting events run, reading back what the screen really shows.
#include "support/ScreenPixels.h"

#include <algorithm>
#include <cstdlib>

#include "support/ScreenCapture.h"

// Lets the event loop run, takes a shot of a freshly painted window, and measures drawn text in
// images by its dark pixels. A shot waits for the paint event, then for a further spell of events,
// before it reads the screen. The ink functions all share IsInk's threshold, so they agree on what
// counts as text.
void ProcessEventsFor(int milliseconds)
{
    ProcessEventsUntil([] { return false; }, milliseconds);
}

wxImage ScreenPixels(wxWindow* window, const wxRect& area)
{
    bool drawn = false;
    auto onPaint = [&drawn](wxPaintEvent& event) {
        drawn = true;
        // Without Skip the window's own paint handler would not run, and the shot would miss its
        // drawing.
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, onPaint);
    window->Refresh();
    ProcessEventsUntil([&] { return drawn; });
    window->Unbind(wxEVT_PAINT, onPaint);
    // The flag is set before the window's own handler has drawn, so the drawing still needs time
    // to reach the screen.
    ProcessEventsFor(100);
    wxImage shot = CaptureScreen(wxRect(window->ClientToScreen(area.GetPosition()), area.GetSize()));
    // A failed capture becomes a black image of the size asked for, in which every pixel counts as
    // ink.
    if (!shot.IsOk())
        shot = wxImage(area.GetSize());
    if (const char* keep = std::getenv("SKYLOOM_TEST_SHOTS"))
    {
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

bool IsInk(const wxImage& image, int x, int y)
{
    // The sum must stay below 330: grey 109 is ink (327), grey 110 is not, and pure red (255) is.
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 110;
}

int InkIn(const wxImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (IsInk(image, x, y))
                ++ink;
    return ink;
}

int FirstInkColumn(const wxImage& image)
{
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (IsInk(image, x, y))
                return x;
    return -1;
}

bool InkEndsInDots(const wxImage& image)
{
    int top = image.GetHeight();
    int bottom = -1;
    int last = -1;
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (IsInk(image, x, y))
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                last = x;
            }
    // An image without ink leaves bottom at -1 and ends here, as does ink only one row high.
    if (bottom <= top || last >= image.GetWidth() - 1)
        return false;
    // The last two columns of ink lie in the lowest third of the text's height.
    for (int x = last - 1; x <= last; ++x)
        for (int y = top; y < bottom - (bottom - top) / 3; ++y)
            if (IsInk(image, x, y))
                return false;
    // With ink in rows 10 to 22, rows 10 to 17 were empty in both columns.
    return true;
}
