// The owning array of aircraft records that both aircraft lists are built on.
#include "model/zrAircraftArray.h"

#include "model/CompareAircraftRecords.h"

void zrAircraftArray::Add(const AircraftRecord& row, size_t n)
{
    m_records.reserve(m_records.size() + n);
    for (size_t i = 0; i < n; ++i)
    {
        m_records.push_back(new AircraftRecord(row));
        m_addressIndex.Added(*m_records.back());
    }
}

void zrAircraftArray::RemoveAt(size_t index)
{
    if (index >= m_records.size())
        return;
    Removing(*m_records[index]);
    m_addressIndex.Removing(*m_records[index]);
    delete m_records[index];
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
}

void zrAircraftArray::DoEmpty()
{
    for (AircraftRecord* r : m_records)
    {
        Removing(*r);
        delete r;
    }
    m_records.clear();
    m_addressIndex.Cleared();
}

void zrAircraftArray::Sort(int (*compare)(const void*, const void*))
{
    // The list's own order is sorted on keys made once per record: the same decisions
    // as the comparison makes, without making each record's text again per pair.
    if (compare == CompareAircraftRecords)
        SortAircraftRecords(m_records);
    else
        MergeSortRecords(m_records, compare);
}

AircraftRecord* zrAircraftArray::AppendEmpty()
{
    m_records.push_back(new AircraftRecord());
    return m_records.back();
}
