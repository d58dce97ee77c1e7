// One automatic screenshot upload: where it goes and in which picture format.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

struct FtpUploadRequest
{
    wxString m_serverAddress;
    wxString m_username;
    wxString m_password;
    wxString m_fileName; // with the extension of the picture type
    wxString m_directory;
    wxBitmapType m_imageType = wxBITMAP_TYPE_PNG;
};
