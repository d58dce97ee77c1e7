// The real program under Xvfb with sharing on and automatic FTP uploads: it posts its upload
// file to the loopback sharing server, shows the shared aircraft in its network grid, puts a
// screenshot on the loopback FTP server in its minute cycle and ends cleanly with its workers.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/zstream.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "net/LoopbackServers.h"
#include "net/SharingPacking.h"
#include "support/SimProcess.h"
#include "support/ProgramPaths.h"
#include "support/TempDir.h"

namespace
{

// The layout the test asks for: the aircraft grid and the network grid side by side at the
// top (the network grid on the right, x 403 to 800), the globe below.
const char* const kPerspective =
    "layout2|"
    "name=ToolBar;caption=Radar Toolbar;state=2106044;dir=1;layer=10;row=0;pos=0;prop=100000;bestw=791;besth=38;"
    "minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=NetworkToolBar;caption=Network Toolbar;state=2108156;dir=1;layer=10;row=0;pos=793;prop=100000;bestw=100;"
    "besth=30;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=NetworkListPane;caption=Network Traffic List;state=6293500;dir=1;layer=0;row=0;pos=1;prop=100000;"
    "bestw=400;besth=534;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=AircraftListPane;caption=Aircraft List;state=6293500;dir=1;layer=0;row=0;pos=0;prop=100000;bestw=400;"
    "besth=534;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=RadarPane;caption=;state=768;dir=5;layer=0;row=0;pos=0;prop=100000;bestw=80;besth=80;minw=-1;minh=-1;"
    "maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=AircraftInformation;caption=Aircraft Information;state=2099198;dir=1;layer=0;row=0;pos=2;prop=100000;"
    "bestw=1;besth=0;minw=-1;minh=-1;maxw=416;maxh=534;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=Mode-AC Pane;caption=Mode-AC List;state=2099198;dir=3;layer=0;row=0;pos=0;prop=100000;bestw=400;"
    "besth=500;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=SystemLogPane;caption=System Log;state=2099198;dir=2;layer=0;row=0;pos=0;prop=100000;bestw=600;"
    "besth=80;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=ReporterPane;caption=Reporter;state=6293502;dir=3;layer=0;row=0;pos=0;prop=100000;bestw=510;besth=500;"
    "minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "dock_size(1,10,0)=40|dock_size(1,0,0)=250|dock_size(5,0,0)=82|";

const std::string kSharedLines = "406B91,2023-11-14,22:13:10,BAW123,36000,460,53.469000,-2.454000,0,7421,0,271\n"
                                 "3C6DD2,2023-11-14,22:13:12.250,DLH4AB,12000,300,53.100000,-2.100000,1200,1000,0,45\n"
                                 "4ca7f1,2023-11-14,22:13:12,RYR1ZZ,8000,250,53.600000,-1.900000,-640,2000,0,180\n";

// The end of the program's log, for a failure's message.
std::string ProgramLogTail()
{
    const std::string log = TempDir::Read(SkyloomLogPath());
    return log.size() > 3000 ? log.substr(log.size() - 3000) : log;
}

// Starts the program in the folder with the extra environment; -1 when it cannot start.
pid_t StartProgram(const std::string& program, const std::string& folder,
                   const std::vector<std::string>& extraEnvironment)
{
    // The toolkit's libraries keep memory to the end on purpose; the program's own
    // code is checked by the core tests.
    // The first of two entries of one name counts: the test's own come first.
    std::vector<std::string> environment = extraEnvironment;
    environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_t pid = -1;
    const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

// The exit status of the process, or -1 when it has not ended within the time.
int WaitForExit(pid_t pid, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 100)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
}

template <typename Condition>
bool WaitFor(Condition condition, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && !condition(); waited += 100)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return condition();
}

// Pixels of the grids' text colour (#00FF00) in a part of the screen, as the X server
// has them now (read with ImageMagick's import: another program's window).
int GreenPixels(const wxRect& area, const std::string& scratch)
{
    if (std::system(("import -window root " + scratch).c_str()) != 0)
        return -1;
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(wxString::FromUTF8(scratch), wxBITMAP_TYPE_PNG))
            return -1;
    }
    int green = 0;
    for (int y = area.GetTop(); y <= area.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight() && x < image.GetWidth(); ++x)
            if (image.GetGreen(x, y) > 160 && image.GetRed(x, y) < 100 && image.GetBlue(x, y) < 100)
                ++green;
    return green;
}

} // namespace

