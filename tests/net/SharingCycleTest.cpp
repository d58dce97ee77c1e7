// The sharing cycle against the loopback sharing server: the exact upload, the records it
// brings back into the network list, names refused and escaped, bad replies, and the worker's
// start, stop and hand-over rules.
#include <gtest/gtest.h>

#include <wx/zstream.h>

#include <chrono>
#include <filesystem>
#include <csignal>
#include <map>

#include <sys/resource.h>

#include <wx/tokenzr.h>
#include <thread>

#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "receiver/ReceiverMessage.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "net/FetchedSharingFiles.h"
#include "net/LoopbackServers.h"
#include "support/LoopbackTcp.h"
#include "net/NetworkWorkers.h"
#include "net/PelorixThread.h"
#include "net/SharingCycle.h"
#include "net/SharingHandOver.h"
#include "net/SharingPacking.h"
#include "net/SharingUploadFile.h"
#include "support/ConfigFixture.h"
#include "support/ScopedFlightLog.h"
#include "support/TestLog.h"

namespace
{

// Runs sharing cycles against the loopback server, which plays scenarios from folders under
// s_root. A cycle posts the upload file, receives a list of names separated by <br>, fetches and
// unpacks those files, and leaves the records in the hand-over held in Config(). The test then
// takes them as the program's heartbeat would, and must report the merge as done before another
// cycle may start. Cycles run on the test's own thread through RunCycle(), or on a worker through
// NetworkWorkers or PelorixThread. The clock stands still at kStart unless a test advances it, so
// ages and time stamps come out exact.
constexpr int64_t kStart = 1700000000; // 2023-11-14 22:13:20 UTC

// The first address is in lower case and must be found as 400A0B, the second is one the test's own
// receiver hears, the third line is malformed, and the last has fractions of a second. Three of
// the four lines therefore become records.
const std::string kSharedLines = "400a0b,2023-11-14,22:13:10,BAW123,36000,460,51.469000,-0.454000,0,7421,0,271\n"
                                 "4CA3F1,2023-11-14,22:13:11,EIN154,35000,451,53.000000,-6.000000,-640,7000,0,93\n"
                                 "not-an-address,2023-11-14,22:13:12\n"
                                 "3C6DD2,2023-11-14,22:13:12.250,DLH4AB,12000,300,50.000000,8.500000,1200,1000,0,45\n";

// A receiver message from its 20 comma-separated fields (kind, type, address, four date and
// time fields, callsign, altitude, ground speed, track, latitude, longitude, ...).
ReceiverMessage Message(const std::string& fields)
{
    ReceiverMessage message;
    // Empty fields have to be kept because a field is known by its position. In
    // "MSG,1,4CA3F1,,,,,EIN154" the four empty fields put the callsign at index 7.
    wxStringTokenizer cut(fields, ",", wxTOKEN_RET_EMPTY_ALL);
    while (cut.HasMoreTokens())
        message.Add(cut.GetNextToken());
    while (message.size() < 20)
        message.Add(wxString());
    return message;
}

// Polls every 20 ms and evaluates the condition once more at the end, so it must still hold then.
// The limit counts the sleeps only, not the time the condition itself takes.
template <typename Condition>
bool WaitFor(Condition condition, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && !condition(); waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return condition();
}

class SharingCycleTest : public ConfigFixture
{
protected:
    static void SetUpTestSuite()
    {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        s_root = new TempDir;
        // The folder comes first because the server gets its path as an argument. The suite's end
        // goes the other way round, so the server is gone before its folder.
        s_server = new LoopbackHttpServer(s_root->Path());
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        delete s_root;
    }
    void SetUp() override
    {
        ASSERT_NE(s_server->Port(), 0) << "the loopback HTTP server did not start";
        Clock::Set(kStart);
        // Built anew for each test, so records or a pending merge from one test do not reach the
        // next.
        m_handOver.emplace(Config());
    }
    void TearDown() override
    {
        // The order matters: the network list was given a pointer to the live list, and the live
        // list records into the flight log.
        m_network.reset();
        m_live.reset();
        m_flightLog.reset();
        Clock::Reset();
    }

