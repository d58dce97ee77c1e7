// Tests of the serial layer and the link on a real pseudo-terminal: device names, framing, lines, presence.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <climits>
#include <pty.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "receiver/SerialDeviceLock.h"
#include "receiver/SerialLink.h"
#include "receiver/SerialPort.h"
#include "receiver/zrUsbReader.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{
// A pseudo-terminal whose slave the link opens; the test plays the receiver on the master.
class PtyPair
{
public:
    PtyPair()
    {
        int slave = -1;
        char name[256] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&m_master, &slave, name, &raw, nullptr) != 0)
            ADD_FAILURE() << "no pseudo-terminal";
        m_slaveName = name;
        // The link opens its own descriptor; the master must not see a hang-up
        // between this close and that open, so keep one until the link is open.
        m_slaveHold = slave;
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair()
    {
        ReleaseSlave();
        CloseMaster();
    }
    void ReleaseSlave()
    {
        if (m_slaveHold >= 0)
            close(m_slaveHold);
        m_slaveHold = -1;
    }
    void CloseMaster()
    {
        if (m_master >= 0)
            close(m_master);
        m_master = -1;
    }
    void Send(const std::string& bytes)
    {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string Receive()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::string out;
        char buffer[512];
        for (int i = 0; i < 100; ++i)
        {
            ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.append(buffer, static_cast<size_t>(n));
        }
        return out;
    }
    const std::string& SlaveName() const { return m_slaveName; }
    // The test's own descriptor of the slave (-1 once released).
    int HeldSlave() const { return m_slaveHold; }

private:
    int m_master = -1;
    int m_slaveHold = -1;
    std::string m_slaveName;
};

class SerialLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_link.OpenSerial(m_pty.SlaveName().c_str()), 1);
        EXPECT_EQ(m_link.m_writeTimeout, 1000);
        m_pty.ReleaseSlave();
    }
    PtyPair m_pty;
    SerialLink m_link;
};
} // namespace

TEST(SerialPortNames, ComNumbersMapToDevices)
{
    struct Case
    {
        const char* pattern; // nullptr: variable not set
        int com;
        const char* path; // "" when there is no device
    } cases[] = {
        {nullptr, 1, "/dev/ttyACM0"},
        {nullptr, 25, "/dev/ttyACM24"},
        {nullptr, 0, ""},
        {nullptr, -3, ""},
        {"/tmp/sim/com%d", 3, "/tmp/sim/com3"},
        {"/tmp/100%%/port%d", 12, "/tmp/100%/port12"},
        {"/tmp/%d/%d", 3, ""}, // two conversions
        {"/tmp/%s%d", 3, ""},  // another conversion
        {"/tmp/%n%d", 3, ""},
        {"/tmp/com", 3, ""},    // none
        {"/tmp/com%d%", 3, ""}, // a lone percent sign at the end
        {"/tmp/com%5d", 3, ""}, // width is another conversion
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<ScopedEnvironmentVariable> env;
        if (c.pattern)
            env = std::make_unique<ScopedEnvironmentVariable>("SKYLOOM_COM_PATTERN", c.pattern);
        else
            unsetenv("SKYLOOM_COM_PATTERN");
        EXPECT_EQ(SerialPort::DevicePathForCom(c.com), c.path) << (c.pattern ? c.pattern : "(unset)") << " " << c.com;
    }
    ScopedEnvironmentVariable env("SKYLOOM_COM_PATTERN", "/tmp/sim/com%d");
    EXPECT_EQ(SerialPort::DevicePathForName("//./com7"), "/tmp/sim/com7");
    EXPECT_EQ(SerialPort::DevicePathForName("//./COM7"), "/tmp/sim/com7");
    EXPECT_EQ(SerialPort::DevicePathForName("//./com"), "");
    EXPECT_EQ(SerialPort::DevicePathForName("//./com99999999999999999999"), "");
}

TEST(SerialPortNames, BadPatternOpensNothing)
{
    ScopedEnvironmentVariable env("SKYLOOM_COM_PATTERN", "/tmp/%s%d");
    SerialLink link;
    EXPECT_EQ(link.OpenSerial("//./com3"), -1);
    EXPECT_EQ(link.m_open, 0);
    EXPECT_EQ(link.m_port, nullptr);
}

