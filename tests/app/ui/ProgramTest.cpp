// Tests of the real program: its command line, its whole life from start to close, and a second copy.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/ProgramIdentity.h"
#include "app/ui/FrameTestHelpers.h"
#include "support/ConfigFixture.h"
#include "support/GlobeTestTextures.h"
#include "support/LoopbackTcp.h"
#include "support/ProgramPaths.h"
#include "support/ScreenWithWindowManager.h"
#include "support/SimProcess.h"
#include "support/SqliteFileRows.h"
#include "support/TempDir.h"
#include "support/TestFeedPort.h"
#include "support/TestLog.h"

TEST(ProgramTest, UndeclaredSwitchEndsBeforeAnyWindow)
{
    TempDir dir;
    const std::string program = SkyloomProgramPath();
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "build the skyloom target first";
    EXPECT_EQ(RunProgram({program, "-x"}, dir.Path()), 255);
    const std::string log = TempDir::Read(SkyloomLogPath());
    EXPECT_NE(log.find("GlobalConfig End"), std::string::npos) << log;
    EXPECT_EQ(log.find("Parsing Params"), std::string::npos);
    EXPECT_EQ(log.find("Version 1.1.4.10"), std::string::npos);
    EXPECT_NE(TempDir::Read(dir.File("config.ini")).find("FirstRun"), std::string::npos);
}

TEST(ProgramTest, LowSpecStartAndWindowCloseRunTheWholeLife)
{
    ScopedGlobalConfig folder; // a working directory of its own; the program builds its own config
    folder.Destroy();
    LinkPictures();
    {
        // Not a first start: the first-run setup would wait for an answer.
        std::ofstream ini("config.ini");
        ini << "FirstRun=0\nLastRunVersion=1.1.4\n";
    }
    TempDir simDir;
    SimProcess sim(simDir.File("ttyQELX1"), simDir.File("sim.log"), {"--aircraft", "5", "--duration", "120"});
    ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
    const std::string program = SkyloomProgramPath();
    const std::string logPath = SkyloomLogPath();
    ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", "http://127.0.0.1:9");
    const pid_t pid = StartProgram({program, "--LowSpec"});
    ASSERT_GT(pid, 0);
    bool started = false;
    for (int i = 0; i < 300 && !started; ++i)
    {
        started = TempDir::Read(logPath).find("Frame End") != std::string::npos;
        usleep(50000);
    }
    const int status = CloseProgram(pid);
    ASSERT_TRUE(started);
    ASSERT_NE(status, -1) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::vector<std::string> lines;
    {
        std::istringstream in(TempDir::Read(logPath));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.size() > 18 ? line.substr(18) : line);
    }
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    const long end = static_cast<long>(lines.size());
    EXPECT_LT(at("GlobalConfig End"), at("Parsing Params"));
    EXPECT_LT(at("Parsing Params"), at("Low spec mode"));
    EXPECT_LT(at("Low spec mode"), at("Velmar Skyloom 3D Version 1.1.4.10"));
    EXPECT_LT(at("Velmar Skyloom 3D Version 1.1.4.10"), at("Frame"));
    EXPECT_LT(at("Frame"), at("Frame End"));
    EXPECT_LT(at("Frame End"), end);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Assert failed"), std::string::npos) << line;
    EXPECT_NE(TempDir::Read("config.ini").find("Perspective=layout2|name=ToolBar;"), std::string::npos);
}

