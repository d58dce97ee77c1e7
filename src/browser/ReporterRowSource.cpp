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

ReporterRowSource::ReporterRowSource(SQLiteDatabase& db, ReporterTable table)
    : m_db(db), m_table(table), m_columns(ReporterColumns::Load(db, table))
{}

void ReporterRowSource::Show(const ReporterQuery& query)
{
    m_columns = ReporterColumns::Load(m_db, m_table);
    m_query = query;
    Clear();
    SQLiteRows rows;
    const wxString sql =
        SelectIds(wxString()) + " ORDER BY " + Q(m_columns.GetKeySqlName()) + wxString::Format(" LIMIT %d;", kRowLimit);
    const SQLiteDatabase::QueryEnd end = m_db.QueryWithin(sql, m_query.m_values, m_firstReadMilliseconds, rows);
    AppendIds(rows);
    if (end == SQLiteDatabase::QueryEnd::OutOfTime)
        StartScan();
}

void ReporterRowSource::SetReadLimits(int firstReadMilliseconds, long long scanSpan)
{
    m_firstReadMilliseconds = firstReadMilliseconds;
    m_scanSpan = std::max(1LL, scanSpan);
}

void ReporterRowSource::Sort(int col, bool ascending)
{
    Clear();
    const wxString column = m_columns.GetSqlName(col);
    if (column.empty())
        return;
    const wxString c = Q(column);
    wxString orderBy;
    // The key is an integer key: never empty, never NULL, and its order needs no sort.
    if (col == m_columns.GetKeyIndex())
        orderBy = c + (ascending ? " ASC" : " DESC");
    else
        orderBy = "length(" + c + ")=0 ASC, " + c + (ascending ? " ASC, " : " DESC, ") + Q(m_columns.GetKeySqlName());
    AppendIds(m_db.Query(SelectIds(wxString()) + " ORDER BY " + orderBy + wxString::Format(" LIMIT %d;", kRowLimit),
                         m_query.m_values));
}

void ReporterRowSource::Clear()
{
    m_ids.clear();
    m_pages.clear();
    m_retryAfter.clear();
    m_scanning = false;
}

wxString ReporterRowSource::SelectIds(const wxString& range) const
{
    wxString sql = "SELECT " + Q(m_columns.GetKeySqlName()) + " FROM " + Q(GetReporterTableInfo(m_table).m_name);
    if (!range.empty())
        sql += " WHERE " + range + (m_query.IsAll() ? wxString() : " AND (" + m_query.m_condition + ")");
    else if (!m_query.IsAll())
        sql += " WHERE " + m_query.m_condition;
    return sql;
}

void ReporterRowSource::AppendIds(const SQLiteRows& rows)
{
    // The last page may have been read while it was short: it is read again.
    if (!m_pages.empty() && m_ids.size() % kPageRows != 0)
        m_pages.back().reset();
    for (const wxArrayString& row : rows)
        if (!row.empty() && m_ids.size() < static_cast<size_t>(kRowLimit))
            m_ids.push_back(row[0]);
    m_pages.resize((m_ids.size() + kPageRows - 1) / kPageRows);
    m_retryAfter.resize(m_pages.size());
}

void ReporterRowSource::StartScan()
{
    // The scan goes on in ranges of record ids after the last id found; ids are
    // integer keys, so a range is a quick search of the table's own order.
    const wxString key = Q(m_columns.GetKeySqlName());
    const wxString table = Q(GetReporterTableInfo(m_table).m_name);
    // Two statements: min() and max() alone are looked up at the ends of the table.
    SQLiteRows low = m_db.Query("SELECT min(" + key + ") FROM " + table + ";");
    SQLiteRows high = m_db.Query("SELECT max(" + key + ") FROM " + table + ";");
    long long first = 0, last = 0;
    if (low.size() != 1 || low[0].empty() || !low[0][0].ToLongLong(&first) || high.size() != 1 || high[0].empty() ||
        !high[0][0].ToLongLong(&last))
    {
        // No integer ids to range over: read the rest in one go.
        SQLiteRows rows = m_db.Query(
            SelectIds(wxString()) + " ORDER BY " + key + wxString::Format(" LIMIT %d;", kRowLimit), m_query.m_values);
        Clear();
        AppendIds(rows);
        return;
    }
    m_scanAfter = first - 1;
    if (!m_ids.empty())
        m_ids.back().ToLongLong(&m_scanAfter);
    m_scanLast = last;
    m_scanning = m_scanAfter < m_scanLast && m_ids.size() < static_cast<size_t>(kRowLimit);
}

