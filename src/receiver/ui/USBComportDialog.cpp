// USBComportDialog: asks for the receiver's COM port when no port answers at start-up.
#include "receiver/ui/USBComportDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "log/ProgramEnd.h"
#include "receiver/PortNumberText.h"
#include "receiver/PortQuestion.h"
#include "receiver/zrUsbReader.h"

wxBEGIN_EVENT_TABLE(USBComportDialog, wxDialog)
    EVT_BUTTON(USBComportDialog::kQuitId, USBComportDialog::OnQuit)
    EVT_BUTTON(USBComportDialog::kLookForReceiverId, USBComportDialog::OnLookForReceiver)
    EVT_TIMER(USBComportDialog::kTimerId, USBComportDialog::OnTimer)
wxEND_EVENT_TABLE()

USBComportDialog::USBComportDialog(wxWindow* parent, zrUsbReader* reader)
    : wxDialog(parent, wxID_ANY, "Skyloom USB Connection Settings", wxDefaultPosition, wxSize(250, 200),
               wxCAPTION | wxSTAY_ON_TOP, "dialog"),
      m_reader(reader),
      m_portText(nullptr),
      m_timer(this, kTimerId)
{
    new wxStaticText(this, wxID_ANY,
                     "The skyloom could not be detected, please check that it is plugged in.\n\nIf it is "
                     "connected properly and still cannot be detected you may enter an additional com port "
                     "number here.",
                     wxPoint(10, 20), wxSize(230, 80), 0, "staticText");
    new wxStaticText(this, wxID_ANY, "Port Number:", wxPoint(20, 105), wxDefaultSize, 0, "staticText");
    m_portText = new wxTextCtrl(this, wxID_ANY, "", wxPoint(90, 104), wxDefaultSize, 0, wxDefaultValidator, "text");
    new wxButton(this, kQuitId, "Quit", wxPoint(10, 135), wxDefaultSize, 0, wxDefaultValidator, "button");
    new wxButton(this, kLookForReceiverId, "Look for Receiver", wxPoint(120, 135), wxDefaultSize, 0, wxDefaultValidator,
                 "button");
    m_timer.Start(1000);
}

USBComportDialog::~USBComportDialog()
{
    m_timer.Stop();
}

int USBComportDialog::AskForPort(wxWindow* parent, zrUsbReader& reader)
{
    USBComportDialog dialog(parent, &reader);
    return dialog.ShowModal();
}

void USBComportDialog::OnQuit(wxCommandEvent&)
{
    // Nothing has been recorded yet: the session row is made only after a
    // receiver answered.
    EndProgram(0);
}

void USBComportDialog::OnLookForReceiver(wxCommandEvent&)
{
    if (m_reader == nullptr)
        return;
    const int typed = ReadPortNumberText(m_portText->GetValue());
    m_reader->SetPort(typed);
    wxMilliSleep(100);
    if (m_reader->ProbePort())
    {
        EndModal(typed);
        return;
    }
    const int found = m_reader->FindReceiverPort();
    if (found > 0)
    {
        m_reader->SetPort(found);
        wxMilliSleep(100);
        EndModal(found);
        return;
    }
    wxMessageBox("Didnt detect receiver on port provided.\n\nPlease make sure that the number given is the correct "
                 "port number, and the receiver is connected.",
                 "Message", wxOK | wxCENTRE, this);
}

void USBComportDialog::OnTimer(wxTimerEvent&) {}

void InstallPortDialog()
{
    SetPortQuestion([](wxWindow* parent, zrUsbReader& reader) { return USBComportDialog::AskForPort(parent, reader); });
}
