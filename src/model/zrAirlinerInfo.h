// The airline of a callsign by the longest airline code that starts it, with its logo.
#pragma once
#include <wx/string.h>
#include <memory>
#include <vector>

#include "model/AirlinerEntry.h"

struct AirlineTable;

class zrAirlinerInfo
{
public:
    // What "Airliners.csv" may cost at most: the real file, some 6,000 airlines, is
    // about 300 KB (three-letter codes allow 17,576); a file of junk is read no further.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxRows = 50000;

    // folder ends with "/"; "Airliners.csv" and the logos ("<code>.bmp") lie in it.
    // Lookups of the same folder built while this one lives share its airlines.
    explicit zrAirlinerInfo(const wxString& folder);
    ~zrAirlinerInfo();
    zrAirlinerInfo(const zrAirlinerInfo&) = delete;
    zrAirlinerInfo& operator=(const zrAirlinerInfo&) = delete;

    // Index of the entry whose code is the longest one that begins the callsign
    // (and is shorter than it); -1 when none matches.
    int FindAirliner(const wxString& callsign) const;
    // The matching entry's name and logo with an empty code, or an empty entry.
    // The logo stays owned here.
    AirlinerEntry GetAirliner(const wxString& callsign) const;

    size_t GetEntryCount() const;
    const AirlinerEntry& GetEntry(size_t index) const;

private:
    std::shared_ptr<const AirlineTable> m_table;
};
