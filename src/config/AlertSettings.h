// The alert sound file and the three alert options.
#pragma once
#include <wx/string.h>
#include <wx/arrstr.h>
#include <cstdint>
#include "config/ConfigTable.h"

class wxFileConfig;

class AlertSettings
{
public:
    AlertSettings() { AlertRows().SetDefaults(); }
    // The sound file and the three options, in the order of load and save.
    ConfigTable AlertRows();
    void Load();
    // Writes the four keys, then flushes config.ini.
    void Save();

    wxString AlertsSoundFilePath;
    int32_t AlertsPlaySounds{};           // 1 or 0
    int32_t AlertsShowOverlay{};          // 1 or 0
    int32_t AlertsFlashTaskbar{};         // 1 or 0
    wxArrayString* m_alertKeys = nullptr; // the published alert-key list; not owned
    wxFileConfig* m_config = nullptr;
};