    // A scenario folder of the server: its name list and its files.
    std::string Scenario(const std::string& name, const std::string& list,
                         const std::map<std::string, std::string>& files = {})
    {
        // The list is what the server answers to the upload, and the files are what it offers for
        // download. The folder is returned because the server also leaves its notes there, such as
        // uploaded.bin and requests.
        const std::string folder = s_root->Path() + "/" + name;
        s_root->Write(name + "/list", list);
        for (const auto& [file, bytes] : files)
            s_root->Write(name + "/files/" + file, bytes);
        return folder;
    }
    static std::string Read(const std::string& folder, const char* file) { return TempDir::Read(folder + "/" + file); }

    SharingCycleOptions Options(const std::string& scenario) const
    {
        SharingCycleOptions options;
        options.serverAddress = s_server->Url("/s/" + scenario);
        options.uploadPath = kSharingUploadPath;
        options.connectTimeoutMs = 2000;
        // Kept short because the slow scenarios wait for it to run out, once or twice per cycle.
        options.totalTimeoutMs = 1500;
        return options;
    }

    // One cycle on the test's thread.
    void RunCycle(SharingCycleOptions options)
    {
        // Remains false, so such a cycle ends by itself or by its time-outs. It has to be a named
        // object that lives until Run() returns.
        const std::atomic<bool> stop{false};
        SharingCycle(Config(), m_fetched, std::move(options), stop).Run();
    }
    std::vector<std::shared_ptr<AircraftRecord>> TakeRecords()
    {
        std::vector<std::shared_ptr<AircraftRecord>> records;
        // Must succeed even when a cycle brought nothing, since a finished cycle hands over an
        // empty set too. MergeDone() is what lets the next cycle start.
        EXPECT_TRUE(m_handOver->TakeRecords(records));
        m_handOver->MergeDone();
        return records;
    }
    // The smallest upload used here: the id line and the receiver's position, without aircraft.
    void WriteUploadFile() { ASSERT_TRUE(WriteSharingUploadFile(kSharingUploadPath, "id\r\n1.000000,2.000000\r\n")); }

    // The live list (which records into a flight log) and the network list beside it.
    void MakeLists()
    {
        m_flightLog = std::make_unique<ScopedFlightLog>("Qelx.sqb");
        ASSERT_TRUE(m_flightLog->IsOpen());
        m_live = std::make_unique<zrAircraftList>(nullptr);
        m_live->InsertSession();
        m_network = std::make_unique<zrNetworkList>(nullptr, m_live.get());
    }

    static TempDir* s_root;
    static LoopbackHttpServer* s_server;
    FetchedSharingFiles m_fetched;
    std::optional<SharingHandOver> m_handOver;
    std::unique_ptr<ScopedFlightLog> m_flightLog;
    std::unique_ptr<zrAircraftList> m_live;
    std::unique_ptr<zrNetworkList> m_network;
};
TempDir* SharingCycleTest::s_root = nullptr;
LoopbackHttpServer* SharingCycleTest::s_server = nullptr;

} // namespace

