// The owning array of aircraft records that both aircraft lists are built on.
#pragma once
#include <cstddef>
#include <vector>

#include "model/AircraftRecord.h"
#include "model/RecordAddressIndex.h"

// Records are held by pointer, so a record found by a search stays where it is
// while others are added. Deleting a record never deletes its trail or picture.
// Every append and removal keeps the address index in step.
class zrAircraftArray
{
public:
    zrAircraftArray() = default;
    virtual ~zrAircraftArray() { DoEmpty(); }
    zrAircraftArray(const zrAircraftArray&) = delete;
    zrAircraftArray& operator=(const zrAircraftArray&) = delete;

    // Appends n new records, each a copy of row.
    void Add(const AircraftRecord& row, size_t n = 1);
    // Deletes the record at index and closes the gap; nothing when index is not below the count.
    void RemoveAt(size_t index);
    // Deletes every record.
    void DoEmpty();
    // Visits every record in order and deletes each one the test answers true for
    // (the test may first free what the record points to); the gaps close once, at the
    // end, so removing many records costs one pass.
    template <class Test>
    void RemoveWhere(Test test)
    {
        size_t kept = 0;
        for (AircraftRecord* record : m_records)
        {
            if (test(*record))
            {
                Removing(*record);
                m_addressIndex.Removing(*record);
                delete record;
            }
            else
                m_records[kept++] = record;
        }
        m_records.resize(kept);
    }

    size_t GetCount() const { return m_records.size(); }
    bool IsEmpty() const { return m_records.empty(); }
    AircraftRecord& Item(size_t index) { return *m_records[index]; }
    const AircraftRecord& Item(size_t index) const { return *m_records[index]; }
    AircraftRecord& operator[](size_t index) { return *m_records[index]; }
    const AircraftRecord& operator[](size_t index) const { return *m_records[index]; }

    // Sorts with a comparison in the C library's qsort form; its arguments point at
    // elements that are AircraftRecord pointers. Stable, and safe with any comparison.
    void Sort(int (*compare)(const void*, const void*));

protected:
    // A record about to be deleted, its cells as they are (called by every removal,
    // not by the destructor's).
    virtual void Removing(AircraftRecord&) {}
    // Appends a new empty record and returns it. Its maker writes its cells and then
    // tells the index (IndexAppended), or invalidates the index.
    AircraftRecord* AppendEmpty();
    void IndexAppended(AircraftRecord& record) { m_addressIndex.Added(record); }

    std::vector<AircraftRecord*> m_records;
    // The records by the address in their Hex cell; the list sets its position.
    RecordAddressIndex m_addressIndex;
};
