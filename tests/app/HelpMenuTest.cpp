// Tests of the Help menu's rules: the maker's pages, document paths, About, the xdg-open launcher and the system report.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/DesktopLauncher.h"
#include "app/RecordingLauncher.h"
#include "app/HelpMenuTargets.h"
#include "app/SystemReport.h"
#include "app/XdgOpenLauncher.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

// A stand-in for xdg-open on PATH: it writes its arguments, one per line, to a file,
// and its process id to another, so the test sees exactly what it was given.
class FakeXdgOpen
{
public:
    // The temporary folder comes first in PATH, so a lookup of xdg-open finds the script before a
    // real one. The system folders stay in because the script itself calls mv.
    FakeXdgOpen() : m_path("PATH", m_dir.Path() + ":/usr/bin:/bin")
    {
        // The arguments go to args.part, which is renamed to args only when complete, so a reader
        // that sees args never gets half a file. The quoted "$@" keeps each argument whole, blanks
        // included.
        const std::string script = m_dir.Write(
            "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + m_dir.File("args.part") +
                            "\"\nmv \"" + m_dir.File("args.part") + "\" \"" + m_dir.File("args") + "\"\n");
        // Without the execute bit a PATH search passes over the script and could reach a real
        // xdg-open in /usr/bin.
        chmod(script.c_str(), 0755);
    }
    // The arguments of the last start, waited for at most 5 s.
    std::string Arguments() const
    {
        // A successful Open does not say that the script has finished, so its file is polled for:
        // 100 rounds of 50000 microseconds make the 5 s.
        for (int i = 0; i < 100; ++i)
        {
            if (access(m_dir.File("args").c_str(), F_OK) == 0)
                return TempDir::Read(m_dir.File("args"));
            usleep(50000);
        }
        // This cannot be mistaken for recorded arguments, since each of those ends with a newline.
        return "(not started)";
    }
    const TempDir& Dir() const { return m_dir; }

private:
    // Must stay declared before m_path: members are built in this order, and the constructor needs
    // the folder's path to build PATH. On destruction m_path goes first.
    TempDir m_dir;
    ScopedEnvironmentVariable m_path;
};

} // namespace

TEST(HelpMenuTargets, TheMakersPagesLieOnTheUpdateHost)
{
    // The host ends with a slash and the expected addresses have one slash at the join, so a
    // doubled or lost separator fails here.
    ScopedEnvironmentVariable host("SKYLOOM_UPDATE_URL", "http://127.0.0.1:8080/");
    EXPECT_EQ(HelpMenuTargets::WebsiteAddress(), "http://127.0.0.1:8080/");
    EXPECT_EQ(HelpMenuTargets::StatusAddress(), "http://127.0.0.1:8080/avionics/status.php");
    // The program version is also written out in the About and system report tests below; a new
    // version has to be changed in all three.
    EXPECT_EQ(HelpMenuTargets::UpdatePageAddress(),
              "http://127.0.0.1:8080/VersionCheck/VersionCheck.php?product=100001&version=1.1.4.10");
}

TEST(HelpMenuTargets, DocumentsLieInTheWorkingFolderWithoutADoubledSeparator)
{
    EXPECT_EQ(HelpMenuTargets::DocumentPath("/home/pat/run", HelpMenuTargets::kManual),
              "/home/pat/run/manual/Manual.pdf");
    // The root folder already ends with a slash: "/" and "ReleaseNotes.txt" must not become
    // "//ReleaseNotes.txt".
    EXPECT_EQ(HelpMenuTargets::DocumentPath("/", HelpMenuTargets::kReleaseNotes), "/ReleaseNotes.txt");
    EXPECT_EQ(HelpMenuTargets::FolderPath("/home/pat/run"), "/home/pat/run/");
    EXPECT_EQ(HelpMenuTargets::FolderPath("/"), "/");
}

TEST(HelpMenuTargets, AboutShowsBothVersions)
{
    const int32_t none[4] = {0, 0, 0, 0};
    const wxString before = HelpMenuTargets::AboutText(none);
    EXPECT_TRUE(before.StartsWith("Velmar Nordvane - Skyloom 3D\n\nSoftware Version: 1.1.4.10\nReceiver Firmware "
                                  "Version: 0.0.0.0 \n\n"))
        << before;
    // The parts are shown in index order. 305 does not fit in a byte and the 0 stands in the
    // middle, so a narrowed or skipped part would show.
    const int32_t firmware[4] = {2, 0, 11, 305};
    EXPECT_NE(HelpMenuTargets::AboutText(firmware).Find("Receiver Firmware Version: 2.0.11.305 \n\n"), wxNOT_FOUND);
}

