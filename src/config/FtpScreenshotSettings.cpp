// The FTP screenshot upload settings; the password is stored protected, never in the clear.
#include "config/FtpScreenshotSettings.h"

#include <wx/fileconf.h>

#include "log/ProgramLog.h"
#include "config/ConfigValues.h"
#include "config/SecretStore.h"

using namespace ConfigValues;

FtpScreenshotSettings::FtpScreenshotSettings()
    : FTPScreenshotFilename("Screenshot"), FTPScreenshotUsername("Anonymous"),
      FTPScreenshotServerAddress("ftp.skyloom.invalid"), FTPScreenshotDirectory("/")
{
}

void FtpScreenshotSettings::Load()
{
    wxString text;
    int32_t number = 0;
    ConfigRead read;
    if (ReadText(m_config, "FTPScreenshotFilename", text) == ConfigRead::Ok)
        FTPScreenshotFilename = text;
    read = ReadInt32(m_config, "FTPScreenshotFileType", number);
    if (read == ConfigRead::Ok)
        FTPScreenshotFileType = number;
    else if (read == ConfigRead::Junk)
        LogSkipped("FTPScreenshotFileType");
    if (ReadText(m_config, "FTPScreenshotUsername", text) == ConfigRead::Ok)
        FTPScreenshotUsername = text;
    if (ReadText(m_config, "FTPScreenshotPassword", text) == ConfigRead::Ok)
    {
        m_unopenedPassword.clear();
        if (!SecretStore::IsProtected(text))
            FTPScreenshotPassword = text; // an old plain value: protected by the next save
        else
        {
            SecretStore store;
            wxString password;
            if (store.Open(text, password))
                FTPScreenshotPassword = password;
            else
            {
                FTPScreenshotPassword.clear();
                m_unopenedPassword = text;
                LogMessage("FTP: FTPScreenshotPassword could not be opened with the key " +
                           wxString::FromUTF8(store.KeyFilePath()) + "; the password is empty");
            }
        }
    }
    if (ReadText(m_config, "FTPScreenshotServerAddress", text) == ConfigRead::Ok)
        FTPScreenshotServerAddress = text;
    if (ReadText(m_config, "FTPScreenshotDirectory", text) == ConfigRead::Ok)
        FTPScreenshotDirectory = text;
    read = ReadInt32(m_config, "FTPScreenshotAutomaticUpload", number);
    if (read == ConfigRead::Ok)
        FTPScreenshotAutomaticUpload = number != 0;
    else if (read == ConfigRead::Junk)
        LogSkipped("FTPScreenshotAutomaticUpload");
    read = ReadInt32(m_config, "FTPScreenshotTimeRate", number);
    if (read == ConfigRead::Ok)
        FTPScreenshotTimeRate = number;
    else if (read == ConfigRead::Junk)
        LogSkipped("FTPScreenshotTimeRate");
}

void FtpScreenshotSettings::Save()
{
    if (!m_config)
        return;
    WriteText(m_config, "FTPScreenshotFilename", FTPScreenshotFilename);
    WriteInt(m_config, "FTPScreenshotFileType", FTPScreenshotFileType);
    WriteText(m_config, "FTPScreenshotUsername", FTPScreenshotUsername);
    wxString stored;
    if (!FTPScreenshotPassword.empty())
    {
        SecretStore store;
        if (store.Protect(FTPScreenshotPassword, stored))
            m_unopenedPassword.clear();
        else
            LogMessage("FTP: FTPScreenshotPassword not saved: no key at " +
                       wxString::FromUTF8(store.KeyFilePath()));
    }
    else if (!m_unopenedPassword.empty())
        stored = m_unopenedPassword;
    WriteText(m_config, "FTPScreenshotPassword", stored);
    WriteText(m_config, "FTPScreenshotServerAddress", FTPScreenshotServerAddress);
    WriteText(m_config, "FTPScreenshotDirectory", FTPScreenshotDirectory);
    WriteBool(m_config, "FTPScreenshotAutomaticUpload", FTPScreenshotAutomaticUpload);
    WriteInt(m_config, "FTPScreenshotTimeRate", FTPScreenshotTimeRate);
    m_config->Flush(false);
}
