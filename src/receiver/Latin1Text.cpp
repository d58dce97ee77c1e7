// Latin1Text: receiver bytes made into the program's characters one for one, without a converter.
#include "receiver/Latin1Text.h"

#include <string>

const wxStringCharType* WidenLatin1(const char* bytes, size_t length)
{
    thread_local std::basic_string<wxStringCharType> wide;
    wide.resize(length);
    wxStringCharType* out = wide.data();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    // Four at a time: a line is about a hundred bytes, and this runs twice for most.
    for (; i + 4 <= length; i += 4)
    {
        out[i] = in[i];
        out[i + 1] = in[i + 1];
        out[i + 2] = in[i + 2];
        out[i + 3] = in[i + 3];
    }
    for (; i < length; ++i)
        out[i] = in[i];
    return out;
}

void AssignLatin1(wxString& text, const char* bytes, size_t length)
{
    text.assign(WidenLatin1(bytes, length), length);
}
