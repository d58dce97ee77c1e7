// Test support: a page of text rows as a row source, the way SQL results come (rows may be ragged).
#pragma once
#include <wx/string.h>
#include <optional>
#include <vector>

#include "grid/GridRowSource.h"

class TextPageSource : public GridRowSource
{
public:
    std::vector<wxString> m_labels;
    std::vector<std::vector<wxString>> m_rows;
    // Accepts edits into existing cells when set; refuses them (the default) otherwise.
    bool m_editable = false;
    // A column whose cells are read-only, and a text refused with a reason of its own.
    std::optional<int> m_readOnlyColumn;
    std::optional<wxString> m_refusedText;
    bool m_overflows = false;
    // Styles every cell of this row when set.
    std::optional<size_t> m_styledRow;
    GridCellStyle m_style;

    size_t GetRowCount() const override { return m_rows.size(); }
    int GetColumnCount() const override { return static_cast<int>(m_labels.size()); }
    wxString GetColumnLabel(int col) const override
    {
        return col >= 0 && static_cast<size_t>(col) < m_labels.size() ? m_labels[col] : wxString();
    }
    size_t GetCellCount(size_t row) const override { return m_rows[row].size(); }
    wxString GetCellText(size_t row, size_t col) const override { return m_rows[row][col]; }
    std::optional<GridCellStyle> GetCellStyle(int shownRows, int row, int col) const override
    {
        if (m_styledRow && row >= 0 && static_cast<size_t>(row) == *m_styledRow)
            return m_style;
        return GridRowSource::GetCellStyle(shownRows, row, col);
    }
    bool IsColumnReadOnly(int col) const override
    {
        return m_readOnlyColumn == col || GridRowSource::IsColumnReadOnly(col);
    }
    bool SetCellText(size_t row, size_t col, const wxString& text, wxString& refusal) override
    {
        if (m_refusedText == text)
        {
            refusal = "\"" + text + "\" is not a valid entry.";
            return false;
        }
        if (!m_editable || col >= m_rows[row].size())
            return GridRowSource::SetCellText(row, col, text, refusal);
        m_rows[row][col] = text;
        return true;
    }
    bool LetsTextOverflowIntoEmptyCells() const override { return m_overflows; }
};
