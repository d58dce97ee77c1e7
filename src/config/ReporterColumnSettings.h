// The Reporter's column-width keys, its selection hand-over and the aircraft-viewer request.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include "config/ConfigTable.h"

class wxFileConfig;

class ReporterColumnSettings
{
public:
    ReporterColumnSettings();
    // The three width texts, in the order of load and save.
    ConfigTable ReporterRows();
    void Load();
    // Writes the three width texts (no flush).
    bool Save();

    wxFileConfig* m_config = nullptr;
    bool m_openViewerRequest = false;
    bool m_reporterAircraftChanged = false;
    bool m_reporterFlightChanged = false;
    bool m_reporterSessionChanged = false;
    int32_t m_reporterAircraftId = -1;
    int32_t m_reporterFlightId = -1;
    int32_t m_reporterSessionId = -1;
    wxString ReporterAircraftColumnWidths;
    wxString ReporterFlightsColumnWidths;
    wxString ReporterSessionsColumnWidths;
};
