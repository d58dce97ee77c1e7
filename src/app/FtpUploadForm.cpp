// FtpUploadForm: the values of the "FTP Image Upload" dialog, their check and how they are stored.
#include "app/FtpUploadForm.h"

#include "config/FtpScreenshotSettings.h"

// Carries the upload dialog's values between the settings and the controls. From fills a form,
// FieldWithLineBreak checks it and StoreInto writes it back; the two copies name the same eight
// values, so a new one must be added to both.
const char* const FtpUploadForm::kTitle = "FTP Image Upload";
const char* const FtpUploadForm::kLoginLabel = "User name and password:";

namespace
{

// NUL counts as well, and the loop sees it because a wxString can hold one in its middle.
bool HasLineBreak(const wxString& text)
{
    for (wxUniChar c : text)
        if (c == '\r' || c == '\n' || c == '\0')
            return true;
    return false;
}

} // namespace

FtpUploadForm FtpUploadForm::From(const FtpScreenshotSettings& settings)
{
    FtpUploadForm form;
    form.fileName = settings.FTPScreenshotFilename;
    form.fileType = settings.FTPScreenshotFileType;
    form.username = settings.FTPScreenshotUsername;
    form.password = settings.FTPScreenshotPassword;
    form.serverAddress = settings.FTPScreenshotServerAddress;
    form.directory = settings.FTPScreenshotDirectory;
    form.automaticUpload = settings.FTPScreenshotAutomaticUpload;
    form.timeRate = settings.FTPScreenshotTimeRate;
    return form;
}

wxString FtpUploadForm::FieldWithLineBreak() const
{
    // Pointers avoid copying the texts, and only free text is listed; the other values are numbers
    // or a flag.
    const std::pair<const wxString*, const char*> fields[] = {
        {&fileName, "file name"},
        {&username, "user name"},
        {&password, "password"},
        {&serverAddress, "server address"},
        {&directory, "path to the directory on the server"},
    };
    // The first offending field in table order is named, even when several hold a break.
    for (const auto& [text, name] : fields)
        if (HasLineBreak(*text))
            return name;
    return wxString();
}

wxString FtpUploadForm::LineBreakText(const wxString& field)
{
    return "The " + field +
           " must be a single line: it holds a line break, which cannot be sent to an FTP "
           "server.\n\nNothing was stored or uploaded.";
}

// Nothing is checked here, so FieldWithLineBreak has to be asked first and its answer be empty.
void FtpUploadForm::StoreInto(FtpScreenshotSettings& settings) const
{
    settings.FTPScreenshotFilename = fileName;
    settings.FTPScreenshotFileType = fileType;
    settings.FTPScreenshotUsername = username;
    settings.FTPScreenshotPassword = password;
    settings.FTPScreenshotServerAddress = serverAddress;
    settings.FTPScreenshotDirectory = directory;
    settings.FTPScreenshotAutomaticUpload = automaticUpload;
    settings.FTPScreenshotTimeRate = timeRate;
    // "shots" is stored as "shots/", while "shots/" stays as it is.
    if (!settings.FTPScreenshotDirectory.EndsWith("/"))
        settings.FTPScreenshotDirectory += "/";
}

int FtpUploadForm::ChoiceOf(int32_t fileType)
{
    // Type 2 gives -1, leaving the choice without a selection.
    return fileType == 0 || fileType == 1 ? fileType : -1;
}

int32_t FtpUploadForm::FileTypeOf(int choice, int32_t storedType)
{
    // With no entry chosen, -1 and a stored 2 give 2, so opening and confirming the dialog does
    // not lose that type.
    return choice == 0 || choice == 1 ? choice : storedType;
}
