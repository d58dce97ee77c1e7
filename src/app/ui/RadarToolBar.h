// RadarToolBar: the radar toolbar, whose controls that do not fit its width are hidden rather than squeezed.
#pragma once
#include <wx/aui/auibar.h>
#include <wx/weakref.h>

#include <vector>

// The bar's layout gives its controls their widths in turn, and the first that does
// not fit gets what is left: on a narrow screen (800 pixels, or a large one at a
// display scale of 2) a button a few pixels wide, which GTK reports on the terminal
// as a negative width. The controls past the bar's end are hidden instead, from the
// last, before the bar lays them out, and shown again once it is wide enough for them.
class RadarToolBar : public wxAuiToolBar
{
public:
    using wxAuiToolBar::wxAuiToolBar;

    // The controls hidden because the bar was too narrow for them.
    size_t HiddenControls() const { return m_hidden.size(); }

private:
    void OnSize(wxSizeEvent& event);
    // Shows and hides controls so that the bar's minimum width fits its width.
    void FitControlsToWidth();
    // Shows the separators between shown controls, and none after the last.
    void ShowSeparatorsBetweenControls();
    // Moves the hidden separators out of sight, after a layout.
    void ParkHiddenSeparators();
    void HideControl(wxWindow* control);
    wxWindow* LastShownControl() const;
    // The last control shown when some shown control is narrower than it needs to be.
    wxWindow* LastShownIfAnySqueezed() const;

    std::vector<wxWeakRef<wxWindow>> m_hidden; // by this bar, in the order hidden
    wxDECLARE_EVENT_TABLE();
};
