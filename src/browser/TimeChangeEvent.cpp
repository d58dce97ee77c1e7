// The time control's change event: the control's whole text after an edit.
#include "browser/TimeChangeEvent.h"

wxEventType wxEVT_TIME_CHANGE = wxEVT_NULL;

wxIMPLEMENT_DYNAMIC_CLASS(TimeChangeEvent, wxNotifyEvent);

void RegisterTimeChangeEventType()
{
    if (wxEVT_TIME_CHANGE == wxEVT_NULL)
        wxEVT_TIME_CHANGE = wxNewEventType();
}