int ReporterRowSource::ReadMore(int milliseconds)
{
    const size_t before = m_ids.size();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    const wxString key = Q(m_columns.GetKeySqlName());
    const wxString sql = SelectIds(key + " > ? AND " + key + " <= ?") + " ORDER BY " + key + " LIMIT ?;";
    // At least one statement per call; bounded by the id range, as every turn moves
    // the start by the span.
    for (bool first = true; m_scanning && (first || std::chrono::steady_clock::now() < deadline); first = false)
    {
        const long long to = std::min(m_scanLast, m_scanAfter + m_scanSpan);
        SqlValues values{SqlValue(m_scanAfter), SqlValue(to)};
        values.insert(values.end(), m_query.m_values.begin(), m_query.m_values.end());
        values.push_back(SqlValue(static_cast<long long>(kRowLimit - m_ids.size())));
        SQLiteRows rows;
        if (!m_db.Query(sql, values, rows))
            break; // tried again on the next call
        AppendIds(rows);
        m_scanAfter = to;
        m_scanning = m_scanAfter < m_scanLast && m_ids.size() < static_cast<size_t>(kRowLimit);
    }
    return static_cast<int>(m_ids.size() - before);
}

bool ReporterRowSource::FetchPage(size_t page) const
{
    const size_t first = page * kPageRows;
    const size_t end = std::min(m_ids.size(), first + kPageRows);
    const wxString key = Q(m_columns.GetKeySqlName());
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
        m_retryAfter[page] = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        return false;
    }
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

wxString ReporterRowSource::GetCellText(size_t row, size_t col) const
{
    if (row >= GetRowCount())
        return wxString();
    const size_t page = row / kPageRows;
    if (!m_pages[page] && (std::chrono::steady_clock::now() < m_retryAfter[page] || !FetchPage(page)))
        return wxString();
    const wxArrayString& cells = (*m_pages[page])[row % kPageRows];
    return col < cells.size() ? cells[col] : wxString();
}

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

int ReporterRowSource::FindRecord(const wxString& id) const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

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
    const wxString sql = "UPDATE " + Q(GetReporterTableInfo(m_table).m_name) + " SET " + Q(column) + " = ? WHERE " +
                         Q(m_columns.GetKeySqlName()) + " = ?;";
    const int64_t changed = m_db.Change(sql, {SqlValue(text), KeyValue(id)});
    if (changed < 0)
        refusal = m_db.LastErrorText();
    else if (changed == 0)
        refusal = "The record is no longer in the flight log.";
    // Read the row again either way: it shows what the table now holds, in the form
    // the column's type gave it, or the old text when the write was refused.
    const int row = FindRecord(id);
    if (row >= 0)
        m_pages[static_cast<size_t>(row) / kPageRows].reset();
    return changed > 0;
}

wxString ReporterRowSource::DescribeWrite(const wxString& id, int col, const wxString& text) const
{
    const ReporterTableInfo& info = GetReporterTableInfo(m_table);
    return "update " + info.m_name + " set " + SqlTextLiteral(m_columns.GetSqlName(col)) + "=" + SqlTextLiteral(text) +
           " where " + info.m_keyName + "=" + SqlTextLiteral(id) + ";";
}
