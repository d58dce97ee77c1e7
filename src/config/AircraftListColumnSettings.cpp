// The live aircraft list's column keys and the column-manager hand-over.
#include "config/AircraftListColumnSettings.h"

#include <wx/fileconf.h>

ConfigTable AircraftListColumnSettings::ColumnRows()
{
    return {
        ConfigRow::Text("AircraftListColumnWidths", AircraftListColumnWidths, "").LogsKey(),
        ConfigRow::Text("AircraftListColumnOrder", AircraftListColumnOrder, "").LogsKey(),
    };
}

bool AircraftListColumnSettings::Load()
{
    ColumnRows().Load(m_config);
    return true;
}

bool AircraftListColumnSettings::Save()
{
    if (!m_config)
        return true;
    ColumnRows().Save(m_config);
    m_config->Flush(false);
    return true;
}
