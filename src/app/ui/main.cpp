// The program's entry: the start-up steps in their fixed order, the framework, then the end steps.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

#include "app/AssertLogging.h"
#include "app/CloseRequestSignals.h"
#include "log/EndStep.h"
#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"
#include "app/ui/MyApp.h"
#include "browser/TimeChangeEvent.h"
#include "config/GlobalConfig.h"
#include "globe/ui/DefaultViewFont.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

namespace
{

// GlobalConfig's destructor writes config.ini.
void SaveSettings()
{
    GlobalConfig* config = g_globalConfig;
    g_globalConfig = nullptr;
    delete config;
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
    // A logout or Ctrl-C from here on closes the program as its close box does: the
    // main window takes the request, or the start-up before it exists.
    if (!CloseRequestSignals::Install())
        LogMessage("SIGTERM and SIGINT could not be taken; they end the program at once");
    // The application object, with the program's name, exists before the system paths
    // are read: the framework answers them only through it. wxEntry starts it as usual.
    wxApp::SetInstance(wxCreateApp());
    if (argc > 0)
        wxTheApp->SetAppName(wxFileName(argv[0]).GetName());
    InstallAssertLogging();
    LogSystemSettings();
    g_globalConfig = new GlobalConfig("config.ini");
    // However the program ends, the settings are saved, after the flight log is
    // closed and the workers are joined.
    const EndStep saveSettings(EndStepOrder::SaveSettings, "save the settings", SaveSettings);
    // The time control's change event takes its type number before the framework starts.
    RegisterTimeChangeEventType();
    // The globe's label font from "fonts/DroidSansMono.ttf" in the working directory. A
    // file that cannot be read ends the program at the first frame that draws labels,
    // with its message; the font goes at the end, whichever way the program ends.
    LoadDefaultViewFont(kDefaultViewFontPath);
    const EndStep freeLabelFont(EndStepOrder::FreeLabelFont, "free the label font", DestroyDefaultViewFont);
    // An exit() that the program does not make itself (the toolkit's) runs the steps
    // too. Registered after everything the steps use has been made.
    RunEndStepsAtExit();

    const int code = RunFramework(argc, argv);
    RunEndSteps();
    return code;
}
