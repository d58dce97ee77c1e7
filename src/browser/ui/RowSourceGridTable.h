// A pull table over a GridRowSource: the grid asks it for the cells it draws, and edits go to the source.
#pragma once
#include <wx/grid.h>
#include <functional>
#include <memory>

class GridRowSource;

class RowSourceGridTable : public wxGridTableBase
{
public:
    // Called with the reason when the source refuses an edit (the cell keeps its text).
    using RefusalHandler = std::function<void(int row, int col, const wxString& value, const wxString& reason)>;

    // The table owns its source: the grid asks the table for cells until its very end.
    explicit RowSourceGridTable(std::unique_ptr<GridRowSource> source);
    ~RowSourceGridTable() override;

    // Tells the grid how the source's row and column counts moved since the last call.
    void Resync();
    void SetRefusalHandler(RefusalHandler handler) { m_onRefused = std::move(handler); }
    // The text of the last edit written, or refused.
    const wxString& GetLastWrite() const { return m_lastWrite; }

    int GetNumberRows() override { return m_rows; }
    int GetNumberCols() override { return m_cols; }
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetColLabelValue(int col) override;
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

private:
    void Tell(int& told, int now, int appended, int deleted);

    std::unique_ptr<GridRowSource> m_source;
    int m_rows = 0; // the counts the grid has been told
    int m_cols = 0;
    wxString m_lastWrite;
    RefusalHandler m_onRefused;
};
