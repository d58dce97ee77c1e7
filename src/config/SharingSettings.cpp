// Position-sharing settings and the hand-over state of the sharing worker.
#include "config/SharingSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigValues.h"

using namespace ConfigValues;

void SharingSettings::Load()
{
    double value = 0;
    ConfigRead read = ReadDouble(m_config, "SharingReviecerLatitude", value);
    if (read == ConfigRead::Ok)
        SharingReviecerLatitude = value;
    else if (read == ConfigRead::Junk)
        LogSkipped("SharingReviecerLatitude");
    read = ReadDouble(m_config, "SharingReviecerLongitude", value);
    if (read == ConfigRead::Ok)
        SharingReviecerLongitude = value;
    else if (read == ConfigRead::Junk)
        LogSkipped("SharingReviecerLongitude");
    wxString id;
    if (ReadText(m_config, "SharingTempRecieverID", id) == ConfigRead::Ok)
        SharingTempRecieverID = id;
    read = ReadDouble(m_config, "SharingEnabled", value);
    if (read == ConfigRead::Ok)
        SharingEnabled = value != 0;
    else if (read == ConfigRead::Junk)
        LogSkipped("SharingEnabled");
}

void SharingSettings::Save()
{
    WriteDouble(m_config, "SharingReviecerLatitude", SharingReviecerLatitude);
    WriteDouble(m_config, "SharingReviecerLongitude", SharingReviecerLongitude);
    WriteText(m_config, "SharingTempRecieverID", SharingTempRecieverID);
    WriteBool(m_config, "SharingEnabled", SharingEnabled);
}
