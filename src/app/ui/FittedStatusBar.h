// FittedStatusBar: the main window's three-field status bar, its fixed fields wide enough for their texts in the desktop's font, shared out in a window too narrow for them.
#pragma once
#include <wx/statusbr.h>

#include <array>

#include "app/StatusBarModel.h"

// In a narrow window the fixed fields would keep their widths and the last ones run
// past the window's edge or under the size grip, their texts cut mid-word. Here they
// share the bar instead (FitStatusWidths), each keeping its present text whole where
// the bar has room; a text still cut ends with an ellipsis, and its tip shows it whole.
class FittedStatusBar : public wxStatusBar
{
public:
    explicit FittedStatusBar(wxWindow* parent);

private:
    // Sets the fields' widths for the bar's width and the texts it shows.
    void FitFields();
    void DoUpdateStatusText(int field) override;

    std::array<int, kStatusFieldCount> m_wanted{};
};
