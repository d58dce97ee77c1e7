// FtpUploadTarget: where one screenshot upload goes, and the encoder that makes its picture bytes.
#pragma once
#include <wx/string.h>

#include <functional>
#include <string>

struct FtpUploadTarget
{
    wxString server; // "host" or "host:port"
    wxString user;
    wxString password;  // never logged
    wxString fileName;  // with the picture type's extension
    wxString directory; // joined to the file name as it is ("/" + name)
};

// Fills the bytes of the encoded picture; false when the picture does not encode.
// Runs on the uploader's thread, before anything is sent.
using PictureEncoder = std::function<bool(std::string& bytes)>;
