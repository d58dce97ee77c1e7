// Country of an aircraft address by its allotted block, and the stored data of an aircraft.
#pragma once
#include <wx/string.h>
#include <memory>
#include <vector>

#include "model/AircraftInfo.h"
#include "model/CountryRange.h"

struct CountryTable;

class zrAcHexInfo
{
public:
    // What "Countries.csv" may cost at most: the real file, a few hundred blocks, is
    // some 10 KB; a file of junk is read no further.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;
    static constexpr size_t kMaxRows = 10000;

    // folder ends with "/"; "Countries.csv", the flags and "types/" lie in it.
    // Lookups of the same folder built while this one lives share its ranges.
    explicit zrAcHexInfo(const wxString& folder);
    ~zrAcHexInfo();
    zrAcHexInfo(const zrAcHexInfo&) = delete;
    zrAcHexInfo& operator=(const zrAcHexInfo&) = delete;

    // Index of the first range holding the address; -1 when none does or the text
    // is not a hex number with nothing after it.
    int FindHexRange(const wxString& address) const;
    // The range found (owned here), or null.
    const CountryRange* GetCountry(const wxString& address) const;
    // The stored data of the address (six upper-case hex digits), or null when
    // neither the Aircraft table nor AircraftData knows it. The caller deletes it.
    AircraftInfo* GetAircraftInfo(wxString address) const;

    size_t GetRangeCount() const;
    const CountryRange& GetRange(size_t index) const;
    const wxString& GetFolder() const { return m_folder; }

private:
    std::shared_ptr<const CountryTable> m_table;
    wxString m_folder;
};
