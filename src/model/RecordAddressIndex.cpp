// RecordAddressIndex: the records of an aircraft list by the address in their Hex cell.
#include "model/RecordAddressIndex.h"

#include "model/AircraftRecord.h"

// Counts the records holding each number address and remembers the record while it is known, so a
// search can often skip the scan. Rebuild feeds the records through Added; Added and Removing then
// keep the counts in step with the array. Removing reads the cell again, so it must still hold the
// value that was counted.
RecordAddressIndex::KeyKind RecordAddressIndex::KindOf(const AircraftRecord& record, int32_t& address) const
{
    const zrAircraftAttribute* cell = record.Cell(m_position);
    if (!cell)
        return KeyKind::None;
    switch (cell->GetType())
    {
    case tAcInt:
    case tAcLong: address = cell->GetAsLong(); return KeyKind::Number;
    case tAcTime:
    case tAcDouble:
    case tAcString: return KeyKind::Other;
    default: return KeyKind::None;
    }
}

void RecordAddressIndex::Rebuild(const std::vector<AircraftRecord*>& records, int position)
{
    m_entries.clear();
    m_otherKeys = 0;
    m_position = position;
    // Set before the loop, because Added does nothing while the index is invalid.
    m_valid = true;
    m_entries.reserve(records.size());
    for (AircraftRecord* record : records)
        Added(*record);
}

void RecordAddressIndex::Added(AircraftRecord& record)
{
    if (!m_valid)
        return;
    int32_t address = 0;
    switch (KindOf(record, address))
    {
    case KeyKind::Number:
    {
        // A later record with the same address is no first one: the first stays.
        auto [it, inserted] = m_entries.try_emplace(address, Entry{&record, 1});
        if (!inserted)
            ++it->second.m_count;
        break;
    }
    case KeyKind::Other: ++m_otherKeys; break;
    case KeyKind::None: break;
    }
}

void RecordAddressIndex::Removing(const AircraftRecord& record)
{
    if (!m_valid)
        return;
    int32_t address = 0;
    switch (KindOf(record, address))
    {
    case KeyKind::Number:
    {
        auto it = m_entries.find(address);
        if (it == m_entries.end())
        {
            // The cell changed behind the index's back: it no longer knows the records.
            m_valid = false;
            return;
        }
        // If A and B both hold 7 and A, the remembered one, leaves, the count is 1 with a null
        // record, and Find answers Scan until Settle fills it in. If B leaves instead, A stays
        // known.
        if (--it->second.m_count == 0)
            m_entries.erase(it);
        else if (it->second.m_record == &record)
            it->second.m_record = nullptr; // which one is left is found by the next scan
        break;
    }
    case KeyKind::Other:
        if (m_otherKeys > 0)
            --m_otherKeys;
        break;
    case KeyKind::None: break;
    }
}

void RecordAddressIndex::Cleared()
{
    // The valid flag is left alone: an empty index fits an empty array, and later Added calls
    // count on from there.
    m_entries.clear();
    m_otherKeys = 0;
}

RecordAddressIndex::Answer RecordAddressIndex::Find(int32_t address, AircraftRecord*& record) const
{
    record = nullptr;
    // A single text, time or double cell forces the scan for every address, since it may match the
    // key by another comparison and stand earlier in the array.
    if (!m_valid || m_otherKeys > 0)
        return Answer::Scan;
    auto it = m_entries.find(address);
    if (it == m_entries.end())
        return Answer::None;
    if (it->second.m_count != 1 || !it->second.m_record)
        return Answer::Scan;
    record = it->second.m_record;
    return Answer::Found;
}

bool RecordAddressIndex::Holds(const AircraftRecord& record, int32_t address) const
{
    int32_t held = 0;
    return KindOf(record, held) == KeyKind::Number && held == address;
}

void RecordAddressIndex::Settle(int32_t address, AircraftRecord* record)
{
    if (!m_valid || !record)
        return;
    auto it = m_entries.find(address);
    // With a count of 1, a record that holds the address must be the counted one.
    if (it != m_entries.end() && it->second.m_count == 1 && Holds(*record, address))
        it->second.m_record = record;
}
