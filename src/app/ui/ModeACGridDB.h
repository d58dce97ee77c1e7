// The Mode-A/C grid's table: squawk, estimated distance and last-seen time of each reply row.
#pragma once
#include <wx/grid.h>
#include <memory>

#include "app/ModeACRowSource.h"

class ModeACGridDB : public wxGridTableBase
{
public:
    explicit ModeACGridDB(std::unique_ptr<ModeACRowSource> rows);
    ~ModeACGridDB() override;

    int GetNumberRows() override;
    int GetNumberCols() override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetColLabelValue(int col) override;

    // Tells the grid how the row count changed since the last call.
    void UpdateRowCount();
    void RefreshValues();

private:
    int32_t m_rowCount = 0;
    std::unique_ptr<ModeACRowSource> m_rows;
};
