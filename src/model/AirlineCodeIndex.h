// AirlineCodeIndex: the airline codes by their text, so that a callsign's prefixes are looked up rather than every code scanned.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/AirlinerEntry.h"

// The entries are sorted longest code first, and the first entry in that order whose
// code begins the callsign (and is shorter than it) wins. Only one code of each length
// can begin a given callsign, so the winner is the entry of the longest prefix found
// in a table of codes, each code naming its first entry in the sorted order; an entry
// with an empty code, which matches every callsign, comes last.
class AirlineCodeIndex
{
public:
    // Callsigns are looked at no further than this many characters; longer codes never match.
    static constexpr size_t kMaxCodeLength = 9;

    AirlineCodeIndex() = default;
    // entries: in their sorted order.
    explicit AirlineCodeIndex(const std::vector<AirlinerEntry>& entries);

    // The index of the matching entry; -1 when none matches. Builds no text.
    int Find(const wxString& callsign) const;

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    std::unordered_map<std::wstring, int, Hash, std::equal_to<>> m_codes;
    int m_emptyCode = -1; // the first entry with an empty code
};
