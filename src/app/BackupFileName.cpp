// BackupFileName: where the "Backup Database" command puts its copy, and the texts it shows.
#include "app/BackupFileName.h"

// Builds the folder, the file name and the message texts of a database backup as plain strings;
// nothing here touches the disk.
const char* const BackupFileName::kCaption = "Backing up";

wxString BackupFileName::Folder(const wxString& workingFolder)
{
    wxString folder = workingFolder;
    // An empty working folder also gets the slash, giving "/Database Backups/".
    if (!folder.EndsWith("/"))
        folder += "/";
    return folder + "Database Backups/";
}

wxString BackupFileName::FileName(const wxDateTime& localTime)
{
    // Running from year down to second, the names sort by time.
    return localTime.Format("%Y-%m-%d %H-%M-%S ") + "Qelx.sqb";
}

wxString BackupFileName::StartText(const wxString& path)
{
    return "Making a database backup to " + path;
}

wxString BackupFileName::FailedText(const wxString& path, const wxString& reason)
{
    return "The database backup could not be made.\n\n" + path + "\n\n" + reason;
}
