// The Reporter's column-width keys, its selection hand-over and the aircraft-viewer request.
#include "config/ReporterColumnSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigTextLimits.h"

using namespace ConfigTextLimits;

// Ties three column-width texts to their config.ini keys through one row table, which the
// constructor, Load and Save each build anew, so keys and defaults stay the same in all three.
ReporterColumnSettings::ReporterColumnSettings()
{
    ReporterRows().SetDefaults();
}

ConfigTable ReporterColumnSettings::ReporterRows()
{
    // The rows refer to the members themselves, so a temporary table can fill them.
    return {
        ConfigRow::Text("ReporterAircraftColumnWidths", ReporterAircraftColumnWidths, "", kColumnList).LogsKey(),
        ConfigRow::Text("ReporterFlightsColumnWidths", ReporterFlightsColumnWidths, "", kColumnList).LogsKey(),
        ConfigRow::Text("ReporterSessionsColumnWidths", ReporterSessionsColumnWidths, "", kColumnList).LogsKey(),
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
