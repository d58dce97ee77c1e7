// USBComportDialog: asks for the receiver's COM port when no port answers at start-up.
#include "receiver/ui/USBComportDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

#include "log/ProgramEnd.h"
#include "receiver/PortNumberText.h"
#include "receiver/PortQuestion.h"
#include "receiver/zrUsbReader.h"

wxBEGIN_EVENT_TABLE(USBComportDialog, wxDialog)
    EVT_BUTTON(USBComportDialog::kQuitId, USBComportDialog::OnQuit)
    EVT_BUTTON(USBComportDialog::kLookForReceiverId, USBComportDialog::OnLookForReceiver)
    EVT_TIMER(USBComportDialog::kTimerId, USBComportDialog::OnTimer)
wxEND_EVENT_TABLE()

namespace
{

// The size of the dialog's first, fixed layout: it is never smaller.
const wxSize kLeastSize(250, 200);
// The message is wrapped at about this many of the font's characters, the width of
// its first box in a small Windows dialog font.
constexpr int kMessageCharacters = 40;
// Where the note on devices that cannot be opened stands in the dialog's column:
// after the top spacer and the message.
constexpr size_t kRefusedNoteSlot = 2;

} // namespace

USBComportDialog::USBComportDialog(wxWindow* parent, zrUsbReader* reader)
    : wxDialog(parent, wxID_ANY, "Skyloom USB Connection Settings", wxDefaultPosition, kLeastSize,
               wxCAPTION | wxSTAY_ON_TOP, "dialog"),
      m_reader(reader),
      m_message(nullptr),
      m_refusedNote(nullptr),
      m_portText(nullptr),
      m_timer(this, kTimerId)
{
    // Created in the order the keyboard walks them; the sizers below place them as
    // the first layout did (the message, the port beneath it, the buttons last), each
    // at the size the desktop's font needs: laid out in pixels for a small Windows
    // font, the message ran under the port's label and the last button past the edge.
    m_message = new wxStaticText(
        this, wxID_ANY,
        "The skyloom could not be detected, please check that it is plugged in.\n\nIf it is "
        "connected properly and still cannot be detected you may enter an additional com port "
        "number here.",
        wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_message->Wrap(WrapWidth());
    auto* label = new wxStaticText(this, wxID_ANY, "Port Number:", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_portText = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text");
    auto* quit = new wxButton(this, kQuitId, "Quit", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    auto* look = new wxButton(this, kLookForReceiverId, "Look for Receiver", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(10);
    column->Add(m_message, 0, wxALL, 10);
    auto* port = new wxBoxSizer(wxHORIZONTAL);
    port->Add(label, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    port->Add(m_portText, 1, wxALIGN_CENTRE_VERTICAL);
    column->Add(port, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(quit, 0, wxRIGHT, 10);
    buttons->AddStretchSpacer();
    buttons->Add(look);
    column->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizer(column);
    ShowRefusedPorts();
    m_timer.Start(1000);
}

int USBComportDialog::WrapWidth() const
{
    return std::max(230, kMessageCharacters * GetCharWidth());
}

void USBComportDialog::ShowRefusedPorts()
{
    const wxString note = m_reader != nullptr ? m_reader->RefusedPortsNote() : wxString();
    if (!note.empty() && m_refusedNote == nullptr)
    {
        // A line of its own under the message, next in the keyboard's order.
        m_refusedNote = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "staticText");
        m_refusedNote->MoveAfterInTabOrder(m_message);
        GetSizer()->Insert(kRefusedNoteSlot, m_refusedNote, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    }
    if (m_refusedNote != nullptr)
    {
        m_refusedNote->SetLabel(note);
        m_refusedNote->Wrap(WrapWidth());
        GetSizer()->Show(m_refusedNote, !note.empty());
    }
    // Never smaller than its contents need, even once the window manager's frame is
    // known, nor than the first layout was.
    GetSizer()->SetSizeHints(this);
    SetSize(GetSize().x < kLeastSize.x ? kLeastSize.x : -1, GetSize().y < kLeastSize.y ? kLeastSize.y : -1);
    Layout();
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
    // The scan may have met a device that is there but may not be opened.
    ShowRefusedPorts();
    wxMessageBox("Didnt detect receiver on port provided.\n\nPlease make sure that the number given is the correct "
                 "port number, and the receiver is connected.",
                 "Message", wxOK | wxCENTRE, this);
}

void USBComportDialog::OnTimer(wxTimerEvent&) {}

void InstallPortDialog()
{
    SetPortQuestion([](wxWindow* parent, zrUsbReader& reader) { return USBComportDialog::AskForPort(parent, reader); });
}
