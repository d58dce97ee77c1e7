// TextFitRenderer: a grid cell's text, cut at its end with an ellipsis only when it is wider than the cell.
#include "grid/ui/TextFitRenderer.h"

#include <wx/dc.h>

bool TextFitRenderer::Fits(wxDC& dc, const wxString& text, int cellWidth)
{
    if (text.find('\n') != wxString::npos)
        return false;
    return dc.GetTextExtent(text).x <= cellWidth - 2;
}

void TextFitRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                           bool isSelected)
{
    const wxGridFitMode fit = attr.GetFitMode();
    if (fit.IsOverflow() || fit.IsClip())
    {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    dc.SetFont(attr.GetFont());
    if (!Fits(dc, grid.GetCellValue(row, col), rect.width))
    {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    // Drawn as a text that is cut would be drawn when it fits: where it stands, whole.
    const wxGridFitMode own = attr.HasOverflowMode() ? fit : wxGridFitMode();
    attr.SetFitMode(wxGridFitMode::Clip());
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    attr.SetFitMode(own);
}
