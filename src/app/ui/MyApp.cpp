// MyApp: the application object; parses the command line, logs the version and opens the main window.
#include "app/ui/MyApp.h"

#include <wx/cmdline.h>

#include <clocale>

#include "app/CloseRequestSignals.h"
#include "app/ProgramIdentity.h"
#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"
#include "app/ui/Frame.h"
#include "config/GlobalConfig.h"
#include "model/ui/ModelWindowServices.h"
#include "receiver/ui/USBComportDialog.h"

MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    // The toolkit takes the user's locale; numbers in files and lines stay in the C form.
    std::setlocale(LC_NUMERIC, "C");
    if (!wxApp::OnInit())
        return false;
    LogMessage(VersionLogLine());
    LogMessage(BuildLogLine(__DATE__, __TIME__));
    // Pictures, alert notices and the port dialog are window services the core asks for.
    InstallModelWindowServices();
    InstallPortDialog();
    // A logout or Ctrl-C during the static start-up ends the program before any window.
    if (CloseRequestSignals::Pending())
    {
        LogMessage(wxString::Format("%s received, closing", CloseRequestSignals::Name(CloseRequestSignals::Take())));
        EndProgram(0);
        return false; // only where a test stopped the end
    }
    m_frame = new Frame(kProgramTitle, wxSize(800, 600));
    m_frame->Show(true);
    SetTopWindow(m_frame);
    return true;
}

int MyApp::OnExit()
{
    RemoveModelWindowServices();
    return 0;
}

void MyApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    static const wxCmdLineEntryDesc description[] = {
        {wxCMD_LINE_SWITCH, "l", "LowSpec", "Low spec mode, turns off textures.", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    parser.SetDesc(description);
    parser.SetSwitchChars("-");
}

bool MyApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    LogMessage("Parsing Params");
    if (parser.Found("l"))
    {
        if (g_globalConfig)
            g_globalConfig->m_lowSpec = true;
        LogMessage("Low spec mode");
    }
    return true;
}
