// Frame's Help menu commands: the maker's pages, the manual and release notes, the system report and About.
#include "app/ui/Frame.h"

#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/platinfo.h>

#include "app/DesktopLauncher.h"
#include "app/HelpMenuTargets.h"
#include "app/SystemReport.h"
#include "config/GlobalConfig.h"
#include "globe/ui/GLScreen.h"
#include "log/ProgramLog.h"

namespace
{

// What only the window side knows: the screen and the globe's OpenGL.
ReportSection DisplaySection(GLScreen* globe)
{
    ReportSection section{"Display", {}};
    // A wxDisplay made without an index is the primary screen, so with several screens only that
    // one is reported.
    const wxRect screen = wxDisplay().GetGeometry();
    section.items.emplace_back(
        "Screen", wxString::Format("%d x %d, %d bits per pixel", screen.width, screen.height, wxDisplayDepth()));
    const wxPlatformInfo& platform = wxPlatformInfo::Get();
    section.items.emplace_back("Toolkit",
                               wxString::Format("%s %d.%d", platform.GetPortIdShortName(),
                                                platform.GetToolkitMajorVersion(), platform.GetToolkitMinorVersion()));
    // Without a globe the list is empty and takes the same path as a globe that has no description
    // to give.
    const wxArrayString gl = globe ? globe->OpenGlDescription() : wxArrayString();
    // The three texts are used by position, as vendor, renderer and version. With any other count
    // the section gets a single line instead, so no index goes past the end.
    if (gl.size() == 3)
    {
        section.items.emplace_back("OpenGL vendor", gl[0]);
        section.items.emplace_back("OpenGL renderer", gl[1]);
        section.items.emplace_back("OpenGL version", gl[2]);
    }
    else
    {
        section.items.emplace_back("OpenGL", "the globe has not drawn yet");
    }
    return section;
}

} // namespace

void Frame::OnWebsite(wxCommandEvent&)
{
    DesktopLauncher::Get().Open(HelpMenuTargets::WebsiteAddress());
}

void Frame::OnSoftwareStatus(wxCommandEvent&)
{
    DesktopLauncher::Get().Open(HelpMenuTargets::StatusAddress());
}

void Frame::OnCheckForUpdates(wxCommandEvent&)
{
    DesktopLauncher::Get().Open(HelpMenuTargets::UpdatePageAddress());
}

// Joins the document's name to the working directory and opens it with the desktop's own program.
// The file is looked for first, so that a missing one is logged and shown with its full path.
void Frame::OpenDocument(const char* document)
{
    // The path follows the working directory at the time of the call, so a change of directory
    // while the program runs changes where documents are sought.
    const wxString path = HelpMenuTargets::DocumentPath(wxGetCwd(), document);
    if (!wxFileExists(path))
    {
        LogMessage("Help document missing: " + path);
        wxMessageBox(HelpMenuTargets::MissingDocumentText(path), "Message", wxOK | wxCENTRE);
        return;
    }
    DesktopLauncher::Get().Open(path);
}

void Frame::OnManual(wxCommandEvent&)
{
    OpenDocument(HelpMenuTargets::kManual);
}

void Frame::OnReleaseNotes(wxCommandEvent&)
{
    OpenDocument(HelpMenuTargets::kReleaseNotes);
}

// Gathers the sections, writes them to one file and opens its folder, so the user can pick the
// report up there. A failed write ends the command before any folder is opened.
void Frame::OnSystemReport(wxCommandEvent&)
{
    const wxString folder = HelpMenuTargets::FolderPath(wxGetCwd());
    const wxString path = folder + SystemReport::kFileName;
    // The core sections are made with whatever g_globalConfig holds, null included; the report is
    // not refused for lack of a configuration.
    std::vector<ReportSection> sections = SystemReport::CoreSections(g_globalConfig);
    sections.push_back(DisplaySection(m_globe));
    wxString error;
    if (!SystemReport::Write(path, SystemReport::Text(sections, wxDateTime::Now()), error))
    {
        LogMessage("System report not written: " + error);
        wxMessageBox(SystemReport::FailedText(path, error), "Message", wxOK | wxCENTRE);
        return;
    }
    // The box is modal and comes after the write: when the user closes it and the folder opens,
    // the report is already there.
    wxMessageBox(SystemReport::kCollectingText, SystemReport::kCollectingCaption, wxOK | wxCENTRE);
    DesktopLauncher::Get().Open(folder);
}

void Frame::OnAbout(wxCommandEvent&)
{
    // Takes the place of the firmware version when there is no configuration, so AboutText is
    // given four numbers to read in that case too.
    static const int32_t noFirmware[4] = {0, 0, 0, 0};
    wxMessageBox(HelpMenuTargets::AboutText(g_globalConfig ? g_globalConfig->m_firmwareVersion : noFirmware),
                 HelpMenuTargets::kAboutCaption, wxOK | wxCENTRE);
}