TEST_F(SerialLinkTest, FramesEscapeOnlyTheControlBytes)
{
    const std::string plain = "$!KVZTSTA,*00\n";
    m_link.WriteFramed(plain.data(), static_cast<int>(plain.size()));
    EXPECT_EQ(m_pty.Receive(), "\x01\x01" + plain + "\x02");

    const std::string special("A\x01"
                              "B\x02"
                              "C\x03"
                              "D\x04",
                              8);
    EXPECT_EQ(m_link.WriteFramed(special.data(), static_cast<int>(special.size())), 0);
    EXPECT_EQ(m_pty.Receive(), std::string("\x01\x01"
                                           "A\x03\x01"
                                           "B\x03\x02"
                                           "C\x03\x03"
                                           "D\x04\x02",
                                           14));
}

TEST_F(SerialLinkTest, LinesEndAtLineFeedsAndPartsWait)
{
    m_pty.Send("AB\r\nCD");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "AB\r");
    EXPECT_FALSE(m_link.ReadLine());
    EXPECT_EQ(m_link.m_lineLength, 2);
    EXPECT_FALSE(m_link.ReadLine());
    m_pty.Send("\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "CD");
    // An empty line reads as empty, not as the line before it.
    m_pty.Send("\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "");
}

namespace
{
// What the link must deliver for a byte stream, taken a byte at a time as the
// receiver's lines are defined: a line feed ends a line; a line that reaches 500
// characters without one is dropped and collection starts again.
struct LineModel
{
    std::vector<std::string> complete;
    std::string partial;
    void Take(const std::string& bytes)
    {
        for (char c : bytes)
        {
            if (c == '\n')
            {
                complete.push_back(partial);
                partial.clear();
                continue;
            }
            partial += c;
            if (partial.size() >= static_cast<size_t>(kSerialLineMax))
                partial.clear();
        }
    }
};

// Every complete line the link delivers now (bounded: no case holds more).
std::vector<std::string> ReadAll(SerialLink& link)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 10000 && link.ReadLine(); ++i)
        lines.emplace_back(link.m_line); // NUL-free cases: the C string is the line
    return lines;
}
} // namespace

