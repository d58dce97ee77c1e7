// The FTP screenshot upload settings; the password is stored protected, never in the clear.
#pragma once
#include <wx/string.h>
#include <cstdint>

class wxFileConfig;

class FtpScreenshotSettings
{
public:
    FtpScreenshotSettings();
    void Load();
    // Writes the eight keys (the password protected), then flushes config.ini.
    void Save();

    wxString FTPScreenshotFilename;
    int32_t FTPScreenshotFileType = 1;     // 0 JPEG, 1 PNG, 2 GIF
    wxString FTPScreenshotUsername;
    wxString FTPScreenshotPassword;        // plain in memory only
    wxString FTPScreenshotServerAddress;
    wxString FTPScreenshotDirectory;
    bool FTPScreenshotAutomaticUpload = false;
    int32_t FTPScreenshotTimeRate = 5;     // minutes
    wxFileConfig* m_config = nullptr;

protected:
    // A protected value that could not be opened; written back unchanged while the
    // password stays empty, so a missing key file does not destroy the stored secret.
    wxString m_unopenedPassword;
};
