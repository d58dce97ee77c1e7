// zrDateTimePopup: a popup with a calendar and a time control that together give one date-time.
#include "browser/ui/zrDateTimePopup.h"

#include <wx/calctrl.h>

#include "browser/TimeOfDayText.h"
#include "browser/ui/TimeCtrl.h"
#include "log/ProgramLog.h"

zrDateTimePopup::zrDateTimePopup(wxWindow* parent, const wxPoint& position, const wxDateTime& start)
    : zrPopup(parent, position), m_dateTime(start)
{
    SetBackgroundColour(wxColour("Gray"));
    // The calendar and the time control need a real start; the seconds are what both show.
    m_shown = start.IsValid() ? start : wxDateTime::Today();
    m_shown.SetMillisecond(0);
    m_calendar = new wxCalendarCtrl(this, wxID_ANY, m_shown, wxPoint(0, 0), wxSize(200, 130),
                                    wxCAL_SHOW_HOLIDAYS | wxWANTS_CHARS, "CalendarCtrl");
    m_timeCtrl = new TimeCtrl(this, TimeCtrl::FormatTime(m_shown), wxDefaultSize, wxPoint(50, 130));
    FitToControls();
    KeepOnScreen();
    Show();
    SetFocus();
}

void zrDateTimePopup::FitToControls()
{
    // The sizes above are the least; a toolkit whose calendar or time control needs
    // more gets it, so that every day of the month and the whole time can be seen.
    const wxSize calendar = m_calendar->GetBestSize();
    const wxSize time = m_timeCtrl->GetSize();
    const int width = std::max({200, calendar.x, time.x});
    const int calendarHeight = std::max(130, calendar.y);
    m_calendar->SetSize(0, 0, width, calendarHeight);
    m_timeCtrl->Move(std::min(50, width - time.x), calendarHeight);
    SetClientSize(width, std::max(155, calendarHeight + time.y));
}

wxDateTime zrDateTimePopup::GetDateTime()
{
    wxDateTime day = m_calendar->GetDate();
    day.ResetTime();
    long seconds = 0;
    TimeOfDayText::Parse(m_timeCtrl->GetValue(), seconds);
    const wxTimeSpan span(seconds / 3600, seconds / 60 % 60, seconds % 60);
    LogMessage(span.Format("%H:%M:%S"));
    return day + span;
}
