// The rows of one Reporter grid: a query's record ids, and their cells fetched a page at a time.
#include "browser/ReporterRowSource.h"

#include <unordered_map>

#include "db/SQLiteDatabase.h"

namespace
{

wxString Q(const wxString& name)
{
    return SQLiteDatabase::QuoteIdentifier(name);
}

} // namespace

// The search keeps a reference to db, so the connection must outlive this object. Only the columns
// are loaded here; ids are first looked for in Begin.
ReporterRowSource::ReporterRowSource(SQLiteDatabase& db, ReporterTable table)
    : m_db(db), m_table(table), m_columns(ReporterColumns::Load(db, table)), m_search(db)
{}

// A new query drops the sort, so its rows come in record order until Sort is called again.
void ReporterRowSource::Show(const ReporterQuery& query)
{
    m_query = query;
    m_sort.reset();
    Begin(true);
}

void ReporterRowSource::SetReadLimits(int firstStepMilliseconds, long long firstSpan)
{
    m_firstStepMilliseconds = firstStepMilliseconds;
    m_search.SetFirstSpan(firstSpan);
}

// The columns are not loaded again, so col still counts in the list the caller sees.
void ReporterRowSource::Sort(int col, bool ascending)
{
    m_sort = std::make_pair(col, ascending);
    Begin(false);
}

// Query and sort are both kept. The sort is held as a column number, which Begin looks up again in
// the freshly loaded columns.
void ReporterRowSource::Reload()
{
    Begin(true);
}

void ReporterRowSource::Begin(bool readColumns)
{
    if (readColumns)
        m_columns = ReporterColumns::Load(m_db, m_table);
    Clear();
    std::optional<ReporterSortOrder> order;
    int limit = kRowLimit;
    if (m_sort)
    {
        order = ReporterSortOrder{m_columns.GetSqlName(m_sort->first), m_sort->second};
        if (order->m_column.empty())
            limit = 0; // a column the table lacks: no rows
    }
    const wxString table = GetReporterTableInfo(m_table).m_name;
    // A search still running on the worker is for the earlier query, so it is stopped before the
    // new one is set up.
    if (m_worker)
        m_worker->Stop();
    // Started even when the worker will do the reading: it tells whether the table is large, and
    // Step goes on with it if the worker fails.
    m_search.Start(table, m_columns.GetKeySqlName(), m_query, limit, order);
    // An empty name means the search is stepped here: background reading is off, the search is
    // already done, the table is small, or the connection names no file.
    const wxString file = m_background && !m_search.IsDone() && m_search.IsLarge() ? m_db.GetFileName() : wxString();
    if (file.empty())
    {
        m_worker.reset();
        Step(m_firstStepMilliseconds);
        return;
    }
    // A worker for the same file is kept and given the next search.
    if (!m_worker || m_worker->GetFile() != file)
        m_worker = std::make_unique<ReporterSearchWorker>(file);
    m_worker->Start(table, m_columns.GetKeySqlName(), m_query, limit, order);
}

void ReporterRowSource::Clear()
{
    m_ids.clear();
    m_pages.clear();
    m_retryAfter.clear();
}

bool ReporterRowSource::ReadMore(int milliseconds)
{
    return Step(milliseconds);
}

// Brings in new ids, from the worker if there is one and otherwise from the search here, then fits
// the page lists to them. Cells are not read here but when GetCellText asks for them.
bool ReporterRowSource::Step(int milliseconds)
{
    const size_t before = m_ids.size();
    if (m_worker && m_worker->Failed())
    {
        // The thread could not open the file (logged): the search goes on in steps here,
        // where it was started too.
        m_worker.reset();
    }
    const bool restarted = m_worker ? false : m_search.Step(milliseconds, m_ids);
    if (m_worker)
        m_worker->Take(m_ids);
    if (restarted)
    {
        // The search started over: its rows so far are gone.
        m_pages.clear();
        // Without clearing, the resize below would keep old pages, and their cells would show
        // under the new ids.
        m_retryAfter.clear();
    }
    else if (m_ids.size() > before && !m_pages.empty() && before % kPageRows != 0)
    {
        // The last page may have been read while it was short: it is read again.
        m_pages.back().reset();
    }
    // Rounded up so that a short last page counts: with pages of 100 rows, 250 ids need 3. Pages
    // already read keep their cells.
    m_pages.resize((m_ids.size() + kPageRows - 1) / kPageRows);
    m_retryAfter.resize(m_pages.size());
    // A restart counts as a change even when the number of ids is the same, since the ids may
    // differ.
    return restarted || m_ids.size() != before;
}

