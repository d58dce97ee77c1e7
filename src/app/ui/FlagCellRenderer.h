// The aircraft grid's cell renderer: the cell text with a status, flag, logo or type picture over it.
#pragma once
#include <wx/bitmap.h>
#include <wx/grid.h>

#include "grid/ui/TextFitRenderer.h"

class FlagCellRenderer : public TextFitRenderer
{
public:
    // Keeps a copy of its own of the picture (may be null); with useMask, pixels of
    // maskColour become transparent.
    FlagCellRenderer(const wxBitmap* picture, bool useMask, const wxColour& maskColour);
    ~FlagCellRenderer() override = default;

    // The text as any text cell, then the picture centred, cut off at the cell's edges.
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override;

    // Where the picture's top-left corner goes inside the cell: centred, never
    // before the cell's own corner.
    static wxPoint PictureOffset(const wxSize& cell, const wxSize& picture);

    const wxBitmap& GetBitmap() const { return m_bitmap; }

protected:
    wxBitmap m_bitmap;
};
