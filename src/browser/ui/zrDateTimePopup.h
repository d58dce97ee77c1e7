// zrDateTimePopup: a popup with a calendar and a time control that together give one date-time.
#pragma once
#include <wx/calctrl.h>
#include <wx/datetime.h>

#include "browser/ui/zrPopup.h"

class TimeCtrl;

class zrDateTimePopup : public zrPopup
{
public:
    // A start that is no date-time shows today at midnight.
    zrDateTimePopup(wxWindow* parent, const wxPoint& position, const wxDateTime& start);

    // The calendar's day at the time of day of the time control (local time).
    wxDateTime GetDateTime();
    // The date-time the popup showed when it opened.
    const wxDateTime& GetShownAtStart() const { return m_shown; }

    wxCalendarCtrl* GetCalendar() const { return m_calendar; }
    TimeCtrl* GetTimeCtrl() const { return m_timeCtrl; }

protected:
    void FitToControls();

    wxDateTime m_dateTime;
    wxDateTime m_shown;
    wxCalendarCtrl* m_calendar = nullptr;
    TimeCtrl* m_timeCtrl = nullptr;
};
