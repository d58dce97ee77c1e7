// The program's entry: the start-up steps in their fixed order, the framework, then the exit-time save.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

#include "app/AssertLogging.h"
#include "app/ProgramEnd.h"
#include "log/ProgramLog.h"
#include "app/ui/MyApp.h"
#include "browser/TimeChangeEvent.h"
#include "config/GlobalConfig.h"
#include "globe/ui/DefaultViewFont.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

namespace
{

// The globe's label font from "fonts/DroidSansMono.ttf" in the working directory. A
// file that cannot be read ends the program at the first frame that draws labels,
// with its message; the font goes at exit, whichever way the program ends.
void CreateDefaultViewFont()
{
    LoadDefaultViewFont(kDefaultViewFontPath);
    std::atexit(DestroyDefaultViewFont);
}

// GlobalConfig's destructor writes config.ini. Runs after the main loop and also when
// something ends the process with exit(), so the settings are never lost.
void SaveGlobalConfigAtExit()
{
    SaveSettingsForExit();
}

// wxEntry, with a plain message when the toolkit cannot start: without a display
// it would end with code 255 and only the toolkit's own warnings.
int RunFramework(int& argc, char** argv)
{
    // The toolkit's own start-up errors go to stderr: a window log would try to show
    // them in a message box later, when there is still no display.
    wxLog* startLog = new wxLogStderr;
    delete wxLog::SetActiveTarget(startLog);
    const bool started = wxEntryStart(argc, argv);
    if (wxLog::GetActiveTarget() == startLog)
        delete wxLog::SetActiveTarget(nullptr);
    if (!started)
    {
        const char* display = std::getenv("DISPLAY");
        LogMessage("Cannot open display");
        std::fprintf(stderr, "skyloom: cannot open display%s%s\n", display ? " " : " (DISPLAY is not set)",
                     display ? display : "");
        return 1;
    }
    int code = -1;
    if (wxTheApp->CallOnInit())
    {
        code = wxTheApp->OnRun();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return code;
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
    // The time control's change event takes its type number before the framework starts.
    RegisterTimeChangeEventType();
    CreateDefaultViewFont();
    std::atexit(SaveGlobalConfigAtExit);

    const int code = RunFramework(argc, argv);
    SaveGlobalConfigAtExit();
    return code;
}
