// The rows of one Reporter grid: a query's record ids, and their cells fetched a page at a time.
#pragma once
#include <wx/arrstr.h>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "browser/ReporterColumns.h"
#include "browser/ReporterIdSearch.h"
#include "browser/ReporterQuery.h"
#include "browser/ReporterSearchWorker.h"
#include "db/SQLiteDatabase.h"
#include "grid/GridRowSource.h"

// A query's record ids (at most kRowLimit, in record order or in the order of a sort)
// are looked for, in a table of a file too large to look through at once, on a thread
// of its own (ReporterSearchWorker), and otherwise in steps of about kStepMilliseconds
// (ReporterIdSearch): the first in Show or Sort, the others in ReadMore. ReadMore takes
// what the thread found, so the window shows the rows as they come and stays
// responsive however large the table. The cells of kPageRows rows are read by id when
// the grid first asks for one of them. No statement stays open between calls, so a
// program that records into the same file is never held up for long.
// Every record has a cell in each of the table's columns; a record that could not be
// read shows them empty. Empty cells let a neighbour's long text run on into them.
class ReporterRowSource : public GridRowSource
{
public:
    static constexpr int kRowLimit = 1000;
    static constexpr int kPageRows = 100;
    static constexpr int kStepMilliseconds = 20;

    ReporterRowSource(SQLiteDatabase& db, ReporterTable table);

    // Shows the query's rows in record order, with the table's columns read afresh;
    // the first step of the search.
    void Show(const ReporterQuery& query);
    // How long the first step of a search may take, and how many ids the first range
    // of a scan covers.
    void SetReadLimits(int firstStepMilliseconds, long long firstSpan);
    // Whether a search of a large table runs on a thread of its own (the default)
    // or in steps on this one.
    void SetReadsInBackground(bool background) { m_background = background; }
    // True when the current search runs on a thread of its own.
    bool IsSearchOnItsOwnThread() const { return m_worker != nullptr; }
    // True while the rows of the query are still being looked for.
    bool IsReading() const
    {
        // A thread that could not open the file leaves the search to steps here.
        return m_worker && !m_worker->Failed() ? !m_worker->IsDone() : !m_search.IsDone();
    }
    // True when the rows follow a sort rather than the record order.
    bool IsSorted() const { return m_sort.has_value(); }
    // Goes on looking for about the given time, or takes the rows the search's thread
    // found; true when the rows changed (rows were added, or a sort started over and
    // has none yet).
    bool ReadMore(int milliseconds);
    // Shows the current query's rows ordered by the column: rows whose cell is an empty
    // text come last in both directions, NULL cells first; equal cells in record order.
    // A column the table lacks shows no rows. The rows come when the order is known.
    void Sort(int col, bool ascending);
    // Reads the columns and the rows of the last query afresh, in the last order asked for.
    void Reload();

    const ReporterQuery& GetQuery() const { return m_query; }
    const ReporterColumns& GetColumns() const { return m_columns; }

    // The record id of a row (its key column's text); empty when there is no such row.
    wxString GetRecordId(int row) const;
    // The row that shows the record, -1 when none does.
    int FindRecord(const wxString& id) const;
    // Writes one cell of a record. Refused: the key column, a column the table lacks,
    // a record that is gone, and whatever the database refuses (a locked file, a
    // constraint); the row then keeps what the database holds.
    bool WriteRecord(const wxString& id, int col, const wxString& text, wxString& refusal);
    // The write as the log shows it: update T set 'C'='text' where TID='id';
    wxString DescribeWrite(const wxString& id, int col, const wxString& text) const;
    // A write that was refused, as the log shows it: the write and the reason.
    wxString DescribeRefusal(const wxString& id, int col, const wxString& text, const wxString& reason) const;
    // True when the row's cells have been read (and are not waiting to be read again).
    bool IsRowFetched(int row) const;

    size_t GetRowCount() const override { return m_ids.size(); }
    int GetColumnCount() const override { return static_cast<int>(m_columns.GetDisplayNames().size()); }
    wxString GetColumnLabel(int col) const override;
    size_t GetCellCount(size_t) const override { return static_cast<size_t>(GetColumnCount()); }
    // Reads the row's page when it has not been read; empty for a cell outside the
    // rows or columns.
    wxString GetCellText(size_t row, size_t col) const override;
    // The key column and columns the table lacks.
    bool IsColumnReadOnly(int col) const override;
    // Writes the cell of the row's record (WriteRecord).
    bool SetCellText(size_t row, size_t col, const wxString& text, wxString& refusal) override;

private:
    using Page = std::vector<wxArrayString>;

    void Clear();
    // Starts the search of the query in the order asked for, and its first step.
    void Begin(bool readColumns);
    // A step of the search; the pages follow the ids it found.
    bool Step(int milliseconds);
    bool FetchPage(size_t page) const;

    SQLiteDatabase& m_db;
    ReporterTable m_table;
    ReporterColumns m_columns;
    ReporterQuery m_query;
    std::vector<wxString> m_ids;
    // The pages read so far: a cache the grid's reads fill (on the window thread).
    mutable std::vector<std::optional<Page>> m_pages;
    // A page whose read failed is not read again before this time, so that one
    // drawing of the grid makes one attempt, not one per cell.
    mutable std::vector<std::chrono::steady_clock::time_point> m_retryAfter;
    ReporterIdSearch m_search;
    // The search of the current query when it runs on a thread of its own.
    std::unique_ptr<ReporterSearchWorker> m_worker;
    bool m_background = true;
    // The sort the rows follow: its column and direction; none, record order.
    std::optional<std::pair<int, bool>> m_sort;
    int m_firstStepMilliseconds = kStepMilliseconds;
};
