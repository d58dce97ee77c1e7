// The receiver mode key and the receiver-related run-time fields.
#include "config/ReceiverModeSettings.h"

#include <wx/fileconf.h>

ConfigTable ReceiverModeSettings::ReceiverModeRows()
{
    return {ConfigRow::Int("ReceiverMode", ReceiverMode, "0").Range(0, 1)};
}

void ReceiverModeSettings::Load()
{
    ReceiverModeRows().Load(m_config);
}

void ReceiverModeSettings::Save()
{
    ReceiverModeRows().Save(m_config);
}
