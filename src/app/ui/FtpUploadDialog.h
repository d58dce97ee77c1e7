// FtpUploadDialog: the "FTP Image Upload" dialog: picture name and type, login, server, folder and automatic upload.
#pragma once
#include <wx/dialog.h>

#include "app/FtpUploadForm.h"

class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxTextCtrl;

class FtpUploadDialog : public wxDialog
{
public:
    // The controls start with the form's values; "Ok" ends the dialog with wxID_OK.
    FtpUploadDialog(wxWindow* parent, const FtpUploadForm& form);

    // The values shown now; the file type stays the form's when no entry is chosen.
    FtpUploadForm Values() const;

    wxTextCtrl* m_fileName = nullptr;
    wxChoice* m_fileType = nullptr;
    wxTextCtrl* m_username = nullptr;
    wxTextCtrl* m_password = nullptr;
    wxTextCtrl* m_serverAddress = nullptr;
    wxTextCtrl* m_directory = nullptr;
    wxCheckBox* m_automaticUpload = nullptr;
    wxSpinCtrl* m_timeRate = nullptr;

private:
    int32_t m_storedFileType;
};
