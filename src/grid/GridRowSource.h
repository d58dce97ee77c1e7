// What a pull table reads of its rows: row count, column labels, cell texts and, optionally, cell styles and edits.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <optional>

#include "grid/GridCellStyle.h"

// A grid asks its pull table for the cells it shows, and the table asks its row
// source; nothing is copied or cached. Aircraft lists, the Mode-A/C rows and pages
// of SQL results are row sources. A row may hold fewer cells than the grid has
// columns.
class GridRowSource
{
public:
    virtual ~GridRowSource() = default;

    virtual size_t GetRowCount() const = 0;
    // The grid takes the column count once, when the table is attached to it.
    virtual int GetColumnCount() const = 0;
    virtual wxString GetColumnLabel(int col) const = 0;
    virtual size_t GetCellCount(size_t row) const = 0;
    // Asked only for cells that exist: row below GetRowCount, col below GetCellCount.
    virtual wxString GetCellText(size_t row, size_t col) const = 0;

    // The colours and picture of a cell; none leaves the cell to the grid's own
    // attributes. shownRows is the row count the grid was last told, which can lag
    // behind GetRowCount.
    virtual std::optional<GridCellStyle> GetCellStyle(int shownRows, int row, int col) const;
    // A text typed into an existing cell. False refuses it, and the cell goes on
    // showing the source's text; sources refuse by default.
    virtual bool SetCellText(size_t row, size_t col, const wxString& text);

    // The text the grid shows in a cell: "Unknown #1" past the rows the grid was
    // told of, "Unknown #2" past the source's rows (a negative row too), "Unknown #3"
    // past the row's cells; otherwise the cell's text.
    wxString ShownCellText(int shownRows, int row, int col) const;
};
