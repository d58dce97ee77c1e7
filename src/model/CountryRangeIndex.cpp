// CountryRangeIndex: the address blocks of the country ranges as sorted pieces, found by a binary search.
#include "model/CountryRangeIndex.h"

#include <algorithm>
#include <map>

CountryRangeIndex::CountryRangeIndex(const std::vector<CountryRange>& ranges)
{
    // start -> (end, range) of the pieces painted so far; 64-bit positions so that a
    // piece ending at the last address needs no special case.
    std::map<uint64_t, std::pair<uint64_t, int>> painted;
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        const uint64_t start = ranges[i].m_start;
        const uint64_t end = ranges[i].m_end;
        if (start > end) // holds no address
            continue;
        uint64_t next = start; // the first address of the range not yet looked at
        auto at = painted.upper_bound(start);
        if (at != painted.begin())
        {
            auto before = std::prev(at);
            if (before->second.first >= start)
                next = before->second.first + 1;
        }
        while (next <= end)
        {
            at = painted.lower_bound(next);
            if (at == painted.end() || at->first > end)
            {
                painted.emplace(next, std::make_pair(end, static_cast<int>(i)));
                break;
            }
            if (at->first > next)
                painted.emplace(next, std::make_pair(at->first - 1, static_cast<int>(i)));
            next = at->second.first + 1;
        }
    }
    m_pieces.reserve(painted.size());
    for (const auto& [start, piece] : painted)
        m_pieces.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(piece.first), piece.second});
}

int CountryRangeIndex::Find(uint32_t address) const
{
    // The last piece that starts at or before the address.
    auto after = std::upper_bound(m_pieces.begin(), m_pieces.end(), address,
                                  [](uint32_t value, const Piece& piece) { return value < piece.m_start; });
    if (after == m_pieces.begin())
        return -1;
    const Piece& piece = *std::prev(after);
    return address <= piece.m_end ? piece.m_range : -1;
}
