// Tests of devices that are plugged in but may not be opened: the reason found by a real open, the log lines and the advice.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "receiver/PortOpenFailures.h"
#include "receiver/PortOpenProblem.h"
#include "receiver/SerialPort.h"
#include "receiver/zrUsbReader.h"
#include "support/ConfigFixture.h"
#include "support/PseudoTerminal.h"
#include "support/ScopedOtherUser.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{
using Kind = SerialOpenFailure::Kind;

// The child takes this name with prctl, so the log must read "held by skyholder (pid N)". Its 9
// characters fit the 15 that the kernel keeps of a process name.
constexpr char kHolderName[] = "skyholder";

// Another program that holds the device: it opens it itself and takes the
// terminal's exclusive mode or a lock on its descriptor, as terminal programs do.
class HolderProcess
{
public:
    // Exclusive mode makes a later open by an unprivileged user fail with EBUSY, but root passes
    // it. A flock lets the open itself succeed and refuses only a second lock, from root as well.
    enum class Hold
    {
        Exclusive,
        Flock
    };
    // Forks the holder and returns only once the child has reported its hold through the pipe or
    // has ended without one, so a test that opens the device next cannot get there first.
    HolderProcess(const std::string& device, Hold hold)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            close(ready[0]);
            // O_NOCTTY keeps the device from becoming the child's controlling terminal, and
            // O_NONBLOCK keeps the open from waiting for a carrier.
            const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            const bool held = fd >= 0 && (hold == Hold::Exclusive ? ioctl(fd, TIOCEXCL) == 0
                                                                  : flock(fd, LOCK_EX | LOCK_NB) == 0);
            // Renamed before the byte is sent: once the parent goes on, /proc already shows the
            // new name.
            prctl(PR_SET_NAME, kHolderName);
            // A failed hold ends the child without a byte, which the parent reads as end of file.
            // _exit skips the exit handlers and buffered output that the child inherited from the
            // test program.
            if (!held || write(ready[1], "1", 1) != 1)
                _exit(2);
            // The hold lasts only as long as the descriptor is open, so the child has to stay
            // alive. The limit of about 60 seconds ends it even if the test program dies before
            // its destructor runs.
            for (int i = 0; i < 60; ++i) // ended by the test long before
                sleep(1);
            _exit(0);
        }
        // The parent's copy of the write end must go before the read: while it is open, a child
        // that exits without writing would leave the read waiting forever.
        close(ready[1]);
        char byte = 0;
        // Stays false if fork failed (m_pid is -1) or if read returns 0 because the child ended
        // without a hold.
        m_ready = m_pid > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    ~HolderProcess()
    {
        // The check matters: kill with a pid of -1 would signal every process this user may
        // signal. Waiting for the child also makes sure that its descriptor, and with it the hold,
        // is gone when the destructor returns.
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool Ready() const { return m_ready; }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

// The kernel's own name for this process, which may be cut to 15 characters and so differ from the
// program's file name. The file ends in a newline, which must go before the name is compared with
// log text.
std::string OwnName()
{
    std::string name = TempDir::Read("/proc/self/comm");
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}
} // namespace

