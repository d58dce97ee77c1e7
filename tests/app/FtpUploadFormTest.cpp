// Tests of the FTP upload dialog's rules: the values it starts from, the line-break check and how it stores them.
#include <gtest/gtest.h>

#include "app/FtpUploadForm.h"
#include "app/HeartbeatTexts.h"
#include "support/ConfigFixture.h"

TEST(FtpUploadForm, TheFolderGetsItsSlashAndEveryValueIsStoredInPlace)
{
    ScopedGlobalConfig scoped;
    GlobalConfig& config = scoped.Config();
    // A slash is added only where the end lacks one: "upload" becomes "upload/", "pics/" stays as
    // it is, and an empty folder becomes "/".
    for (const auto& [typed, stored] : std::vector<std::pair<const char*, const char*>>{
             {"upload", "upload/"}, {"", "/"}, {"pics/", "pics/"}, {"/a/b", "/a/b/"}})
    {
        FtpUploadForm form = FtpUploadForm::From(config);
        form.directory = typed;
        form.StoreInto(config);
        EXPECT_EQ(config.FTPScreenshotDirectory, stored) << typed;
    }
    // Built from scratch instead of from the configuration, so each value read back below must
    // have come through StoreInto.
    FtpUploadForm form;
    form.fileName = "globe";
    form.fileType = 0;
    form.username = "pat";
    form.password = "s3cret pass";
    form.serverAddress = "127.0.0.1:2121";
    form.directory = "up";
    form.automaticUpload = true;
    form.timeRate = 7;
    form.StoreInto(config);
    const FtpUploadForm back = FtpUploadForm::From(config);
    EXPECT_EQ(back.fileName, "globe");
    EXPECT_EQ(back.fileType, 0);
    EXPECT_EQ(back.username, "pat");
    EXPECT_EQ(back.password, "s3cret pass");
    EXPECT_EQ(back.serverAddress, "127.0.0.1:2121");
    EXPECT_EQ(back.directory, "up/");
    EXPECT_TRUE(back.automaticUpload);
    EXPECT_EQ(back.timeRate, 7);
    // The upload that follows uses the stored values.
    const FtpUploadRequest request = MakeFtpUploadRequest(config);
    // The stored name has no extension; file type 0 adds ".jpg" and selects the JPEG image type to
    // match.
    EXPECT_EQ(request.m_fileName, "globe.jpg");
    EXPECT_EQ(request.m_imageType, wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(request.m_directory, "up/");

    // The dialog itself writes nothing; the next save of everything does, password sealed.
    EXPECT_TRUE(scoped.ConfigIniText().empty());
    config.SaveAll();
    const std::string ini = scoped.ConfigIniText();
    EXPECT_NE(ini.find("FTPScreenshotDirectory=up/"), std::string::npos) << ini;
    // Searching for a part of the password also catches a value that is only partly hidden.
    EXPECT_EQ(ini.find("s3cret"), std::string::npos) << ini;
}

TEST(FtpUploadForm, ALineBreakInAnyFieldIsFoundAndNamed)
{
    // The password is left empty on purpose: an empty field is no line break and must pass.
    FtpUploadForm clean;
    clean.fileName = "Screenshot";
    clean.username = "Anonymous";
    clean.serverAddress = "ftp.example.invalid";
    clean.directory = "/";
    EXPECT_TRUE(clean.FieldWithLineBreak().empty());
    struct Case
    {
        wxString FtpUploadForm::*field;
        const char* name;
    };
    for (const Case& c :
         {Case{&FtpUploadForm::fileName, "file name"}, Case{&FtpUploadForm::username, "user name"},
          Case{&FtpUploadForm::password, "password"}, Case{&FtpUploadForm::serverAddress, "server address"},
          Case{&FtpUploadForm::directory, "path to the directory on the server"}})
    {
        // Either half of a line break is enough, and so is a zero character. That last text needs
        // its length of 3, because a plain literal would end at the zero and arrive as "a".
        for (const wxString& bad : {wxString("a\r\nDELE x"), wxString("a\nb"), wxString("a\r"), wxString("a\0b", 3)})
        {
            // A fresh copy for each try leaves one bad field at a time, so the name returned can
            // only be that field's.
            FtpUploadForm form = clean;
            form.*c.field = bad;
            EXPECT_EQ(form.FieldWithLineBreak(), c.name);
        }
    }
    EXPECT_TRUE(FtpUploadForm::LineBreakText("password").StartsWith("The password must be a single line"));
}

TEST(FtpUploadForm, TheTypeChoiceShowsJpegOrPngAndKeepsAnyOtherStoredType)
{
    EXPECT_EQ(FtpUploadForm::ChoiceOf(0), 0);
    EXPECT_EQ(FtpUploadForm::ChoiceOf(1), 1);
    // Types other than 0 and 1 leave the choice without a selection, shown as -1.
    EXPECT_EQ(FtpUploadForm::ChoiceOf(2), -1);
    EXPECT_EQ(FtpUploadForm::ChoiceOf(-5), -1);
    // The second argument is the type stored before. A real choice replaces it, while -1 hands it
    // back, so accepting the dialog with stored type 2 untouched keeps 2.
    EXPECT_EQ(FtpUploadForm::FileTypeOf(0, 2), 0);
    EXPECT_EQ(FtpUploadForm::FileTypeOf(1, 0), 1);
    EXPECT_EQ(FtpUploadForm::FileTypeOf(-1, 2), 2);
}
