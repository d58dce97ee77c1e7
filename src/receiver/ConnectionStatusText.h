// The text of the receiver connection the status bar shows: port and the mode last sent.
#pragma once
#include <wx/string.h>

// "COM%d" of a port number.
wxString FormatPortName(int comNumber);
// "Connected on " + port name, then " (Mobile)" for mode 0, " (Fixed Site)" for 1,
// nothing for other modes.
wxString ConnectionStatusText(const wxString& portName, int receiverMode);
