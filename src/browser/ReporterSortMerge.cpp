// ReporterSortMerge: the best ids of several sorted lists put in the Reporter's sort order by their cells, without the file.
#include "browser/ReporterSortMerge.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace
{

struct Entry
{
    int m_group = 0;       // -1 NULL, 0 a number, 1 empty
    long long m_value = 0; // the number; empty: 0 a text, 1 a blob
    long long m_id = 0;
    const wxString* m_text = nullptr;
};

bool Read(const wxArrayString& row, Entry& entry)
{
    if (row.size() < 3 || !row[0].ToLongLong(&entry.m_id))
        return false;
    entry.m_text = &row[0];
    const wxString& type = row[1];
    if (type == "null")
    {
        entry.m_group = -1;
        return true;
    }
    if (type == "integer")
        return row[2].ToLongLong(&entry.m_value);
    if ((type == "text" || type == "blob") && row[2].empty())
    {
        entry.m_group = 1;
        entry.m_value = type == "text" ? 0 : 1;
        return true;
    }
    return false;
}

} // namespace

bool ReporterSortMerge::Merge(const SQLiteRows& rows, bool ascending, int limit, std::vector<wxString>& ids)
{
    std::vector<Entry> entries(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (!Read(rows[i], entries[i]))
            return false;
    const auto key = [ascending](const Entry& e) {
        const long long value = e.m_group == -1 ? 0 : ascending ? e.m_value : -e.m_value;
        return std::make_tuple(e.m_group, value, e.m_id);
    };
    // A number whose negation overflows is ordered by SQLite instead.
    for (const Entry& e : entries)
        if (e.m_value == std::numeric_limits<long long>::min())
            return false;
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    if (entries.size() > static_cast<size_t>(std::max(0, limit)))
        entries.resize(static_cast<size_t>(std::max(0, limit)));
    for (const Entry& e : entries)
        ids.push_back(*e.m_text);
    return true;
}
