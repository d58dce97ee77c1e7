// The text of the receiver connection the status bar shows: port and the mode last sent.
#include "receiver/ConnectionStatusText.h"

wxString FormatPortName(int comNumber)
{
    return wxString::Format("COM%d", comNumber);
}

wxString ConnectionStatusText(const wxString& portName, int receiverMode)
{
    wxString text = "Connected on " + portName;
    if (receiverMode == 0)
        text += " (Mobile)";
    else if (receiverMode == 1)
        text += " (Fixed Site)";
    return text;
}
