// Window-test checks that the browser's windows show their texts whole in the desktop's font, with a screenshot of each.
#pragma once
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "support/ScreenPixels.h"

// Saves what the screen shows of the window beside the build (for a person to look at).
inline void SaveShot(wxWindow* window, const std::string& name)
{
    const wxImage shot = ScreenPixels(window, wxRect(window->GetClientSize()));
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(wxString(SKYLOOM_BINARY_DIR "/") + name, wxBITMAP_TYPE_PNG));
    EXPECT_GT(InkIn(shot), 0);
}

// Every shown window inside lies within its parent, and no static text, button or check
// box cuts its label (the checks the command dialogs' test makes), at any depth.
inline void ExpectLabelsWhole(wxWindow* parent, const std::string& where)
{
    const wxRect inside(parent->GetClientSize());
    for (wxWindow* child : parent->GetChildren())
    {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        const wxRect area = child->GetRect();
        EXPECT_TRUE(inside.Contains(area))
            << where << ": \"" << child->GetLabel() << "\" at " << area.x << "," << area.y << " " << area.width << "x"
            << area.height << " outside " << inside.width << "x" << inside.height;
        wxSize needed;
        if (dynamic_cast<wxStaticText*>(child))
            needed = child->GetBestSize();
        else if (dynamic_cast<wxButton*>(child))
            needed = child->GetTextExtent(child->GetLabel()) + wxSize(8, 0);
        else if (dynamic_cast<wxCheckBox*>(child))
            needed = child->GetTextExtent(child->GetLabel()) + wxSize(20, 0);
        EXPECT_GE(area.width, needed.x) << where << ": \"" << child->GetLabel() << "\" is cut";
        EXPECT_GE(area.height, needed.y) << where << ": \"" << child->GetLabel() << "\" is cut";
        if (!dynamic_cast<wxGrid*>(child)) // a grid's own windows scroll
            ExpectLabelsWhole(child, where);
    }
}

// The width a text box needs to show its whole value.
inline int TextBoxNeeds(wxTextCtrl* box)
{
    return box->GetSizeFromTextSize(box->GetTextExtent(box->GetValue()).x).x;
}

// The width a grid's cell needs to show its whole text (the grid's cell font and a margin).
inline int CellNeeds(wxGrid* grid, int row, int col)
{
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetCellFont(row, col));
    return dc.GetTextExtent(grid->GetCellValue(row, col)).x + 4;
}
