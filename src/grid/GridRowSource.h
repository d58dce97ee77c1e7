// What a pull table reads of its rows: row count, column labels, cell texts and, optionally, cell styles and edits.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <optional>

#include "grid/GridCellStyle.h"

// A grid asks its pull table for the cells it shows, and the table asks its row
// source; the table copies and caches nothing. Aircraft lists, the Mode-A/C rows and
// pages of SQL results are row sources. A row may hold fewer cells than the grid has
// columns. A source may read its cells lazily (a page of SQL rows when the grid first
// draws one of them): what it keeps of them is its own cache, so reading stays const.
class GridRowSource
{
public:
    virtual ~GridRowSource() = default;

    virtual size_t GetRowCount() const = 0;
    // The grid takes the column count when the table is made; a resync tells it of
    // columns appended or deleted at the end since.
    virtual int GetColumnCount() const = 0;
    virtual wxString GetColumnLabel(int col) const = 0;
    virtual size_t GetCellCount(size_t row) const = 0;
    // Asked only for cells that exist: row below GetRowCount, col below GetCellCount.
    virtual wxString GetCellText(size_t row, size_t col) const = 0;

    // The colours and picture of a cell; none leaves the cell to the grid's own
    // attributes. shownRows is the row count the grid was last told, which can lag
    // behind GetRowCount.
    virtual std::optional<GridCellStyle> GetCellStyle(int shownRows, int row, int col) const;
    // Columns whose cells the user may not edit (the grid opens no editor in them);
    // none by default.
    virtual bool IsColumnReadOnly(int col) const;
    // A text typed into an existing row's cell. False refuses it, with the reason in
    // refusal, and the cell goes on showing the source's text; sources refuse by default.
    virtual bool SetCellText(size_t row, size_t col, const wxString& text, wxString& refusal);
    // Whether a cell without text is empty to the grid, so that a neighbour's long text
    // runs on into it. False (the default) keeps every text within its own cell.
    virtual bool LetsTextOverflowIntoEmptyCells() const;

    // The text the grid shows in a cell: "Unknown #1" past the rows the grid was
    // told of, "Unknown #2" past the source's rows (a negative row too), "Unknown #3"
    // past the row's cells; otherwise the cell's text.
    wxString ShownCellText(int shownRows, int row, int col) const;
};
