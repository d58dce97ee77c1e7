// The live aircraft list's column keys and the column-manager hand-over.
#include "config/AircraftListColumnSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigTextLimits.h"

using namespace ConfigTextLimits;

// Ties two config keys to this object's column texts in a table built anew on each call, so that
// defaults, Load and Save share the same keys and limits.
ConfigTable AircraftListColumnSettings::ColumnRows()
{
    return {
        ConfigRow::Text("AircraftListColumnWidths", AircraftListColumnWidths, "", kColumnList).LogsKey(),
        ConfigRow::Text("AircraftListColumnOrder", AircraftListColumnOrder, "", kColumnList).LogsKey(),
    };
}

bool AircraftListColumnSettings::Load()
{
    ColumnRows().Load(m_config);
    return true;
}

bool AircraftListColumnSettings::Save()
{
    // Without a config nothing is written, and the call still reports success.
    if (!m_config)
        return true;
    ColumnRows().Save(m_config);
    m_config->Flush(false);
    return true;
}