bool ReporterRowSource::FetchPage(size_t page) const
{
    const size_t first = page * kPageRows;
    const size_t end = std::min(m_ids.size(), first + kPageRows);
    const wxString key = Q(m_columns.GetKeySqlName());
    // The key is selected ahead of "*", so it is in cell 0 wherever the table has its key column.
    wxString sql = "SELECT " + key + ", * FROM " + Q(GetReporterTableInfo(m_table).m_name) + " WHERE " + key + " IN (";
    SqlValues values;
    for (size_t i = first; i < end; ++i)
    {
        sql += i == first ? "?" : ",?";
        values.push_back(KeyValue(m_ids[i]));
    }
    sql += ");";
    SQLiteRows rows;
    // A page that could not be read (a file another program keeps locked) is asked
    // for again the next time the grid draws it.
    if (!m_db.Query(sql, values, rows))
    {
        // GetCellText leaves the page alone until this time; otherwise every cell drawn would run
        // the failing query again.
        m_retryAfter[page] = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        return false;
    }
    // IN promises no order of rows, so they are matched to their places by the text of their id.
    std::unordered_map<wxString, size_t> byId;
    for (size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].empty())
            byId.emplace(rows[r][0], r);
    Page cells(end - first);
    for (size_t i = first; i < end; ++i)
    {
        auto found = byId.find(m_ids[i]);
        if (found == byId.end())
            continue; // a record deleted since its id was read shows empty
        wxArrayString& row = rows[found->second];
        // Takes off the extra key cell, so that cell 0 is the table's first column again.
        row.RemoveAt(0);
        cells[i - first] = std::move(row);
    }
    m_pages[page] = std::move(cells);
    return true;
}

wxString ReporterRowSource::GetColumnLabel(int col) const
{
    const wxArrayString& names = m_columns.GetDisplayNames();
    return col >= 0 && col < static_cast<int>(names.size()) ? names[col] : wxString();
}

// Reads a page when one of its cells is first asked for. The order of the tests matters: a page at
// hand is used at once, and one that failed lately is not fetched until its wait is over.
wxString ReporterRowSource::GetCellText(size_t row, size_t col) const
{
    if (row >= GetRowCount())
        return wxString();
    const size_t page = row / kPageRows;
    if (!m_pages[page] && (std::chrono::steady_clock::now() < m_retryAfter[page] || !FetchPage(page)))
        return wxString();
    const wxArrayString& cells = (*m_pages[page])[row % kPageRows];
    // The row of a deleted record has no cells at all, so this test gives empty text for each of
    // its columns.
    return col < cells.size() ? cells[col] : wxString();
}

// Runs no query, unlike GetCellText.
bool ReporterRowSource::IsRowFetched(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= GetRowCount())
        return false;
    return m_pages[static_cast<size_t>(row) / kPageRows].has_value();
}

bool ReporterRowSource::IsColumnReadOnly(int col) const
{
    return col == m_columns.GetKeyIndex() || m_columns.GetSqlName(col).empty();
}

wxString ReporterRowSource::GetRecordId(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < GetRowCount() ? m_ids[static_cast<size_t>(row)] : wxString();
}

// Looks only through the ids found so far: -1 can also mean that the search has not come to the
// record yet.
int ReporterRowSource::FindRecord(const wxString& id) const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

// The position becomes a record id before anything is written. A row past the end gives an empty
// id, which WriteRecord refuses.
bool ReporterRowSource::SetCellText(size_t row, size_t col, const wxString& text, wxString& refusal)
{
    const wxString id = row < GetRowCount() ? m_ids[row] : wxString();
    return WriteRecord(id, static_cast<int>(col), text, refusal);
}

bool ReporterRowSource::WriteRecord(const wxString& id, int col, const wxString& text, wxString& refusal)
{
    if (id.empty())
    {
        refusal = "There is no record in this row.";
        return false;
    }
    if (col == m_columns.GetKeyIndex())
    {
        refusal = "The record id cannot be changed.";
        return false;
    }
    const wxString column = m_columns.GetSqlName(col);
    if (column.empty())
    {
        refusal = "The table has no such column.";
        return false;
    }
    // Names cannot be bound in SQL, so they are quoted; the text and the id are bound.
    const wxString sql = "UPDATE " + Q(GetReporterTableInfo(m_table).m_name) + " SET " + Q(column) + " = ? WHERE " +
                         Q(m_columns.GetKeySqlName()) + " = ?;";
    // A negative count is a failed statement and 0 means no row had this id. KeyValue binds an id
    // such as "42" as an integer.
    const int64_t changed = m_db.Change(sql, {SqlValue(text), KeyValue(id)});
    if (changed < 0)
        refusal = m_db.LastErrorText();
    else if (changed == 0)
        refusal = "The record is no longer in the flight log.";
    // Read the row again either way: it shows what the table now holds, in the form
    // the column's type gave it, or the old text when the write was refused.
    const int row = FindRecord(id);
    // The write does not depend on the record being among the rows shown; only a page that holds
    // it is dropped, to be fetched at the next draw.
    if (row >= 0)
        m_pages[static_cast<size_t>(row) / kPageRows].reset();
    return changed > 0;
}

// Text to be read, not run: values stand in it as literals, so O'Hare appears as 'O''Hare'.
wxString ReporterRowSource::DescribeWrite(const wxString& id, int col, const wxString& text) const
{
    const ReporterTableInfo& info = GetReporterTableInfo(m_table);
    return "update " + info.m_name + " set " + SqlTextLiteral(m_columns.GetSqlName(col)) + "=" + SqlTextLiteral(text) +
           " where " + info.m_keyName + "=" + SqlTextLiteral(id) + ";";
}

wxString ReporterRowSource::DescribeRefusal(const wxString& id, int col, const wxString& text,
                                            const wxString& reason) const
{
    return "Not written (" + reason + "): " + DescribeWrite(id, col, text);
}
