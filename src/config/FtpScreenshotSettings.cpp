// The FTP screenshot upload settings; the password is stored protected, never in the clear.
#include "config/FtpScreenshotSettings.h"

#include <wx/fileconf.h>

#include "config/ConfigTextLimits.h"

using namespace ConfigTextLimits;

// Describes the upload settings in one table of rows that serves defaults, load and save alike.
// The constructor fills in the defaults before a config file is attached. The owner then sets
// m_config and calls Load, and later Save, which does nothing without a file.
FtpScreenshotSettings::FtpScreenshotSettings()
{
    FtpRows().SetDefaults();
}

// The time rate may be 0 in the file, while the editor's range starts at 1, so code that uses it
// must expect 0.
ConfigTable FtpScreenshotSettings::FtpRows()
{
    return {
        ConfigRow::Text("FTPScreenshotFilename", FTPScreenshotFilename, "Screenshot", kFileName),
        ConfigRow::Int("FTPScreenshotFileType", FTPScreenshotFileType, "1").Range(0, 2),
        ConfigRow::Text("FTPScreenshotUsername", FTPScreenshotUsername, "Anonymous", kName),
        ConfigRow::Text("FTPScreenshotPassword", FTPScreenshotPassword, "", kName).StoredThrough(m_storedPassword),
        ConfigRow::Text("FTPScreenshotServerAddress", FTPScreenshotServerAddress, "ftp.skyloom.invalid",
                        kServerAddress),
        ConfigRow::Text("FTPScreenshotDirectory", FTPScreenshotDirectory, "/", kPath),
        ConfigRow::Bool("FTPScreenshotAutomaticUpload", FTPScreenshotAutomaticUpload, "0"),
        ConfigRow::Int("FTPScreenshotTimeRate", FTPScreenshotTimeRate, "5").Range(0, 1200).EditorRange(1, 1200),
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
