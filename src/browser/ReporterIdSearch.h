// ReporterIdSearch: the record ids of one Reporter query, looked for in steps that each hold the window only briefly.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <chrono>
#include <optional>
#include <vector>

#include "browser/ReporterQuery.h"
#include "db/SQLiteDatabase.h"

// The order a sort asks for: by one column, rows whose cell is an empty text last in
// both directions, NULL cells first, equal cells by record id.
struct ReporterSortOrder
{
    wxString m_column; // its SQL name
    bool m_ascending = true;
};

// A search finds the first ids of a query (at most a limit of them) in record order,
// or in the order of a sort. Each statement it runs has a time limit and none stays
// open between steps, so neither the window nor a program recording into the same
// file waits for long, and a step may end after any statement:
// - a condition an index serves is read from the index at once, and a sort by a column
//   with an index in its order walks that index;
// - other conditions are looked for in the record order, range of ids by range;
// - other sorts keep the best rows of each range of ids.
// Ids come out final: in record order as they are found, those of a sort when its
// order is known.
class ReporterIdSearch
{
public:
    // A condition whose index gives more rows than this is looked for in record order
    // instead: its rows are near each other there.
    static constexpr int kIndexedRowsLimit = 20000;
    // How many ids the first range of a scan covers; the ranges that follow are sized
    // by the time the last ones took.
    static constexpr long long kFirstSpan = 32768;
    // A table whose ids span no more than this is sorted in one statement.
    static constexpr long long kSmallTableSpan = 20000;

    explicit ReporterIdSearch(SQLiteDatabase& db) : m_db(db) {}

    // Starts looking for the rows of table (its key column key) that meet the query,
    // in record order or in the sort's order; nothing is read yet.
    void Start(const wxString& table, const wxString& key, const ReporterQuery& query, int limit,
               const std::optional<ReporterSortOrder>& sort);
    // Goes on for about the given time, at least one statement. The ids that became
    // final are appended to ids. A search that has to start over empties ids: true then.
    bool Step(int milliseconds, std::vector<wxString>& ids);
    bool IsDone() const { return m_phase == Phase::Done; }
    // True when the ids span more than a small table's: a whole scan takes long.
    bool IsLarge() const { return m_integerKeys && m_last - m_first >= kSmallTableSpan; }

    // A search on a thread of its own runs its statements to their end, stops when
    // the flag is set, and leaves the ranges of ids to its caller, who reads them
    // in parallel: Step ends when IsAtRanges.
    void RunUnbounded(const std::atomic<bool>* stop);
    // True when what is left is a look through the ids after RangesAfter up to RangesLast.
    bool IsAtRanges() const { return m_integerKeys && (m_phase == Phase::Scan || m_phase == Phase::SortScan); }
    // The ranges keep the best rows of a sort rather than rows in record order.
    bool IsSortingRanges() const { return m_phase == Phase::SortScan; }
    long long RangesAfter() const { return m_after; }
    long long RangesLast() const { return m_last; }
    // How many ids are still wanted.
    int Wanted() const { return m_limit - m_published; }
    bool IsAscending() const { return !m_sort || m_sort->m_ascending; }
    // The statement of the rows in one range of ids, bound with RangeValues: their ids
    // in record order (at most limit), or, for a sort, each row's id and sort cell
    // given to the function of a ReporterBestCells::Feed on the connection.
    wxString RangeStatement() const;
    SqlValues RangeValues(long long after, long long to, int limit) const;
    // The first range a scan covers (a test's small ranges show the steps).
    void SetFirstSpan(long long span) { m_firstSpan = std::max(1LL, span); }

private:
    enum class Phase
    {
        Indexed,    // the condition read through its index
        Scan,       // ranges of ids in record order
        IndexOrder, // a sort that walks the sort column's index
        Sorted,     // a sort of the whole set in one statement
        SortScan,   // a sort kept over ranges of ids
        Done
    };
    using Clock = std::chrono::steady_clock;

    // One statement with the time left; false when it ran out of time or failed (ended).
    SQLiteDatabase::QueryEnd Run(const wxString& sql, const SqlValues& values, Clock::time_point deadline,
                                 SQLiteRows& rows);
    // True when SQLite answers the statement through an index of the table.
    bool SearchesAnIndex(const wxString& sql, const SqlValues& values);
    bool WalksAnIndexInOrder();
    // True when the condition's index gives no more than kIndexedRowsLimit rows.
    bool FewIndexedRows();
    bool FindKeyRange();
    void StartScan(Phase phase);
    // The next range's span from how long the last one took.
    void AdaptSpan(double milliseconds, double target);
    void StepIndexed(Clock::time_point deadline, std::vector<wxString>& ids);
    void StepScan(Clock::time_point deadline, std::vector<wxString>& ids);
    void StepIndexOrder(Clock::time_point deadline, std::vector<wxString>& ids);
    void StepSorted(Clock::time_point deadline, std::vector<wxString>& ids);
    void StepSortScan(Clock::time_point deadline, std::vector<wxString>& ids);
    void Publish(const std::vector<wxString>& found, std::vector<wxString>& ids);

    // "SELECT key FROM table" with the query's condition and more conditions.
    wxString Select(const wxString& more, bool notIndexed = false) const;
    wxString OrderBy() const;
    // The query's values after values.
    SqlValues With(SqlValues values) const;

    SQLiteDatabase& m_db;
    wxString m_table; // quoted
    wxString m_key;   // quoted
    ReporterQuery m_query;
    int m_limit = 0;
    std::optional<ReporterSortOrder> m_sort;
    wxString m_column; // the sort column, quoted
    Phase m_phase = Phase::Done;
    int m_published = 0;
    bool m_restarted = false;
    const std::atomic<bool>* m_stop = nullptr; // RunUnbounded

    long long m_firstSpan = kFirstSpan;
    long long m_span = kFirstSpan;
    long long m_first = 0; // the smallest id when the search started
    long long m_after = 0; // ids up to here have been looked at
    long long m_last = 0;  // the largest id when the scan started
    bool m_integerKeys = true;
    bool m_indexed = false; // the condition is read through an index

    // IndexOrder: the statements of the parts in order, the part, the rows it gave.
    std::vector<wxString> m_parts;
    size_t m_part = 0;
    int m_partRows = 0;
    // SortScan: the best ids so far.
    std::vector<wxString> m_best;
};

// The first cell of every row: the ids a statement that selects the key column gave.
std::vector<wxString> FirstColumn(const SQLiteRows& rows);
