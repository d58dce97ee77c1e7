// Country of an aircraft address by its allotted block, and the stored data of an aircraft.
#pragma once
#include <wx/string.h>
#include <vector>

#include "model/AircraftInfo.h"
#include "model/CountryRange.h"

class zrAcHexInfo
{
public:
    // folder ends with "/"; "Countries.csv", the flags and "types/" lie in it.
    explicit zrAcHexInfo(const wxString& folder);
    ~zrAcHexInfo();
    zrAcHexInfo(const zrAcHexInfo&) = delete;
    zrAcHexInfo& operator=(const zrAcHexInfo&) = delete;

    // Index of the first range holding the address; -1 when none does or the text
    // is not a hex number with nothing after it.
    int FindHexRange(wxString address) const;
    // The range found (owned here), or null.
    const CountryRange* GetCountry(wxString address) const;
    // The stored data of the address (six upper-case hex digits), or null when
    // neither the Aircraft table nor AircraftData knows it. The caller deletes it.
    AircraftInfo* GetAircraftInfo(wxString address) const;

    size_t GetRangeCount() const { return m_ranges.size(); }
    const CountryRange& GetRange(size_t index) const { return m_ranges[index]; }
    const wxString& GetFolder() const { return m_folder; }

private:
    void LoadRanges();

    std::vector<CountryRange> m_ranges; // in file order
    wxString m_folder;
};
