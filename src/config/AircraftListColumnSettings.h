// The live aircraft list's column keys and the column-manager hand-over.
#pragma once
#include <wx/string.h>
#include "config/ConfigTable.h"

class wxFileConfig;
class zrAircraftListIDManager;

class AircraftListColumnSettings
{
public:
    AircraftListColumnSettings() { ColumnRows().SetDefaults(); }
    // The two column texts, in the order of load and save.
    ConfigTable ColumnRows();
    bool Load();
    // Writes both texts, then flushes config.ini.
    bool Save();

    wxString AircraftListColumnWidths;
    wxString AircraftListColumnOrder;
    zrAircraftListIDManager* m_aircraftColumns = nullptr; // not owned
    bool m_columnsChanged = false;
    wxString m_networkColumnOrder; // never stored
    wxFileConfig* m_config = nullptr;
};
