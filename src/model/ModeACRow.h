// ModeACRow: one row of the Mode-A/C list: code, distance, last-seen time and seconds.
#pragma once
#include <wx/arrstr.h>
#include <ctime>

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
    // Whether the code without any "*" is the text, compared in place.
    bool HasCode(const wxString& code) const;
    // Sets the shown code, the distance and both times of the last reply.
    void Refresh(const wxString& shownCode, const wxString& distance, time_t now);
    // The same with the times' texts made already: the code, "*" after it when
    // flagged, the distance, the clock text and the seconds text.
    void Refresh(const wxString& code, bool flagged, const wxString& distance, const wxString& clock,
                 const wxString& seconds);

    // Whether a message is a Mode-A/C reply the rows take: at least 8 fields and
    // field 0 exactly "$!KVZTAC".
    static bool IsModeACMessage(const ReceiverMessage& message);
    // Column 3 read as a decimal number of 64 bits (0 when it does not read).
    long long GetLastSeenSeconds() const;
    // "%X" of the local time and the seconds as "%lld".
    static wxString ClockText(time_t now);
    static wxString SecondsText(time_t now);
};
