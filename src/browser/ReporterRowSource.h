// The rows of one Reporter grid: a query's record ids, and their cells fetched a page at a time.
#pragma once
#include <wx/arrstr.h>
#include <chrono>
#include <optional>
#include <vector>

#include "browser/ReporterColumns.h"
#include "browser/ReporterQuery.h"
#include "db/SQLiteDatabase.h"
#include "grid/GridRowSource.h"

// A query first reads the record ids of its rows (at most kRowLimit, in record order)
// for at most kFirstReadMilliseconds; a query that needs longer (a scan of a large table
// for a column without an index) goes on in ReadMore, range by range of ids, so the
// window shows what was found and stays responsive. The cells of kPageRows rows are
// read by id when the grid first asks for one of them. No statement stays open between
// calls, so a program that records into the same file is never held up for long.
// Every record has a cell in each of the table's columns; a record that could not be
// read shows them empty. Empty cells let a neighbour's long text run on into them.
class ReporterRowSource : public GridRowSource
{
public:
    static constexpr int kRowLimit = 1000;
    static constexpr int kPageRows = 100;
    static constexpr int kFirstReadMilliseconds = 40;
    static constexpr long long kScanSpan = 50000; // ids per statement of a continued scan

    ReporterRowSource(SQLiteDatabase& db, ReporterTable table);

    // Shows the query's rows in record order, with the table's columns read afresh.
    void Show(const ReporterQuery& query);
    // How long the first read of a query may take, and how many ids one statement of
    // a continued scan covers.
    void SetReadLimits(int firstReadMilliseconds, long long scanSpan);
    // True while the rows of the query are still being looked for.
    bool IsReading() const { return m_scanning; }
    // Goes on looking for about the given time; the number of rows added at the end.
    int ReadMore(int milliseconds);
    // Shows the current query's rows ordered by the column: rows whose cell is an empty
    // text come last in both directions, NULL cells first; equal cells in record order.
    // A column the table lacks shows no rows.
    void Sort(int col, bool ascending);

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
    bool LetsTextOverflowIntoEmptyCells() const override { return true; }

private:
    using Page = std::vector<wxArrayString>;

    void Clear();
    // "SELECT key FROM table" with the query's condition and, when given, a range of ids.
    wxString SelectIds(const wxString& range) const;
    void AppendIds(const SQLiteRows& rows);
    void StartScan();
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
    int m_firstReadMilliseconds = kFirstReadMilliseconds;
    long long m_scanSpan = kScanSpan;
    bool m_scanning = false;
    long long m_scanAfter = 0; // ids up to here have been looked at
    long long m_scanLast = 0;  // the largest id when the scan started
};
