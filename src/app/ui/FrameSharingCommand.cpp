// Frame's "Enable Sharing (Beta)" command: its position dialog, confirmation and the panes and menu items it changes.
#include "app/ui/Frame.h"

#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/SharingSwitch.h"
#include "app/ui/NetworkListCtrl.h"
#include "app/ui/SharingPositionDialog.h"
#include "config/GlobalConfig.h"
#include "model/zrNetworkList.h"

// Lets SharingSwitch run the sharing command without knowing the window: it calls the
// SharingSwitchHost interface, and this class answers with dialogs, menu items and panes of the
// frame. OnEnableSharing makes a host for the length of one call and picks SwitchOn or SwitchOff
// from the item's tick. The pane methods only mark panes as shown or hidden, so UpdateLayout has
// to follow them before the change is seen.
class Frame::SharingHost : public SharingSwitchHost
{
public:
    explicit SharingHost(Frame& frame) : m_frame(frame) {}

    // Cancelling gives an empty optional, which differs from confirming with empty fields. The
    // texts are returned as typed; nothing is checked here.
    std::optional<SharingPositionAnswer> AskPosition(const wxString& latitude, const wxString& longitude) override
    {
        SharingPositionDialog dialog(&m_frame, latitude, longitude);
        if (dialog.ShowModal() != wxID_OK)
            return std::nullopt;
        return SharingPositionAnswer{dialog.m_latitude->GetValue(), dialog.m_longitude->GetValue()};
    }
    bool Confirm(const wxString& text, const wxString& caption) override
    {
        // Only Yes counts as agreement.
        return wxMessageBox(text, caption, wxYES_NO) == wxYES;
    }
    void ShowMessage(const wxString& text, const wxString& caption) override
    {
        wxMessageBox(text, caption, wxOK | wxCENTRE);
    }
    // wx has already changed the tick when the command arrives, so a switch that does not go
    // through needs this to set it back.
    void SetSharingChecked(bool checked) override
    {
        if (m_frame.m_sharingItem)
            m_frame.m_sharingItem->Check(checked);
    }
    void EnableNetworkListItem(bool enable) override
    {
        if (m_frame.m_networkListItem)
            m_frame.m_networkListItem->Enable(enable);
    }
    void ShowNetworkToolbar() override
    {
        // GetPane returns a reference to the manager's own entry, so it must not be copied: Show
        // on a copy would change nothing. For an unknown name it returns an empty entry, which
        // IsOk rejects.
        wxAuiPaneInfo& toolbar = m_frame.m_mgr.GetPane(kNetworkToolbarPane);
        if (toolbar.IsOk())
            toolbar.Show();
    }
    void HideNetworkPanes() override
    {
        for (const char* name : {kNetworkListPane, kNetworkToolbarPane})
        {
            wxAuiPaneInfo& pane = m_frame.m_mgr.GetPane(name);
            if (pane.IsOk())
                pane.Hide();
        }
    }
    void EmptyNetworkList() override
    {
        if (!m_frame.m_networkList)
            return;
        m_frame.m_networkList->RemoveAllRows();
        // The grid learns of the rows gone before it paints again.
        m_frame.ResyncGrid(MainGrid::Network);
    }
    // One Update lays out all the panes marked before it, so several changes cost a single layout.
    void UpdateLayout() override { m_frame.m_mgr.Update(); }
    void RunSharingStep() override { m_frame.UploadSharedPositions(); }

private:
    // Not owned; the host must not outlive the frame, which holds because it lives on the stack of
    // a Frame method.
    Frame& m_frame;
};

void Frame::OnEnableSharing(wxCommandEvent& event)
{
    if (!g_globalConfig)
        return;
    SharingHost host(*this);
    // The event carries the state after the click: ticked means the user wants sharing on.
    if (event.IsChecked())
        SharingSwitch::SwitchOn(*g_globalConfig, host);
    else
        SharingSwitch::SwitchOff(*g_globalConfig, host);
}
