// The owning array of aircraft records that both aircraft lists are built on.
#include "model/zrAircraftArray.h"

#include "model/CompareAircraftRecords.h"

void zrAircraftArray::Add(const AircraftRecord& row, size_t n)
{
    m_records.reserve(m_records.size() + n);
    for (size_t i = 0; i < n; ++i)
        m_records.push_back(new AircraftRecord(row));
}

void zrAircraftArray::RemoveAt(size_t index)
{
    if (index >= m_records.size())
        return;
    delete m_records[index];
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
}

void zrAircraftArray::DoEmpty()
{
    for (AircraftRecord* r : m_records)
        delete r;
    m_records.clear();
}

void zrAircraftArray::Sort(int (*compare)(const void*, const void*))
{
    MergeSortRecords(m_records, compare);
}

AircraftRecord* zrAircraftArray::AppendEmpty()
{
    m_records.push_back(new AircraftRecord());
    return m_records.back();
}
