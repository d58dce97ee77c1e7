// The receiver mode key and the receiver-related run-time fields.
#include "config/ReceiverModeSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigValues.h"

using namespace ConfigValues;

void ReceiverModeSettings::Load()
{
    int32_t value = 0;
    ConfigRead read = ReadInt32(m_config, "ReceiverMode", value);
    if (read == ConfigRead::Ok)
        ReceiverMode = value;
    else if (read == ConfigRead::Junk)
        LogSkipped("ReceiverMode");
}

void ReceiverModeSettings::Save()
{
    WriteInt(m_config, "ReceiverMode", ReceiverMode);
}
