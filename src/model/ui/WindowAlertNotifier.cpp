// The desktop side of an alert: taskbar flash, ALSA sound and the red notice window.
#include "model/ui/WindowAlertNotifier.h"

#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

WindowAlertNotifier::WindowAlertNotifier(wxWindow* parent) : m_parent(parent) {}

WindowAlertNotifier::~WindowAlertNotifier()
{
    CloseNotice();
}

bool WindowAlertNotifier::LoadSound(const wxString& path)
{
    return m_sound.Create(path);
}

void WindowAlertNotifier::ReportSoundNotLoaded()
{
    wxMessageBox("Could not load sound file", "Could not load resource", wxOK | wxCENTRE);
}

void WindowAlertNotifier::FlashTaskbar()
{
    wxWindow* parent = m_parent.get();
    if (!parent)
        return;
    // On Linux this sets the window's urgency hint, which the taskbar shows.
    auto* top = wxDynamicCast(wxGetTopLevelParent(parent), wxTopLevelWindow);
    // The framework's request yields to a running event loop and crashes without one
    // (an alert before the main loop starts): the flash is then left out.
    if (top && wxEventLoopBase::GetActive())
        top->RequestUserAttention(wxUSER_ATTENTION_INFO);
}

void WindowAlertNotifier::PlaySound()
{
    m_sound.Play();
}

wxPoint WindowAlertNotifier::NoticePosition(const wxRect& display)
{
    return wxPoint(display.x + display.width - 251, display.y + display.height - 171);
}

void WindowAlertNotifier::ShowNotice(const wxString& first, const wxString& second, const wxString& third)
{
    // One notice at a time: a new alert replaces the one still on the screen.
    CloseNotice();

    const wxPoint position = NoticePosition(wxDisplay(0u).GetGeometry());
    auto* notice =
        new AlertDialog(m_parent.get(), wxID_ANY, wxString(), position, wxSize(200, 70), wxSTAY_ON_TOP, "dialog");
    m_notice = notice;
    notice->SetBackgroundColour(wxColour(255, 0, 0));
    notice->AddLine(first, 5);
    notice->AddLine(second, 25);
    notice->AddLine(third, 45);
    notice->SetTransparent(190);
    notice->Show();
    // GTK centres a dialog on its parent as it maps it; once that is done, put the
    // notice back in its corner. A notice destroyed first drops the pending call.
    notice->CallAfter([notice, position] { notice->Move(position); });
}

void WindowAlertNotifier::CloseNotice()
{
    AlertDialog* notice = m_notice.get();
    if (!notice)
        return;
    notice->Close(false);
    notice->Destroy();
    m_notice = nullptr;
}