TEST_F(SharingCycleTest, StepPostsTheExactUploadFileAndTheSharedAircraftReachTheNetworkList)
{
    MakeLists();
    // Cuts the text before the malformed line. The first file gets two good lines, the second the
    // malformed one and the last good one, and the two are packed in different formats.
    const size_t half = kSharedLines.find("not-an-address");
    const std::string folder = Scenario("main", "part1.gz<br>part2.z<br>",
                                        {{"part1.gz", PackShared(kSharedLines.substr(0, half), wxZLIB_GZIP)},
                                         {"part2.z", PackShared(kSharedLines.substr(half), wxZLIB_ZLIB)}});
    // Set before the step because RunSharingStep() is called without options here and takes the
    // address from the environment. The closing slash must not double the one in front of the
    // paths.
    ScopedEnvironmentVariable url("SKYLOOM_SHARING_URL", s_server->Url("/s/main/"));
    Config().m_sharingReceiverId = "STN-1";
    Config().SharingReviecerLatitude = 53.51175;
    Config().SharingReviecerLongitude = -2.25;
    m_live->UpdateFromMessage(Message("MSG,1,4CA3F1,,,,,EIN154"));
    // 4CA3F1 is heard at 22:13:20 and 406B90 at 22:13:30. After 25 more seconds they are 35 s and
    // 25 s old, so only the second is recent enough to share.
    Clock::Advance(10);
    m_live->UpdateFromMessage(Message("MSG,3,406B90,,,,,,3000,,,53.35,-2.27"));
    Clock::Advance(25); // 4CA3F1 is now 35 s old and stays out of the upload

    NetworkWorkers workers;
    ASSERT_TRUE(workers.RunSharingStep(m_live.get(), Config()));
    ASSERT_TRUE(WaitFor([&] { return workers.IsSharingFinished(); }, 10000));
    workers.StopAll();

    // The time is that of the aircraft's last message, 22:13:30, not that of the upload at
    // 22:13:55. Unknown values stay as empty fields so that the columns keep their places.
    const std::string expected = "STN-1\r\n53.511750,-2.250000\r\n"
                                 "406B90,2023-11-14,22:13:30,,3000,,53.350000,-2.270000,,,0,\r\n";
    EXPECT_EQ(TempDir::Read(m_scopedConfig.Dir().File("pelorix/PlanePosition.txt")), expected);
    // Compares what the server received with the same text as the file on disk, which shows that
    // nothing was changed on the way.
    EXPECT_EQ(Read(folder, "uploaded.bin"), expected);
    EXPECT_EQ(Read(folder, "uploaded.name"), "pelorix/PlanePosition.txt");
    EXPECT_EQ(Read(folder, "uploaded.type"), "text/plain");
    EXPECT_EQ(Read(folder, "requests"), "/down/part1.gz\n/down/part2.z\n");

    // The heartbeat's merge, through the hand-over.
    ASSERT_TRUE(Config().m_networkRecordsReady);
    EXPECT_FALSE(Config().m_sharingThreadBusy);
    EXPECT_EQ(Config().m_sharingProgress, 0);
    const auto records = TakeRecords();
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records)
        m_network->AddOrUpdateRecord(*record);
    m_network->UpdateTrails();

    // Three records went in. 4CA3F1 is also in the live list, so the network list keeps the other
    // two.
    ASSERT_EQ(m_network->GetCount(), 2u) << "the aircraft the receiver hears itself stays out";
    const zrAircraftAttribute baw("400A0B", true);
    const AircraftRecord* row = m_network->GetSingleRecordByAttribute(m_network->GetColumnPosition(colHex), baw);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[m_network->GetColumnPosition(colCallsign)].GetAsString(), "BAW123");
    EXPECT_EQ((*row)[m_network->GetColumnPosition(colLatitude)].GetAsDouble(), 51.469);
    EXPECT_EQ((*row)[m_network->GetColumnPosition(colLongitude)].GetAsDouble(), -0.454);
    const zrAircraftAttribute dlh("3C6DD2", true);
    EXPECT_NE(m_network->GetSingleRecordByAttribute(m_network->GetColumnPosition(colHex), dlh), nullptr);
}

