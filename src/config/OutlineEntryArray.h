// The owning array of picked outline entries, in their configured order.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>
#include "config/OutlineEntry.h"

class OutlineEntryArray
{
public:
    size_t GetCount() const { return m_items.size(); }
    size_t size() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    bool empty() const { return m_items.empty(); }
    OutlineEntry& operator[](size_t index) { return *m_items[index]; }
    const OutlineEntry& operator[](size_t index) const { return *m_items[index]; }
    OutlineEntry& Item(size_t index) { return *m_items[index]; }
    const OutlineEntry& Item(size_t index) const { return *m_items[index]; }
    OutlineEntry& Last() { return *m_items.back(); }

    // Takes ownership of an entry made with new.
    void Add(OutlineEntry* entry) { m_items.emplace_back(entry); }
    void Add(const OutlineEntry& entry) { m_items.push_back(std::make_unique<OutlineEntry>(entry)); }
    // Deletes the entry at the index and closes the gap; an index out of range does nothing.
    void RemoveAt(size_t index)
    {
        if (index < m_items.size())
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { m_items.clear(); }
    void Empty() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<OutlineEntry>> m_items;
};

// Deletes every entry of the array (which is then empty).
inline void DeleteOutlineEntries(OutlineEntryArray& entries)
{
    entries.Clear();
}