TEST(SharingEndToEndTest, RealProgramSharesShowsTheNetworkAndUploadsScreenshots)
{
    ASSERT_EQ(access(SkyloomProgramPath().c_str(), X_OK), 0) << "build the skyloom target";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
    TempDir work;
    const std::string run = work.Path() + "/run";
    work.Write("srv/live/list", "near.gz<br>");
    work.Write("srv/live/files/near.gz", PackShared(kSharedLines, wxZLIB_GZIP));
    work.Write("ftp/shots/.keep", "");
    ASSERT_EQ(std::system(("/usr/bin/python3 " SKYLOOM_SOURCE_DIR "/data/make_data.py " + run + " >/dev/null").c_str()),
              0);
    LoopbackHttpServer http(work.Path() + "/srv");
    LoopbackFtpServer ftp(work.Path() + "/ftp");
    ASSERT_NE(http.Port(), 0);
    ASSERT_NE(ftp.Port(), 0);
    work.Write("run/config.ini",
               "FirstRun=0\nReceiverMode=0\nSharingEnabled=1\n"
               "SharingReviecerLatitude=53.35\nSharingReviecerLongitude=-2.27\n"
               "SharingTempRecieverID=E2E-STATION\n"
               "FTPScreenshotServerAddress=" +
                   ftp.Address() +
                   "\n"
                   "FTPScreenshotUsername=tester\nFTPScreenshotPassword=secret\n"
                   "FTPScreenshotDirectory=/shots/\nFTPScreenshotFilename=Auto\n"
                   "FTPScreenshotFileType=0\nFTPScreenshotAutomaticUpload=1\nFTPScreenshotTimeRate=0\n"
                   "Perspective=" +
                   std::string(kPerspective) + "\n");
    SimProcess sim(work.File("ttyQELX1"), work.File("sim.log"), {"--aircraft", "8", "--duration", "240"});

    const wxRect networkRows(410, 120, 380, 180);
    const pid_t program =
        StartProgram(SkyloomProgramPath(), run,
                     {"SKYLOOM_COM_PATTERN=" + work.File("ttyQELX%d"), "SKYLOOM_SHARING_URL=" + http.Url("/s/live"),
                      "SKYLOOM_UPDATE_URL=http://127.0.0.1:9", "no_proxy=127.0.0.1", "NO_PROXY=127.0.0.1"});
    ASSERT_GT(program, 0);

    // The first sharing cycle comes about ten seconds into the main loop.
    EXPECT_TRUE(WaitFor([&] { return TempDir::Read(work.File("srv/live/requests")) == "/down/near.gz\n"; }, 60000))
        << "no shared file was fetched; the program's log ends:\n"
        << ProgramLogTail();
    const std::string upload = TempDir::Read(work.File("srv/live/uploaded.bin"));
    EXPECT_EQ(upload.compare(0, 34, "E2E-STATION\r\n53.350000,-2.270000\r\n"), 0) << upload.substr(0, 80);
    EXPECT_EQ(TempDir::Read(work.File("srv/live/uploaded.name")), "pelorix/PlanePosition.txt");
    EXPECT_EQ(TempDir::Read(run + "/pelorix/PlanePosition.txt").substr(0, 34), upload.substr(0, 34));
    // The merge and the grid's refresh follow within a few fast cycles.
    const std::string scratch = work.File("screen.png");
    EXPECT_TRUE(WaitFor([&] { return GreenPixels(networkRows, scratch) > 200; }, 15000))
        << "the shared aircraft do not show in the network grid";

    // The first minute cycle uploads a screenshot (automatic upload every 0 + 1 minutes).
    const std::string shot = work.File("ftp/shots/Auto.jpg");
    EXPECT_TRUE(WaitFor(
        [&] { return TempDir::Read(work.File("ftp/.transfers")).find("Auto.jpg") != std::string::npos; }, 90000))
        << "no screenshot arrived";
    wxImage picture;
    EXPECT_TRUE(picture.LoadFile(wxString::FromUTF8(shot), wxBITMAP_TYPE_JPEG));
    EXPECT_GT(picture.GetWidth(), 0);

    int early = 0;
    if (waitpid(program, &early, WNOHANG) == program)
        FAIL() << "the program ended early, status " << early;
    EXPECT_EQ(std::system("/usr/bin/python3 " SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py 'Velmar Skyloom 3D'"),
              0);
    const int status = WaitForExit(program, 30000);
    if (status == -1)
    {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
    EXPECT_EQ(status, 0) << "the program did not end cleanly";
}
