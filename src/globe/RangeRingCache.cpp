// RangeRingCache: the range rings of the saved locations, built again only when what a ring is built from changes.
#include "globe/RangeRingCache.h"

namespace
{

void AddVertex(std::vector<float>& lines, const GlobePoint& p)
{
    lines.push_back(static_cast<float>(p.x));
    lines.push_back(static_cast<float>(p.y));
    lines.push_back(static_cast<float>(p.z));
}

} // namespace

const RangeRingCache::Entry& RangeRingCache::Ring(size_t slot, const RangeRingKey& key)
{
    if (slot >= m_entries.size())
    {
        m_entries.resize(slot + 1);
        m_filled.resize(slot + 1, false);
    }
    Entry& entry = m_entries[slot];
    if (m_filled[slot] && entry.key == key)
        return entry;
    entry.key = key;
    entry.ring = BuildRangeRing(key.rangeNm, key.centre, key.globeRadius, key.cameraHeight, key.marking);
    entry.lines.clear();
    // The circle as one segment after the other, then the ticks.
    const std::vector<GlobePoint>& circle = entry.ring.circle;
    for (size_t i = 1; i < circle.size(); ++i)
    {
        AddVertex(entry.lines, circle[i - 1]);
        AddVertex(entry.lines, circle[i]);
    }
    for (const auto& [outer, inner] : entry.ring.ticks)
    {
        AddVertex(entry.lines, outer);
        AddVertex(entry.lines, inner);
    }
    m_filled[slot] = true;
    ++m_builds;
    return entry;
}

void RangeRingCache::Keep(size_t count)
{
    if (count < m_entries.size())
    {
        m_entries.resize(count);
        m_filled.resize(count);
    }
}
