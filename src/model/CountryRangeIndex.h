// CountryRangeIndex: the address blocks of the country ranges as sorted pieces, found by a binary search.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CountryRange.h"

// The ranges may overlap, and then the earlier one in file order wins. The index
// paints the ranges in file order onto the address line: each range covers only
// what no earlier range covers, so every address lies in at most one piece, and the
// piece names the first range holding the address, as a scan in file order finds it.
// The pieces are at most about twice the ranges in number.
class CountryRangeIndex
{
public:
    CountryRangeIndex() = default;
    explicit CountryRangeIndex(const std::vector<CountryRange>& ranges);

    // The index of the first range holding the address; -1 when none does.
    int Find(uint32_t address) const;
    size_t PieceCount() const { return m_pieces.size(); }

private:
    struct Piece
    {
        uint32_t m_start;
        uint32_t m_end; // inclusive
        int m_range;    // index of the range in file order
    };
    std::vector<Piece> m_pieces; // sorted by start, not overlapping
};
