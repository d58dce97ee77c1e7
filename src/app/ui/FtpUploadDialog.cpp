// FtpUploadDialog: the "FTP Image Upload" dialog: picture name and type, login, server, folder and automatic upload.
#include "app/ui/FtpUploadDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/ui/DialogLayout.h"

namespace
{

// Creates the controls at their places in the layout.
class Builder
{
public:
    // Both members are set from the parameter, so neither depends on the order in which they are
    // declared.
    explicit Builder(wxWindow* dialog) : m_dialog(dialog), m_layout(dialog) {}

    wxStaticText* Label(const wxString& text, int x, int y, int width, int height) const
    {
        // The dialog is the parent, so the framework deletes the control with it and the returned
        // pointer is never deleted by hand.
        return new wxStaticText(m_dialog, wxID_ANY, text, m_layout.At(x, y), m_layout.Size(width, height), 0,
                                "staticText");
    }
    wxTextCtrl* Box(const wxString& value, int x, int y, int width, int height, long style = 0) const
    {
        return new wxTextCtrl(m_dialog, wxID_ANY, value, m_layout.At(x, y), m_layout.Size(width, height), style,
                              wxDefaultValidator, "text");
    }
    const DialogLayout& Layout() const { return m_layout; }

private:
    wxWindow* m_dialog;
    DialogLayout m_layout;
};

} // namespace

// Fills every control from the form and keeps no reference to it. Only the file type is stored
// besides, because a choice with no entry selected could not give it back to Values().
FtpUploadDialog::FtpUploadDialog(wxWindow* parent, const FtpUploadForm& form)
    : wxDialog(parent, wxID_ANY, FtpUploadForm::kTitle, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      m_storedFileType(form.fileType)
{
    // Needed only while the controls are made; they belong to the dialog and outlive it.
    const Builder b(this);
    const DialogLayout& layout = b.Layout();
    // Design units, not pixels: the "Ok" button ends at 280 + 25 = 305, which leaves a margin of
    // 10 below it.
    SetClientSize(layout.Size(300, 315));
    b.Label("Name and format of saved file:", 20, 10, 270, 20);
    m_fileName = b.Box(form.fileName, 10, 30, 210, 20);
    const wxString types[] = {"JPEG", "PNG"};
    m_fileType = new wxChoice(this, wxID_ANY, layout.At(230, 30), layout.Size(50, 20), 2, types, 0, wxDefaultValidator,
                              "choice");
    // ChoiceOf and FileTypeOf translate between file type and list index, so the order of the
    // entries above must agree with both.
    m_fileType->SetSelection(FtpUploadForm::ChoiceOf(form.fileType));
    DialogLayout::WidenToFit(m_fileType);
    b.Label(FtpUploadForm::kLoginLabel, 20, 60, 280, 20);
    m_username = b.Box(form.username, 10, 80, 135, 20);
    // The style masks only what is drawn; GetValue() still returns the typed text.
    m_password = b.Box(form.password, 155, 80, 135, 20, wxTE_PASSWORD);
    b.Label("Server address:", 20, 110, 280, 20);
    m_serverAddress = b.Box(form.serverAddress, 10, 130, 280, 20);
    b.Label("Path to directory on server:", 20, 160, 270, 20);
    m_directory = b.Box(form.directory, 10, 180, 280, 20);
    m_automaticUpload = new wxCheckBox(this, wxID_ANY, "Enable automatic uploading", layout.At(10, 205),
                                       layout.Size(260, 20), 0, wxDefaultValidator, "check");
    m_automaticUpload->SetValue(form.automaticUpload);
    b.Label("Automatic upload repeat time (minutes):", 20, 230, 270, 20);
    // The form's rate goes in as text; the last number is just the control's initial value.
    m_timeRate = new wxSpinCtrl(this, wxID_ANY, wxString::Format("%d", form.timeRate), layout.At(10, 250),
                                layout.Size(100, 20), wxSP_ARROW_KEYS, FtpUploadForm::kMinimumRate,
                                FtpUploadForm::kMaximumRate, FtpUploadForm::kMinimumRate, "wxSpinCtrl");
    DialogLayout::GrowToFit(m_timeRate);
    auto* ok =
        new wxButton(this, wxID_OK, "Ok", layout.At(75, 280), layout.Size(140, 25), 0, wxDefaultValidator, "button");
    // Enter in a box presses "Ok", as in the program's other dialogs with one way forward.
    ok->SetDefault();
    DialogLayout::CloseWithoutOk(this);
}

// Reads the live controls, so it must be called before the dialog is destroyed. Texts are returned
// as typed, neither trimmed nor checked.
FtpUploadForm FtpUploadDialog::Values() const
{
    FtpUploadForm form;
    form.fileName = m_fileName->GetValue();
    // With nothing selected the index is wxNOT_FOUND, and the stored type is there for that case.
    form.fileType = FtpUploadForm::FileTypeOf(m_fileType->GetSelection(), m_storedFileType);
    form.username = m_username->GetValue();
    form.password = m_password->GetValue();
    form.serverAddress = m_serverAddress->GetValue();
    form.directory = m_directory->GetValue();
    form.automaticUpload = m_automaticUpload->GetValue();
    form.timeRate = m_timeRate->GetValue();
    return form;
}
