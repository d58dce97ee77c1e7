// TimeCtrl: a 12-hour time-of-day entry, "hh:mm:ss AM", edited one field at a time by keys or a spin button.
#include "browser/ui/TimeCtrl.h"

#include "browser/TimeChangeEvent.h"
#include "browser/TimeOfDayText.h"
#include "browser/ui/SpinButton.h"
#include "browser/ui/TextCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(TimeCtrl, wxControl);

TimeCtrl::TimeCtrl(wxWindow* parent, const wxString& value, const wxSize& size, const wxPoint& pos)
{
    // Normally taken at program start; a control made without that start takes it here.
    RegisterTimeChangeEventType();
    Create(parent, wxID_ANY, pos, size, 0, wxDefaultValidator, "control");
    m_text = new TextCtrl(this, parent, value);
    m_spin = new SpinButton(this, parent);
    const wxSize best = GetBestSize();
    SetSize(pos.x, pos.y, best.x, best.y);
    // Only the two children take input.
    wxControl::Enable(false);
    wxControl::Show(true);
    m_text->Show();
    m_spin->Show();
}

TimeCtrl::~TimeCtrl()
{
    delete m_text;
    delete m_spin;
}

wxString TimeCtrl::GetValue() const
{
    return m_text ? m_text->GetValue() : wxString();
}

wxString TimeCtrl::FormatTime(const wxDateTime& when)
{
    if (!when.IsValid())
        return TimeOfDayText::Format(0, 0, 0);
    return TimeOfDayText::Format(when.GetHour(), when.GetMinute(), when.GetSecond());
}

bool TimeCtrl::Show(bool show)
{
    wxControl::Show(show);
    if (m_text)
        m_text->Show(show);
    if (m_spin)
        m_spin->Show(show);
    return true;
}

bool TimeCtrl::Enable(bool enable)
{
    wxControl::Enable(enable);
    if (m_text)
        m_text->Enable(enable);
    if (m_spin)
        m_spin->Enable(enable);
    return true;
}

wxSize TimeCtrl::DoGetBestSize() const
{
    if (!m_text || !m_spin)
        return wxControl::DoGetBestSize();
    // Room for the whole text beside the spin button: toolkits whose spin buttons are
    // wide would otherwise leave no room for the time itself.
    const wxSize text = m_text->GetSizeFromTextSize(m_text->GetTextExtent("00:00:00 PM").x);
    const wxSize spin = m_spin->GetBestSize();
    return wxSize(text.x + 2 + spin.x, text.y);
}

void TimeCtrl::DoMoveWindow(int x, int y, int width, int height)
{
    wxControl::DoMoveWindow(x, y, width, height);
    if (!m_text || !m_spin)
        return;
    const int spinWidth = m_spin->GetBestSize().x;
    const int textWidth = width - spinWidth - 2;
    m_text->SetSize(x, y, textWidth, height);
    m_spin->SetSize(x + textWidth + 2, y, spinWidth, height);
}
