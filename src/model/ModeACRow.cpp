// ModeACRow: one row of the Mode-A/C list (code, distance, last-seen time and seconds) and the rules that keep the rows.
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

void ModeACRow::Refresh(const wxString& shownCode, const wxString& distance, time_t now)
{
    while (GetCount() < kColumnCount)
        Add(wxString());
    std::tm local{};
    localtime_r(&now, &local);
    char clock[64];
    if (std::strftime(clock, sizeof clock, "%X", &local) == 0)
        clock[0] = '\0';
    Item(0) = shownCode;
    Item(1) = distance;
    Item(2) = wxString(clock);
    Item(3) = wxString::Format("%lld", static_cast<long long>(now));
}

bool ModeACRow::IsModeACMessage(const ReceiverMessage& message)
{
    return message.GetCount() >= 8 && message[0] == "$!KVZTAC";
}

void ModeACRow::ApplyMessage(std::vector<ModeACRow>& rows, const ReceiverMessage& message, time_t now)
{
    if (!IsModeACMessage(message))
        return;
    const wxString& code = message[4];
    const wxString shown = message[5] == "1" ? code + "*" : code;
    bool matched = false;
    for (ModeACRow& row : rows)
    {
        if (row.GetCode() == code)
        {
            row.Refresh(shown, message[7], now);
            matched = true;
        }
    }
    if (!matched)
    {
        rows.emplace_back();
        rows.back().Refresh(shown, message[7], now);
    }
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

void ModeACRow::ExpireRows(std::vector<ModeACRow>& rows, time_t now)
{
    for (size_t i = 0; i < rows.size();)
    {
        if (static_cast<long long>(now) - rows[i].GetLastSeenSeconds() > kExpirySeconds)
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i)); // the next row moves into place i
        else
            ++i;
    }
}
