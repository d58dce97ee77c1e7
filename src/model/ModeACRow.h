// ModeACRow: one row of the Mode-A/C list (code, distance, last-seen time and seconds) and the rules that keep the rows.
#pragma once
#include <wx/arrstr.h>
#include <ctime>
#include <vector>

#include "receiver/ReceiverMessage.h"

// Six texts: 0 the code (with "*" when the reply's flag was 1), 1 the distance as
// the receiver sent it, 2 the local time of the last reply ("%X"), 3 that time in
// seconds since 1970, 4 and 5 empty. The code without its "*" names the row.
class ModeACRow : public wxArrayString
{
public:
    static constexpr size_t kColumnCount = 6;
    // Rows older than this many seconds are dropped.
    static constexpr long long kExpirySeconds = 120;

    ModeACRow();

    // The code without any "*".
    wxString GetCode() const;
    // Sets the shown code, the distance and both times of the last reply.
    void Refresh(const wxString& shownCode, const wxString& distance, time_t now);

    // Whether a message is a Mode-A/C reply the rows take: at least 8 fields and
    // field 0 exactly "$!KVZTAC".
    static bool IsModeACMessage(const ReceiverMessage& message);
    // Refreshes every row of the message's code, or appends a new row when none has it.
    static void ApplyMessage(std::vector<ModeACRow>& rows, const ReceiverMessage& message, time_t now);
    // Drops every row last refreshed more than 120 s before now; rows keep their order.
    static void ExpireRows(std::vector<ModeACRow>& rows, time_t now);
    // Column 3 read as a decimal number of 64 bits (0 when it does not read).
    long long GetLastSeenSeconds() const;
};

// The session's rows, in the order in which their codes were first heard.
using ModeACRowArray = std::vector<ModeACRow>;
