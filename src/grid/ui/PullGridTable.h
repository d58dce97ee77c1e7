// The pull table: a grid table that answers every question of its grid from a row source.
#pragma once
#include <wx/grid.h>
#include <cstdint>
#include <functional>
#include <memory>

#include "grid/GridRowSource.h"

// The grid's row count is the one it was last told (UpdateRowCount), so the grid
// may ask for rows that have left the source since; those read "Unknown #2". Its
// column count is the source's when the table is made, then the one it was last
// told (UpdateColumnCount). Every grid of the program resynchronises the same way:
// UpdateColumnCount, UpdateRowCount, then RefreshValues (Resync).
class PullGridTable : public wxGridTableBase
{
public:
    // Told of every edit the source refuses, with the source's reason; the cell goes
    // on showing the source's text.
    using RefusalHandler = std::function<void(int row, int col, const wxString& text, const wxString& reason)>;

    explicit PullGridTable(std::unique_ptr<GridRowSource> source);
    ~PullGridTable() override;

    int GetNumberRows() override;
    int GetNumberCols() override;
    // Never, unless the source lets texts overflow into cells without text.
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    // Offers the text to the source, which may refuse it; a refusal goes to the
    // refusal handler. An edit of a row the source no longer has is refused here.
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetColLabelValue(int col) override;
    // A new attribute of the source's cell style; the grid's own attributes when the
    // source gives the cell no style. Cells of read-only columns are read-only.
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;
    // Keeps every text of its grid within its own cell: a text wider than its cell
    // shows its start and ends in an ellipsis (a text that fits keeps the cell's
    // alignment). Only a source that lets texts overflow has them run on into empty
    // neighbours instead.
    void SetView(wxGrid* grid) override;

    void SetRefusalHandler(RefusalHandler handler) { m_onRefused = std::move(handler); }
    // The text of the last edit offered to the source, written or refused.
    const wxString& GetLastEditText() const { return m_lastEditText; }

    // Tells the grid how the source's column count changed since the last call:
    // columns appended at the end, or deleted from it.
    void UpdateColumnCount();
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
    // Brings a count the grid was told to the source's, with the grid's message for
    // lines appended or deleted at the end.
    void TellCount(int32_t& told, int now, wxGridTableRequest appended, wxGridTableRequest deleted);

    std::unique_ptr<GridRowSource> m_source;
    int32_t m_rowCount = 0;
    int32_t m_colCount = 0;
    wxString m_lastEditText;
    RefusalHandler m_onRefused;
};
