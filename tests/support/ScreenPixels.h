// Window-test helpers: letting events run, reading back what the screen really shows.
#pragma once
#include <wx/app.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>

// Delivers pending events (paints, idle, timers, calls after) until the condition holds
// or the time is up; true when it holds.
template <typename Condition>
bool ProcessEventsUntil(Condition done, int milliseconds = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done() && std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    return done();
}

void ProcessEventsFor(int milliseconds);

// The screen's pixels under a rectangle of the window's client area, once the window
// has drawn itself afresh (the toolkit draws on its own clock, not at once). Read from
// the X server on a connection of its own. With SKYLOOM_TEST_SHOTS=<folder> each shot is
// also saved there as a PNG.
wxImage ScreenPixels(wxWindow* window, const wxRect& area);

// Pixels of the image that are all of the colour within a small tolerance.
int PixelsOf(const wxImage& image, const wxColour& colour, int tolerance = 12);

// Dark pixels: the ink of drawn text.
int InkIn(const wxImage& image);
bool IsInk(const wxImage& image, int x, int y);
// The first column from the left that holds ink; -1 when none does.
int FirstInkColumn(const wxImage& image);
// Whether the text drawn in the image ends in an ellipsis: its last ink is dots on the
// line its letters stand on, short of the image's right edge (not a letter cut there).
bool InkEndsInDots(const wxImage& image);
