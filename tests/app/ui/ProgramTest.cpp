// Tests of the real program: its command line, its whole life from start to close, and a second copy.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "app/ProgramIdentity.h"
#include "app/ui/FrameTestHelpers.h"
#include "support/ConfigFixture.h"
#include "support/GlobeTestTextures.h"
#include "support/ProgramPaths.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"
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
