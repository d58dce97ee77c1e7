// Tests of the outline, alert and FTP sections, with the protected FTP password.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>

#include "config/SecretStore.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

TEST(OutlineSettingsTest, TwelveOutlinesKeepTheirOrder)
{
    ScopedGlobalConfig config;
    for (int i = 0; i < 12; ++i)
    {
        OutlineEntry entry;
        entry.m_filename = wxString::Format("o%d.txt", i);
        // The red part and the thickness both depend on i, so an entry that lands in the wrong
        // place shows up in more than its file name. Steps of 0.5 are exact in a float.
        entry.m_colour.Set(static_cast<unsigned char>(i), 0x10, 0xAB);
        entry.m_thickness = 0.5f + i;
        config->m_outlines.Add(entry);
    }
    config->SaveAll();
    config.Restart();
    ASSERT_EQ(config->m_outlines.GetCount(), 12u);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(config->m_outlines[i].m_filename, wxString::Format("o%d.txt", i));
        EXPECT_EQ(config->m_outlines[i].m_colour, ConfigColour(static_cast<unsigned char>(i), 0x10, 0xAB));
        EXPECT_FLOAT_EQ(config->m_outlines[i].m_thickness, 0.5f + i);
    }
}

// Each section leaves something out or spoils it, to pin the fallbacks: a missing thickness
// becomes 1, a missing file name becomes empty, and an unreadable colour becomes black.
TEST(OutlineSettingsTest, StoredFormsAndRemoval)
{
    ScopedGlobalConfig config(std::string("[Outlines/0]\nFilename=coast.txt\nColour=#a1b2c3\n"
                                          "[Outlines/1]\nColour=nonsense\nThickness=2\n"));
    ASSERT_EQ(config->m_outlines.GetCount(), 2u);
    EXPECT_FLOAT_EQ(config->m_outlines[0].m_thickness, 1);
    EXPECT_TRUE(config->m_outlines[1].m_filename.empty());
    // The qualified name calls the Save of the outline part itself, where SaveAll would go through
    // the whole configuration.
    config->OutlineSettings::Save();
    std::string text = config.ConfigIniText();
    // Saving writes the normal form: the lower-case colour comes back in capitals, and the
    // thickness that was absent is now written out.
    EXPECT_NE(text.find("[Outlines/0]\nFilename=coast.txt\nColour=#A1B2C3\nThickness=1\n"), std::string::npos);
    EXPECT_NE(text.find("[Outlines/1]\nFilename=\nColour=#000000\nThickness=2\n"), std::string::npos);

    config->m_outlines.RemoveAt(5); // out of range: nothing
    config->m_outlines.RemoveAt(0);
    // The first removal moves the remaining outline down to index 0, so the same call again
    // empties the list.
    config->m_outlines.RemoveAt(0);
    config->SaveAll();
    // The sections were written to the file by the earlier Save, so saving an empty list has to
    // delete old sections and not merely write none.
    EXPECT_EQ(config.ConfigIniText().find("Outlines/"), std::string::npos);
}

// The alert switches and the upload flag reduce any non-zero number to 1, as 7 and -2 show, and
// are saved in that form. The file type and the time rate are real numbers and keep their values.
TEST(AlertAndFtpSettingsTest, StoredNumbers)
{
    ScopedGlobalConfig config(std::string("AlertsPlaySounds=7\nAlertsShowOverlay=0\nAlertsFlashTaskbar=-2\n"
                                          "FTPScreenshotFileType=2\nFTPScreenshotTimeRate=10\n"
                                          "FTPScreenshotAutomaticUpload=7\nAlertsSoundFilePath=a b.wav\n"));
    EXPECT_EQ(config->AlertsPlaySounds, 1);
    EXPECT_EQ(config->AlertsShowOverlay, 0);
    EXPECT_EQ(config->AlertsFlashTaskbar, 1);
    EXPECT_EQ(config->FTPScreenshotFileType, 2);
    EXPECT_EQ(config->FTPScreenshotTimeRate, 10);
    EXPECT_TRUE(config->FTPScreenshotAutomaticUpload);
    EXPECT_EQ(config->AlertsSoundFilePath, "a b.wav");
    config->SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("AlertsPlaySounds=1\nAlertsShowOverlay=0\nAlertsFlashTaskbar=1\n"), std::string::npos);
    EXPECT_NE(text.find("FTPScreenshotAutomaticUpload=1\n"), std::string::npos);
    EXPECT_NE(text.find("FTPScreenshotTimeRate=10\n"), std::string::npos);
}

