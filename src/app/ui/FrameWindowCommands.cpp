// Frame's Database, Windows and Settings menu commands: finding and adding aircraft, pane toggles, settings pages, receiver mode.
#include "app/ui/Frame.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/HexCodeEntry.h"
#include "app/PaneToggles.h"
#include "app/SettingsMenuCommands.h"
#include "app/ui/ADSBListCtrl.h"
#include "app/ui/HexCodeDialog.h"
#include "app/ui/ModeACListCtrl.h"
#include "app/ui/NetworkListCtrl.h"
#include "app/ui/SystemLogCtrl.h"
#include "browser/ui/AircraftInformation.h"
#include "browser/ui/AircraftSearch.h"
#include "browser/ui/OpenAircraftViewer.h"
#include "browser/ui/ReporterCtrl.h"
#include "config/GlobalConfig.h"
#include "globe/ui/GLScreen.h"
#include "log/ProgramLog.h"
#include "model/ui/FitToWorkArea.h"

// Runs the commands that find and add aircraft, show or hide panes, open settings pages and choose
// the receiver mode. The aircraft commands work through modal dialogs and share m_aircraftList.
// The pane and settings handlers serve several menu items each and tell them apart by looking up
// the event's id. An id that the lookup does not know is ignored.
void Frame::OnFindAircraft(wxCommandEvent&)
{
    AircraftSearch search(m_aircraftList, this);
    FitDialogToWorkArea(&search);
    search.ShowModal();
}

void Frame::OnAddNewAircraft(wxCommandEvent&)
{
    // Asks until a valid code is given or the user cancels; each pass starts empty.
    for (;;)
    {
        HexCodeDialog dialog(this);
        dialog.Refresh();
        const int answer = dialog.ShowModal();
        if (answer == wxID_CANCEL)
            return;
        // Any answer besides OK and Cancel opens a fresh dialog without a message.
        if (answer != wxID_OK)
            continue;
        wxString code;
        // The code is used only when the result is Ok; any other result picks the message shown
        // before the next pass.
        const HexCodeEntry::Result result = HexCodeEntry::Check(dialog.m_text->GetValue(), code);
        if (result == HexCodeEntry::Result::Ok)
        {
            // Adds the Aircraft row when the flight log has none, then shows the viewer.
            ::OpenAircraftViewer(m_aircraftList, this, code);
            return;
        }
        wxMessageBox(HexCodeEntry::MessageFor(result), "Message", wxOK | wxCENTRE);
    }
}

// The toolbars have no window to give here and end in null, like a pane whose window was not made;
// OnTogglePane treats both as an error.
wxWindow* Frame::PaneWindow(PaneKind kind) const
{
    switch (kind)
    {
    case PaneKind::Globe: return m_globe;
    case PaneKind::AircraftGrid: return m_aircraftGrid;
    case PaneKind::NetworkGrid: return m_networkGrid;
    case PaneKind::ModeACGrid: return m_modeACGrid;
    case PaneKind::Reporter: return m_reporter;
    case PaneKind::Information: return m_information;
    case PaneKind::SystemLog: return m_logPane;
    case PaneKind::RadarToolbar:
    case PaneKind::NetworkToolbar: break;
    }
    return nullptr;
}

void Frame::OnTogglePane(wxCommandEvent& event)
{
    const PaneToggle* toggle = FindPaneToggle(event.GetId());
    if (!toggle)
        return;
    wxWindow* window = PaneWindow(toggle->pane);
    wxAuiPaneInfo& pane = m_mgr.GetPane(window);
    // Catches both a missing window and one that the manager does not hold. The user sees no
    // message; the toggle's own error line goes to the log.
    if (!window || !pane.IsOk())
    {
        LogMessage(toggle->errorLine);
        return;
    }
    // Show only sets the pane's flag, so a shown pane gets Show(false) and disappears with the
    // Update that follows.
    pane.Show(!pane.IsShown());
    m_mgr.Update();
}

void Frame::OnSettingsPage(wxCommandEvent& event)
{
    const int page = SettingsMenuCommands::PageOfCommand(event.GetId());
    // Page 0 is a valid page; only a negative number means that the command has none.
    if (page >= 0)
        ShowSettingsPage(page);
}

void Frame::OnModeInformation(wxCommandEvent&)
{
    wxMessageBox(SettingsMenuCommands::kModeInformationText, SettingsMenuCommands::kModeInformationCaption,
                 wxOK | wxCENTRE);
}

void Frame::OnFixedSite(wxCommandEvent&)
{
    // The mode is 1 here and 0 in OnMobile; otherwise the two handlers are the same. Without a
    // configuration the click changes nothing in it.
    if (g_globalConfig)
        SettingsMenuCommands::ChooseReceiverMode(*g_globalConfig, 1, m_heartbeat.m_modeChangedFromMenu);
}

void Frame::OnMobile(wxCommandEvent&)
{
    if (g_globalConfig)
        SettingsMenuCommands::ChooseReceiverMode(*g_globalConfig, 0, m_heartbeat.m_modeChangedFromMenu);
}

// Does nothing on purpose of its own, yet still consumes the command: without a call to Skip, the
// event is not passed on to other handlers.
void Frame::OnUnusedCommand(wxCommandEvent&) {}
