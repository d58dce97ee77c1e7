// ReceiverMessage: one receiver message as handed to the lists, split into its comma fields.
#include "model/ReceiverMessage.h"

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
    if (fields.GetCount() >= 6 && fields[0] == "MSG")
    {
        fields.RemoveAt(5);
        fields.RemoveAt(3);
        fields.RemoveAt(2);
    }
    return fields;
}
