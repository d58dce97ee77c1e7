// Window tests of the grids' picture renderer: placement, clipping and the status pictures' mask.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/rawbmp.h>

#include "app/ui/FlagCellRenderer.h"
#include "app/ui/NetworkFlagCellRenderer.h"

namespace
{

TEST(FlagCellRenderer, PicturesAreCentredButNeverBeforeTheCellCorner)
{
    EXPECT_EQ(FlagCellRenderer::PictureOffset(wxSize(22, 20), wxSize(20, 14)), wxPoint(1, 3));
    EXPECT_EQ(FlagCellRenderer::PictureOffset(wxSize(85, 20), wxSize(100, 50)), wxPoint(0, 0));
    EXPECT_EQ(FlagCellRenderer::PictureOffset(wxSize(85, 21), wxSize(20, 14)), wxPoint(32, 3));
}

// Draws a picture (white with a red centre pixel block) in a cell of a real grid and
// reads the pixels back.
wxImage DrawCell(FlagCellRenderer& renderer, const wxRect& rect, const wxColour& background)
{
    wxFrame frame(nullptr, wxID_ANY, "r");
    wxGrid grid(&frame, wxID_ANY);
    grid.CreateGrid(1, 1);
    wxBitmap canvas(120, 60, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(wxBrush(wxColour(0, 0, 0)));
    dc.Clear();
    wxGridCellAttr* attr = new wxGridCellAttr;
    attr->SetBackgroundColour(background);
    attr->SetTextColour(background);
    // The grid hands out a reference of its own; SetDefAttr does not take it over.
    wxGridCellAttr* cellAttr = grid.GetOrCreateCellAttr(0, 0);
    attr->SetDefAttr(cellAttr);
    renderer.Draw(grid, *attr, dc, rect, 0, 0, false);
    attr->DecRef();
    cellAttr->DecRef();
    dc.SelectObject(wxNullBitmap);
    return canvas.ConvertToImage();
}

TEST(FlagCellRenderer, WhiteIsTransparentOnlyWithTheMaskAndNothingSpillsOutOfTheCell)
{
    wxImage picture(100, 50);
    picture.SetRGB(wxRect(0, 0, 100, 50), 255, 255, 255);
    picture.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    const wxBitmap bitmap(picture);
    const wxRect cell(10, 10, 85, 20);
    const wxColour background(0, 0, 200);

    FlagCellRenderer masked(&bitmap, true, wxColour(255, 255, 255));
    wxImage withMask = DrawCell(masked, cell, background);
    EXPECT_EQ(wxColour(withMask.GetRed(11, 11), withMask.GetGreen(11, 11), withMask.GetBlue(11, 11)),
              wxColour(255, 0, 0));
    EXPECT_EQ(wxColour(withMask.GetRed(50, 20), withMask.GetGreen(50, 20), withMask.GetBlue(50, 20)), background);

    NetworkFlagCellRenderer plain(&bitmap, false, wxColour(255, 255, 255));
    wxImage without = DrawCell(plain, cell, background);
    EXPECT_EQ(wxColour(without.GetRed(50, 20), without.GetGreen(50, 20), without.GetBlue(50, 20)),
              wxColour(255, 255, 255));
    // Cut off at the cell's right and bottom edges.
    EXPECT_EQ(wxColour(without.GetRed(100, 20), without.GetGreen(100, 20), without.GetBlue(100, 20)),
              wxColour(0, 0, 0));
    EXPECT_EQ(wxColour(without.GetRed(50, 35), without.GetGreen(50, 35), without.GetBlue(50, 35)), wxColour(0, 0, 0));
    // The renderer keeps its own copy.
    EXPECT_FALSE(plain.GetBitmap().IsSameAs(bitmap));
}

} // namespace
