// The alert sound file and the three alert options.
#pragma once
#include <wx/string.h>
#include <wx/arrstr.h>
#include <cstdint>

class wxFileConfig;

class AlertSettings
{
public:
    void Load();
    // Writes the four keys, then flushes config.ini.
    void Save();

    wxString AlertsSoundFilePath;
    int32_t AlertsPlaySounds = 1;
    int32_t AlertsShowOverlay = 1;
    int32_t AlertsFlashTaskbar = 1;
    wxArrayString* m_alertKeys = nullptr; // the published alert-key list; not owned
    wxFileConfig* m_config = nullptr;
};
