// What a pull table asks of the rows behind a grid: counts, cell texts, labels and writes.
#pragma once
#include <wx/string.h>

// The grid asks only for the cells it draws; a source may fetch them lazily.
// A write may be refused: the cell then keeps its old text and the reason is given.
class GridRowSource
{
public:
    virtual ~GridRowSource() = default;

    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual wxString GetColumnLabel(int col) const = 0;
    // Empty for a cell outside the rows or columns.
    virtual wxString GetCellText(int row, int col) = 0;
    // Columns the user may not edit.
    virtual bool IsReadOnly(int col) const = 0;
    // Stores the text; false with the reason in refusal when it was not stored.
    virtual bool SetValue(int row, int col, const wxString& text, wxString& refusal) = 0;
};