TEST_F(SharingCycleTest, NamesAreRefusedOrEscapedAndFetchedOncePerRetention)
{
    const std::string line = "4CA001,2023-11-14,22:13:10,,1000,100,51.0,1.0,0,,0,\n";
    // Of the seven entries four are refused (a space, a parent folder, a slash, a control
    // character), two are fetched, and the second good.gz is skipped as a duplicate.
    const std::string folder =
        Scenario("names", "a b.gz<br>..<br>x/y.gz<br>50%.gz<br>good.gz<br>good.gz<br>\r<br>",
                 {{"50%.gz", PackShared(line, wxZLIB_GZIP)}, {"good.gz", PackShared(line, wxZLIB_GZIP)}});
    WriteUploadFile();
    LogCapture log;
    RunCycle(Options("names"));
    // The percent sign is sent as %25; left as it is, the server would read it as the start of an
    // escape.
    EXPECT_EQ(Read(folder, "requests"), "/down/50%25.gz\n/down/good.gz\n");
    // Both files hold the same aircraft and still give two records: the hand-over does not merge
    // by address.
    EXPECT_EQ(TakeRecords().size(), 2u);
    // The carriage return is logged as the visible text \x0D, so a listed name cannot break up a
    // log line.
    for (const char* refused : {"a b.gz", "..", "x/y.gz", "\\x0D"})
        EXPECT_TRUE(log.Contains(std::string("Pelorix: Refused file name \"") + refused + "\"")) << refused;

    // The retention includes its last second: at exactly 1800 s the names still count as fetched,
    // and one second later they are requested again. The server appends to its requests file, so
    // the expected text grows from cycle to cycle.
    Clock::Advance(1800);
    RunCycle(Options("names"));
    EXPECT_EQ(Read(folder, "requests"), "/down/50%25.gz\n/down/good.gz\n") << "fetched again too soon";
    EXPECT_TRUE(TakeRecords().empty());

    Clock::Advance(1);
    RunCycle(Options("names"));
    EXPECT_EQ(Read(folder, "requests"), "/down/50%25.gz\n/down/good.gz\n/down/50%25.gz\n/down/good.gz\n");
    EXPECT_EQ(TakeRecords().size(), 2u);
}

