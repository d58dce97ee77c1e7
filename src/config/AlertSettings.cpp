// The alert sound file and the three alert options.
#include "config/AlertSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigTextLimits.h"

// One table ties the four keys to their members. The constructor, Load and Save each build it
// afresh, so a row added here gets its default, is read and is written.
ConfigTable AlertSettings::AlertRows()
{
    return {
        ConfigRow::Text("AlertsSoundFilePath", AlertsSoundFilePath, "", ConfigTextLimits::kPath),
        ConfigRow::Flag("AlertsPlaySounds", AlertsPlaySounds, "1"),
        ConfigRow::Flag("AlertsShowOverlay", AlertsShowOverlay, "1"),
        ConfigRow::Flag("AlertsFlashTaskbar", AlertsFlashTaskbar, "1"),
    };
}

void AlertSettings::Load()
{
    AlertRows().Load(m_config);
}

void AlertSettings::Save()
{
    // Flush below needs a real object.
    if (!m_config)
        return;
    AlertRows().Save(m_config);
    m_config->Flush(false);
}
