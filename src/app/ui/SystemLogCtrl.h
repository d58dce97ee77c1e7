// SystemLogCtrl: the log pane, painting the newest lines of the program log's ring.
#pragma once
#include <wx/control.h>

class wxDC;

class SystemLogCtrl : public wxControl
{
public:
    // Only the newest lines are ever shown; the rest stay in the ring.
    static constexpr int kVisibleLines = 75;
    static constexpr int kLineLeft = 5;
    static constexpr int kBottomMargin = 16;
    static constexpr int kLineHeight = 12;

    SystemLogCtrl(wxWindow* parent, const wxSize& size);

    // Top of ring line i (0 the newest) in a pane of the given height.
    static int LineTop(int clientHeight, int line) { return clientHeight - kBottomMargin - kLineHeight * line; }
    // Paints the pane's picture of the ring onto any device context of the given size.
    static void PaintLog(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
