// ModeACRow: one row of the Mode-A/C list: code, distance, last-seen time and seconds.
#include "model/ModeACRow.h"

ModeACRow::ModeACRow()
{
    Add(wxString(), kColumnCount);
}

wxString ModeACRow::GetCode() const
{
    wxString code = GetCount() > 0 ? Item(0) : wxString();
    code.Replace("*", "");
    return code;
}

bool ModeACRow::HasCode(const wxString& code) const
{
    if (GetCount() == 0)
        return code.empty();
    const wxString& shown = Item(0);
    const wxStringCharType* a = shown.wx_str();
    const wxStringCharType* aEnd = a + shown.length();
    const wxStringCharType* b = code.wx_str();
    const wxStringCharType* bEnd = b + code.length();
    for (;; ++a, ++b)
    {
        while (a != aEnd && *a == '*')
            ++a;
        if (a == aEnd || b == bEnd)
            return a == aEnd && b == bEnd;
        if (*a != *b)
            return false;
    }
}

wxString ModeACRow::ClockText(time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    char clock[64];
    if (std::strftime(clock, sizeof clock, "%X", &local) == 0)
        clock[0] = '\0';
    return wxString(clock);
}

wxString ModeACRow::SecondsText(time_t now)
{
    return wxString::Format("%lld", static_cast<long long>(now));
}

void ModeACRow::Refresh(const wxString& shownCode, const wxString& distance, time_t now)
{
    while (GetCount() < kColumnCount)
        Add(wxString());
    Item(0) = shownCode;
    Item(1) = distance;
    Item(2) = ClockText(now);
    Item(3) = SecondsText(now);
}

void ModeACRow::Refresh(const wxString& code, bool flagged, const wxString& distance, const wxString& clock,
                        const wxString& seconds)
{
    while (GetCount() < kColumnCount)
        Add(wxString());
    // Assigned into the texts the row has, whose buffers fit the same kind of text again.
    Item(0) = code;
    if (flagged)
        Item(0) += '*';
    Item(1) = distance;
    Item(2) = clock;
    Item(3) = seconds;
}

bool ModeACRow::IsModeACMessage(const ReceiverMessage& message)
{
    return message.GetCount() >= 8 && IsTag(message[0], "$!KVZTAC");
}

long long ModeACRow::GetLastSeenSeconds() const
{
    if (GetCount() <= 3)
        return 0;
    // Written as 64-bit seconds, so read back as 64-bit: a 32-bit read would make
    // every row look 68 years old from 2038 on. A text that does not read is 0.
    wxLongLong_t value = 0;
    if (!Item(3).ToLongLong(&value))
        return 0;
    return static_cast<long long>(value);
}
