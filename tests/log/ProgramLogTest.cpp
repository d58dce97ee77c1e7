// The program log: banner, ring roll-over, the file beside the executable, failures.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "log/ProgramLog.h"
#include "support/TempDir.h"
#include "support/TestLog.h"
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace
{

// Checks the program log through its two outputs, the ring of recent lines in memory and the text
// file on disk. The fixture opens a new log file for each test; a test then logs through
// LogMessage, reads the ring with Ring and the file with ReadLines, and compares them after Text
// has removed the time stamp. Ring and file are global state shared by the tests, so each one
// relies on OpenLogFileAt to start them afresh.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Copies the line out while g_logMutex is held, since another thread's LogMessage may be changing
// the ring. Index 0 is the newest line, and higher numbers go back in time.
std::string Ring(int i)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    return g_logLines[i];
}

// Strips the "mm/dd/yy HH:MM:SS " stamp from a composed line.
std::string Text(const std::string& line)
{
    // The stamp is 17 characters and a blank. A shorter line gives an empty text, where substr(18)
    // alone would throw.
    return line.size() >= 18 ? line.substr(18) : std::string();
}

// Logs a text and gives back its line as the file holds it.
std::string LogAndReadFileLine(const std::string& text)
{
    // The file is read straight after the call, while the log is still open, so this works only if
    // LogMessage has passed the line on to the file by the time it returns.
    LogMessage(text.c_str());
    std::ifstream in(g_logFilePath);
    std::string line, last;
    while (std::getline(in, line))
        last = line;
    return last;
}

class ProgramLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.File("SkyloomLog.txt");
        OpenLogFileAt(m_path);
    }
    // Moves the log away from m_path while m_dir still exists; gtest destroys the fixture's
    // members only after TearDown.
    void TearDown() override { OpenLogFileAt(TestLogFilePath()); }
    TempDir m_dir;
    std::string m_path;
};

TEST(ProgramLogPath, LogFileLiesBesideTheExecutable)
{
    char exe[4096];
    // readlink writes no terminating zero, so one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(n, 0);
    exe[n] = '\0';
    std::string dir(exe);
    dir = dir.substr(0, dir.rfind('/'));
    EXPECT_EQ(DefaultLogFilePath(), dir + "/SkyloomLog.txt");
}

TEST_F(ProgramLogTest, NewFileHoldsOnlyTheBanner)
{
    LogMessage("from an earlier run");
    // Opening again must empty both outputs: the earlier line is gone from the file, which holds
    // three banner lines, and from the ring, whose newest entry is empty.
    OpenLogFileAt(m_path);
    auto lines = ReadLines(m_path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "***************************");
    EXPECT_EQ(lines[1], "*   Log File              *");
    EXPECT_EQ(lines[2], "***************************");
    EXPECT_EQ(lines[1].size(), 27u);
    EXPECT_EQ(Ring(0), "");
}

TEST_F(ProgramLogTest, LineIsStampedMonthDayYearThenTextInRingAndFile)
{
    g_logChanged = 0;
    LogMessage(wxString("Database: 100% 'quoted'"));
    std::string line = Ring(0);
    // 18 bytes of stamp and 23 of text. The percent sign and the quotes must come through as they
    // are, so the text may not be used as a format.
    ASSERT_EQ(line.size(), 18u + 23u);
    // mm/dd/yy HH:MM:SS
    EXPECT_EQ(line[2], '/');
    EXPECT_EQ(line[5], '/');
    EXPECT_EQ(line[8], ' ');
    EXPECT_EQ(line[11], ':');
    EXPECT_EQ(line[14], ':');
    EXPECT_EQ(Text(line), "Database: 100% 'quoted'");
    EXPECT_EQ(g_logChanged.load(), 1);
    auto lines = ReadLines(m_path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], line);
}

TEST_F(ProgramLogTest, EmptyTextGivesStampAndOneBlank)
{
    LogMessage("");
    EXPECT_EQ(Ring(0).size(), 18u);
    EXPECT_EQ(Ring(0).back(), ' ');
}

TEST_F(ProgramLogTest, RingKeepsTheHundredNewestLinesAndFileKeepsAll)
{
    for (int i = 0; i < 101; ++i)
        LogMessage(wxString::Format("line %d", i));
    EXPECT_EQ(Text(Ring(0)), "line 100");
    EXPECT_EQ(Text(Ring(99)), "line 1");
    auto lines = ReadLines(m_path);
    ASSERT_EQ(lines.size(), 3u + 101u);
    EXPECT_EQ(Text(lines[3]), "line 0");
}

