// The pull table: a grid table that answers every question of its grid from a row source.
#pragma once
#include <wx/grid.h>
#include <cstdint>
#include <memory>

#include "grid/GridRowSource.h"

// The grid's row count is the one it was last told (UpdateRowCount), so the grid
// may ask for rows that have left the source since; those read "Unknown #2".
// Every grid of the program resynchronises the same way: UpdateRowCount, then
// RefreshValues (Resync).
class PullGridTable : public wxGridTableBase
{
public:
    explicit PullGridTable(std::unique_ptr<GridRowSource> source);
    ~PullGridTable() override;

    int GetNumberRows() override;
    int GetNumberCols() override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    // Offers the text to the source, which may refuse it.
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetColLabelValue(int col) override;
    // A new attribute of the source's cell style; the grid's own attributes when the
    // source gives the cell no style.
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

    // Tells the grid how the source's row count changed since the last call: rows
    // appended at the end, or deleted from it (never a negative append).
    void UpdateRowCount();
    // Repaints the cells the grid shows from the table (the labels stay). Every
    // repaint of a pull table's cells goes through here.
    void RefreshValues();
    void Resync();

    GridRowSource& GetRowSource() { return *m_source; }

protected:
    // The renderer that draws a style's picture over the cell text; none (the
    // picture is not drawn) unless a table says how.
    virtual wxGridCellRenderer* MakePictureRenderer(const wxBitmap* picture, bool maskWhite) const;

private:
    std::unique_ptr<GridRowSource> m_source;
    int32_t m_rowCount = 0;
};
