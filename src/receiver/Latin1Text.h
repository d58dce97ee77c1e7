// Latin1Text: receiver bytes made into the program's characters one for one, without a converter.
#pragma once
#include <wx/string.h>
#include <cstddef>

// The receiver's text is Latin-1: every byte is the character of the same number, so
// no byte is lost or makes a line vanish. Every line the receiver sends passes here,
// some twice (queue and feed), so nothing is allocated once the buffers have grown.

// The bytes as characters, in a buffer of the thread that the next call reuses.
const wxStringCharType* WidenLatin1(const char* bytes, size_t length);
// The bytes as the text's characters; the text's buffer is reused when it fits.
void AssignLatin1(wxString& text, const char* bytes, size_t length);
