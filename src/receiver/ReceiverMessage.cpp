// ReceiverMessage: one receiver message as handed to the lists, split into its comma fields.
#include "receiver/ReceiverMessage.h"

ReceiverMessage SplitReceiverLine(const wxString& line)
{
    ReceiverMessage fields;
    size_t start = 0;
    const size_t length = line.length();
    for (size_t i = 0; i < length; ++i)
    {
        if (line[i] == ',')
        {
            fields.Add(line.Mid(start, i - start));
            start = i + 1;
        }
    }
    fields.Add(line.Mid(start));
    // The ids go from the back, so the earlier ones keep their line index.
    if (fields.GetCount() > LineIndex(MsgField::FlightId) && fields[0] == "MSG")
    {
        fields.RemoveAt(LineIndex(MsgField::FlightId));
        fields.RemoveAt(LineIndex(MsgField::AircraftId));
        fields.RemoveAt(LineIndex(MsgField::SessionId));
    }
    return fields;
}
