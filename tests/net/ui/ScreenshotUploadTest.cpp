// Screenshots encoded in memory as JPEG, PNG and GIF on the uploader's thread and put on the
// loopback FTP server, where they decode to the picture that was taken.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "net/FtpTestSite.h"
#include "net/NetworkWorkers.h"
#include "net/ui/ScreenshotEncoder.h"
#include "net/zrFTPUploader.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

// Left half red, right half blue, a white band across the middle.
wxImage MakeScreenshot()
{
    // The white band covers rows 90 to 109, and the colours meet at x = 160. The test samples
    // points well away from these edges, where JPEG would blur the colours.
    wxImage image(320, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
        {
            if (y >= 90 && y < 110)
                image.SetRGB(x, y, 255, 255, 255);
            else if (x < 160)
                image.SetRGB(x, y, 200, 20, 20);
            else
                image.SetRGB(x, y, 20, 20, 200);
        }
    return image;
}

bool Near(const wxImage& image, int x, int y, int r, int g, int b)
{
    const int tolerance = 24; // JPEG is lossy
    return std::abs(image.GetRed(x, y) - r) <= tolerance && std::abs(image.GetGreen(x, y) - g) <= tolerance &&
           std::abs(image.GetBlue(x, y) - b) <= tolerance;
}

class ScreenshotUploadTest : public FtpSiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // SetActiveTarget hands back the previous target, which then belongs to the caller, hence
        // the delete.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // The JPEG handler stands for the whole set, so the handlers are not registered a second
        // time when they are already there.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxInitAllImageHandlers();
        FtpSiteTest::SetUpTestSuite();
    }

    // Waits at most 500 times 20 ms, about ten seconds, for the worker to finish. It returns void
    // because the ASSERT macros need that.
    static void UploadAndWait(NetworkWorkers& workers, const char* fileName, PictureEncoder encoder)
    {
        ASSERT_TRUE(workers.StartFtpUpload(Target("tester", fileName), std::move(encoder)));
        for (int i = 0; i < 500 && !workers.IsFtpFinished(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(workers.IsFtpFinished());
    }
};

} // namespace

TEST_F(ScreenshotUploadTest, JpegPngAndGifArriveDecodable)
{
    struct Case
    {
        const char* fileName;
        wxBitmapType type;
        const char* magic;
    };
    // The opening bytes of each format, none of them NUL, so strlen gives their full length.
    const std::vector<Case> cases{
        {"Screenshot.jpg", wxBITMAP_TYPE_JPEG, "\xFF\xD8\xFF"},
        {"Screenshot.png", wxBITMAP_TYPE_PNG, "\x89PNG\r\n\x1A\n"},
        {"Screenshot.gif", wxBITMAP_TYPE_GIF, "GIF8"},
    };
    // One object serves all three uploads in turn; each starts only after the one before has been
    // seen to finish.
    NetworkWorkers workers;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fileName);
        wxImage picture = MakeScreenshot();
        PictureEncoder encoder = MakePictureEncoder(picture, c.type);
        picture.Destroy(); // the encoder holds its own copy
        LogCapture log;
        UploadAndWait(workers, c.fileName, std::move(encoder));
        EXPECT_TRUE(log.Contains("FTP: Uploading Completed"));

        const std::string path = s_root->File(std::string("shots/") + c.fileName);
        const std::string bytes = TempDir::Read(path);
        // The opening bytes are checked before decoding, so a picture sent in another format than
        // its name says is reported as such.
        ASSERT_EQ(bytes.compare(0, std::strlen(c.magic), c.magic), 0) << "not the chosen format";
        wxImage decoded;
        ASSERT_TRUE(decoded.LoadFile(wxString::FromUTF8(path), c.type));
        EXPECT_EQ(decoded.GetSize(), wxSize(320, 200));
        // The three points lie in the red half, the blue half and the white band, so a shifted,
        // mirrored or recoloured picture would show.
        EXPECT_TRUE(Near(decoded, 40, 40, 200, 20, 20));
        EXPECT_TRUE(Near(decoded, 280, 160, 20, 20, 200));
        EXPECT_TRUE(Near(decoded, 160, 100, 255, 255, 255));
    }
}

TEST_F(ScreenshotUploadTest, EmptyPictureUploadsNothing)
{
    std::string bytes;
    // Both ways to fail, a picture without data and a type that names no format, must return false
    // and leave bytes empty.
    EXPECT_FALSE(EncodePicture(wxImage(), wxBITMAP_TYPE_PNG, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(EncodePicture(MakeScreenshot(), wxBITMAP_TYPE_INVALID, bytes));
    EXPECT_TRUE(bytes.empty());

    // A file of the same name is already on the server, so an upload of nothing would show as lost
    // content.
    s_root->Write("shots/Kept.png", "GOOD");
    NetworkWorkers workers;
    LogCapture log;
    UploadAndWait(workers, "Kept.png", MakePictureEncoder(wxImage(), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(log.Contains("FTP: The picture could not be encoded; nothing was uploaded"));
    // Encoding comes before connecting, so a failed encoding never reaches the server. The worker
    // still counts as finished, which UploadAndWait relies on.
    EXPECT_FALSE(log.Contains("FTP: Creating connection"));
    EXPECT_EQ(TempDir::Read(s_root->File("shots/Kept.png")), "GOOD");
}