TEST_F(ProgramLogTest, LongLineIsCutInTheRingOnlyAndNeverMidCharacter)
{
    std::string longText(600, 'x');
    LogMessage(longText.c_str());
    EXPECT_EQ(Ring(0).size(), 504u);
    EXPECT_EQ(Text(ReadLines(m_path).back()), longText);

    // The 18-byte stamp leaves 486 bytes of text in the ring. Each case puts the
    // ring's last kept byte at another place inside a character of 2, 3 or 4 bytes.
    struct Case
    {
        size_t pad;       // ASCII bytes before the wide characters
        const char* wide; // one character
    };
    const Case cases[] = {{0, "\xC3\xA9"},         {1, "\xC3\xA9"},                              // é
                          {0, "\xE2\x82\xAC"},     {1, "\xE2\x82\xAC"},     {2, "\xE2\x82\xAC"}, // €
                          {0, "\xF0\x9F\x98\x80"}, {1, "\xF0\x9F\x98\x80"}, {2, "\xF0\x9F\x98\x80"},
                          {3, "\xF0\x9F\x98\x80"}}; // 😀
    for (const Case& c : cases)
    {
        const std::string wide = c.wide;
        std::string text(c.pad, 'a');
        while (text.size() < 700)
            text += wide;
        // Expected: the whole characters that fit in 504 bytes, counted here by hand.
        const std::string full = LogAndReadFileLine(text);
        // For a 3-byte character and a pad of 1, this starts at 19 bytes; 161 characters bring it
        // to 502, and one more would make 505, so the ring line ends at 502.
        std::string expected = full.substr(0, 18 + c.pad);
        while (expected.size() + wide.size() <= 504)
            expected += wide;
        SCOPED_TRACE(testing::Message() << "pad " << c.pad << ", character of " << wide.size() << " bytes");
        EXPECT_EQ(Text(full), text) << "the file keeps the whole line";
        const std::string ring = Ring(0);
        EXPECT_EQ(ring, expected);
        // FromUTF8 gives an empty string for invalid input, so a character cut in half would show
        // up here.
        EXPECT_FALSE(wxString::FromUTF8(ring.c_str()).empty()) << "the ring line is not valid UTF-8";
    }
}

TEST_F(ProgramLogTest, UnwritableFileLosesNoRingLine)
{
    TempDir dir;
    OpenLogFileAt(dir.Path() + "/missing-folder/SkyloomLog.txt");
    LogMessage("kept in the ring");
    LogMessage("and this one");
    EXPECT_EQ(Text(Ring(0)), "and this one");
    EXPECT_EQ(Text(Ring(1)), "kept in the ring");
    OpenLogFileAt(m_path);
    LogMessage("file again");
    EXPECT_EQ(Text(ReadLines(m_path).back()), "file again");
}

TEST_F(ProgramLogTest, LinesStillReachTheFileWhenTheProcessIsOutOfDescriptors)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime checks memory through a pipe, which it cannot make
    // while no descriptor is free, and then reports valid objects as invalid.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // A small limit keeps the loop that uses up the descriptors short.
    rlimit small = old;
    small.rlim_cur = std::min<rlim_t>(old.rlim_cur, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    std::vector<int> held;
    // 300 tries are more than the limit of at most 256 allows, so the loop ends by a failed open.
    for (int i = 0; i < 300; ++i)
    {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        held.push_back(fd);
    }
    // errno is read only after this open has failed, so it belongs to that call; EMFILE means the
    // process has used up its own limit.
    const bool exhausted = open("/dev/null", O_RDONLY | O_CLOEXEC) < 0 && errno == EMFILE;
    LogMessage("written while no descriptor is free");
    for (int fd : held)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &old);

    // Asserted only after the descriptors are closed and the old limit is back, because a failing
    // ASSERT leaves the test at once and would hand the low limit to later tests.
    ASSERT_TRUE(exhausted);
    EXPECT_EQ(Text(ReadLines(m_path).back()), "written while no descriptor is free");
}

TEST_F(ProgramLogTest, LinesFromSeveralThreadsNeverInterleave)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                LogMessage(wxString::Format("thread %d line %d", t, i));
        });
    for (auto& th : threads)
        th.join();
    auto lines = ReadLines(m_path);
    ASSERT_EQ(lines.size(), 3u + 200u);
    // rfind with position 0 matches only at the start of the text. Together with the count of 4 x
    // 50 lines, this shows up lines that were split or joined.
    for (size_t i = 3; i < lines.size(); ++i)
        EXPECT_EQ(Text(lines[i]).rfind("thread ", 0), 0u) << lines[i];
}

} // namespace
