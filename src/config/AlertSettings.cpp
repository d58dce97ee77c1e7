// The alert sound file and the three alert options.
#include "config/AlertSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigValues.h"

using namespace ConfigValues;

void AlertSettings::Load()
{
    wxString path;
    if (ReadText(m_config, "AlertsSoundFilePath", path) == ConfigRead::Ok)
        AlertsSoundFilePath = path;
    struct Key
    {
        const char* name;
        int32_t* member;
    };
    for (const Key& key : {Key{"AlertsPlaySounds", &AlertsPlaySounds},
                           Key{"AlertsShowOverlay", &AlertsShowOverlay},
                           Key{"AlertsFlashTaskbar", &AlertsFlashTaskbar}})
    {
        int32_t value = 0;
        ConfigRead read = ReadInt32(m_config, key.name, value);
        if (read == ConfigRead::Ok)
            *key.member = value != 0 ? 1 : 0;
        else if (read == ConfigRead::Junk)
            LogSkipped(key.name);
    }
}

void AlertSettings::Save()
{
    if (!m_config)
        return;
    WriteText(m_config, "AlertsSoundFilePath", AlertsSoundFilePath);
    WriteInt(m_config, "AlertsPlaySounds", AlertsPlaySounds);
    WriteInt(m_config, "AlertsShowOverlay", AlertsShowOverlay);
    WriteInt(m_config, "AlertsFlashTaskbar", AlertsFlashTaskbar);
    m_config->Flush(false);
}
