// ReceiverMessage: one receiver message as handed to the lists, split into its comma fields.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "receiver/MsgField.h"

// For an "MSG," record the session, aircraft and flight ids are removed, which
// leaves 20 fields; any other line keeps all its fields. No fields: no message.
typedef wxArrayString ReceiverMessage;

// Splits a queued line at every comma, keeping empty fields (an empty line is one
// empty field), and removes the three ids of an "MSG" record of 6 fields or more.
ReceiverMessage SplitReceiverLine(const wxString& line);

// A field of an "MSG" record's message; empty when the message is shorter, and
// for the ids that a message leaves out.
inline const wxString& MessageField(const ReceiverMessage& message, MsgField field)
{
    static const wxString empty;
    const size_t index = MessageIndex(field);
    return index < message.size() ? message[index] : empty;
}
