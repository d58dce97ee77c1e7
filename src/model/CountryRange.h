// One block of aircraft addresses allotted to a country, with its flag picture.
#pragma once
#include <wx/string.h>
#include <cstdint>

class wxBitmap;

struct CountryRange
{
    uint32_t m_start = 0; // first address of the block
    uint32_t m_end = 0;   // last address of the block (inclusive)
    wxString m_country;
    wxBitmap* m_flag = nullptr; // null when the line names none or it did not load; owned by zrAcHexInfo
};
