// ModeACRowList: the session's Mode-A/C rows, in the order their codes were first heard, found by code.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <ctime>
#include <unordered_map>
#include <vector>

#include "model/ModeACRow.h"
#include "receiver/ReceiverMessage.h"

// A busy sky sends thousands of replies a second over a few thousand codes: a reply
// finds its rows through an index by code instead of a visit to every row, and the
// rows take their time texts from the list, which makes them once a second.
class ModeACRowList
{
public:
    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const ModeACRow& operator[](size_t index) const { return m_rows[index]; }
    // A row to change in place; a code changed through it is not seen by the index.
    ModeACRow& operator[](size_t index) { return m_rows[index]; }
    std::vector<ModeACRow>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<ModeACRow>::const_iterator end() const { return m_rows.end(); }

    // Refreshes every row of the message's code (field 4), or appends a new row when
    // none has it: the code with "*" when field 5 is exactly "1", the distance of
    // field 7 and the time now. Messages that are no Mode-A/C reply change nothing.
    void ApplyMessage(const ReceiverMessage& message, time_t now);
    // Drops every row last refreshed more than 120 s before now; rows keep their order.
    void ExpireRows(time_t now);

private:
    struct CodeHash
    {
        size_t operator()(const wxString& code) const;
    };
    void Reindex();
    // The rows of a code that still hold it; false when the index had gone stale.
    bool RowsHold(const std::vector<size_t>& rows, const wxString& code) const;

    std::vector<ModeACRow> m_rows;
    // The rows of each code (the code without "*"); usually one.
    std::unordered_map<wxString, std::vector<size_t>, CodeHash> m_byCode;
    // The time texts of the second last refreshed in.
    time_t m_textsFor = 0;
    bool m_textsValid = false;
    wxString m_clockText;
    wxString m_secondsText;
};

// The session's rows.
using ModeACRowArray = ModeACRowList;
