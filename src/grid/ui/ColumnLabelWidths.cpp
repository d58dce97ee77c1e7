// Default column widths that leave room for the column labels in the desktop's label font.
#include "grid/ui/ColumnLabelWidths.h"

#include <wx/grid.h>

namespace
{
// The 2 pixels the label keeps from each edge, and as much again of free space.
constexpr int kLabelMargin = 8;
} // namespace

void WidenColumnsToTheirLabels(wxGrid& grid)
{
    const wxFont font = grid.GetLabelFont();
    for (int col = 0; col < grid.GetNumberCols(); ++col)
    {
        int width = 0;
        grid.GetTextExtent(grid.GetColLabelValue(col), &width, nullptr, nullptr, nullptr, &font);
        const int needed = width + kLabelMargin;
        if (grid.GetColSize(col) < needed)
            grid.SetColSize(col, needed);
    }
}
