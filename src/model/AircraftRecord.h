// One aircraft: its cells (typed attributes) in the display order of its list, and a flag byte.
#pragma once
#include <cstddef>
#include <vector>

#include "model/zrAircraftAttribute.h"

// The record owns its cells; the trail and picture they point to belong to the list.
// A record of the live list has 29 cells; a downloaded network record has 12.
class AircraftRecord
{
public:
    AircraftRecord() = default;
    AircraftRecord(const AircraftRecord& other) = default;
    AircraftRecord& operator=(const AircraftRecord& other) = default;

    // Appends n copies of the item.
    void Add(const zrAircraftAttribute& item, size_t n = 1) { m_cells.insert(m_cells.end(), n, item); }
    // Appends a copy of every cell of src.
    void DoCopy(const AircraftRecord& src) { m_cells.insert(m_cells.end(), src.m_cells.begin(), src.m_cells.end()); }
    // Deletes every cell.
    void DoEmpty() { m_cells.clear(); }

    size_t GetCount() const { return m_cells.size(); }
    bool IsEmpty() const { return m_cells.empty(); }
    zrAircraftAttribute& Item(size_t index) { return m_cells[index]; }
    const zrAircraftAttribute& Item(size_t index) const { return m_cells[index]; }
    zrAircraftAttribute& operator[](size_t index) { return m_cells[index]; }
    const zrAircraftAttribute& operator[](size_t index) const { return m_cells[index]; }
    // The cell at a position, or null when the record has no cell there (position -1 included).
    zrAircraftAttribute* Cell(int position)
    {
        return position >= 0 && static_cast<size_t>(position) < m_cells.size() ? &m_cells[position] : nullptr;
    }
    const zrAircraftAttribute* Cell(int position) const
    {
        return position >= 0 && static_cast<size_t>(position) < m_cells.size() ? &m_cells[position] : nullptr;
    }

    // Read by no operation; kept and copied with the record.
    bool m_flag = false;

private:
    std::vector<zrAircraftAttribute> m_cells;
};
