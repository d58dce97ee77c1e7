// The aircraft grid's cell renderer: the cell text with a status, flag, logo or type picture over it.
#include "app/ui/FlagCellRenderer.h"

#include <wx/dc.h>

// Paints a grid cell in two layers, the base class's text and then a bitmap prepared once at
// construction and handed on to clones.
FlagCellRenderer::FlagCellRenderer(const wxBitmap* picture, bool useMask, const wxColour& maskColour)
{
    if (picture && picture->IsOk())
    {
        // The mask set below goes on this copy, so the caller's bitmap keeps its own.
        m_bitmap = picture->GetSubBitmap(wxRect(0, 0, picture->GetWidth(), picture->GetHeight()));
        if (useMask)
            m_bitmap.SetMask(new wxMask(m_bitmap, maskColour));
    }
}

wxPoint FlagCellRenderer::PictureOffset(const wxSize& cell, const wxSize& picture)
{
    // An 80 by 20 cell and a 60 by 30 picture give x = 40 - 30 = 10 and y = 10 - 15 = -5, raised
    // to 0.
    int x = cell.x / 2 - picture.x / 2;
    int y = cell.y / 2 - picture.y / 2;
    return wxPoint(x < 0 ? 0 : x, y < 0 ? 0 : y);
}

void FlagCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                            bool isSelected)
{
    TextFitRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    if (!m_bitmap.IsOk())
        return;
    const wxPoint offset = PictureOffset(rect.GetSize(), m_bitmap.GetSize());
    wxDCClipper clip(dc, rect);
    dc.DrawBitmap(m_bitmap, rect.x + offset.x, rect.y + offset.y, true);
}

wxGridCellRenderer* FlagCellRenderer::Clone() const
{
    auto* clone = new FlagCellRenderer(nullptr, false, *wxWHITE);
    // Brings any mask along, so the clone needs no mask colour.
    clone->m_bitmap = m_bitmap;
    return clone;
}
