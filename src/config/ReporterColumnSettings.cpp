// The Reporter's column-width keys, its selection hand-over and the aircraft-viewer request.
#include "config/ReporterColumnSettings.h"

#include <wx/fileconf.h>

#include "log/ProgramLog.h"
#include "config/ConfigValues.h"

using namespace ConfigValues;

ReporterColumnSettings::ReporterColumnSettings() = default;

void ReporterColumnSettings::Load()
{
    struct Key
    {
        const char* name;
        wxString* member;
    };
    for (const Key& key : {Key{"ReporterAircraftColumnWidths", &ReporterAircraftColumnWidths},
                           Key{"ReporterFlightsColumnWidths", &ReporterFlightsColumnWidths},
                           Key{"ReporterSessionsColumnWidths", &ReporterSessionsColumnWidths}})
    {
        wxString text;
        if (ReadText(m_config, key.name, text) == ConfigRead::Ok)
        {
            *key.member = text;
            LogMessage(wxString(key.name) + " Good");
        }
    }
}

bool ReporterColumnSettings::Save()
{
    WriteText(m_config, "ReporterAircraftColumnWidths", ReporterAircraftColumnWidths);
    WriteText(m_config, "ReporterFlightsColumnWidths", ReporterFlightsColumnWidths);
    WriteText(m_config, "ReporterSessionsColumnWidths", ReporterSessionsColumnWidths);
    return true;
}
