// SystemLogCtrl: the log pane, painting the newest lines of the program log's ring.
#include "app/ui/SystemLogCtrl.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <cstring>
#include <mutex>

#include "log/ProgramLog.h"

wxBEGIN_EVENT_TABLE(SystemLogCtrl, wxControl)
    EVT_PAINT(SystemLogCtrl::OnPaint)
    EVT_SIZE(SystemLogCtrl::OnSize)
    EVT_ERASE_BACKGROUND(SystemLogCtrl::OnEraseBackground)
wxEND_EVENT_TABLE()

SystemLogCtrl::SystemLogCtrl(wxWindow* parent, const wxSize& size)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE, wxDefaultValidator, "control")
{}

void SystemLogCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintLog(dc, GetClientSize());
}

void SystemLogCtrl::PaintLog(wxDC& dc, const wxSize& size)
{
    const int w = size.x;
    const int h = size.y;

    // A snapshot of the ring taken under the log's lock: a line logged meanwhile is
    // painted whole, now or next time. Drawing happens outside the lock, because a
    // failed framework assert while drawing logs, and the lock is not recursive.
    char lines[kVisibleLines][kLogLineBytes];
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        std::memcpy(lines, g_logLines, sizeof(lines));
    }

    dc.SetFont(*wxNORMAL_FONT);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(0, 0, w, h);
    dc.SetTextForeground(*wxBLACK);
    for (int i = 0; i < kVisibleLines; ++i)
    {
        if (lines[i][0] == '\0')
            continue;
        const int top = LineTop(h, i);
        if (top + kLineHeight < 0)
            break;
        dc.DrawText(wxString::FromUTF8(lines[i]), kLineLeft, top);
    }
}

void SystemLogCtrl::OnSize(wxSizeEvent&)
{
    Refresh();
}

void SystemLogCtrl::OnEraseBackground(wxEraseEvent&)
{
    // The paint handler fills the whole pane; erasing first would only flicker.
}
