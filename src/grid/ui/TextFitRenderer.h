// TextFitRenderer: a grid cell's text, cut at its end with an ellipsis only when it is wider than the cell.
#pragma once
#include <wx/grid.h>

// A grid that cuts its texts with an ellipsis has every cell's text measured letter
// by letter on every repaint, though nearly all of them fit: with traffic the lists
// repaint their changed rows several times a second. One measure of the whole text
// tells whether it fits; a text that fits is drawn as it is, in the same place, and
// only one that does not is cut as before.
class TextFitRenderer : public wxGridCellStringRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new TextFitRenderer; }

    // Whether the one-line text, in the cell's font, fits the cell's width without
    // being cut (the grid keeps a pixel of margin on each side).
    static bool Fits(wxDC& dc, const wxString& text, int cellWidth);
};
