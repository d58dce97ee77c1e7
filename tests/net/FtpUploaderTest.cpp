// The FTP screenshot uploader against the loopback FTP server (python3-pyftpdlib): binary
// uploads, refused logins, missing folders, refused and stalled transfers, texts that could
// smuggle commands, pictures that do not encode, and one upload at a time.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "net/FtpTestSite.h"
#include "support/LoopbackTcp.h"
#include "net/NetworkWorkers.h"
#include "net/zrFTPUploader.h"
#include "support/TestLog.h"

namespace
{

// Uploads pictures through zrFTPUploader, directly or by way of NetworkWorkers, to the FTP server
// that FtpSiteTest provides, and judges the outcome by the log lines and by the files under
// s_root. Upload() drives one transfer to its end and hands back its log, so a test can compare
// that list with the texts it expects. The state that allows one upload at a time is static, so a
// test has to finish or stop its upload before the next can start. The last test stops uploads in
// three different waits and then checks that a new one still gets through.
const char* const kPassword = "secret"; // FtpSiteTest::Target's
// Must differ from kPassword, both so that the login is refused and so that Upload() can look for
// either text in the log.
const char* const kWrongPassword = "Wr0ngPassw0rd";
// The log file holds the two-line messages as two lines; this is the first.
const std::string kRetry = "check the login is correct and output directory already exists.";

// The bytes are captured by copy, so the encoder stays usable after the caller's string is gone.
// It reports success even for an empty string, which the encoding test uses as one of its three
// failures.
PictureEncoder Bytes(const std::string& bytes)
{
    return [bytes](std::string& out) {
        out = bytes;
        return true;
    };
}

class FtpUploaderTest : public FtpSiteTest
{
protected:
    // Runs one upload to its end and returns the log lines it wrote.
    static std::vector<std::string> Upload(FtpUploadTarget target, PictureEncoder encode, int timeoutSeconds = 5)
    {
        // Declared outside the inner scope so that it outlives the uploader and also catches what
        // is logged up to the join.
        LogCapture log;
        {
            zrFTPUploader uploader(std::move(target), std::move(encode), timeoutSeconds);
            // Three waits of the time-out at most, then the destructor joins.
            for (int i = 0; i < (4 * timeoutSeconds + 4) * 50 && !uploader.Finished(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // With the default time-out the loop gives up after (4 * 5 + 4) * 50 = 1200 polls of
            // 20 ms, about 24 s; with a time-out of 1 it is 8 s. An upload that is still running
            // then fails here.
            EXPECT_TRUE(uploader.Finished());
        }
        // Has to come after the inner scope, when the uploader is destroyed. A flag left set would
        // get the next upload refused.
        EXPECT_FALSE(zrFTPUploader::IsUploadRunning());
        const std::vector<std::string> lines = log.Lines();
        for (const std::string& line : lines)
        {
            // Sits in the helper so that refused logins and broken transfers are searched for both
            // passwords as well, not just the good uploads.
            EXPECT_EQ(line.find(kPassword), std::string::npos) << "password in the log: " << line;
            EXPECT_EQ(line.find(kWrongPassword), std::string::npos) << "password in the log: " << line;
        }
        return lines;
    }
    // Compares whole lines; a text that is only part of a longer line does not count.
    static bool Has(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

} // namespace

TEST_F(FtpUploaderTest, UploadsTheBytesUnchangedInBinaryMode)
{
    std::string bytes = "\x89PNG\r\n\x1A\n";
    // 31 is odd, so i * 31 % 256 takes all 256 byte values in each run of 256 steps (0, 31, 62 ...
    // 248, 23 ...). Zero, CR and LF, which a text-mode transfer could change, are among them.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 31 % 256);
    bytes += "\r\n\r\n";
    const auto lines = Upload(Target("tester", "Screenshot.png"), Bytes(bytes));
    const std::string stored = TempDir::Read(s_root->File("shots/Screenshot.png"));
    // Compared inside EXPECT_TRUE so that a failure prints two sizes and not 200012 bytes of
    // binary.
    EXPECT_TRUE(stored == bytes) << "stored " << stored.size() << " bytes of " << bytes.size();
    EXPECT_NE(TempDir::Read(s_root->File(".transfers")).find("tester I Screenshot.png\n"), std::string::npos);
    // The list is compared as a whole, so an extra, repeated or reordered line fails too.
    const std::vector<std::string> expected{"FTP: Creating connection", "FTP: Connection Created",
                                            "FTP: Uploading",           "Starting FTP write",
                                            "Completed FTP write",      "FTP: Uploading Completed"};
    EXPECT_EQ(lines, expected);

    // The folder and the file name are joined as they are.
    Upload(Target("tester", "joined.jpg", "/shots"), Bytes("jpeg"));
    // "/shots" has no closing slash, so "/shots" + "joined.jpg" names a file in the server's root,
    // not one inside the folder shots.
    EXPECT_EQ(TempDir::Read(s_root->File("shotsjoined.jpg")), "jpeg");
}

TEST_F(FtpUploaderTest, FailuresAreLoggedAsFailuresNeverAsCompleted)
{
    SilentListener silent;
    const ClosedLoopbackPort closed;
    ASSERT_NE(closed.Port(), 0);
    const uint16_t closedPort = closed.Port();
    struct Case
    {
        const char* what;
        FtpUploadTarget target;
        std::vector<std::string> lines; // in this order, among others
        int timeoutSeconds;
    };
    FtpUploadTarget wrongPassword = Target("tester", "a.png");
    wrongPassword.password = kWrongPassword;
    FtpUploadTarget noServer = Target("tester", "a.png");
    noServer.server = "127.0.0.1:" + std::to_string(closedPort);
    FtpUploadTarget silentServer = Target("tester", "a.png");
    silentServer.server = "127.0.0.1:" + std::to_string(silent.Port());
    FtpUploadTarget unknownHost = Target("tester", "a.png");
    // The top-level domain .invalid is reserved and does not resolve, so the lookup fails whatever
    // network the test runs on.
    unknownHost.server = "ftp.skyloom.invalid";
    // The three cases that sit out a wait for the server use a time-out of 1 to keep the run
    // short.
    const std::vector<Case> cases{
        {"refused login",
         wrongPassword,
         {"FTP: Connecting failed, " + kRetry, "FTP: Connection Created", "FTP: Could not connect"},
         5},
        {"no server", noServer, {"FTP: A generic network error occurred.", "FTP: Could not connect"}, 5},
        {"silent server",
         silentServer,
         {"FTP: The client failed to connect the server. ", "FTP: Could not connect"},
         1},
        {"unknown host", unknownHost, {"FTP: The client failed to connect the server. ", "FTP: Could not connect"}, 5},
        {"missing folder",
         Target("tester", "a.png", "/nofolder/"),
         {"FTP: Uploading", "FTP: Failed uploading, " + kRetry, "FTP: Uploading Failed"},
         5},
        {"file refused after the bytes",
         Target("failend", "refused.png"),
         {"Starting FTP write", "FTP: Failed FTP write: 451 Requested action aborted: local error.",
          "FTP: Uploading Failed"},
         5},
        {"no final reply",
         Target("stallend", "stalled.png"),
         {"Starting FTP write", "FTP: Failed FTP write: no reply from the server", "FTP: Uploading Failed"},
         1},
        {"no answer to the store",
         Target("stall", "stall.png"),
         {"FTP: Uploading", "FTP: Failed uploading, " + kRetry, "FTP: Uploading Failed"},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const auto lines = Upload(c.target, Bytes("picture"), c.timeoutSeconds);
        // Not a speed check: every wait ends with its time-out (three opens at most).
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4 * c.timeoutSeconds + 4));
        auto at = lines.begin();
        for (const std::string& expected : c.lines)
        {
            // The search resumes at the last match, which is what checks the order. Once a line is
            // not found, the position stays at the end and the expected lines after it are
            // reported as well.
            at = std::find(at, lines.end(), expected);
            EXPECT_NE(at, lines.end()) << "missing or out of order: " << expected;
        }
        EXPECT_FALSE(Has(lines, "Completed FTP write"));
        EXPECT_FALSE(Has(lines, "FTP: Uploading Completed"));
    }
}

TEST_F(FtpUploaderTest, LineBreaksAndNulRefuseTheUpload)
{
    // The first text is also the wording expected in the refusal message, so it has to match the
    // uploader's name for the field.
    const std::vector<std::pair<const char*, wxString FtpUploadTarget::*>> fields{
        {"server address", &FtpUploadTarget::server}, {"user name", &FtpUploadTarget::user},
        {"password", &FtpUploadTarget::password},     {"directory", &FtpUploadTarget::directory},
        {"file name", &FtpUploadTarget::fileName},
    };
    for (const auto& [name, member] : fields)
    {
        // The length 3 is needed because a plain literal would end at the NUL and add just "a",
        // which is a valid value.
        for (const wxString& smuggled : {wxString("\r\nDELE x"), wxString("\nRMD /"), wxString("a\0b", 3)})
        {
            // Built anew for each of the 15 combinations, so that one field at a time is bad.
            FtpUploadTarget target = Target("tester", "smuggled.png");
            target.*member += smuggled;
            LogCapture log;
            zrFTPUploader uploader(target, Bytes("x"), 2);
            EXPECT_FALSE(uploader.Started()) << name;
            EXPECT_EQ(log.Lines(), std::vector<std::string>{std::string("FTP: Upload refused: the ") + name +
                                                            " holds a line break or NUL"});
        }
    }
    EXPECT_TRUE(TempDir::Read(s_root->File("shots/smuggled.png")).empty());
}

TEST_F(FtpUploaderTest, PictureThatDoesNotEncodeLeavesTheServerFileAlone)
{
    s_root->Write("shots/keep.png", "GOOD PICTURE");
    // Three ways to have no picture: the callback reports failure, it succeeds without bytes, or
    // there is no callback, and calling an empty std::function would throw.
    for (PictureEncoder encoder : {PictureEncoder([](std::string&) { return false; }), Bytes(""), PictureEncoder()})
    {
        const auto lines = Upload(Target("tester", "keep.png"), encoder);
        // As the only line it shows that encoding comes before connecting; opening the store first
        // could already have emptied keep.png.
        EXPECT_EQ(lines, std::vector<std::string>{"FTP: The picture could not be encoded; nothing was uploaded"});
        EXPECT_EQ(TempDir::Read(s_root->File("shots/keep.png")), "GOOD PICTURE");
    }
}

TEST_F(FtpUploaderTest, OneUploadAtATimeAndStopEndsAStalledOneAtOnce)
{
    // All with the full time-out: the stop cancels the wait instead of sitting it out.
    SilentListener silent;
    ASSERT_NE(silent.Port(), 0);
    FtpUploadTarget silentPeer = Target("tester", "never.png");
    silentPeer.server = wxString::Format("127.0.0.1:%u", static_cast<unsigned>(silent.Port()));
    struct Case
    {
        const char* what;
        FtpUploadTarget target;
        std::string picture;
        std::string stalledAfter; // the log line after which the upload waits on the server
    };
    const std::vector<Case> cases{
        {"server that never answers the store", Target("stall", "first.png"), "1", "FTP: Uploading"},
        {"peer that never says a word", silentPeer, "1", "FTP: Creating connection"},
        // More than the kernel buffers of both ends hold: the write itself blocks.
        {"server that stops reading the picture", Target("stalldata", "big.png"), std::string(64 << 20, 'p'),
         "Starting FTP write"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NetworkWorkers workers;
        LogCapture log;
        ASSERT_TRUE(workers.StartFtpUpload(c.target, Bytes(c.picture)));
        EXPECT_FALSE(workers.StartFtpUpload(Target("tester", "second.png"), Bytes("2")));
        EXPECT_TRUE(log.Contains("Already Uploading"));
        EXPECT_TRUE(zrFTPUploader::IsUploadRunning());

        // Waits up to 500 * 20 ms = 10 s for the stage the case is about, so that the stop hits
        // that wait and not an earlier one.
        for (int i = 0; i < 500 && !log.Contains(c.stalledAfter); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(log.Contains(c.stalledAfter));
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // now waiting for the server
        const auto start = std::chrono::steady_clock::now();
        workers.StopAll();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(workers.IsFtpFinished());
        EXPECT_FALSE(zrFTPUploader::IsUploadRunning());
        EXPECT_TRUE(log.Contains("FTP: Upload stopped, the program is closing"));
        EXPECT_FALSE(log.Contains("FTP: Uploading Completed"));
    }

    // The next request starts a new upload.
    NetworkWorkers workers;
    // Shows that the three stopped uploads left nothing behind that would refuse a new one.
    ASSERT_TRUE(workers.StartFtpUpload(Target("tester", "third.png"), Bytes("3")));
    for (int i = 0; i < 250 && !workers.IsFtpFinished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(TempDir::Read(s_root->File("shots/third.png")), "3");
    EXPECT_TRUE(TempDir::Read(s_root->File("shots/second.png")).empty());
}