// Each way a device that is there refuses a user, met by a real open (as user
// nobody where root would pass), with the reason the log gives; the remedy's
// texts are checked in full below.
TEST(PortOpenProblem, ARealOpenNamesWhyAPresentDeviceRefusesAndWhoHoldsIt)
{
    struct Case
    {
        const char* name;
        // Readies the device and returns what the log says after "Port COMn ".
        std::function<std::string(PseudoTerminal& pty, std::unique_ptr<HolderProcess>& holder)> prepare;
        // True where root would pass, namely permission bits and exclusive mode. A flock stops
        // root too, so the last case runs without the switch.
        bool asOtherUser;
        Kind kind;
        const char* advises; // part of the advice
    };
    const Case cases[] = {
        {"a device of the group dialout",
         [](PseudoTerminal& pty, auto&) {
             EXPECT_TRUE(pty.LikeAUsbSerialDevice());
             return pty.Device() + ": permission denied (owner root, group dialout, mode 660)";
         },
         true, Kind::Permission, "\n    sudo usermod -aG dialout $USER\nthen log out and in again."},
        {"in exclusive use by this program, which /proc shows",
         [](PseudoTerminal& pty, auto&) {
             // Mode 0666 lets everyone past the permission bits, which leaves exclusive mode as
             // the only reason to refuse.
             EXPECT_TRUE(pty.Give(0, "tty", 0666));
             // Set through the test's own descriptor, so the holder to be found is this very
             // process, with its own name and pid.
             EXPECT_EQ(ioctl(pty.Slave(), TIOCEXCL), 0);
             return pty.Device() + ": busy, held by " + OwnName() + " (pid " + std::to_string(getpid()) + ")";
         },
         true, Kind::Busy, "close that program"},
        {"in exclusive use by another user's program, which /proc hides",
         [](PseudoTerminal& pty, auto& holder) {
             EXPECT_TRUE(pty.Give(0, "tty", 0666));
             // The test's own descriptor has to be closed first, or the test program itself would
             // be found as a holder, as in the case before.
             pty.CloseSlave();
             holder = std::make_unique<HolderProcess>(pty.Device(), HolderProcess::Hold::Exclusive);
             EXPECT_TRUE(holder->Ready());
             return pty.Device() + ": busy, held by a program /proc does not show to this user";
         },
         true, Kind::Busy, "It is held by a program /proc does not show to this user: close that program"},
        {"locked by another program",
         [](PseudoTerminal& pty, auto& holder) {
             pty.CloseSlave();
             holder = std::make_unique<HolderProcess>(pty.Device(), HolderProcess::Hold::Flock);
             EXPECT_TRUE(holder->Ready());
             return pty.Device() + ": locked by another program, held by " + kHolderName + " (pid " +
                    std::to_string(holder->Pid()) + ")";
         },
         false, Kind::Locked, "close that program"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PseudoTerminal pty;
        ASSERT_TRUE(pty.Ready());
        // Declared after pty and so destroyed before it: the child is killed while the terminal
        // still exists.
        std::unique_ptr<HolderProcess> holder;
        // Runs before the switch to nobody, because it changes the device's owner and mode, and
        // because the holder must belong to another user for /proc to hide it.
        const std::string logged = c.prepare(pty, holder);
        SerialPort port;
        PortOpenProblem problem;
        {
            // The switch lasts for this block only, so the checks below and the next case's
            // preparation run as the original user again.
            std::unique_ptr<ScopedOtherUser> user;
            if (c.asOtherUser)
            {
                user = std::make_unique<ScopedOtherUser>();
                ASSERT_TRUE(user->Active()) << "the system does not let the test open files as user nobody";
            }
            EXPECT_LT(port.OpenDevice(pty.Device().c_str()), 0);
            // Examined while still user nobody, since what /proc shows depends on who asks: root
            // would see the holder that the third case expects to be hidden.
            problem = PortOpenProblem::Examine(port.OpenFailure());
        }
        EXPECT_EQ(problem.m_failure.m_kind, c.kind);
        EXPECT_EQ(problem.LogText(), logged);
        EXPECT_NE(problem.Advice().find(c.advises), std::string::npos) << problem.Advice();
        // rfind from position 0 can match only at the start, so this checks that the advice begins
        // with the device and the fixed phrase.
        EXPECT_EQ(problem.Advice().rfind(pty.Device() + " is plugged in but cannot be opened: ", 0), 0u)
            << problem.Advice();
    }
    // A device that is not there is the ordinary "not plugged in": nothing more to say.
    TempDir dir;
    // The folder is new and holds no ttyACM0, so the open fails, yet the failure must give neither
    // a log text nor advice.
    SerialPort port;
    EXPECT_LT(port.OpenDevice(dir.File("ttyACM0").c_str()), 0);
    const PortOpenProblem absent = PortOpenProblem::Examine(port.OpenFailure());
    EXPECT_FALSE(absent.IsProblem());
    EXPECT_EQ(absent.LogText(), "");
    EXPECT_EQ(absent.Advice(), "");
}

// The remedy in the port question for each reason, and where a remedy would not help.
TEST(PortOpenProblem, TheAdviceNamesTheDeviceTheReasonAndTheRemedy)
{
    // Builds the problem by hand, without a device. A null group stands for a device whose owner,
    // group and mode could not be read, so those are left out of both texts.
    auto permission = [](int error, const char* group, long groupId, unsigned mode) {
        PortOpenProblem p(SerialOpenFailure{Kind::Permission, error, "/dev/ttyACM0", "", "", false});
        p.m_statKnown = group != nullptr;
        p.m_owner = "root";
        p.m_group = group != nullptr ? group : "";
        // Id and mode decide the remedy: group 20 with 0660 leads to usermod, while group 0, or
        // 0600 with no rights for the group, sends the user to the administrator.
        p.m_groupId = groupId;
        p.m_mode = mode;
        return p;
    };
    // An empty list with hidden false reads "a program /proc does not show"; the words "to this
    // user" belong to holders hidden from the asking user, as in the test above.
    auto held = [](Kind kind, std::vector<DeviceHolder> found, bool hidden) {
        PortOpenProblem p(SerialOpenFailure{kind, EBUSY, "/dev/ttyACM0", "", "", false});
        p.m_holders.m_found = std::move(found);
        p.m_holders.m_hidden = hidden;
        return p;
    };
    // A lock file refusal brings its own finished text, which the log shows without the device in
    // front. Only a stale lock gets the rm command; otherwise the advice is to close the program.
    auto lockFile = [](const char* file, bool stale) {
        const std::string refusal = std::string("locked by ") + file + " (pid 4321, user bob" +
                                    (stale ? ", not running: a stale lock this user cannot remove)" : ")");
        return PortOpenProblem(SerialOpenFailure{Kind::LockFile, 0, "/dev/ttyACM0", refusal, file, stale});
    };
    const std::string head = "/dev/ttyACM0 is plugged in but cannot be opened: ";
    struct Case
    {
        const char* name;
        PortOpenProblem problem;
        std::string log;
        std::string advice;
    };
    // Two holders turn the advice into "close those programs", and a holder without a name becomes
    // "a program (pid 977)". In the last case the path has a blank and an apostrophe, so it is put
    // in single quotes, with the apostrophe written as '\'' to close, escape and reopen them.
    const Case cases[] = {
        {"the group may open it", permission(EACCES, "dialout", 20, 0660),
         "/dev/ttyACM0: permission denied (owner root, group dialout, mode 660)",
         head + "permission denied.\nIt belongs to the group dialout. Add yourself to that group with\n"
                "    sudo usermod -aG dialout $USER\nthen log out and in again."},
        {"refused by a rule above the file's bits", permission(EPERM, "dialout", 20, 0660),
         "/dev/ttyACM0: operation not permitted (owner root, group dialout, mode 660)",
         head + "operation not permitted.\nIt belongs to the group dialout. Add yourself to that group with\n"
                "    sudo usermod -aG dialout $USER\nthen log out and in again."},
        {"only its owner may open it", permission(EACCES, "dialout", 20, 0600),
         "/dev/ttyACM0: permission denied (owner root, group dialout, mode 600)",
         head + "permission denied.\nIt belongs to user root, group dialout, mode 600: ask the system's "
                "administrator for access to it."},
        {"the administrators' group", permission(EACCES, "root", 0, 0660),
         "/dev/ttyACM0: permission denied (owner root, group root, mode 660)",
         head + "permission denied.\nIt belongs to user root, group root, mode 660: ask the system's "
                "administrator for access to it."},
        {"a device this user may not even look at", permission(EACCES, nullptr, -1, 0),
         "/dev/ttyACM0: permission denied (owner, group and mode not shown to this user)",
         head + "permission denied.\nAsk the system's administrator for access to it."},
        {"two programs hold it", held(Kind::Busy, {{812, "minicom"}, {977, ""}}, false),
         "/dev/ttyACM0: busy, held by minicom (pid 812), a program (pid 977)",
         head + "busy.\nIt is held by minicom (pid 812), a program (pid 977): close those programs, then press "
                "\"Look for Receiver\"."},
        {"/proc names nobody", held(Kind::Locked, {}, false),
         "/dev/ttyACM0: locked by another program, held by a program /proc does not show",
         head + "locked by another program.\nIt is held by a program /proc does not show: close that program, then "
                "press \"Look for Receiver\"."},
        {"a running program's lock file", lockFile("/run/lock/LCK..ttyACM0", false),
         "locked by /run/lock/LCK..ttyACM0 (pid 4321, user bob)",
         head + "locked by /run/lock/LCK..ttyACM0 (pid 4321, user bob).\nClose that program, then press \"Look for "
                "Receiver\"."},
        {"a stale lock file", lockFile("/run/lock/LCK..ttyACM0", true),
         "locked by /run/lock/LCK..ttyACM0 (pid 4321, user bob, not running: a stale lock this user cannot remove)",
         head + "locked by /run/lock/LCK..ttyACM0 (pid 4321, user bob, not running: a stale lock this user cannot "
                "remove).\nRemove that lock file with\n    sudo rm /run/lock/LCK..ttyACM0\nthen press \"Look for "
                "Receiver\"."},
        {"a stale lock file whose name a shell would split", lockFile("/run/lock/LCK..my com's", true),
         "locked by /run/lock/LCK..my com's (pid 4321, user bob, not running: a stale lock this user cannot remove)",
         head + "locked by /run/lock/LCK..my com's (pid 4321, user bob, not running: a stale lock this user cannot "
                "remove).\nRemove that lock file with\n    sudo rm '/run/lock/LCK..my com'\\''s'\nthen press \"Look "
                "for Receiver\"."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.problem.LogText(), c.log);
        EXPECT_EQ(c.problem.Advice(), c.advice);
    }
}

// The reader says why a port refuses once per run of failures, as it says
// "Failed to Open", and keeps the advice for the port question until the port opens.
TEST(PortOpenProblem, TheReaderLogsARefusedDeviceOncePerRunAndKeepsItForTheQuestion)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ready());
    ASSERT_TRUE(pty.LikeAUsbSerialDevice());
    TempDir dir;
    // Without the right to enter the folder, user nobody would be refused at the folder and never
    // reach the device's own permissions.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0); // a user's own folder, which the user can enter
    const std::string com1 = dir.File("com1");
    ASSERT_EQ(symlink(pty.Device().c_str(), com1.c_str()), 0);
    // COM1 becomes the link com1 in this folder, and the expected texts name that link instead of
    // the terminal behind it.
    ScopedEnvironmentVariable pattern("SKYLOOM_COM_PATTERN", dir.File("com%d"));

    zrUsbReader reader;
    EXPECT_EQ(reader.RefusedPortsNote(), "");
    LogCapture log;
    {
        ScopedOtherUser user;
        ASSERT_TRUE(user.Active()) << "the system does not let the test open files as user nobody";
        reader.SetPort(1);
        // Three failures must leave just two log lines, both from the first attempt; the other two
        // are only counted.
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_EQ(reader.OpenPort(), -1);
    }
    const std::string reason = "Port COM1 " + com1 + ": permission denied (owner root, group dialout, mode 660)";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Port COM1 Failed to Open", reason}));
    EXPECT_EQ(reader.RefusedPortsNote(),
              com1 + " is plugged in but cannot be opened: permission denied.\nIt belongs to the group dialout. Add "
                     "yourself to that group with\n    sudo usermod -aG dialout $USER\nthen log out and in again.");

    // Root may open it: the run ends with its counts, and the question has nothing to add.
    EXPECT_EQ(reader.OpenPort(), 1);
    reader.ClosePort();
    // Of the three refusals the first was logged in full, which leaves 2 for the closing count.
    EXPECT_TRUE(log.Contains(reason + " (2 more times)")) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(reader.RefusedPortsNote(), "");
}

