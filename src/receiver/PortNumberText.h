// PortNumberText: reads the COM port number that the user types into the port dialog.
#pragma once
#include <wx/string.h>

// The text as a decimal number: optional blanks in front, an optional sign and
// digits, nothing after them. 0 when the text is empty or not such a number, or
// when the number does not fit in 32 bits.
int ReadPortNumberText(const wxString& text);
