// The stored form of the FTP password: sealed with the secret store, never in the clear.
#pragma once
#include <wx/string.h>
#include "config/ConfigTextCodec.h"

class SealedPassword final : public ConfigTextCodec
{
public:
    // A sealed text for a password; an empty password stores the text that could not
    // be opened at the load, if any, so a missing key file does not destroy the secret.
    wxString Encode(const wxString& password) override;
    // The password of a stored text: a plain text (an old file) as it is, to be sealed
    // by the next save; a sealed text opened, or empty when it cannot be opened.
    wxString Decode(const wxString& stored) override;
    // Up to four UTF-8 bytes a character, sealed with a nonce and a tag, in base64
    // (four characters for every three bytes) after a short prefix; a plain text (an
    // old file) is no longer than the value.
    size_t StoredLengthFor(size_t valueLength) const override { return 6 * valueLength + 80; }

private:
    // A sealed value that could not be opened; written back unchanged while the
    // password stays empty.
    wxString m_unopened;
};
