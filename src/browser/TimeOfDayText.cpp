// The time control's text for a time of day, "hh:mm:ss AM", both ways, and the cells' date-time text.
#include "browser/TimeOfDayText.h"

wxString TimeOfDayText::Format(int hour, int minute, int second)
{
    const char* meridiem = hour < 12 ? "AM" : "PM";
    // Hour 12 keeps its number and is already PM by the test above; 15 becomes 03 PM.
    if (hour > 12)
        hour -= 12;
    return wxString::Format("%.2d:%.2d:%.2d %s", hour, minute, second, meridiem);
}

bool TimeOfDayText::Parse(const wxString& text, long& secondsOfDay)
{
    // The length is tested first, so the fixed positions read below all exist.
    if (text.length() != 11 || text[2] != ':' || text[5] != ':' || text[8] != ' ')
        return false;
    long hour = 0, minute = 0, second = 0;
    auto digits = [&](size_t at, long& into) {
        // Both characters must be digits, because ToLong alone would also accept a sign, as in
        // "+5".
        return wxIsdigit(text[at]) && wxIsdigit(text[at + 1]) && text.Mid(at, 2).ToLong(&into);
    };
    if (!digits(0, hour) || !digits(3, minute) || !digits(6, second))
        return false;
    const wxString meridiem = text.Mid(9, 2).Upper();
    if ((meridiem != "AM" && meridiem != "PM") || hour > 12 || minute > 59 || second > 59)
        return false;
    if (hour == 12)
        hour = meridiem == "AM" ? 0 : 12;
    else if (hour != 0 && meridiem == "PM")
        hour += 12;
    // 01:30:00 PM has become hour 13 here and gives 48600. The caller's value is written only on
    // success.
    secondsOfDay = hour * 3600 + minute * 60 + second;
    return true;
}

wxString TimeOfDayText::FormatCell(const wxDateTime& when)
{
    return when.Format("%Y-%m-%d %H:%M:%S");
}

wxDateTime TimeOfDayText::ParseCell(const wxString& text)
{
    wxDateTime when;
    wxString::const_iterator end;
    // Empty or unreadable text gives a default wxDateTime, so callers must check IsValid before
    // using the result.
    if (text.empty() || !when.ParseDateTime(text, &end))
        return wxDateTime();
    return when;
}
