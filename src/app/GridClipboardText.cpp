// The texts an aircraft grid puts on the clipboard: a selection of cells, or one aircraft's row.
#include "app/GridClipboardText.h"

#include "model/AircraftRecord.h"

// Both copy texts are cells joined by tabs: Selection asks the callback for each cell, while
// Record reads the record's own. Selection decides by the block's corners alone, so individually
// selected cells count only when there is no block.
wxString GridClipboardText::Selection(const GridSelection& selection, const CellTextFunction& cellText)
{
    wxString text;
    if (selection.IsSingle())
    {
        for (const auto& [row, col] : selection.m_cells)
            text << cellText(row, col) << '\t';
        return text;
    }
    for (int row = selection.m_top; row <= selection.m_bottom; ++row)
    {
        wxString line;
        for (int col = selection.m_left; col <= selection.m_right; ++col)
            line << cellText(row, col) << '\t';
        // Each cell added a tab, so A and B gave "A\tB\t" and the last tab goes. This relies on
        // m_left <= m_right, which puts at least one tab in the line.
        line.RemoveLast();
        text << line << "\r\n";
    }
    return text;
}

wxString GridClipboardText::Record(const AircraftRecord* record, int visibleCount)
{
    // The sign is tested before the cast, because a negative count would become a huge size_t.
    if (!record || visibleCount <= 0 || record->GetCount() < static_cast<size_t>(visibleCount))
        return wxString();
    wxString text;
    for (int i = 0; i < visibleCount; ++i)
    {
        if (i > 0)
            text << '\t';
        text << (*record)[static_cast<size_t>(i)].GetAsString();
    }
    return text;
}

wxString GridClipboardText::CornersLogLine(const GridSelection& selection)
{
    return wxString::Format("%d %d | %d %d", selection.m_top, selection.m_bottom, selection.m_left, selection.m_right);
}
