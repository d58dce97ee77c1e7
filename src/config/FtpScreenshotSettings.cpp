// The FTP screenshot upload settings; the password is stored protected, never in the clear.
#include "config/FtpScreenshotSettings.h"

#include <wx/fileconf.h>

FtpScreenshotSettings::FtpScreenshotSettings()
{
    FtpRows().SetDefaults();
}

ConfigTable FtpScreenshotSettings::FtpRows()
{
    return {
        ConfigRow::Text("FTPScreenshotFilename", FTPScreenshotFilename, "Screenshot"),
        ConfigRow::Int("FTPScreenshotFileType", FTPScreenshotFileType, "1").EditorRange(0, 2),
        ConfigRow::Text("FTPScreenshotUsername", FTPScreenshotUsername, "Anonymous"),
        ConfigRow::Text("FTPScreenshotPassword", FTPScreenshotPassword, "").StoredThrough(m_storedPassword),
        ConfigRow::Text("FTPScreenshotServerAddress", FTPScreenshotServerAddress, "ftp.skyloom.invalid"),
        ConfigRow::Text("FTPScreenshotDirectory", FTPScreenshotDirectory, "/"),
        ConfigRow::Bool("FTPScreenshotAutomaticUpload", FTPScreenshotAutomaticUpload, "0"),
        ConfigRow::Int("FTPScreenshotTimeRate", FTPScreenshotTimeRate, "5").EditorRange(1, 1200),
    };
}

void FtpScreenshotSettings::Load()
{
    FtpRows().Load(m_config);
}

void FtpScreenshotSettings::Save()
{
    if (!m_config)
        return;
    FtpRows().Save(m_config);
    m_config->Flush(false);
}
