// The airline of a callsign by the longest airline code that starts it, with its logo.
#pragma once
#include <wx/string.h>
#include <vector>

#include "model/AirlinerEntry.h"

class zrAirlinerInfo
{
public:
    // folder ends with "/"; "Airliners.csv" and the logos ("<code>.bmp") lie in it.
    explicit zrAirlinerInfo(const wxString& folder);
    ~zrAirlinerInfo();
    zrAirlinerInfo(const zrAirlinerInfo&) = delete;
    zrAirlinerInfo& operator=(const zrAirlinerInfo&) = delete;

    // Index of the entry whose code is the longest one that begins the callsign
    // (and is shorter than it); -1 when none matches.
    int FindAirliner(wxString callsign) const;
    // The matching entry's name and logo with an empty code, or an empty entry.
    // The logo stays owned here.
    AirlinerEntry GetAirliner(wxString callsign) const;

    size_t GetEntryCount() const { return m_entries.size(); }
    const AirlinerEntry& GetEntry(size_t index) const { return m_entries[index]; }

private:
    void LoadEntries(const wxString& folder);

    std::vector<AirlinerEntry> m_entries; // longest code first
};
