// ReporterIdSearch: the record ids of one Reporter query, looked for in steps that each hold the window only briefly.
#include "browser/ReporterIdSearch.h"

#include "browser/ReporterBestCells.h"

#include <algorithm>

namespace
{

using Clock = std::chrono::steady_clock;

// How long one statement of a scan is meant to take: a step runs a few of them.
constexpr double kStatementMilliseconds = 8;
constexpr long long kSmallestSpan = 64;
constexpr long long kLargestSpan = 1LL << 24;

wxString Q(const wxString& name)
{
    return SQLiteDatabase::QuoteIdentifier(name);
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long long IdNumber(const wxString& id)
{
    long long number = 0;
    id.ToLongLong(&number);
    return number;
}

// Ids in record order (the keys are whole numbers).
void SortIds(std::vector<wxString>& ids)
{
    std::vector<std::pair<long long, wxString>> keyed;
    keyed.reserve(ids.size());
    for (wxString& id : ids)
        keyed.emplace_back(IdNumber(id), std::move(id));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.clear();
    for (auto& entry : keyed)
        ids.push_back(std::move(entry.second));
}

} // namespace

void ReporterIdSearch::Start(const wxString& table, const wxString& key, const ReporterQuery& query, int limit,
                             const std::optional<ReporterSortOrder>& sort)
{
    m_table = Q(table);
    m_key = Q(key);
    m_query = query;
    m_limit = limit;
    m_sort = sort;
    m_column = sort ? Q(sort->m_column) : wxString();
    m_published = 0;
    m_parts.clear();
    m_part = 0;
    m_partRows = 0;
    m_best.clear();
    m_span = m_firstSpan;
    m_phase = Phase::Done;
    if (limit <= 0)
        return;
    const bool known = FindKeyRange();
    const long long span = m_last - m_after;
    const bool indexed = !m_query.IsAll() && known && SearchesAnIndex(Select(wxString()), With({}));
    m_indexed = indexed;
    if (!sort)
        m_phase = indexed ? Phase::Indexed : Phase::Scan;
    else if (m_query.IsAll() && WalksAnIndexInOrder())
        m_phase = Phase::IndexOrder;
    else if (!known || indexed || span <= kSmallTableSpan)
        m_phase = Phase::Sorted;
    else
        m_phase = Phase::SortScan;
    if (m_phase == Phase::IndexOrder)
    {
        const wxString c = m_column;
        const wxString head = "SELECT " + m_key + " FROM " + m_table + " WHERE ";
        const wxString tail = " LIMIT ? OFFSET ?;";
        const wxString numbers = head + c + " < ''";
        const wxString texts = head + c + " > '' AND " + c + " <> x''";
        const wxString direction = m_sort->m_ascending ? " ASC, " : " DESC, ";
        m_parts.push_back(head + c + " IS NULL ORDER BY " + m_key + tail);
        if (m_sort->m_ascending)
            m_parts.push_back(numbers + " ORDER BY " + c + direction + m_key + tail);
        m_parts.push_back(texts + " ORDER BY " + c + direction + m_key + tail);
        if (!m_sort->m_ascending)
            m_parts.push_back(numbers + " ORDER BY " + c + direction + m_key + tail);
        // The empty cells last; an empty text sorts before an empty blob.
        const wxString emptyText = head + c + " = '' ORDER BY " + m_key + tail;
        const wxString emptyBlob = head + c + " = x'' ORDER BY " + m_key + tail;
        m_parts.push_back(m_sort->m_ascending ? emptyText : emptyBlob);
        m_parts.push_back(m_sort->m_ascending ? emptyBlob : emptyText);
    }
}

bool ReporterIdSearch::FindKeyRange()
{
    // Two statements: min() and max() alone are looked up at the ends of the table.
    const SQLiteRows low = m_db.Query("SELECT min(" + m_key + ") FROM " + m_table + ";");
    const SQLiteRows high = m_db.Query("SELECT max(" + m_key + ") FROM " + m_table + ";");
    long long first = 0, last = 0;
    m_integerKeys = low.size() == 1 && !low[0].empty() && low[0][0].ToLongLong(&first) && high.size() == 1 &&
                    !high[0].empty() && high[0][0].ToLongLong(&last);
    m_first = m_integerKeys ? first : 0;
    m_after = m_first - 1;
    m_last = m_integerKeys ? last : 0;
    // An empty table has no ids to range over either: its one statement is quick.
    return m_integerKeys;
}

wxString ReporterIdSearch::Select(const wxString& more, bool notIndexed) const
{
    wxString sql = "SELECT " + m_key + " FROM " + m_table + (notIndexed ? " NOT INDEXED" : "");
    if (!more.empty())
        sql += " WHERE " + more + (m_query.IsAll() ? wxString() : " AND (" + m_query.m_condition + ")");
    else if (!m_query.IsAll())
        sql += " WHERE " + m_query.m_condition;
    return sql;
}

wxString ReporterIdSearch::OrderBy() const
{
    // An empty text (or blob) first or last: NULL stays NULL, which comes first.
    const wxString& c = m_column;
    return " ORDER BY (" + c + " = '' OR " + c + " = x'') ASC, " + c + (m_sort->m_ascending ? " ASC, " : " DESC, ") +
           m_key + " ASC";
}

SqlValues ReporterIdSearch::With(SqlValues values) const
{
    values.insert(values.end(), m_query.m_values.begin(), m_query.m_values.end());
    return values;
}

bool ReporterIdSearch::SearchesAnIndex(const wxString& sql, const SqlValues& values)
{
    // id, parent, notused, detail: "SEARCH Flights USING INDEX ..." when the table
    // itself is searched, not scanned.
    const wxString table = m_table.Mid(1, m_table.length() - 2);
    for (const wxArrayString& row : m_db.Query("EXPLAIN QUERY PLAN " + sql + ";", values))
        if (row.size() >= 4 && row[3].StartsWith("SEARCH " + table + " "))
            return true;
    return false;
}

bool ReporterIdSearch::WalksAnIndexInOrder()
{
    const wxString sql = "EXPLAIN QUERY PLAN SELECT " + m_key + " FROM " + m_table + " WHERE " + m_column +
                         " > '' ORDER BY " + m_column + " ASC, " + m_key + " LIMIT 1;";
    const SQLiteRows plan = m_db.Query(sql);
    if (plan.empty())
        return false;
    for (const wxArrayString& row : plan)
        if (row.size() >= 4 && row[3] == "USE TEMP B-TREE FOR ORDER BY")
            return false; // the whole set would be sorted
    return true;
}

void ReporterIdSearch::StartScan(Phase phase)
{
    m_phase = phase;
    m_after = m_first - 1;
    m_span = m_firstSpan;
    m_best.clear();
}

void ReporterIdSearch::AdaptSpan(double milliseconds, double target)
{
    long long next = m_span * 4;
    if (milliseconds > 0.5)
        next = std::clamp(static_cast<long long>(m_span * target / milliseconds), m_span / 4, m_span * 4);
    m_span = std::clamp(next, std::min(kSmallestSpan, m_firstSpan), kLargestSpan);
}

SQLiteDatabase::QueryEnd ReporterIdSearch::Run(const wxString& sql, const SqlValues& values, Clock::time_point deadline,
                                               SQLiteRows& rows)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const SQLiteDatabase::QueryEnd end =
        m_db.QueryWithin(sql, values, static_cast<int>(std::max<long long>(1, left)), rows);
    if (end == SQLiteDatabase::QueryEnd::Failed)
        m_phase = Phase::Done; // logged; the search ends with what it found
    return end;
}