// Many refused devices: the question shows the first few and sends the user to the log for the rest.
TEST(PortOpenProblem, TheQuestionShowsTheFirstRefusedDevicesAndCountsTheRest)
{
    PortOpenFailures failures;
    // Device n gets its own path and holder pid, such as /dev/ttyACM2 and pid 102, so each advice
    // differs and a wrong or misplaced one shows up in the comparison.
    auto refusedDevice = [](int n) {
        PortOpenProblem p(SerialOpenFailure{Kind::Busy, EBUSY, "/dev/ttyACM" + std::to_string(n), "", "", false});
        p.m_holders.m_found = {{100L + n, "modem-probe"}};
        return p;
    };
    // Reported out of order on purpose: the note must list them by COM number. COM n stands for
    // device n - 1, so COM4 is /dev/ttyACM3.
    for (int com : {4, 1, 3, 2})
        failures.Refused(com, ("COM" + std::to_string(com)).c_str(), refusedDevice(com - 1));
    // A default problem is no problem, and reporting it takes COM3 off the list. COM1, COM2 and
    // COM4 remain, which are devices 0, 1 and 3.
    failures.Refused(3, "COM3", PortOpenProblem()); // unplugged since
    EXPECT_EQ(failures.Note(), refusedDevice(0).Advice() + "\n\n" + refusedDevice(1).Advice() + "\n\n" +
                                   refusedDevice(3).Advice());
    // With COM5 four devices are refused; the note still shows the first three and only counts the
    // fourth.
    failures.Refused(5, "COM5", refusedDevice(4));
    EXPECT_EQ(failures.Note(), refusedDevice(0).Advice() + "\n\n" + refusedDevice(1).Advice() + "\n\n" +
                                   refusedDevice(3).Advice() +
                                   "\n\n1 more device cannot be opened: see the program log.");
}
