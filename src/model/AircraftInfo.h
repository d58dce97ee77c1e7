// What the stored aircraft data knows of one address.
#pragma once
#include <wx/string.h>
#include <cstdint>

#include "model/AircraftColumnId.h"

class wxBitmap;

// Made with new by zrAcHexInfo::GetAircraftInfo and deleted by the caller; deleting
// it releases its texts only.
struct AircraftInfo
{
    uint32_t m_address = 0;
    wxString m_registration;
    wxString m_manufacturer;
    wxString m_icaoTypeCode;
    wxString m_type;
    wxString m_country;
    // The type picture or null. The caller takes it over: it goes into a Type Image
    // cell (as PictureObject(m_typeImage)), whose list then owns it.
    wxBitmap* m_typeImage = nullptr;
    bool m_found = false;
};

// Writes the stored ICAO type code, manufacturer, registration and type into the
// record's cells; cellOf(id) gives a column's cell, or null when the record has none.
template <class CellOf>
void CopyStoredAircraftTexts(const AircraftInfo& info, CellOf cellOf)
{
    const struct
    {
        AircraftColumnId id;
        const wxString& text;
    } texts[] = {{colICAO, info.m_icaoTypeCode},
                 {colManufacturer, info.m_manufacturer},
                 {colRegistration, info.m_registration},
                 {colType, info.m_type}};
    for (const auto& text : texts)
        if (auto* cell = cellOf(text.id))
            cell->SetString(text.text);
}
