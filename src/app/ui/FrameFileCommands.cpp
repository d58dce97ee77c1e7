// Frame's File menu commands: database backup, layout reset, screenshots and the FTP upload dialog.
#include "app/ui/Frame.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "app/BackupFileName.h"
#include "app/FtpUploadForm.h"
#include "app/HeartbeatTexts.h"
#include "app/ui/FtpUploadDialog.h"
#include "config/GlobalConfig.h"
#include "db/DatabaseBackup.h"
#include "db/SQLiteDatabase.h"
#include "globe/ui/GLScreen.h"
#include "log/FolderForFile.h"
#include "log/ProgramLog.h"
#include "model/ui/FitToWorkArea.h"

namespace
{

const char* const kResetLayoutText =
    "Next time the program is started all the controls will reset to their default locations\n\nDo you want to "
    "continue?";
const char* const kResetLayoutCaption = "Reset Control Locations";
const char* const kNoScreenshotText =
    "The globe has not drawn its first picture yet, so there is no screenshot to take.\n\nPlease try again in a "
    "moment.";
const char* const kScreenshotCaption = "Screenshot";

} // namespace

void Frame::OnBackupDatabase(wxCommandEvent&)
{
    const wxString path = BackupFileName::Folder(wxGetCwd()) + BackupFileName::FileName(wxDateTime::Now());
    TellUser(BackupFileName::StartText(path), BackupFileName::kCaption);

    // A backup that is not made is always reported: the user relies on it.
    wxString error;
    if (!MakeFolderForFile(path))
        error = "The folder \"Database Backups\" could not be made (see the program log).";
    else if (!g_database)
        error = "The flight log is not open.";
    else if (DatabaseBackup::Copy(*g_database, path, error))
        LogMessage("Database backup written to " + path);
    if (error.empty())
        return;
    LogMessage("Database backup failed: " + error);
    TellUser(BackupFileName::FailedText(path, error), BackupFileName::kCaption);
}

void Frame::OnResetWindowPositions(wxCommandEvent&)
{
    wxMessageDialog dialog(this, kResetLayoutText, kResetLayoutCaption, wxOK | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    LogMessage("Reseting perspective");
    m_layoutReset = true;
}

wxImage Frame::TakeGlobeScreenshot()
{
    wxImage picture = m_globe ? m_globe->TakeScreenshot() : wxImage();
    if (!picture.IsOk())
        TellUser(kNoScreenshotText, kScreenshotCaption);
    return picture;
}

void Frame::OnTakeScreenshot(wxCommandEvent&)
{
    wxString folder = wxGetCwd();
    if (!folder.EndsWith("/"))
        folder += "/";
    wxFileDialog dialog(this, "Choose a save name", folder, "Screenshot.png", "PNG files (*.png)|*.png",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    // No picture yet: nothing is written, so no empty file takes the chosen name.
    const wxImage picture = TakeGlobeScreenshot();
    if (!picture.IsOk())
        return;
    bool saved = false;
    if (MakeFolderForFile(path))
    {
        wxLogNull quiet; // the failure is reported below, once
        saved = picture.SaveFile(path);
    }
    if (saved)
        return;
    LogMessage("Screenshot not saved: " + path);
    TellUser("The screenshot could not be saved as\n\n" + path +
                 "\n\nChoose a folder you can write to and a name ending in .png.",
             kScreenshotCaption);
}

void Frame::OnUploadScreenshots(wxCommandEvent&)
{
    if (!g_globalConfig)
        return;
    FtpUploadDialog dialog(this, FtpUploadForm::From(*g_globalConfig));
    FitDialogToWorkArea(&dialog);
    FtpUploadForm form;
    for (;;)
    {
        if (dialog.ShowModal() != wxID_OK)
            return;
        form = dialog.Values();
        const wxString field = form.FieldWithLineBreak();
        if (field.empty())
            break;
        // Shown again with what was typed, so that the field can be put right.
        TellUser(FtpUploadForm::LineBreakText(field), FtpUploadForm::kTitle);
    }
    form.StoreInto(*g_globalConfig);

    // One upload now, with the settings just stored, as the automatic upload makes it.
    const wxImage picture = TakeGlobeScreenshot();
    if (picture.IsOk())
        UploadScreenshot(MakeFtpUploadRequest(*g_globalConfig), picture);
}