TEST(XdgOpenLauncher, TheTargetIsOneArgumentThatNoShellReads)
{
    FakeXdgOpen fake;
    XdgOpenLauncher launcher;
    // Blanks, quotes and shell syntax reach the program as they are; nothing is run.
    const wxString target =
        fake.Dir().Path() + "/My Docs/it's \"here\"; touch pwned $(touch pwned2) `touch pwned3`.pdf";
    // Asserted, because after a failed start Arguments would wait its full time for a file that
    // never comes.
    ASSERT_TRUE(launcher.Open(target));
    // One argument gives one line. If the target were split at the blank in "My Docs", a newline
    // would stand there instead.
    EXPECT_EQ(fake.Arguments(), target.ToStdString() + "\n");
    // The names are relative, so a shell reading the target would have created them in the test's
    // working folder. Each of the three stands for one syntax: semicolon, dollar with brackets,
    // and backticks.
    EXPECT_NE(access("pwned", F_OK), 0);
    EXPECT_NE(access("pwned2", F_OK), 0);
    EXPECT_NE(access("pwned3", F_OK), 0);
}

TEST(XdgOpenLauncher, AMissingProgramIsReportedAsNotStarted)
{
    LogCapture log;
    XdgOpenLauncher launcher("skyloom-no-such-program");
    EXPECT_FALSE(launcher.Open("http://127.0.0.1/"));
    EXPECT_TRUE(log.ContainsSubstring("Cannot start skyloom-no-such-program")) << log.Lines().size();
}

TEST(DesktopLauncher, AReplacementTakesEveryOpenUntilItIsTakenBack)
{
    {
        ScopedRecordingLauncher launcher;
        EXPECT_TRUE(DesktopLauncher::Get().Open("http://127.0.0.1/x"));
        EXPECT_EQ(launcher.m_opened, std::vector<wxString>{"http://127.0.0.1/x"});
    }
    // The cast gives null when the installed launcher is of another type, which shows that the
    // recorder is gone without opening anything.
    EXPECT_EQ(dynamic_cast<RecordingLauncher*>(&DesktopLauncher::Get()), nullptr);
}

TEST(SystemReport, NamesTheProgramReceiverSystemAndLibrariesButNoSecret)
{
    ScopedGlobalConfig scoped;
    scoped->FTPScreenshotPassword = "hunter2-secret";
    scoped->m_firmwareVersion[0] = 2;
    scoped->m_firmwareVersion[3] = 305;
    scoped->m_connectionStatus = "Connected on COM1 (Mobile)";
    // The time is passed in rather than taken from the clock, so the heading can be compared to
    // the second.
    const wxString text = SystemReport::Text(SystemReport::CoreSections(&scoped.Config()),
                                             wxDateTime(1, wxDateTime::Mar, 2024, 9, 30, 0));
    EXPECT_TRUE(text.StartsWith("Velmar Skyloom 3D system report\nWritten 2024-03-01 09:30:00\n\n[Program]\n")) << text;
    // The kernel and library lines are given only up to their values, which differ between
    // machines.
    for (const char* line : {"Version: 1.1.4.10\n", "[Receiver]\n", "Firmware version: 2.0.0.305\n",
                             "Connection: Connected on COM1 (Mobile)\n", "Receiver mode: Mobile\n", "[System]\n",
                             "Kernel: Linux ", "[Libraries]\n", "SQLite: ", "libcurl: ", "[Environment]\n"})
        EXPECT_NE(text.Find(line), wxNOT_FOUND) << line << "\n" << text;
    // Only the start of the password is searched for, so a shortened form of it would be found
    // too.
    EXPECT_EQ(text.Find("hunter2"), wxNOT_FOUND);

    const std::string path = scoped.Dir().File(SystemReport::kFileName);
    wxString error;
    ASSERT_TRUE(SystemReport::Write(path, text, error)) << error;
    EXPECT_EQ(TempDir::Read(path), text.ToStdString(wxConvUTF8));
    // A folder in the way: the failure comes back with its reason.
    EXPECT_FALSE(SystemReport::Write(scoped.Dir().Path(), text, error));
    EXPECT_FALSE(error.empty());
}
