// One airline: its callsign code, its name and its logo.
#pragma once
#include <wx/string.h>

class wxBitmap;

// Copies share the logo; only zrAirlinerInfo deletes it.
struct AirlinerEntry
{
    wxString m_code;
    wxString m_name;
    wxBitmap* m_logo = nullptr; // null when it did not load
};