void ReporterIdSearch::Publish(const std::vector<wxString>& found, std::vector<wxString>& ids)
{
    for (const wxString& id : found)
    {
        if (m_published >= m_limit)
            break;
        ids.push_back(id);
        ++m_published;
    }
    if (m_published >= m_limit)
        m_phase = Phase::Done;
}

bool ReporterIdSearch::Step(int milliseconds, std::vector<wxString>& ids)
{
    m_restarted = false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
    // At least one statement; the phases hand on to each other within the step.
    for (bool first = true; m_phase != Phase::Done && (first || Clock::now() < deadline); first = false)
    {
        if (m_stop && (m_stop->load() || IsAtRanges()))
            break;
        switch (m_phase)
        {
        case Phase::Indexed: StepIndexed(deadline, ids); break;
        case Phase::Scan: StepScan(deadline, ids); break;
        case Phase::IndexOrder: StepIndexOrder(deadline, ids); break;
        case Phase::Sorted: StepSorted(deadline, ids); break;
        case Phase::SortScan: StepSortScan(deadline, ids); break;
        case Phase::Done: break;
        }
    }
    return m_restarted;
}

void ReporterIdSearch::StepIndexed(Clock::time_point deadline, std::vector<wxString>& ids)
{
    if (m_stop && m_integerKeys && !FewIndexedRows())
    {
        // Unbounded, the many rows would all be read and kept only to be dropped: the
        // index counts them instead.
        StartScan(Phase::Scan);
        return;
    }
    SQLiteRows rows;
    SqlValues values = With({});
    values.push_back(SqlValue(static_cast<long long>(kIndexedRowsLimit + 1)));
    const SQLiteDatabase::QueryEnd end = Run(Select(wxString()) + " LIMIT ?;", values, deadline, rows);
    if (end == SQLiteDatabase::QueryEnd::Failed)
        return;
    if (end == SQLiteDatabase::QueryEnd::Done && rows.size() <= static_cast<size_t>(kIndexedRowsLimit))
    {
        std::vector<wxString> found = FirstColumn(rows);
        SortIds(found);
        Publish(found, ids);
        m_phase = Phase::Done;
        return;
    }
    // Many rows: they lie close together in record order.
    StartScan(Phase::Scan);
}

