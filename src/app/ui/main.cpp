// The program's entry: the start-up steps in their fixed order, the framework, then the exit-time save.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdlib>

#include "app/AssertLogging.h"
#include "app/ProgramEnd.h"
#include "log/ProgramLog.h"
#include "app/ui/MyApp.h"
#include "config/GlobalConfig.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

namespace {

// The date-time popups' event type; they register it themselves once they exist.
void RegisterTimeChangeEventType()
{
}

// The globe's label font from "fonts/DroidSansMono.ttf"; made here once the label layer exists.
void CreateDefaultViewFont()
{
}

// GlobalConfig's destructor writes config.ini. Runs after the main loop and also when
// something ends the process with exit(), so the settings are never lost.
void SaveGlobalConfigAtExit()
{
    SaveSettingsForExit();
}

} // namespace

int main(int argc, char** argv)
{
    OpenLogFile();
    // The application object, with the program's name, exists before the system paths
    // are read: the framework answers them only through it. wxEntry starts it as usual.
    wxApp::SetInstance(wxCreateApp());
    if (argc > 0)
        wxTheApp->SetAppName(wxFileName(argv[0]).GetName());
    InstallAssertLogging();
    LogSystemSettings();
    g_globalConfig = new GlobalConfig("config.ini");
    RegisterTimeChangeEventType();
    CreateDefaultViewFont();
    std::atexit(SaveGlobalConfigAtExit);

    const int code = wxEntry(argc, argv);
    SaveGlobalConfigAtExit();
    return code;
}