TEST(FtpPasswordTest, RoundTripKeepsNoPlainTextOnDisk)
{
    // The last letter is an accented e in UTF-8. A hex escape swallows all hex digits that follow
    // it, so the escape ends correctly here only because t is not one.
    const std::string secret = "pa$word:s3cr\xc3\xa9t";
    ScopedGlobalConfig config;
    LogCapture log;
    config->FTPScreenshotPassword = wxString::FromUTF8(secret);
    config->SaveAll();
    std::string text = config.ConfigIniText();
    // Two separate pieces of the password are searched for, so that a partly readable value is
    // noticed as well.
    EXPECT_EQ(text.find("pa$word"), std::string::npos);
    EXPECT_EQ(text.find("s3cr"), std::string::npos);
    EXPECT_NE(text.find("FTPScreenshotPassword=secretbox:"), std::string::npos);

    std::string keyFile = config.Dir().File("xdg/skyloom/secret.key");
    struct stat info;
    ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
    // st_mode also holds the file type, so it is masked down to the permission bits. Only the
    // owner may read or write the key.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    config.Restart();
    EXPECT_EQ(config->FTPScreenshotPassword.ToStdString(wxConvUTF8), secret);
    EXPECT_FALSE(log.ContainsSubstring("s3cr"));
}

TEST(FtpPasswordTest, PlainValueMigratesOnTheNextSave)
{
    ScopedGlobalConfig config(std::string("FTPScreenshotPassword=hunter2\n"));
    EXPECT_EQ(config->FTPScreenshotPassword, "hunter2");
    config->SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_NE(text.find("FTPScreenshotPassword=secretbox:"), std::string::npos);
    // The restart shows that the sealed form just written opens to the same password, so migration
    // loses nothing.
    config.Restart();
    EXPECT_EQ(config->FTPScreenshotPassword, "hunter2");
}

TEST(FtpPasswordTest, UnopenableValueGivesAnEmptyPasswordAndKeepsTheStoredText)
{
    std::string sealed;
    {
        ScopedGlobalConfig config;
        config->FTPScreenshotPassword = "hunter2";
        config->SaveAll();
        std::string text = config.ConfigIniText();
        size_t at = text.find("FTPScreenshotPassword=");
        // Takes the whole line from the key name up to, but without, the line break, ready to be
        // used as the text of a new configuration.
        sealed = text.substr(at, text.find('\n', at) - at);
    }
    std::string edited = sealed;
    // Replaces one character near the end. The choice between A and B guarantees that the result
    // differs from the original.
    edited[edited.size() - 3] = edited[edited.size() - 3] == 'A' ? 'B' : 'A';
    // The three lines fail for different reasons: an intact value without its key, a value with a
    // changed character, and text after the prefix that was never sealed. The outcome must be the
    // same for each.
    for (const std::string& line : {sealed, edited, std::string("FTPScreenshotPassword=secretbox:!!")})
    {
        SCOPED_TRACE(line);
        LogCapture log;
        // A fresh folder: the key that sealed the value is not there.
        ScopedGlobalConfig config(line + "\n");
        EXPECT_TRUE(config->FTPScreenshotPassword.empty());
        EXPECT_TRUE(log.ContainsSubstring("FTPScreenshotPassword could not be opened with the key"));
        EXPECT_TRUE(log.ContainsSubstring("secret.key"));
        EXPECT_FALSE(log.ContainsSubstring("hunter2"));
        config->SaveAll();
        // The password in memory is empty now, but saving must not seal that over the old text.
        // Kept unchanged, the value can still be opened once the right key file is back.
        EXPECT_NE(config.ConfigIniText().find(line + "\n"), std::string::npos);
    }
}

TEST(FtpPasswordTest, SecretStoreDirectly)
{
    TempDir dir;
    SecretStore store(dir.File("keys"));
    wxString sealed, opened;
    // Nothing has been protected in this folder yet, so opening has to fail cleanly and not report
    // success.
    EXPECT_FALSE(store.Open("secretbox:AAAA", opened));
    ASSERT_TRUE(store.Protect("abc", sealed));
    wxString again;
    ASSERT_TRUE(store.Protect("abc", again));
    EXPECT_NE(sealed, again); // a fresh nonce every time
    EXPECT_TRUE(store.Open(sealed, opened));
    EXPECT_EQ(opened, "abc");
    EXPECT_FALSE(SecretStore::IsProtected("abc"));
    SecretStore other(dir.File("other"));
    wxString otherSealed;
    ASSERT_TRUE(other.Protect("x", otherSealed));
    // Each folder has its own key, so a value sealed by one store cannot be opened by the other.
    EXPECT_FALSE(store.Open(otherSealed, opened));
    // The variable still held "abc" from the successful call above. A failed Open must therefore
    // clear its output, or a caller could go on with an older secret.
    EXPECT_TRUE(opened.empty());
}