// The port is read a block at a time; lines that cross the blocks and the pieces
// the receiver sends them in, lines at and around the 500-character limit and
// long runs of short lines come out as a byte-at-a-time reader gives them.
TEST_F(SerialLinkTest, BlockReadsGiveTheLinesOfAByteAtATimeReader)
{
    auto repeat = [](char c, size_t n) { return std::string(n, c); };
    std::string manyLines;
    for (int i = 0; i < 400; ++i)
        manyLines += "$!KVZTPA,18.2,0,0,3c6589,35000,51.6,-0.1,0,0,0,0,0,*00\r\n"; // 400 x 56 bytes: many blocks
    struct Case
    {
        const char* name;
        std::vector<std::string> pieces; // sent one after another, the link read after each
    } cases[] = {
        {"a line in two pieces", {"AB\r\nCD", "EF", "\n"}},
        {"499 characters", {repeat('a', 499) + "\n"}},
        {"500 characters read as an empty line", {repeat('b', 500) + "\nnext\n"}},
        {"501 characters", {repeat('c', 501) + "\n"}},
        {"1000 and 1001 characters", {repeat('d', 1000) + "\n" + repeat('e', 1001) + "\n"}},
        {"overlong across pieces", {repeat('f', 300), repeat('g', 300), repeat('h', 450), "\n"}},
        {"overlong line among short ones", {"one\n" + repeat('i', 700) + "\ntwo\n"}},
        {"empty lines", {"\n\n\r\n", "\n"}},
        {"short lines, many blocks",
         {manyLines.substr(0, 3000), manyLines.substr(3000, 9000), manyLines.substr(12000)}},
        {"line feeds behind runs of 4095 bytes", {repeat('j', 4095) + "\n" + repeat('k', 4095) + "\n"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LineModel model;
        std::vector<std::string> got;
        for (const std::string& piece : c.pieces)
        {
            // A piece larger than the terminal holds goes in parts, read in between.
            for (size_t at = 0; at < piece.size(); at += 2048)
            {
                const std::string part = piece.substr(at, 2048);
                m_pty.Send(part);
                model.Take(part);
                for (std::string& line : ReadAll(m_link))
                    got.push_back(line);
            }
        }
        EXPECT_EQ(got, model.complete);
        EXPECT_EQ(std::string(m_link.m_line, static_cast<size_t>(m_link.m_lineLength)), model.partial);
        // Whatever is left starts the next case afresh.
        m_pty.Send("\n");
        ReadAll(m_link);
    }
}

TEST_F(SerialLinkTest, DiscardingDropsTheWaitingBytesTheReadAheadAndThePartialLine)
{
    m_pty.Send("first\nsecond\nthird\npart");
    ASSERT_TRUE(m_link.ReadLine()); // the rest is now read ahead
    EXPECT_STREQ(m_link.m_line, "first");
    m_link.DiscardInput();
    EXPECT_EQ(m_link.m_lineLength, 0);
    EXPECT_FALSE(m_link.ReadLine());

    m_pty.Send("stale one\nstale two\nhalf a li");
    m_link.DiscardInput(); // never read: still in the terminal
    EXPECT_FALSE(m_link.ReadLine());
    m_pty.Send("fresh\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "fresh");
}

TEST_F(SerialLinkTest, OverlongLineLosesItsFirst500Characters)
{
    std::string head(500, 'h'), tail(100, 't');
    m_pty.Send(head);
    m_pty.Send(tail);
    EXPECT_FALSE(m_link.ReadLine());
    m_pty.Send("\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_EQ(std::string(m_link.m_line), tail);
}

TEST_F(SerialLinkTest, DrainKeepsThePartialLine)
{
    m_pty.Send("one\ntwo\npart");
    m_link.DrainInput();
    EXPECT_EQ(m_link.m_lineLength, 4);
    m_pty.Send("ial\nnext\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "partial");
}

TEST_F(SerialLinkTest, ClosedLinkReadsNothingAndKeepsWhatItHas)
{
    m_pty.Send("xy");
    EXPECT_FALSE(m_link.ReadLine());
    m_link.Close();
    EXPECT_FALSE(m_link.ReadLine());
    EXPECT_EQ(m_link.m_lineLength, 2);
    EXPECT_FALSE(m_link.IsReceiving());
}

TEST_F(SerialLinkTest, TerminalWithoutModemLinesIsPresentUntilItHangsUp)
{
    // A pseudo-terminal has no modem lines: that must not count as gone.
    EXPECT_TRUE(m_link.IsReceiving());
    EXPECT_EQ(m_link.PulseDtr(), 1);
    EXPECT_TRUE(m_link.IsReceiving());
    m_pty.CloseMaster();
    EXPECT_FALSE(m_link.IsReceiving());
    EXPECT_FALSE(m_link.ReadLine());
}

TEST_F(SerialLinkTest, LineCutByAnUnplugIsNotGluedToTheNextBanner)
{
    m_pty.Send("$!KVZTIC,5,0,0,abcdef,0,0,BROKE");
    EXPECT_FALSE(m_link.ReadLine());
    m_pty.CloseMaster(); // unplugged in the middle of the line
    EXPECT_FALSE(m_link.ReadLine());
    EXPECT_FALSE(m_link.IsReceiving());

    // Plugged in again: the device comes back as another terminal.
    PtyPair replugged;
    ASSERT_EQ(m_link.OpenSerial(replugged.SlaveName().c_str()), 1);
    replugged.ReleaseSlave();
    replugged.Send("# Velmar Qelx ADS-B receiver\r\n$!KVZTAL,44.0,0,0,a1b2c3,0,0,*00\r\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "# Velmar Qelx ADS-B receiver\r");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "$!KVZTAL,44.0,0,0,a1b2c3,0,0,*00\r");
}

TEST_F(SerialLinkTest, ReopeningTheSamePortStartsAFreshLine)
{
    // As a probe does: the port is closed mid-line and opened again.
    m_pty.Send("# Velm");
    EXPECT_FALSE(m_link.ReadLine());
    m_link.Close();
    ASSERT_EQ(m_link.OpenSerial(m_pty.SlaveName().c_str()), 1);
    EXPECT_EQ(m_link.m_lineLength, 0);
    EXPECT_FALSE(m_link.ReadLine());
    m_pty.Send("# Velmar Qelx ADS-B receiver\r\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "# Velmar Qelx ADS-B receiver\r");
}

TEST_F(SerialLinkTest, ReopeningDropsTheBytesReadAheadFromTheOldPort)
{
    m_pty.Send("old line\nread ahead\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "old line");
    m_link.Close();
    ASSERT_EQ(m_link.OpenSerial(m_pty.SlaveName().c_str()), 1);
    EXPECT_FALSE(m_link.ReadLine());
    m_pty.Send("new line\n");
    ASSERT_TRUE(m_link.ReadLine());
    EXPECT_STREQ(m_link.m_line, "new line");
}

namespace
{
// Whether the terminal is in exclusive mode (TIOCEXCL), asked through the test's own descriptor.
int ExclusiveMode(const PtyPair& pty)
{
    int exclusive = -1;
    if (ioctl(pty.HeldSlave(), TIOCGEXCL, &exclusive) != 0)
        return -1;
    return exclusive;
}

bool LockFolderIsWritable()
{
    return access("/var/lock", W_OK) == 0;
}

// A lock file's text: the process id right-aligned in ten characters and a line feed.
std::string LockText(pid_t pid)
{
    char text[16];
    snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
    return text;
}

void WriteLockFile(const std::string& path, pid_t pid)
{
    std::ofstream(path, std::ios::trunc) << LockText(pid);
}

// The user's name as the log gives it, or "uid N" for a user without one.
std::string UserName(uid_t uid)
{
    const passwd* entry = getpwuid(uid);
    return entry != nullptr ? entry->pw_name : "uid " + std::to_string(uid);
}

// How a lock file in the way is named: its real path, the pid written in it and its
// owner, the parenthesis left open for what the message says after them.
std::string LockedBy(const char* realPath, pid_t pid, const std::string& user)
{
    return std::string("locked by ") + realPath + " (pid " + std::to_string(pid) + ", user " + user;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(SerialPortLock, APortInUseFailsToOpenUntilItIsClosed)
{
    PtyPair pty;
    TempDir dir;
    // The same device under another name (as SKYLOOM_COM_PATTERN links name it).
    const std::string link = dir.File("com3");
    ASSERT_EQ(symlink(pty.SlaveName().c_str(), link.c_str()), 0);

    SerialPort first, second;
    ASSERT_EQ(first.OpenDevice(pty.SlaveName().c_str()), 0);
    EXPECT_EQ(ExclusiveMode(pty), 1) << "the terminal is not in exclusive mode";
    EXPECT_LT(second.OpenDevice(pty.SlaveName().c_str()), 0);
    EXPECT_LT(second.OpenDevice(link.c_str()), 0);
    EXPECT_FALSE(second.IsOpen());
    // The lock file of the convention names the program that holds the port
    // (where the system has a lock folder to write it into).
    const std::string lockFile = SerialDeviceLock::LockFilePath(pty.SlaveName());
    ASSERT_FALSE(lockFile.empty());
    const std::string owner = LockText(getpid());
    if (LockFolderIsWritable())
    {
        EXPECT_EQ(ReadText(lockFile), owner);
    }

    first.CloseDevice();
    EXPECT_EQ(access(lockFile.c_str(), F_OK), -1) << "the lock file outlives the port";
    EXPECT_EQ(ExclusiveMode(pty), 0);
    EXPECT_EQ(second.OpenDevice(link.c_str()), 0);
}

TEST(SerialPortLock, LocksOfOtherProgramsAreRespected)
{
    PtyPair pty;
    const std::string device = pty.SlaveName();
    const std::string lockFile = SerialDeviceLock::LockFilePath(device);
    ASSERT_FALSE(lockFile.empty());

    // A terminal program that holds the device with flock (as picocom does).
    {
        int held = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        SerialPort port;
        EXPECT_LT(port.OpenDevice(device.c_str()), 0);
        EXPECT_EQ(ExclusiveMode(pty), 0) << "a refused open must leave the terminal as it was";
        EXPECT_EQ(access(lockFile.c_str(), F_OK), -1) << "a refused open must leave no lock file";
        close(held);
        EXPECT_EQ(port.OpenDevice(device.c_str()), 0);
    }

    if (!LockFolderIsWritable())
        GTEST_SKIP() << "no writable lock folder for the lock files of the convention";
    // A program that keeps the classic lock file while it runs.
    pid_t other = fork();
    if (other == 0)
    {
        sleep(30); // ended by the test long before
        _exit(0);
    }
    ASSERT_GT(other, 0);
    WriteLockFile(lockFile, other);
    SerialPort port;
    EXPECT_LT(port.OpenDevice(device.c_str()), 0);
    // Once that program has ended, its lock file is stale and is taken over.
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    ASSERT_EQ(port.OpenDevice(device.c_str()), 0);
    const std::string owner = LockText(getpid());
    EXPECT_EQ(ReadText(lockFile), owner);
    port.CloseDevice();
    EXPECT_EQ(access(lockFile.c_str(), F_OK), -1);
}

// A lock file in the way is named with its program and the user it belongs to, so
// the user sees why the port does not open and whose file it is. The file is
// another user's where the test may hand it over (as root), else the test's own.
TEST(SerialPortLock, ALockFileInTheWayIsNamedWithItsProgramAndUser)
{
    if (!LockFolderIsWritable())
        GTEST_SKIP() << "no writable lock folder for the lock files of the convention";
    PtyPair pty;
    TempDir dir;
    ASSERT_EQ(symlink(pty.SlaveName().c_str(), dir.File("com1").c_str()), 0);
    ScopedEnvironmentVariable pattern("SKYLOOM_COM_PATTERN", dir.File("com%d"));
    const std::string lockFile = SerialDeviceLock::LockFilePath(pty.SlaveName());
    ASSERT_FALSE(lockFile.empty());
    const bool asRoot = geteuid() == 0;
    const uid_t other = asRoot ? 65534 : geteuid();
    const std::string otherName = UserName(other);

    pid_t program = fork();
    if (program == 0)
    {
        sleep(30); // ended by the test long before
        _exit(0);
    }
    ASSERT_GT(program, 0);
    WriteLockFile(lockFile, program);
    if (asRoot)
    {
        ASSERT_EQ(chown(lockFile.c_str(), other, other), 0);
    }
    char real[PATH_MAX];
    ASSERT_NE(realpath(lockFile.c_str(), real), nullptr);
    const std::string named = LockedBy(real, program, otherName) + ")";
    {
        LogCapture log;
        zrUsbReader reader;
        reader.SetPort(1);
        EXPECT_EQ(reader.OpenPort(), -1);
        EXPECT_TRUE(log.Contains("Port COM1 Failed to Open"));
        EXPECT_TRUE(log.Contains("Port COM1 " + named)) << ::testing::PrintToString(log.Lines());
    }

    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    unlink(lockFile.c_str());
}

// A stale lock file that the user may not remove (another user's, in the lock
// folder that keeps others' files) is named with its program that ended.
TEST(SerialPortLock, AStaleLockFileThisUserCannotRemoveIsNamed)
{
    if (!LockFolderIsWritable() || geteuid() != 0)
        GTEST_SKIP() << "needs the lock folder and the right to hand a file to another user";
    PtyPair pty;
    const std::string lockFile = SerialDeviceLock::LockFilePath(pty.SlaveName());
    ASSERT_FALSE(lockFile.empty());
    const uid_t other = 65534;
    pid_t program = fork();
    if (program == 0)
        _exit(0);
    ASSERT_GT(program, 0);
    waitpid(program, nullptr, 0);
    WriteLockFile(lockFile, program);
    char real[PATH_MAX];
    ASSERT_NE(realpath(lockFile.c_str(), real), nullptr);

    // The program has ended; its file, root's, is opened by another user.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t user = fork();
    if (user == 0)
    {
        close(pipeEnds[0]);
        if (setgid(other) != 0 || setuid(other) != 0)
            _exit(2);
        SerialPort port;
        const bool opened = port.OpenDevice(pty.SlaveName().c_str()) == 0;
        const std::string& refusal = port.LockRefusal();
        const bool told = write(pipeEnds[1], refusal.data(), refusal.size()) == static_cast<ssize_t>(refusal.size());
        _exit(opened ? 1 : told ? 0 : 3);
    }
    ASSERT_GT(user, 0);
    close(pipeEnds[1]);
    std::string refusal;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        refusal.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = -1;
    waitpid(user, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(refusal, LockedBy(real, program, UserName(0)) + ", not running: a stale lock this user cannot remove)");
    unlink(lockFile.c_str());
}
