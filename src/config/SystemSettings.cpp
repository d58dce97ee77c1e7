// The start-up step that logs the system settings before the settings object is built.
#include "config/GlobalConfig.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "log/ProgramLog.h"

void LogSystemSettings()
{
    LogMessage("Load system settings");
    wxString directory;
    wxFileName::SplitPath(wxStandardPaths::Get().GetExecutablePath(), &directory, nullptr, nullptr);
    LogMessage(wxString::Format("Application Exe path : %s", directory));
    wxString dataPath;
    LogMessage(wxString::Format("Application data path : %s", dataPath));
    LogMessage(wxString::Format("Config file : %s", wxString::Format("%s/Skyloom.cfg", dataPath)));
    LogMessage("Configure default radar view");
    LogMessage("Settings loaded Ok");
}
