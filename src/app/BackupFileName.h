// BackupFileName: where the "Backup Database" command puts its copy, and the texts it shows.
#pragma once
#include <wx/datetime.h>
#include <wx/string.h>

class BackupFileName
{
public:
    static const char* const kCaption; // "Backing up"

    // "<working folder>/Database Backups/"; the folder is taken as it is (no "/" doubled).
    static wxString Folder(const wxString& workingFolder);
    // The local time as "%Y-%m-%d %H-%M-%S " followed by "Qelx.sqb".
    static wxString FileName(const wxDateTime& localTime);
    // "Making a database backup to " followed by the whole path.
    static wxString StartText(const wxString& path);
    // What the user is told when no backup was made, with the reason.
    static wxString FailedText(const wxString& path, const wxString& reason);
};
