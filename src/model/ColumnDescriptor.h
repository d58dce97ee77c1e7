// One column of an aircraft list: its display position, visibility, name and width.
#pragma once
#include <wx/string.h>
#include <cstdint>

struct ColumnDescriptor
{
    // The display position, which is also the index of the column's cell in every record.
    int32_t m_position = 0;
    bool m_visible = true;
    wxString m_name;
    // Grid column width in pixels; -1 when none is stored.
    int32_t m_width = -1;
};