TEST_F(SharingCycleTest, BadRepliesEndTheCycleWithNothingHandedOver)
{
    // One MiB of zeros repeated 40 times packs into a small file, so it passes the download cap
    // and has to be caught while unpacking.
    const std::string bomb = PackShared(std::string(1 << 20, '0'), wxZLIB_GZIP, 40); // 40 MiB
    const std::string good = PackShared(kSharedLines, wxZLIB_GZIP);
    Scenario("slowlist", "good.gz<br>", {{"good.gz", good}});
    Scenario("truncatedlist", "good.gz<br>", {{"good.gz", good}});
    Scenario("hugelist", "");
    Scenario("errorlist", "good.gz<br>", {{"good.gz", good}});
    // junk.gz starts like a gzip file and goes on as plain text; its length of 11 is given because
    // a zero byte would end the literal early. big.gz has 300 KiB against the 256 KiB allowed
    // below.
    Scenario("files", "",
             {{"slow.gz", good},
              {"truncated.gz", good},
              {"plain.txt", kSharedLines},
              {"junk.gz", std::string("\x1F\x8B\x08\0garbage", 11)},
              {"bomb.gz", bomb},
              {"big.gz", std::string(300 * 1024, 'x')}});
    const ClosedLoopbackPort closed;
    ASSERT_NE(closed.Port(), 0);
    const uint16_t closedPort = closed.Port();

    struct Case
    {
        const char* what;
        std::string scenario;
        std::string list; // for the "files" scenario
        std::string logLine;
        std::string serverAddress;
    };
    // The log texts are matched as parts of a line, so those that end in a colon leave the detail
    // open. The scenario "x" has no folder and needs none, because its address is replaced by the
    // closed port.
    const std::vector<Case> cases{
        {"slow list", "slowlist", "", "Pelorix: Upload failed: ", ""},
        {"truncated list", "truncatedlist", "", "Pelorix: Upload failed: ", ""},
        {"oversized list", "hugelist", "", "Pelorix: Upload failed: reply larger than", ""},
        {"error status", "errorlist", "", "Pelorix: Upload failed: HTTP status 500", ""},
        {"no server", "x", "", "Pelorix: Upload failed: ", "http://127.0.0.1:" + std::to_string(closedPort)},
        {"slow file", "files", "slow.gz", "Pelorix: Download failed: ", ""},
        {"truncated file", "files", "truncated.gz", "Pelorix: Download failed: ", ""},
        {"oversized file", "files", "big.gz", "Pelorix: Download failed: reply larger than", ""},
        {"missing file", "files", "nothere.gz", "Pelorix: Could not read output stream", ""},
        {"plain file", "files", "plain.txt", "Pelorix: Input/Output Stream Error", ""},
        {"malformed file", "files", "junk.gz", "Pelorix: Input/Output Stream Error", ""},
        {"gzip bomb", "files", "bomb.gz", "Pelorix: Unpacked file larger than 1048576 bytes", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Forgets the names fetched by earlier cases, so that a case cannot pass merely because
        // its file was skipped.
        m_fetched.Clear();
        if (c.scenario == "files")
            s_root->Write("files/list", c.list + "<br>");
        WriteUploadFile();
        SharingCycleOptions options = Options(c.scenario);
        options.maxListBytes = 64 * 1024;
        options.maxFileBytes = 256 * 1024;
        options.maxUnpackedBytes = 1 << 20;
        if (!c.serverAddress.empty())
            options.serverAddress = c.serverAddress;
        LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        RunCycle(options);
        // Not a speed check: only that no wait outlasts the time-outs (1.5 s each).
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_TRUE(log.ContainsSubstring(c.logLine)) << c.logLine;
        // A failed cycle has to finish its hand-over like a good one. If the flags were left as
        // during the run, no later cycle could start.
        EXPECT_TRUE(Config().m_networkRecordsReady);
        EXPECT_FALSE(Config().m_sharingThreadBusy);
        EXPECT_TRUE(TakeRecords().empty());
    }

    // A missing upload file: no request at all.
    std::remove(kSharingUploadPath);
    LogCapture log;
    RunCycle(Options("errorlist"));
    EXPECT_TRUE(log.Contains("Pelorix: Upload file doesnt exist"));
    EXPECT_TRUE(TakeRecords().empty());
}

TEST_F(SharingCycleTest, StopEndsARunningCycleAtOnce)
{
    Scenario("slowlist-stop", "good.gz<br>");
    WriteUploadFile();
    SharingCycleOptions options = Options("slowlist-stop");
    // Far longer than the limit checked below, so a quick end can only come from Stop().
    options.totalTimeoutMs = 20000;
    // Declared before the worker, which gets a pointer to it, and so destroyed after it.
    FetchedSharingFiles fetched;
    PelorixThread worker(Config(), options, &fetched);
    ASSERT_TRUE(worker.Started());
    EXPECT_TRUE(PelorixThread::IsCycleRunning());
    // Gives the worker time to be inside its request, so that Stop() has to break off a wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    worker.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(worker.Finished());
    EXPECT_FALSE(PelorixThread::IsCycleRunning());
    // A stopped cycle leaves the same flags as one that ran to its end.
    EXPECT_TRUE(Config().m_networkRecordsReady);
    EXPECT_FALSE(Config().m_sharingThreadBusy);
}

TEST_F(SharingCycleTest, OneCycleAtATimeAndNoneBeforeTheMerge)
{
    MakeLists();
    m_live->UpdateFromMessage(Message("MSG,1,4CA3F1,,,,,EIN154"));

    // An empty live list: nothing written, nothing started.
    zrAircraftList empty(nullptr);
    NetworkWorkers workers;
    LogCapture log;
    // Options are passed although nothing may start: the empty list has to be noticed before the
    // file is written and before a request goes out.
    EXPECT_FALSE(workers.RunSharingStep(&empty, Config(), Options("slowlist-one")));
    EXPECT_TRUE(log.Contains(kCannotShareText));
    EXPECT_TRUE(TempDir::Read(m_scopedConfig.Dir().File(kSharingUploadPath)).empty());

    // The slow list holds the first cycle in its upload until the 1.5 s run out, which leaves time
    // for the refused attempts below.
    Scenario("slowlist-one", "");
    ASSERT_TRUE(workers.RunSharingStep(m_live.get(), Config(), Options("slowlist-one")));
    const std::string written = TempDir::Read(m_scopedConfig.Dir().File(kSharingUploadPath));
    ASSERT_FALSE(written.empty());
    // Changes what a new upload file would contain; without this, a rewrite during the post would
    // leave the same bytes and go unnoticed.
    Config().m_sharingReceiverId = "changed";
    EXPECT_FALSE(workers.RunSharingStep(m_live.get(), Config(), Options("slowlist-one")));
    // Goes past NetworkWorkers to show that the worker class itself refuses a second cycle,
    // whoever asks for it.
    EXPECT_FALSE(PelorixThread(Config(), Options("slowlist-one")).Started());
    EXPECT_EQ(TempDir::Read(m_scopedConfig.Dir().File(kSharingUploadPath)), written) << "rewritten while posting";

    // Finished, but its records wait for the merge: still no new cycle.
    ASSERT_TRUE(WaitFor([&] { return workers.IsSharingFinished(); }, 10000));
    // Without an argument only a running worker counts; with the configuration, records that still
    // wait for their merge count as well.
    EXPECT_FALSE(PelorixThread::IsCycleRunning());
    EXPECT_TRUE(PelorixThread::IsCycleRunning(Config()));
    EXPECT_FALSE(workers.RunSharingStep(m_live.get(), Config(), Options("slowlist-one")));
    TakeRecords();
    EXPECT_TRUE(workers.RunSharingStep(m_live.get(), Config(), Options("slowlist-one")));
    workers.StopAll();
    EXPECT_FALSE(PelorixThread::IsCycleRunning());
}

// A server can list and send far more than any station shares: the cycle stops at
// its caps, says so, and hands over only what fits.
TEST_F(SharingCycleTest, ACycleStaysSmallWhateverTheServerSends)
{
    // One small file of "1" lines: half a million addresses once unpacked.
    std::string ones;
    // 524288 lines of two bytes make exactly 1 MiB once unpacked, while the packed file is small.
    // The limits on lines and records have to stop it.
    for (int i = 0; i < (1 << 19); ++i)
        ones += "1\n";
    std::string stationLines; // 400 distinct aircraft, CR LF ended as uploads are
    for (int i = 0; i < 400; ++i)
        stationLines +=
            wxString::Format("%06X,2023-11-14,22:13:10,,1000,100,51.0,1.0,0,,0,\r\n", 0x400000 + i).ToStdString();
    std::string manyNames;
    for (int i = 0; i < 300; ++i)
        manyNames += "n" + std::to_string(i) + ".gz<br>";
    Scenario("caps", "",
             {{"ones.gz", PackShared(ones, wxZLIB_GZIP)},
              {"s1.gz", PackShared(stationLines, wxZLIB_GZIP)},
              {"s2.gz", PackShared(stationLines, wxZLIB_GZIP)},
              {"s3.gz", PackShared(stationLines, wxZLIB_GZIP)}});
    // Read for its limits, so the expected counts follow the defaults; the numbers inside the log
    // texts are fixed and must be changed along with them.
    const SharingCycleOptions defaults;

    struct Case
    {
        const char* what;
        std::string list;
        size_t maxCycleFileBytes;
        size_t records;
        std::string logLine;
    };
    // In the second case s1 and s2 give 400 records each and s3 fills the last 200 up to 1000, so
    // ones.gz is not read. In the last case one byte of room still lets the first file in whole,
    // and the others are left for later.
    const std::vector<Case> cases{
        {"a file of half a million lines", "ones.gz<br>", defaults.maxCycleFileBytes, defaults.maxFileRecords,
         "Pelorix: File holds more than 500 records or 1000 lines, the rest is dropped"},
        {"more records than a cycle takes", "s1.gz<br>s2.gz<br>s3.gz<br>ones.gz<br>", defaults.maxCycleFileBytes,
         defaults.maxCycleRecords, "Pelorix: This cycle has handed over 1000 records, the other files are not read"},
        {"more names than a cycle takes", manyNames, defaults.maxCycleFileBytes, 0,
         "Pelorix: The list names 300 files, only the first 256 are taken"},
        {"more bytes than a cycle holds", "s1.gz<br>s2.gz<br>s3.gz<br>", 1, 400, "Pelorix: This cycle's files hold "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases use the same file names, which would otherwise be skipped as already fetched.
        m_fetched.Clear();
        s_root->Write("caps/list", c.list);
        WriteUploadFile();
        SharingCycleOptions options = Options("caps");
        options.maxCycleFileBytes = c.maxCycleFileBytes;
        LogCapture log;
        RunCycle(options);
        EXPECT_TRUE(log.ContainsSubstring(c.logLine)) << c.logLine;
        EXPECT_EQ(TakeRecords().size(), c.records);
    }
    // Names left over for want of room are fetched by the next cycle.
    s_root->Write("caps/list", "s1.gz<br>s2.gz<br>s3.gz<br>");
    WriteUploadFile();
    // The fetched names are deliberately not cleared after the loop. s1.gz is remembered from the
    // last case, so the one file that fits this time is s2.gz.
    SharingCycleOptions options = Options("caps");
    options.maxCycleFileBytes = 1;
    RunCycle(options);
    EXPECT_EQ(TakeRecords().size(), 400u) << "s2.gz in the cycle after s1.gz";
}

TEST_F(SharingCycleTest, AnUploadFileThatCannotBeRewrittenStartsNoCycle)
{
    MakeLists();
    m_live->UpdateFromMessage(Message("MSG,3,406B90,,,,,,3000,,,53.35,-2.27"));
    const std::string folder = Scenario("unwritable", "");
    // An older file lies there; the new one is larger than the file size limit lets
    // the process write, as on a full disk. The limit leaves room for the log file,
    // which earlier tests in this process have filled, to take the line looked for.
    ASSERT_TRUE(WriteSharingUploadFile(kSharingUploadPath, "old\r\n1.000000,2.000000\r\n"));
    std::error_code noSize;
    // If the size cannot be read, 0 is used. The limit applies to each file this process writes,
    // so it has to lie above the current size of the log.
    const auto logBytes = std::filesystem::file_size(g_logFilePath, noSize);
    const rlim_t limit = (noSize ? 0 : logBytes) + 8192;
    // The id alone exceeds the limit by 4096 characters. With a log of 10000 bytes the limit is
    // 18192 and the id has 22288 characters, so the write is sure to fail.
    Config().m_sharingReceiverId = wxString('S', limit + 4096);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that the program can handle.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; a process without privileges could not raise the hard one
    // again.
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    NetworkWorkers workers;
    LogCapture log;
    const bool started = workers.RunSharingStep(m_live.get(), Config(), Options("unwritable"));
    // Put back before the checks, so that later output and log lines are not cut off by the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(started);
    EXPECT_FALSE(PelorixThread::IsCycleRunning());
    EXPECT_TRUE(log.Contains("Pelorix: The upload file could not be written, nothing is shared this cycle"));
    // Gives a cycle started by mistake time to reach the server; without the pause the next check
    // could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Read(folder, "uploaded.bin"), "") << "nothing was posted";
}

TEST_F(SharingCycleTest, ALargeCycleIsTakenInSlicesInOrderAndTheNextWaitsForItsLast)
{
    constexpr size_t kSlice = 100;
    std::vector<AircraftRecord> records;
    for (int i = 0; i < 250; ++i)
    {
        AircraftRecord record;
        zrAircraftAttribute cell;
        // Each record carries its own number, so the loop below can tell whether one was lost,
        // repeated or moved.
        cell.SetLong(i);
        record.Add(cell);
        records.push_back(std::move(record));
    }
    m_handOver->BeginCycle();
    m_handOver->Append(std::move(records));
    std::vector<std::shared_ptr<AircraftRecord>> slice;
    EXPECT_FALSE(m_handOver->TakeRecords(slice, kSlice)) << "taken while the cycle still runs";
    m_handOver->FinishCycle();

    std::vector<size_t> sizes;
    int next = 0;
    // The bound of 10 makes a hand-over that does not run empty fail on the sizes instead of
    // looping on.
    for (int n = 0; n < 10 && m_handOver->TakeRecords(slice, kSlice); ++n)
    {
        sizes.push_back(slice.size());
        for (const auto& record : slice)
            EXPECT_EQ((*record)[0].GetAsLong(), next++);
        m_handOver->MergeDone();
        // After the slices next is 100, 200 and 250, so the merge is still awaited twice and done
        // after the third. MergeDone() for one slice must not release the next cycle while records
        // are left.
        EXPECT_EQ(m_handOver->AwaitingMerge(), next < 250) << "a new cycle may start only after the last slice";
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{100, 100, 50}));
}
