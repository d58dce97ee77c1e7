// First-run and upgrade state, and the low-spec switch.
#pragma once
#include <wx/string.h>

class wxFileConfig;

class StartupSettings
{
public:
    wxFileConfig* m_config = nullptr;
    bool FirstRun = true;
    bool m_lowSpec = false;
    bool m_upgraded = false;
    wxString LastRunVersion;
};
