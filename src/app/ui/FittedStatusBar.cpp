// FittedStatusBar: the main window's three-field status bar, its fixed fields wide enough for their texts in the desktop's font, shared out in a window too narrow for them.
#include "app/ui/FittedStatusBar.h"

#include <algorithm>

namespace
{

// A field's text starts a few pixels in from its edge and is cut at the other.
constexpr int kFieldPadding = 16;

} // namespace

FittedStatusBar::FittedStatusBar(wxWindow* parent)
    : wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE, "status_line")
{
    SetFieldsCount(kStatusFieldCount);
    for (int field = 0; field < kStatusFieldCount; ++field)
    {
        m_wanted[field] = kStatusFieldWidths[field];
        const wxString widest = WidestStatusText(field);
        if (m_wanted[field] > 0 && !widest.empty())
            m_wanted[field] = std::max(m_wanted[field], GetTextExtent(widest).x + kFieldPadding);
    }
    SetStatusWidths(kStatusFieldCount, m_wanted.data());
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitFields();
        event.Skip(); // the bar lays its fields out at the new size
    });
}

void FittedStatusBar::FitFields()
{
    const wxSize client = GetClientSize();
    // The grip takes a square at the bar's end.
    const int available = client.x - (HasFlag(wxSTB_SIZEGRIP) ? client.y : 0);
    // The texts are measured only when the window is too narrow for the wanted widths:
    // the heartbeat sets them at every fast cycle.
    const bool narrow = FitStatusWidths(m_wanted, {}, available) != m_wanted;
    std::array<int, kStatusFieldCount> needed{};
    for (int field = 0; narrow && field < kStatusFieldCount; ++field)
    {
        const wxString text = GetStatusText(field);
        needed[field] = text.empty() ? 0 : GetTextExtent(text).x + kFieldPadding;
    }
    const std::array<int, kStatusFieldCount> widths = FitStatusWidths(m_wanted, needed, available);
    for (int field = 0; field < kStatusFieldCount; ++field)
        if (GetStatusWidth(field) != widths[field])
        {
            SetStatusWidths(kStatusFieldCount, widths.data());
            return;
        }
}

void FittedStatusBar::DoUpdateStatusText(int field)
{
    FitFields();
    wxStatusBar::DoUpdateStatusText(field);
}
