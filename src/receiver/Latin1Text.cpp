// Latin1Text: receiver bytes made into the program's characters one for one, without a converter.
#include "receiver/Latin1Text.h"

#include <string>

const wxStringCharType* WidenLatin1(const char* bytes, size_t length)
{
    thread_local std::basic_string<wxStringCharType> wide;
    wide.resize(length);
    for (size_t i = 0; i < length; ++i)
        wide[i] = static_cast<wxStringCharType>(static_cast<unsigned char>(bytes[i]));
    return wide.data();
}

void AssignLatin1(wxString& text, const char* bytes, size_t length)
{
    text.assign(WidenLatin1(bytes, length), length);
}
