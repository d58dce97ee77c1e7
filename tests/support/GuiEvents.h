// Test support for window tests: letting the framework run its events for a while, and what a window shows.
#pragma once
#include <wx/image.h>
#include <wx/window.h>

#include <cstring>

#include "support/EventLoopWait.h"
#include "support/ScreenCapture.h"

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

// What is on the screen in the window's client area (or the part of it given).
inline wxImage CaptureWindow(wxWindow* window, wxRect area = wxRect())
{
    window->Update();
    if (area.IsEmpty())
        area = wxRect(wxPoint(0, 0), window->GetClientSize());
    return CaptureScreen(wxRect(window->ClientToScreen(area.GetPosition()), area.GetSize()));
}

inline bool SameImages(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}
