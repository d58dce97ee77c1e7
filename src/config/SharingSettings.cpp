// Position-sharing settings and the hand-over state of the sharing worker.
#include "config/SharingSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigTextLimits.h"

ConfigTable SharingSettings::SharingRows()
{
    // "SharingEnabled" is written 1 or 0 and read back as a number: any but 0 turns
    // sharing on, but a number beyond 1 is junk, not a reason to send positions out.
    return {
        ConfigRow::Double("SharingReviecerLatitude", SharingReviecerLatitude, "0").Range(-90, 90),
        ConfigRow::Double("SharingReviecerLongitude", SharingReviecerLongitude, "0").Range(-180, 180),
        ConfigRow::Text("SharingTempRecieverID", SharingTempRecieverID, "", ConfigTextLimits::kName),
        ConfigRow::Bool("SharingEnabled", SharingEnabled, "0").ReadAs(ConfigParse::Number).Range(0, 1),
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
