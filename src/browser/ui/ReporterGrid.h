// ReporterGrid: a grid over the rows of one flight-log table, sorted by a clicked label, edited in place,
// publishing the selected record for the Reporter and opening the date-time popup on date-time columns.
#pragma once
#include <wx/grid.h>
#include <wx/timer.h>
#include <cstdint>
#include <vector>

#include "browser/ReporterRowSource.h"

class PullGridTable;
class wxFrame;

class ReporterGrid : public wxGrid
{
public:
    ReporterGrid(wxWindow* parent, ReporterTable table, const wxPoint& pos, const wxSize& size, const wxString& name);
    ~ReporterGrid() override;

    // Shows the query's rows in record order (the arrow on the key column, ascending);
    // a sort re-runs this query.
    void Populate(const ReporterQuery& query);
    // Reads the rows of the last query afresh, in the order they were shown in.
    void Reload();
    // Shows the rows of the last query ordered by the column. While the order is being
    // found a notice says "Sorting..." over the grid.
    virtual void Sort(int col, bool ascending);
    // An edit of a cell has been written back (or refused and reported).
    virtual void OnCellChange(wxGridEvent& event);
    // Publishes the selected record and handles the column's kind.
    virtual void OnCellSelected(wxGridEvent& event);

    // Writes one cell of a record found by its key. A refusal leaves the stored text in
    // the cell and tells the user; false then, with the reason.
    bool WriteRecord(const wxString& id, int col, const wxString& text, wxString* refusal = nullptr);

    ReporterRowSource& GetRows() { return *m_rows; }
    // The rows the grid shows, as the last filter or linked selection asked for them.
    const ReporterQuery& GetFilter() const { return m_rows->GetQuery(); }
    int GetSortColumn() const { return m_sortCol; }
    bool IsSortAscending() const { return m_sortAscending; }

    std::vector<int> GetColumnWidths() const;
    // Sets the widths of as many leading columns as are given and the grid has; a
    // column stays wide enough for its label (and a date-time column for a date).
    void SetColumnWidths(const std::vector<int>& widths);
    // The font of the column labels.
    static wxFont LabelFont();

protected:
    // Stores the selected record's id and its flag for the Reporter to follow.
    virtual void Publish(int32_t id) = 0;
    // Whether filling the grid sizes its columns to the rows it shows first.
    virtual bool SizesColumnsToRows() const { return true; }
    void DrawColLabels(wxDC& dc, const wxArrayInt& cols) override;
    // The last edit written from the grid's own editor.
    wxString GetLastEditText() const;
    // Why that edit was refused; empty when it was written.
    const wxString& GetLastEditRefusal() const { return m_lastEditRefusal; }

private:
    void OnLabelLeftClick(wxGridEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnCellChanged(wxGridEvent& event);
    void OnEditorShown(wxGridEvent& event);
    void OnReadTimer(wxTimerEvent& event);
    // Brings the grid to the rows of its source; the grid's own selection events meanwhile
    // publish nothing.
    void ShowRows();
    // Every column as wide as its label, a date-time column's dates and the texts of the
    // first page need.
    void SizeColumnsToShownRows();
    // Widens columns that would cut their label or a date-time.
    void KeepColumnsReadable();
    int MinimumColumnWidth(wxDC& dc, int col) const;
    void ReportRefusal(const wxString& reason);
    // The key column, where the arrow of rows in record order stands.
    int KeyColumn() const;
    void ShowSortNotice();
    void EndSortNotice();

    ReporterRowSource* m_rows = nullptr; // owned by the table
    PullGridTable* m_table = nullptr;    // owned by the grid
    int32_t m_sortCol = 0;
    bool m_sortAscending = true;
    bool m_filling = false;
    wxTimer m_readTimer;
    wxFrame* m_sortNotice = nullptr;
    wxString m_lastEditRefusal;

    wxDECLARE_EVENT_TABLE();
};
