// USBComportDialog: asks for the receiver's COM port when no port answers at start-up.
#pragma once
#include <wx/dialog.h>
#include <wx/timer.h>

class wxStaticText;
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
    // The line under the message on devices that are there but cannot be opened
    // (null until the reader has met one).
    wxStaticText* GetRefusedNote() const { return m_refusedNote; }

private:
    void OnQuit(wxCommandEvent& event);
    void OnLookForReceiver(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    int WrapWidth() const;
    // Shows the reader's note on the devices that are there but cannot be opened
    // under the message (hidden when there is none) and fits the dialog to it.
    void ShowRefusedPorts();

    zrUsbReader* m_reader;
    wxStaticText* m_message;
    wxStaticText* m_refusedNote;
    wxTextCtrl* m_portText;
    wxTimer m_timer;

    wxDECLARE_EVENT_TABLE();
};

// Makes every new receiver session ask through this dialog.
void InstallPortDialog();
