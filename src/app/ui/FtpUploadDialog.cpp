// FtpUploadDialog: the "FTP Image Upload" dialog: picture name and type, login, server, folder and automatic upload.
#include "app/ui/FtpUploadDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxStaticText* Label(wxWindow* parent, const wxString& text, const wxPoint& at, const wxSize& size)
{
    return new wxStaticText(parent, wxID_ANY, text, at, size, 0, "staticText");
}

wxTextCtrl* Box(wxWindow* parent, const wxString& value, const wxPoint& at, const wxSize& size, long style = 0)
{
    return new wxTextCtrl(parent, wxID_ANY, value, at, size, style, wxDefaultValidator, "text");
}

} // namespace

FtpUploadDialog::FtpUploadDialog(wxWindow* parent, const FtpUploadForm& form)
    : wxDialog(parent, wxID_ANY, FtpUploadForm::kTitle, wxDefaultPosition, wxSize(300, 345), wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      m_storedFileType(form.fileType)
{
    Label(this, "Name and format of saved file:", wxPoint(20, 10), wxSize(270, 20));
    m_fileName = Box(this, form.fileName, wxPoint(10, 30), wxSize(210, 20));
    const wxString types[] = {"JPEG", "PNG"};
    m_fileType = new wxChoice(this, wxID_ANY, wxPoint(230, 30), wxSize(50, 20), 2, types, 0, wxDefaultValidator,
                              "choice");
    m_fileType->SetSelection(FtpUploadForm::ChoiceOf(form.fileType));
    Label(this, FtpUploadForm::kLoginLabel, wxPoint(20, 60), wxSize(280, 20));
    m_username = Box(this, form.username, wxPoint(10, 80), wxSize(135, 20));
    m_password = Box(this, form.password, wxPoint(155, 80), wxSize(135, 20), wxTE_PASSWORD);
    Label(this, "Server address:", wxPoint(20, 110), wxSize(280, 20));
    m_serverAddress = Box(this, form.serverAddress, wxPoint(10, 130), wxSize(280, 20));
    Label(this, "Path to directory on server:", wxPoint(20, 160), wxSize(270, 20));
    m_directory = Box(this, form.directory, wxPoint(10, 180), wxSize(280, 20));
    m_automaticUpload = new wxCheckBox(this, wxID_ANY, "Enable automatic uploading", wxPoint(10, 205),
                                       wxSize(260, 20), 0, wxDefaultValidator, "check");
    m_automaticUpload->SetValue(form.automaticUpload);
    Label(this, "Automatic upload repeat time (minutes):", wxPoint(20, 230), wxSize(270, 20));
    m_timeRate = new wxSpinCtrl(this, wxID_ANY, wxString::Format("%d", form.timeRate), wxPoint(10, 250),
                                wxSize(100, 20), wxSP_ARROW_KEYS, FtpUploadForm::kMinimumRate,
                                FtpUploadForm::kMaximumRate, FtpUploadForm::kMinimumRate, "wxSpinCtrl");
    new wxButton(this, wxID_OK, "Ok", wxPoint(75, 280), wxSize(140, 25), 0, wxDefaultValidator, "button");
}

FtpUploadForm FtpUploadDialog::Values() const
{
    FtpUploadForm form;
    form.fileName = m_fileName->GetValue();
    form.fileType = FtpUploadForm::FileTypeOf(m_fileType->GetSelection(), m_storedFileType);
    form.username = m_username->GetValue();
    form.password = m_password->GetValue();
    form.serverAddress = m_serverAddress->GetValue();
    form.directory = m_directory->GetValue();
    form.automaticUpload = m_automaticUpload->GetValue();
    form.timeRate = m_timeRate->GetValue();
    return form;
}
