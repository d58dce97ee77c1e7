// AircraftLabelCache: the label texts of one list's aircraft kept from frame to frame, remade only when the template or a cell it reads has changed.
#include "globe/AircraftLabelCache.h"

#include <cstring>

#include "globe/AircraftLabelTemplate.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftListIDManager.h"

// Text compares a row's stored cells with the record's current ones through SameText, and formats
// the label again only on a difference. Prepare must have set the template and the row count
// before rows are read from several threads, since it changes state that all rows share; Keep
// drops rows at the end.
bool AircraftLabelCache::SameText(const zrAircraftAttribute& a, const zrAircraftAttribute& b)
{
    if (a.m_attrType != b.m_attrType || a.m_showHex != b.m_showHex || a.m_cacheValid != b.m_cacheValid)
        return false;
    if (a.m_cacheValid && a.m_cachedText != b.m_cachedText)
        return false;
    switch (a.m_attrType)
    {
    case tAcInt: return a.m_int == b.m_int;
    case tAcLong: return a.m_long == b.m_long;
    case tAcTime: return a.m_time == b.m_time;
    // Compared by bits: a NaN equals the same NaN, so it doesn't force a remake every frame, while
    // 0.0 and -0.0 count as different.
    case tAcDouble: return std::memcmp(&a.m_double, &b.m_double, sizeof a.m_double) == 0;
    case tAcString: return a.m_string == b.m_string;
    default: return true; // a trail or an object shows no text
    }
}

void AircraftLabelCache::Prepare(size_t rows, const wxString& labelTemplate)
{
    if (labelTemplate != m_template)
    {
        m_template = labelTemplate;
        m_columns = LabelTemplateColumns(labelTemplate);
        // The kept cells belong to the old template's columns, so every row starts again as not
        // valid.
        m_rows.clear();
    }
    // Only grows here; shrinking would destroy texts already handed out.
    if (rows > m_rows.size())
        m_rows.resize(rows);
}

const LabelText& AircraftLabelCache::Text(size_t row, const wxString& labelTemplate, const AircraftRecord& record,
                                          const zrAircraftListIDManager& columns)
{
    // After a Prepare that covers this row and template, this changes nothing, so parallel calls
    // write only to their own rows.
    Prepare(row + 1, labelTemplate);
    KeptText& kept = m_rows[row];

    // The size test also guards the indexing of kept.cells below.
    bool same = kept.valid && kept.cells.size() == m_columns.size();
    for (size_t i = 0; same && i < m_columns.size(); ++i)
    {
        const zrAircraftAttribute* cell = record.Cell(columns.GetColumnPosition(m_columns[i]));
        const KeptCell& k = kept.cells[i];
        // A column moved from position 3 to 5 forces a remake even if the cells match; a missing
        // cell matches only one that was missing before.
        same = cell ? k.position == columns.GetColumnPosition(m_columns[i]) && SameText(*cell, k.cell)
                    : k.position == -1;
    }
    if (same)
        return kept.text;

    kept.cells.resize(m_columns.size());
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        const int position = columns.GetColumnPosition(m_columns[i]);
        const zrAircraftAttribute* cell = record.Cell(position);
        kept.cells[i].position = cell ? position : -1;
        kept.cells[i].cell = cell ? *cell : zrAircraftAttribute();
    }
    kept.text.Set(FormatAircraftLabel(labelTemplate, record, columns));
    kept.valid = true;
    // Atomic because calls for different rows may count at the same time.
    ++m_made;
    return kept.text;
}

void AircraftLabelCache::Keep(size_t count)
{
    // A dropped row that comes back later starts without a kept text and is made anew.
    if (m_rows.size() > count)
        m_rows.resize(count);
}
