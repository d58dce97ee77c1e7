// The stored form of a text setting that is not kept as it is (the FTP password is stored sealed).
#pragma once
#include <wx/string.h>

class ConfigTextCodec
{
public:
    // The text to store for the member's value.
    virtual wxString Encode(const wxString& value) = 0;
    // The member's value for a stored text (what to do with a text that cannot be
    // opened is the codec's).
    virtual wxString Decode(const wxString& stored) = 0;
    // The longest stored text of a value of at most this many characters, so that a
    // stored text too long for any value is refused before it is decoded.
    virtual size_t StoredLengthFor(size_t valueLength) const = 0;

protected:
    ConfigTextCodec() = default;
    ~ConfigTextCodec() = default;
    ConfigTextCodec(const ConfigTextCodec&) = default;
    ConfigTextCodec& operator=(const ConfigTextCodec&) = default;
};
