// The time control's text for a time of day, "hh:mm:ss AM", both ways, and the cells' date-time text.
#pragma once
#include <wx/datetime.h>
#include <wx/string.h>

class TimeOfDayText
{
public:
    // Hour 0 shows as 00 AM (not 12), 12 as 12 PM, 13 to 23 as 01 to 11 PM.
    static wxString Format(int hour, int minute, int second);
    // Reads "hh:mm:ss AM" on the 12-hour clock: 12 AM is hour 0, 12 PM hour 12, 01 to
    // 11 PM are 13 to 23, and 00 is hour 0 whatever the meridiem. False when the text
    // is not of that form or a field is out of range; seconds since midnight otherwise.
    static bool Parse(const wxString& text, long& secondsOfDay);

    // A cell's date-time in local time, "%Y-%m-%d %H:%M:%S".
    static wxString FormatCell(const wxDateTime& when);
    // A cell's text read by the framework's free-form parser; invalid when it is none.
    static wxDateTime ParseCell(const wxString& text);
};
