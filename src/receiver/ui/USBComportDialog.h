// USBComportDialog: asks for the receiver's COM port when no port answers at start-up.
#pragma once
#include <wx/dialog.h>
#include <wx/timer.h>

class wxTextCtrl;
class zrUsbReader;

// Modal; it closes only when a receiver was found, and ShowModal returns that
// receiver's COM port number. Quit ends the program.
class USBComportDialog : public wxDialog
{
public:
    static constexpr int kQuitId = 6499;
    static constexpr int kLookForReceiverId = 6500;
    static constexpr int kTimerId = 6501;

    USBComportDialog(wxWindow* parent, zrUsbReader* reader);
    ~USBComportDialog() override;

    // Shows the dialog for a reader and returns the port it ended with; the
    // receiver session asks through this (see InstallPortDialog).
    static int AskForPort(wxWindow* parent, zrUsbReader& reader);

    wxTextCtrl* GetPortText() const { return m_portText; }

private:
    void OnQuit(wxCommandEvent& event);
    void OnLookForReceiver(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    zrUsbReader* m_reader;
    wxTextCtrl* m_portText;
    wxTimer m_timer;

    wxDECLARE_EVENT_TABLE();
};

// Makes every new receiver session ask through this dialog.
void InstallPortDialog();
