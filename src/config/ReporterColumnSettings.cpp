// The Reporter's column-width keys, its selection hand-over and the aircraft-viewer request.
#include "config/ReporterColumnSettings.h"

#include <wx/fileconf.h>

ReporterColumnSettings::ReporterColumnSettings()
{
    ReporterRows().SetDefaults();
}

ConfigTable ReporterColumnSettings::ReporterRows()
{
    return {
        ConfigRow::Text("ReporterAircraftColumnWidths", ReporterAircraftColumnWidths, "").LogsKey(),
        ConfigRow::Text("ReporterFlightsColumnWidths", ReporterFlightsColumnWidths, "").LogsKey(),
        ConfigRow::Text("ReporterSessionsColumnWidths", ReporterSessionsColumnWidths, "").LogsKey(),
    };
}

void ReporterColumnSettings::Load()
{
    ReporterRows().Load(m_config);
}

bool ReporterColumnSettings::Save()
{
    ReporterRows().Save(m_config);
    return true;
}
