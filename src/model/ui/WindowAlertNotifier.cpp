// The desktop side of an alert: taskbar flash, ALSA sound and the red notice window.
#include "model/ui/WindowAlertNotifier.h"

#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "model/AlertNoticeLayout.h"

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

wxPoint WindowAlertNotifier::NoticePosition(const wxRect& display, const wxSize& notice)
{
    AlertNoticeLayout layout;
    layout.m_width = notice.x;
    layout.m_height = notice.y;
    wxPoint at;
    layout.Position(display.x, display.y, display.width, display.height, at.x, at.y);
    return at;
}

void WindowAlertNotifier::ShowNotice(const wxString& first, const wxString& second, const wxString& third)
{
    // One notice at a time: a new alert replaces the one still on the screen.
    CloseNotice();

    const wxRect display = wxDisplay(0u).GetGeometry();
    // No caption and no border: under GTK a window without a border of its own gets the
    // window manager's frame unless it says it has none. Made without a size, which
    // comes below: a dialog given the client size it already has is shown 1 x 1.
    auto* notice = new AlertDialog(m_parent.get(), wxID_ANY, wxString(), NoticePosition(display), wxDefaultSize,
                                   wxSTAY_ON_TOP | wxBORDER_NONE, "dialog");
    m_notice = notice;
    notice->SetBackgroundColour(wxColour(255, 0, 0));
    // The lines and the notice grow with the texts' font (a display scaled by two, a
    // desktop's large text), so that no line is cut.
    wxStaticText* lines[AlertNoticeLayout::kLines] = {notice->AddLine(first), notice->AddLine(second),
                                                      notice->AddLine(third)};
    wxSize needed;
    for (wxStaticText* line : lines)
        needed.IncTo(line->GetBestSize());
    const AlertNoticeLayout layout = AlertNoticeLayout::For(needed.y, needed.x);
    for (int i = 0; i < AlertNoticeLayout::kLines; ++i)
        lines[i]->SetSize(0, layout.m_lineTops[i], layout.m_width, layout.m_lineHeight);
    // The size is what the notice holds, its client area: a window manager that frames
    // it all the same takes its frame out of a size set on the whole window, and the
    // last line would be cut.
    const wxSize size(layout.m_width, layout.m_height);
    const wxPoint position = NoticePosition(display, size);
    notice->SetClientSize(size);
    notice->Move(position);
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
