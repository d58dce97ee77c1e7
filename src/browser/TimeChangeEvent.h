// The time control's change event: the control's whole text after an edit.
#pragma once
#include <wx/event.h>

// Its type, taken once from the framework's counter at program start.
extern wxEventType wxEVT_TIME_CHANGE;

// Takes the event type number unless it has been taken already.
void RegisterTimeChangeEventType();

class TimeChangeEvent : public wxNotifyEvent
{
public:
    TimeChangeEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}
    wxEvent* Clone() const override { return new TimeChangeEvent(*this); }

    wxString m_value;

private:
    wxDECLARE_DYNAMIC_CLASS(TimeChangeEvent);
};