void ReporterIdSearch::StepScan(Clock::time_point deadline, std::vector<wxString>& ids)
{
    if (!m_integerKeys)
    {
        // No whole-number ids to range over: one statement, whatever it takes.
        SqlValues values = With({});
        values.push_back(SqlValue(static_cast<long long>(m_limit - m_published)));
        Publish(FirstColumn(m_db.Query(Select(wxString()) + " ORDER BY " + m_key + " LIMIT ?;", values)), ids);
        m_phase = Phase::Done;
        return;
    }
    const long long to = std::min(m_last, m_after + m_span);
    // The ids bound the statement; an index of the condition would read it all.
    const wxString sql = Select(m_key + " > ? AND " + m_key + " <= ?", true) + " ORDER BY " + m_key + " LIMIT ?;";
    SqlValues values = With({SqlValue(m_after), SqlValue(to)});
    values.push_back(SqlValue(static_cast<long long>(m_limit - m_published)));
    SQLiteRows rows;
    const Clock::time_point start = Clock::now();
    const SQLiteDatabase::QueryEnd end = Run(sql, values, deadline, rows);
    if (end == SQLiteDatabase::QueryEnd::Failed)
        return;
    const std::vector<wxString> found = FirstColumn(rows);
    Publish(found, ids);
    if (end == SQLiteDatabase::QueryEnd::OutOfTime)
    {
        // The rows found lie in record order: go on after the last of them, in
        // shorter ranges.
        if (!found.empty())
            m_after = IdNumber(found.back());
        m_span = std::max(1LL, m_span / 4);
        return;
    }
    m_after = to;
    AdaptSpan(MillisecondsSince(start), kStatementMilliseconds);
    if (m_after >= m_last)
        m_phase = Phase::Done;
}

void ReporterIdSearch::StepIndexOrder(Clock::time_point deadline, std::vector<wxString>& ids)
{
    if (m_part >= m_parts.size())
    {
        m_phase = Phase::Done;
        return;
    }
    const long long wanted = m_limit - m_published;
    SQLiteRows rows;
    const SQLiteDatabase::QueryEnd end =
        Run(m_parts[m_part], {SqlValue(wanted), SqlValue(static_cast<long long>(m_partRows))}, deadline, rows);
    if (end != SQLiteDatabase::QueryEnd::Failed)
    {
        const std::vector<wxString> found = FirstColumn(rows);
        Publish(found, ids);
        m_partRows += static_cast<int>(found.size());
        if (end == SQLiteDatabase::QueryEnd::Done)
        {
            ++m_part;
            m_partRows = 0;
            return;
        }
        if (!found.empty())
            return; // the part goes on after the rows it gave
    }
    if (m_phase == Phase::Done)
        return;
    // The index gives no rows in the time of a step: keep the best of each range instead.
    ids.clear();
    m_published = 0;
    m_restarted = true;
    StartScan(Phase::SortScan);
}

void ReporterIdSearch::StepSorted(Clock::time_point deadline, std::vector<wxString>& ids)
{
    if (m_stop && m_indexed && IsLarge() && !FewIndexedRows())
    {
        // Unbounded, the one statement would sort most of a large table: its ranges
        // are sorted in parallel instead.
        StartScan(Phase::SortScan);
        return;
    }
    SqlValues values = With({});
    values.push_back(SqlValue(static_cast<long long>(m_limit)));
    SQLiteRows rows;
    const SQLiteDatabase::QueryEnd end = Run(Select(wxString()) + OrderBy() + " LIMIT ?;", values, deadline, rows);
    if (end == SQLiteDatabase::QueryEnd::Done)
    {
        Publish(FirstColumn(rows), ids);
        m_phase = Phase::Done;
    }
    else if (end == SQLiteDatabase::QueryEnd::OutOfTime)
    {
        if (m_indexed && FewIndexedRows())
        {
            // Few rows, found through an index: their sort is bounded work, done at once
            // rather than over every range of the table.
            Publish(FirstColumn(m_db.Query(Select(wxString()) + OrderBy() + " LIMIT ?;", values)), ids);
            m_phase = Phase::Done;
            return;
        }
        StartScan(m_integerKeys ? Phase::SortScan : Phase::Sorted);
        if (!m_integerKeys)
        {
            // No ranges of ids to sort in: one statement, whatever it takes.
            Publish(FirstColumn(m_db.Query(Select(wxString()) + OrderBy() + " LIMIT ?;", values)), ids);
            m_phase = Phase::Done;
        }
    }
}

