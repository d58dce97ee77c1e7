// Position-sharing settings and the hand-over state of the sharing worker.
#include "config/SharingSettings.h"

#include <wx/fileconf.h>

ConfigTable SharingSettings::SharingRows()
{
    // "SharingEnabled" is written 1 or 0 and read back as any number.
    return {
        ConfigRow::Double("SharingReviecerLatitude", SharingReviecerLatitude, "0"),
        ConfigRow::Double("SharingReviecerLongitude", SharingReviecerLongitude, "0"),
        ConfigRow::Text("SharingTempRecieverID", SharingTempRecieverID, ""),
        ConfigRow::Bool("SharingEnabled", SharingEnabled, "0").ReadAs(ConfigParse::Number),
    };
}

void SharingSettings::Load()
{
    SharingRows().Load(m_config);
}

void SharingSettings::Save()
{
    SharingRows().Save(m_config);
}
