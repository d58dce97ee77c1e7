// The FTP screenshot upload settings; the password is stored protected, never in the clear.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include "config/ConfigTable.h"
#include "config/SealedPassword.h"

class wxFileConfig;

class FtpScreenshotSettings
{
public:
    FtpScreenshotSettings();
    // The eight stored members, in the order of load and save.
    ConfigTable FtpRows();
    void Load();
    // Writes the eight keys (the password protected), then flushes config.ini.
    void Save();

    wxString FTPScreenshotFilename;
    int32_t FTPScreenshotFileType{}; // 0 JPEG, 1 PNG, 2 GIF
    wxString FTPScreenshotUsername;
    wxString FTPScreenshotPassword; // plain in memory only
    wxString FTPScreenshotServerAddress;
    wxString FTPScreenshotDirectory;
    bool FTPScreenshotAutomaticUpload{};
    int32_t FTPScreenshotTimeRate{}; // minutes
    wxFileConfig* m_config = nullptr;

protected:
    SealedPassword m_storedPassword;
};