bool ReporterIdSearch::FewIndexedRows()
{
    // Read from the index alone; a moment longer than a step at most.
    SqlValues values = With({});
    values.push_back(SqlValue(static_cast<long long>(kIndexedRowsLimit + 1)));
    const SQLiteRows count = m_db.Query("SELECT count(*) FROM (" + Select(wxString()) + " LIMIT ?);", values);
    long long rows = 0;
    return count.size() == 1 && !count[0].empty() && count[0][0].ToLongLong(&rows) && rows <= kIndexedRowsLimit;
}

void ReporterIdSearch::StepSortScan(Clock::time_point deadline, std::vector<wxString>& ids)
{
    const long long to = std::min(m_last, m_after + m_span);
    const Clock::time_point start = Clock::now();
    SqlValues values = With({SqlValue(m_after), SqlValue(to)});
    values.push_back(SqlValue(static_cast<long long>(m_limit)));
    SQLiteRows rows;
    SQLiteDatabase::QueryEnd end =
        Run(Select(m_key + " > ? AND " + m_key + " <= ?", true) + OrderBy() + " LIMIT ?;", values, deadline, rows);
    // The next range is sized by this statement alone: the merge below costs the same
    // whatever the range.
    const double rangeMilliseconds = MillisecondsSince(start);
    if (end == SQLiteDatabase::QueryEnd::Done && !rows.empty())
    {
        std::vector<wxString> candidates = FirstColumn(rows);
        if (!m_best.empty())
        {
            // The range's best and the best so far, ordered together by SQLite.
            candidates.insert(candidates.end(), m_best.begin(), m_best.end());
            wxString sql = "SELECT " + m_key + " FROM " + m_table + " WHERE " + m_key + " IN (";
            SqlValues keys;
            for (const wxString& id : candidates)
            {
                sql += keys.empty() ? "?" : ",?";
                keys.push_back(KeyValue(id));
            }
            keys.push_back(SqlValue(static_cast<long long>(m_limit)));
            // Bounded work (at most twice the limit, found by key), so it runs to its end:
            // under a step's time limit a slow moment could repeat it without end.
            if (!m_db.Query(sql + ")" + OrderBy() + " LIMIT ?;", keys, rows))
                end = SQLiteDatabase::QueryEnd::Failed;
            candidates = FirstColumn(rows);
        }
        if (end == SQLiteDatabase::QueryEnd::Done)
            m_best = std::move(candidates);
    }
    if (end == SQLiteDatabase::QueryEnd::Failed)
    {
        // Logged; the search ends with the best of the ranges read.
        m_phase = Phase::Done;
        Publish(m_best, ids);
        return;
    }
    if (end == SQLiteDatabase::QueryEnd::OutOfTime)
    {
        m_span = std::max(1LL, m_span / 4); // the range again, shorter
        return;
    }
    m_after = to;
    AdaptSpan(rangeMilliseconds, kStatementMilliseconds);
    if (m_after >= m_last)
    {
        Publish(m_best, ids);
        m_phase = Phase::Done;
    }
}

void ReporterIdSearch::RunUnbounded(const std::atomic<bool>* stop)
{
    m_stop = stop;
}

wxString ReporterIdSearch::RangeStatement() const
{
    const wxString range = Select(m_key + " > ? AND " + m_key + " <= ?", true);
    if (m_phase != Phase::SortScan)
        return range + " ORDER BY " + m_key + " LIMIT ?;";
    // Every row's id and sort cell go to the best kept so far, one row out.
    const wxString head = "SELECT " + m_key;
    return "SELECT " + wxString(ReporterBestCells::kFunction) + "(" + m_key + ", " + m_column + ")" +
           range.Mid(head.length()) + ";";
}

SqlValues ReporterIdSearch::RangeValues(long long after, long long to, int limit) const
{
    SqlValues values = With({SqlValue(after), SqlValue(to)});
    if (m_phase != Phase::SortScan)
        values.push_back(SqlValue(static_cast<long long>(limit)));
    return values;
}

std::vector<wxString> FirstColumn(const SQLiteRows& rows)
{
    std::vector<wxString> ids;
    ids.reserve(rows.size());
    for (const wxArrayString& row : rows)
        if (!row.empty())
            ids.push_back(row[0]);
    return ids;
}
