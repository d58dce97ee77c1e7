// The live aircraft list's column keys and the column-manager hand-over.
#include "config/AircraftListColumnSettings.h"

#include <wx/fileconf.h>

#include "log/ProgramLog.h"
#include "config/ConfigValues.h"

using namespace ConfigValues;

bool AircraftListColumnSettings::Load()
{
    wxString text;
    if (ReadText(m_config, "AircraftListColumnWidths", text) == ConfigRead::Ok)
    {
        AircraftListColumnWidths = text;
        LogMessage("AircraftListColumnWidths Good");
    }
    if (ReadText(m_config, "AircraftListColumnOrder", text) == ConfigRead::Ok)
    {
        AircraftListColumnOrder = text;
        LogMessage("AircraftListColumnOrder Good");
    }
    return true;
}

bool AircraftListColumnSettings::Save()
{
    if (!m_config)
        return true;
    WriteText(m_config, "AircraftListColumnWidths", AircraftListColumnWidths);
    WriteText(m_config, "AircraftListColumnOrder", AircraftListColumnOrder);
    m_config->Flush(false);
    return true;
}