TEST(ProgramTest, ASecondCopyLeavesTheReceiverOfTheFirstAlone)
{
    // Two working folders, one per copy, neither of them a first start.
    ScopedGlobalConfig folder;
    folder.Destroy();
    LinkPictures();
    const std::string ini = "FirstRun=0\nLastRunVersion=1.1.4\n";
    folder.Dir().Write("config.ini", ini);
    TempDir secondFolder;
    secondFolder.Write("config.ini", ini);
    const std::string images = PictureFolder() + "/images";
    ASSERT_EQ(symlink(images.c_str(), secondFolder.File("images").c_str()), 0);

    TempDir simDir;
    SimProcess sim(simDir.File("ttyQELX1"), simDir.File("sim.log"), {"--aircraft", "5", "--duration", "120"});
    ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
    ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", "http://127.0.0.1:9");
    const std::string program = SkyloomProgramPath();
    const std::string logPath = SkyloomLogPath();
    auto statusQueries = [&] {
        int n = 0;
        for (const std::string& command : sim.Commands())
            n += command.rfind("$!KVZTSTA", 0) == 0;
        return n;
    };

    const pid_t first = StartProgram({program});
    ASSERT_GT(first, 0);
    // The first copy's session runs once its location command has started the traffic,
    // and its window is up once its log says so; only then can the log file, which both
    // copies write beside the program, show the second copy's start.
    const bool running =
        sim.WaitForLog("TRAFFIC", 40000) &&
        SimProcess::WaitFor([&] { return TempDir::Read(logPath).find("Frame End") != std::string::npos; }, 40000);
    const int opens = sim.LogCount("OPEN");
    const int queries = statusQueries();

    pid_t second = -1;
    bool probed = false;
    if (running)
    {
        second = StartProgram({program}, secondFolder.Path());
        // The second copy starts its log afresh (beside the same program) and
        // looks for a receiver on every port before it goes on.
        probed = SimProcess::WaitFor(
            [&] {
                const std::string log = TempDir::Read(logPath);
                return log.find("Frame End") == std::string::npos && log.find("Starting connect") != std::string::npos;
            },
            40000);
        usleep(500000);
    }
    const std::string secondLog = TempDir::Read(logPath);
    const int opensAfter = sim.LogCount("OPEN");
    const int queriesAfter = statusQueries();
    const bool firstStillRunning = waitpid(first, nullptr, WNOHANG) == 0;
    if (second > 0)
    {
        kill(second, SIGKILL); // it waits in the port dialog
        waitpid(second, nullptr, 0);
    }
    const int firstStatus = CloseProgram(first);

    ASSERT_TRUE(running) << "the first copy never set the receiver going";
    ASSERT_TRUE(probed) << secondLog;
    EXPECT_EQ(opensAfter, opens) << "the second copy opened (and so reset) the receiver in use";
    EXPECT_EQ(queriesAfter, queries) << "the second copy talked to the receiver in use";
    EXPECT_NE(secondLog.find("Port COM1 Failed to Open"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("Found Qelx Port"), std::string::npos);
    EXPECT_TRUE(firstStillRunning);
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstStatus;
}

namespace
{
// Asks every 100 ms, for at most the time given, however long each question takes.
template <typename Condition>
bool WaitUpTo(Condition condition, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        usleep(100000);
    }
    return true;
}

// Waits up to 30 s for the program to end, then kills it; whether it ended by itself.
bool WaitForEndOrKill(pid_t pid, int& status)
{
    if (WaitUpTo([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 30000))
        return true;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}
} // namespace

// SIGTERM (a desktop logout) and SIGINT (Ctrl-C) close the program as its close box
// does, also while the first-run setup waits for an answer: the session gets its end
// time, every flight its end and last values, and the exit code is 0.
TEST(ProgramTest, TermAndInterruptSignalsEndTheSessionAndEveryFlight)
{
    struct Case
    {
        const char* name;
        int signal;
        bool firstRun;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGINT", SIGINT, false},
        {"SIGTERM while the first-run setup is open", SIGTERM, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScopedGlobalConfig folder;
        folder.Destroy();
        LinkPictures();
        folder.Dir().Write("config.ini", c.firstRun ? "FirstRun=1\n" : "FirstRun=0\nLastRunVersion=1.1.4\n");
        TempDir simDir;
        SimProcess sim(simDir.File("ttyQELX1"), simDir.File("sim.log"),
                       {"--aircraft", "5", "--rate", "40", "--duration", "120"});
        ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
        ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", "http://127.0.0.1:9");
        const std::string flightLog = folder.Dir().File("Qelx.sqb");
        const pid_t pid = StartProgram({SkyloomProgramPath()});
        ASSERT_GT(pid, 0);

        // Recording: the session's row and flights of the simulated aircraft; up to a
        // minute, as a busy machine slows the start down.
        std::string readError;
        const bool recording = WaitUpTo(
            [&] {
                const auto flights = ReadFileRows(flightLog, "SELECT COUNT(*) FROM Flights", &readError);
                return !flights.empty() && std::stoi(flights[0][0]) >= 3;
            },
            60000);
        const bool dialogShown =
            !c.firstRun ||
            WaitUpTo(
                [] {
                    return RunProgram({"/usr/bin/python3", SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py", "--find",
                                       "First run setup"}) == 0;
                },
                20000);
        kill(pid, c.signal);
        int status = -1;
        const bool ended = WaitForEndOrKill(pid, status);
        const std::string log = TempDir::Read(SkyloomLogPath());
        ASSERT_TRUE(recording) << "last read: " << readError << "; log:\n" << log;
        EXPECT_TRUE(dialogShown) << log;
        ASSERT_TRUE(ended) << "the program did not end; log:\n" << log;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "; log:\n" << log;

        const auto sessions = ReadFileRows(flightLog, "SELECT StartTime, EndTime FROM Sessions", &readError);
        ASSERT_EQ(sessions.size(), 1u) << readError << "; log:\n" << log;
        EXPECT_FALSE(sessions[0][1].empty()) << "the session has no end time";
        const auto flights =
            ReadFileRows(flightLog, "SELECT End, FirstAltitude, LastAltitude FROM Flights", &readError);
        ASSERT_GE(flights.size(), 3u) << readError << "; log:\n" << log;
        for (const auto& flight : flights)
        {
            EXPECT_FALSE(flight[0].empty()) << "a flight without its end";
            if (!flight[1].empty())
            {
                EXPECT_FALSE(flight[2].empty()) << "a flight without its last altitude";
            }
        }
        EXPECT_NE(log.find(std::string(c.signal == SIGTERM ? "SIGTERM" : "SIGINT") + " received, closing"),
                  std::string::npos)
            << log;
    }
}

namespace
{
bool MessageBoxShown(const char* title)
{
    return RunProgram({"/usr/bin/python3", SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py", "--find", title}) == 0;
}

// What the toolkit says on the terminal when the program sizes or paints a window
// wrongly (a negative size, a window drawn before it has one).
std::vector<std::string> ToolkitComplaints(const std::string& errors)
{
    std::vector<std::string> complaints;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);)
        if (line.find("Gtk-CRITICAL") != std::string::npos || line.find("Gtk-WARNING") != std::string::npos)
            complaints.push_back(line);
    return complaints;
}

bool LogHasLine(const std::string& log, const std::string& text)
{
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 18 && line.substr(18) == text)
            return true;
    return false;
}
} // namespace

// A receiver that stops answering during a reconnection ends the program, but its
// message opens after the tick that met it: while it waits for OK the ticks go on,
// so the feed keeps sending what the receiver streams. After OK the session and
// every flight get their end, and the program ends with exit code 1.
TEST(ProgramTest, AReceiverThatStopsAnsweringEndsTheProgramAfterItsMessage)
{
    ScopedGlobalConfig folder;
    folder.Destroy();
    LinkPictures();
    folder.Dir().Write("config.ini", "FirstRun=0\nLastRunVersion=1.1.4\n");
    TempDir simDir;
    auto sim =
        std::make_unique<SimProcess>(simDir.File("ttyQELX1"), simDir.File("sim.log"),
                                     std::vector<std::string>{"--aircraft", "5", "--rate", "40", "--duration", "120"});
    ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
    ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", "http://127.0.0.1:9");
    const std::string flightLog = folder.Dir().File("Qelx.sqb");
    const pid_t pid = StartProgram({SkyloomProgramPath()});
    ASSERT_GT(pid, 0);
    std::string readError;
    const bool recording = WaitUpTo(
        [&] {
            const auto flights = ReadFileRows(flightLog, "SELECT COUNT(*) FROM Flights", &readError);
            return !flights.empty() && std::stoi(flights[0][0]) >= 3;
        },
        40000);

    // In its place a receiver that streams its traffic but answers no command.
    sim.reset();
    SimProcess silent(simDir.File("ttyQELX1"), simDir.File("silent.log"),
                      {"--silent", "--start", "open", "--aircraft", "5", "--rate", "40", "--duration", "120"});
    // The toolkit leaves a box with the default caption "Message" untitled.
    const bool messageShown = recording && WaitUpTo([] { return MessageBoxShown(""); }, 40000);
    size_t fedWhileOpen = 0;
    if (messageShown)
    {
        LoopbackClient feed(TestFeedPort());
        EXPECT_TRUE(feed.Connected());
        for (int i = 0; i < 30; ++i)
        {
            feed.Drain();
            usleep(100000);
        }
        feed.Drain();
        fedWhileOpen = feed.Received().size();
        RunProgram({"/usr/bin/python3", SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py", "--press-return", ""});
    }
    int status = -1;
    const bool ended = WaitForEndOrKill(pid, status);
    const std::string log = TempDir::Read(SkyloomLogPath());
    ASSERT_TRUE(recording) << "last read: " << readError << "; log:\n" << log;
    ASSERT_TRUE(messageShown) << log;
    EXPECT_GT(fedWhileOpen, 0u) << "the ticks stopped while the message was open";
    ASSERT_TRUE(ended) << "the program did not end after the message";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(log.find("Database: Reconnecting."), std::string::npos);
    EXPECT_NE(log.find("Ending the program, exit code 1"), std::string::npos);

    const auto sessions = ReadFileRows(flightLog, "SELECT EndTime FROM Sessions", &readError);
    ASSERT_EQ(sessions.size(), 1u) << readError << "; log:\n" << log;
    EXPECT_FALSE(sessions[0][0].empty()) << "the session has no end time";
    const auto open = ReadFileRows(flightLog, "SELECT FlightID FROM Flights WHERE End IS NULL OR End=''", &readError);
    EXPECT_EQ(readError, "");
    EXPECT_TRUE(open.empty()) << open.size() << " flights without their end";
}

namespace
{
// The saved layout with the Reporter's pane shown, as a user leaves it who opened the
// Reporter (Windows, "Toggle Reporter Window") and closed the program.
std::string WithReporterShown(const std::string& ini)
{
    const std::string key = "name=ReporterPane;caption=Reporter;state=";
    const size_t at = ini.find(key);
    if (at == std::string::npos)
        return ini;
    const size_t digits = at + key.size();
    const size_t semicolon = ini.find(';', digits);
    const unsigned long state = std::stoul(ini.substr(digits, semicolon - digits));
    constexpr unsigned long kHidden = 1u << 1; // the docking manager's "hidden" bit
    return ini.substr(0, digits) + std::to_string(state & ~kHidden) + ini.substr(semicolon);
}

// Starts the real program four times in one working folder: a first start (no saved
// layout), one with the layout the first one saved, one with that layout showing the
// Reporter and one with the information pane dragged shut. Each start is built and shown, runs its first ticks (the splash's
// end) and is closed; none may make the toolkit complain on the terminal.
void ExpectStartsWithoutToolkitComplaints()
{
    ScopedGlobalConfig folder;
    folder.Destroy();
    LinkPictures();
    folder.Dir().Write("config.ini", "FirstRun=0\nLastRunVersion=1.1.4\n");
    TempDir simDir;
    SimProcess sim(simDir.File("ttyQELX1"), simDir.File("sim.log"), {"--aircraft", "5", "--duration", "300"});
    ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
    ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", "http://127.0.0.1:9");
    const std::string logPath = SkyloomLogPath();
    const std::pair<const char*, std::string (*)(const std::string&)> starts[] = {
        {"without a saved layout", nullptr},
        {"with the saved layout", nullptr},
        {"with the Reporter shown", WithReporterShown},
        {"with the information pane dragged shut", WithInformationPaneShut},
    };
    for (const auto& [start, changeLayout] : starts)
    {
        SCOPED_TRACE(start);
        if (changeLayout)
        {
            const std::string ini = folder.ConfigIniText();
            ASSERT_NE(changeLayout(ini), ini) << "no such pane in the saved layout";
            folder.Dir().Write("config.ini", changeLayout(ini));
        }
        const std::string errorFile = folder.Dir().File("stderr.txt");
        unlink(logPath.c_str()); // no "Frame End" of the start before
        const pid_t pid = StartProgram({SkyloomProgramPath()}, "", errorFile);
        ASSERT_GT(pid, 0);
        // Up to a minute: a busy machine slows the start down.
        const bool started =
            WaitUpTo([&] { return TempDir::Read(logPath).find("Frame End") != std::string::npos; }, 60000);
        usleep(1500000);
        const int status = CloseProgram(pid);
        ASSERT_TRUE(started) << "standard error:\n" << TempDir::Read(errorFile) << "log:\n" << TempDir::Read(logPath);
        ASSERT_NE(status, -1) << "the program did not end";
        EXPECT_EQ(ToolkitComplaints(TempDir::Read(errorFile)), std::vector<std::string>{});
        EXPECT_NE(folder.ConfigIniText().find("Perspective=layout2|"), std::string::npos);
    }
}
} // namespace

// On the window tests' display, which has no window manager.
TEST(ProgramTest, StartsWithAndWithoutASavedLayoutWithoutToolkitComplaints)
{
    ExpectStartsWithoutToolkitComplaints();
}

// As on a user's desktop: under a window manager, on a large screen and on a small one.
// The toolkit shows a window differently there (it first asks the manager for the size
// of its borders). At a display scale of 2 the large screen is 800 x 500 of the
// window's pixels, narrower than the radar toolbar.
TEST(ProgramTest, StartsUnderAWindowManagerWithoutToolkitComplaints)
{
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    struct Screen
    {
        int width;
        int height;
        const char* scale;
    };
    for (const Screen size : {Screen{1600, 1000, "1"}, Screen{1024, 768, "1"}, Screen{1600, 1000, "2"}})
    {
        SCOPED_TRACE(wxString::Format("screen %d x %d at scale %s", size.width, size.height, size.scale).ToStdString());
        ScreenWithWindowManager screen(size.width, size.height);
        ASSERT_TRUE(screen.Ready()) << "Xvfb or the window manager did not come up";
        // The program and the close requests go to that screen.
        ScopedEnvironmentVariable display("DISPLAY", screen.DisplayName());
        ScopedEnvironmentVariable scale("GDK_SCALE", size.scale);
        ExpectStartsWithoutToolkitComplaints();
        if (HasFatalFailure())
            return;
    }
}

// One SIGTERM or SIGINT ends the program at every stage of its start, where the
// heartbeat does not run yet, with exit code 0 and without going on to the next stage:
// during the update check, while the port question waits for an answer, and while the
// receiver restarts after its port was opened (no session row exists yet at any of
// them). Sent while the window closes, it leaves the shutdown to end the program as it
// would have.
TEST(ProgramTest, ASignalEndsTheProgramAtEveryStage)
{
    enum class Stage
    {
        UpdateCheck,
        PortQuestion,
        ReceiverRestart,
        Shutdown,
    };
    struct Case
    {
        const char* name;
        Stage stage;
        int signal;
        const char* notReached; // a log line of the next stage
    };
    const Case cases[] = {
        {"SIGTERM during the update check", Stage::UpdateCheck, SIGTERM, "Starting Finding port"},
        {"SIGINT during the port question", Stage::PortQuestion, SIGINT, "Starting Opening"},
        {"SIGTERM during the port question", Stage::PortQuestion, SIGTERM, "Starting Opening"},
        {"SIGTERM while the receiver restarts", Stage::ReceiverRestart, SIGTERM, "Connected to receiver"},
        {"SIGTERM while the window closes", Stage::Shutdown, SIGTERM, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScopedGlobalConfig folder;
        folder.Destroy();
        LinkPictures();
        folder.Dir().Write("config.ini", "FirstRun=0\nLastRunVersion=1.1.4\n");
        TempDir simDir;
        std::unique_ptr<SimProcess> sim;
        if (c.stage != Stage::PortQuestion)
            sim = std::make_unique<SimProcess>(simDir.File("ttyQELX1"), simDir.File("sim.log"),
                                               std::vector<std::string>{"--aircraft", "5", "--duration", "120"});
        // No receiver on any port: the program asks for one.
        ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
        SilentListener updateService;
        ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", c.stage == Stage::UpdateCheck
                                                                       ? "http://127.0.0.1:" + std::to_string(updateService.Port())
                                                                       : std::string("http://127.0.0.1:9"));
        const std::string logPath = SkyloomLogPath();
        const std::string flightLog = folder.Dir().File("Qelx.sqb");
        const pid_t pid = StartProgram({SkyloomProgramPath()});
        ASSERT_GT(pid, 0);

        auto logHas = [&](const char* line) { return LogHasLine(TempDir::Read(logPath), line); };
        bool atStage = false;
        switch (c.stage)
        {
        case Stage::UpdateCheck: atStage = WaitUpTo([&] { return updateService.Asked(); }, 40000); break;
        case Stage::PortQuestion:
            atStage = WaitUpTo([] { return MessageBoxShown("Skyloom USB Connection Settings"); }, 40000);
            break;
        case Stage::ReceiverRestart: atStage = WaitUpTo([&] { return logHas("Starting Opening"); }, 40000); break;
        case Stage::Shutdown:
            atStage = WaitUpTo([&] { return logHas("Frame End"); }, 40000);
            RunProgram({"/usr/bin/python3", SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py", kProgramTitle});
            break;
        }
        kill(pid, c.signal);
        int status = -1;
        const bool ended = WaitForEndOrKill(pid, status);
        ASSERT_TRUE(atStage);
        ASSERT_TRUE(ended) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string log = TempDir::Read(logPath);
        if (c.notReached)
        {
            EXPECT_FALSE(LogHasLine(log, c.notReached)) << log;
            EXPECT_TRUE(LogHasLine(log, std::string(c.signal == SIGTERM ? "SIGTERM" : "SIGINT") + " received, closing"))
                << log;
            // No flight log yet, or one without a session: a log that cannot be read
            // does not count as one without a session.
            std::error_code noFile;
            if (std::filesystem::file_size(flightLog, noFile) > 0 && !noFile)
            {
                std::string readError;
                EXPECT_TRUE(ReadFileRows(flightLog, "SELECT * FROM Sessions", &readError).empty());
                EXPECT_EQ(readError, "") << "the flight log cannot be read";
            }
        }
        else
        {
            std::string readError;
            const auto sessions = ReadFileRows(flightLog, "SELECT EndTime FROM Sessions", &readError);
            ASSERT_EQ(sessions.size(), 1u) << readError << "; log:\n" << log;
            EXPECT_FALSE(sessions[0][0].empty()) << "the session has no end time";
        }
    }
}
