// The texts an aircraft grid puts on the clipboard: a selection of cells, or one aircraft's row.
#pragma once
#include <wx/string.h>
#include <functional>
#include <utility>
#include <vector>

class AircraftRecord;

// The grid's first selection block (all corners 0 when there is none) and its
// individually selected cells (row, column), in the grid's order.
struct GridSelection
{
    int m_top = 0;
    int m_left = 0;
    int m_bottom = 0;
    int m_right = 0;
    std::vector<std::pair<int, int>> m_cells;

    // A block always covers two cells or more, so equal corners mean there is none.
    bool IsSingle() const { return m_bottom == m_top && m_right == m_left; }
};

class GridClipboardText
{
public:
    using CellTextFunction = std::function<wxString(int row, int col)>;

    // Single case: every selected cell's text followed by a tab (the last tab stays).
    // Box case: each row of the block with its texts joined by tabs, ended by "\r\n".
    static wxString Selection(const GridSelection& selection, const CellTextFunction& cellText);
    // The display texts of the record's first visibleCount cells joined by tabs;
    // empty when there is no record or it has fewer cells.
    static wxString Record(const AircraftRecord* record, int visibleCount);
    // "%d %d | %d %d": top, bottom, left, right.
    static wxString CornersLogLine(const GridSelection& selection);
};
