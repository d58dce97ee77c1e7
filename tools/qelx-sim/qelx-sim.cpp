// qelx-sim: a simulated Qelx receiver on a pseudo-terminal, for tests and demonstrations.
//
// It owns the master side of a pseudo-terminal and publishes the slave under a
// path of the caller's choice (a symbolic link), so SKYLOOM_COM_PATTERN can name
// it as a COM port. Every open of the slave counts as a reset: the banner is sent.
// Framed commands are decoded and logged; the status query and the location
// command are answered with a status line; scripted lines, generated traffic and
// noise can be sent. The link can be unplugged and plugged in again.
// Like a real receiver, it restarts on every open: the banner comes first, and
// traffic due while it was unplugged, closed or before the banner is never sent
// (unless --keep-sending: then it goes on sending while the port is closed, and
// what the terminal takes waits there for the next program).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <string>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{
volatile sig_atomic_t g_unplugRequest = 0;
volatile sig_atomic_t g_replugRequest = 0;
volatile sig_atomic_t g_statusRequest = 0;
volatile sig_atomic_t g_quitRequest = 0;

// The receiver's own output buffer, as small as a USB serial device's. When the
// program does not read, the terminal fills, then this buffer, and what comes
// after is dropped a message at a time: nothing queues up to arrive seconds late,
// so an answer to a command never waits behind a backlog of old traffic.
constexpr size_t kOutputBufferBytes = 4096;

const char kUsage[] = "Usage: qelx-sim --link PATH [options]\n"
                      "\n"
                      "A simulated Qelx receiver on a pseudo-terminal.\n"
                      "\n"
                      "Link:\n"
                      "  --link PATH            publish the terminal's slave as a symbolic link at PATH (required)\n"
                      "  --duration SECONDS     exit after this many seconds (default 60, at most 86400)\n"
                      "  --log FILE             append events and decoded commands to FILE (see README.md)\n"
                      "  --control FIFO         create a FIFO at FIFO and read control commands from it\n"
                      "Receiver:\n"
                      "  --banner TEXT          banner sent on every open (escapes allowed; default\n"
                      "                         \"# Velmar Qelx ADS-B receiver\\r\\n\")\n"
                      "  --no-banner            send no banner\n"
                      "  --reset-ms MS          an open holds the receiver in reset this long, as the\n"
                      "                         program's DTR pulse does (default 200)\n"
                      "  --banner-delay MS      wait after the reset before the banner (default 20)\n"
                      "  --firmware VERSION     version in status lines (default 1.2.2-17)\n"
                      "  --mode N               mode reported at start, 1 local, 0 global (default 0)\n"
                      "  --mode-behaviour B     follow: a location command sets the mode (default);\n"
                      "                         fixed: the reported mode never changes\n"
                      "  --silent-queries N     ignore the first N status queries\n"
                      "  --silent-locations N   ignore the first N location commands\n"
                      "  --silent               answer no command\n"
                      "  --status-every MS      send a status line every MS milliseconds while open\n"
                      "  --answer-delay MS      answer each command MS milliseconds late, behind the\n"
                      "                         traffic sent meanwhile (default 0)\n"
                      "Traffic (starts as --start says):\n"
                      "  --start WHEN           open: on every open; location: after the first location\n"
                      "                         command (default); control: on the control command \"start\"\n"
                      "  --script FILE          send FILE's lines in order, once (escapes allowed)\n"
                      "  --script-eol TEXT      appended to each script line (default \"\\r\\n\")\n"
                      "  --script-rate N        script lines per second (default 1000)\n"
                      "  --aircraft N           simulate N aircraft (default 0)\n"
                      "  --rate N               traffic messages per second (default 50)\n"
                      "  --center LAT,LON       centre of the traffic (default 51.5,-0.5)\n"
                      "  --seed N               random seed (default 1)\n"
                      "  --noise N              random bytes per second, line feeds included (default 0)\n"
                      "  --keep-sending         go on sending while no program holds the port open; the\n"
                      "                         terminal keeps what it can hold for the next program\n"
                      "  --help                 this text\n"
                      "\n"
                      "Signals: SIGUSR1 unplugs, SIGUSR2 plugs in again, SIGHUP sends a status line,\n"
                      "SIGTERM and SIGINT end the simulator.\n"
                      "Control commands (one a line): unplug, replug, status, mode N, send TEXT,\n"
                      "start, stop, banner, counts, quit.\n"
                      "Escapes in TEXT: \\r \\n \\t \\0 \\\\ \\xNN.\n";

struct Options
{
    std::string link;
    double duration = 60;
    std::string logFile;
    std::string controlFifo;
    std::string banner = "# Velmar Qelx ADS-B receiver\r\n";
    bool sendBanner = true;
    int resetMs = 200;
    int bannerDelayMs = 20;
    std::string firmware = "1.2.2-17";
    int mode = 0;
    bool modeFollows = true;
    int silentQueries = 0;
    int silentLocations = 0;
    bool silent = false;
    int statusEveryMs = 0;
    int answerDelayMs = 0;
    enum Start
    {
        kOnOpen,
        kOnLocation,
        kOnControl
    } start = kOnLocation;
    std::string scriptFile;
    std::string scriptEol = "\r\n";
    double scriptRate = 1000;
    int aircraft = 0;
    double rate = 50;
    double centerLat = 51.5;
    double centerLon = -0.5;
    unsigned seed = 1;
    double noise = 0;
    bool keepSending = false;
};

double Now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\' || i + 1 >= text.size())
        {
            out += text[i];
            continue;
        }
        char c = text[++i];
        switch (c)
        {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        case '\\': out += '\\'; break;
        case 'x':
            if (i + 2 < text.size() + 0 && isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                isxdigit(static_cast<unsigned char>(text[i + 2])))
            {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            }
            else
                out += "\\x";
            break;
        default:
            out += '\\';
            out += c;
            break;
        }
    }
    return out;
}

std::string Escape(const std::string& bytes)
{
    std::string out;
    char buf[8];
    for (unsigned char c : bytes)
    {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c >= 0x20 && c < 0x7f)
            out += static_cast<char>(c);
        else
        {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes)
    {
        std::snprintf(buf, sizeof buf, "%02X", c);
        if (!out.empty())
            out += ' ';
        out += buf;
    }
    return out;
}

class EventLog
{
public:
    void Open(const std::string& path)
    {
        if (!path.empty())
            m_file = std::fopen(path.c_str(), "a");
    }
    ~EventLog()
    {
        if (m_file)
            std::fclose(m_file);
    }
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!m_file)
            return;
        va_list args;
        va_start(args, format);
        std::vfprintf(m_file, format, args);
        va_end(args);
        std::fputc('\n', m_file);
        std::fflush(m_file);
    }

private:
    FILE* m_file = nullptr;
};

// One simulated aircraft flying a straight track that turns now and then.
struct Aircraft
{
    unsigned hex;
    std::string callsign;
    double lat, lon;
    double altitude;     // feet
    double speed;        // knots
    double track;        // degrees
    double verticalRate; // feet per minute
    unsigned squawk;
    bool onGround;
};

class Traffic
{
public:
    void Setup(const Options& o)
    {
        m_random.seed(o.seed);
        std::uniform_real_distribution<double> offset(-1.0, 1.0), unit(0.0, 1.0);
        static const char* const kAirlines[] = {"BAW", "KLM", "DLH", "EZY", "RYR", "AFR", "VIR", "SHT"};
        for (int i = 0; i < o.aircraft; ++i)
        {
            Aircraft a;
            a.hex = 0x400000u + static_cast<unsigned>(m_random() % 0x3FFFF);
            char cs[16];
            std::snprintf(cs, sizeof cs, "%s%u", kAirlines[i % 8], 100u + static_cast<unsigned>(m_random() % 900));
            a.callsign = cs;
            a.lat = o.centerLat + offset(m_random) * 1.0;
            a.lon = o.centerLon + offset(m_random) * 1.5;
            a.onGround = i % 10 == 9;
            a.altitude = a.onGround ? 0 : 3000 + std::floor(unit(m_random) * 35) * 1000;
            a.speed = a.onGround ? 15 : 250 + unit(m_random) * 250;
            a.track = unit(m_random) * 360;
            a.verticalRate = a.onGround ? 0 : (static_cast<int>(m_random() % 3) - 1) * 1200.0;
            a.squawk = 1000 + static_cast<unsigned>(m_random() % 6777);
            m_aircraft.push_back(a);
        }
        m_last = Now();
    }

    bool Empty() const { return m_aircraft.empty(); }

    // Moves every aircraft to the present time.
    void Advance()
    {
        double now = Now();
        double dt = now - m_last;
        m_last = now;
        for (Aircraft& a : m_aircraft)
        {
            double nm = a.speed * dt / 3600.0;
            a.lat += nm / 60.0 * std::cos(a.track * M_PI / 180.0);
            a.lon += nm / 60.0 * std::sin(a.track * M_PI / 180.0) / std::cos(a.lat * M_PI / 180.0);
            a.altitude += a.verticalRate * dt / 60.0;
            if (a.altitude > 41000 || (a.altitude < 2000 && !a.onGround))
                a.verticalRate = -a.verticalRate;
            if (m_random() % 2000 == 0)
                a.track = std::fmod(a.track + 90, 360);
        }
    }

    // The next message of the round: every tag type in turn.
    std::string NextLine()
    {
        const Aircraft& a = m_aircraft[m_next % m_aircraft.size()];
        int kind = static_cast<int>((m_next / m_aircraft.size()) % 8);
        ++m_next;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06x", a.hex);
        char distance[16];
        std::snprintf(distance, sizeof distance, "%.1f", 5.0 + (a.hex % 200));
        char line[256];
        int alt = static_cast<int>(a.altitude);
        switch (a.onGround && kind == 1 ? 6 : kind)
        {
        case 0:
            std::snprintf(line, sizeof line, "$!KVZTIC,%s,0,0,%s,0,0,%s,*00\r\n", distance, hex, a.callsign.c_str());
            break;
        case 1:
            std::snprintf(line, sizeof line, "$!KVZTPA,%s,0,0,%s,%d,%.5f,%.5f,0,0,0,0,0,*00\r\n", distance, hex, alt,
                          a.lat, a.lon);
            break;
        case 2:
            std::snprintf(line, sizeof line, "$!KVZTVE,%s,0,0,%s,%d,%d,%d,*00\r\n", distance, hex,
                          static_cast<int>(a.speed), static_cast<int>(a.track), static_cast<int>(a.verticalRate));
            break;
        case 3:
            std::snprintf(line, sizeof line, "$!KVZTSA,%s,0,0,%s,%d,0,0,0,0,0,0,0,*00\r\n", distance, hex, alt);
            break;
        case 4:
            std::snprintf(line, sizeof line, "$!KVZTSI,%s,0,0,%s,%d,0,0,0,%04u,0,0,0,0,*00\r\n", distance, hex, alt,
                          a.squawk);
            break;
        case 5: std::snprintf(line, sizeof line, "$!KVZTAL,%s,0,0,%s,0,0,*00\r\n", distance, hex); break;
        case 6:
            std::snprintf(line, sizeof line, "$!KVZTPS,%s,0,0,%s,%d,%d,%.5f,%.5f,0,0,0,0,%d,*00\r\n", distance, hex,
                          static_cast<int>(a.speed), static_cast<int>(a.track), a.lat, a.lon, a.onGround ? 1 : 0);
            break;
        default:
            std::snprintf(line, sizeof line, "$!KVZTAC,%s,0,0,%04u,%d,0,%s,*00\r\n", distance, a.squawk,
                          static_cast<int>(m_next % 7 == 0), distance);
            break;
        }
        return line;
    }

    std::mt19937& Random() { return m_random; }

    // Whether the program feeds a copy of the line to its clients: every record
    // type but the surface position; Mode-A/C replies are no record.
    static bool HasFeedCopy(const std::string& line)
    {
        static const char* const kFed[] = {"$!KVZTIC", "$!KVZTPA", "$!KVZTVE", "$!KVZTSA", "$!KVZTSI", "$!KVZTAL"};
        for (const char* tag : kFed)
            if (line.compare(0, 8, tag) == 0)
                return true;
        return false;
    }

private:
    std::vector<Aircraft> m_aircraft;
    std::mt19937 m_random;
    size_t m_next = 0;
    double m_last = 0;
};

// One message waiting in the receiver's output buffer.
struct Piece
{
    enum Kind
    {
        kLine,       // banner, status line, script or control text
        kTraffic,    // generated traffic without a feed copy (surface position, Mode-A/C)
        kFedTraffic, // generated traffic that the program copies to its feed
        kNoise,      // random bytes: counted as no line
    };
    size_t bytes;
    Kind kind;
};

class Simulator
{
public:
    explicit Simulator(const Options& o) : m_options(o), m_mode(o.mode) {}

    int Run()
    {
        m_log.Open(m_options.logFile);
        if (!m_options.scriptFile.empty() && !LoadScript())
            return 2;
        m_traffic.Setup(m_options);
        if (!OpenControl())
            return 2;
        if (!Plug())
            return 2;
        m_log.Write("START %s", m_options.link.c_str());
        const double end = Now() + m_options.duration;
        m_started = Now();
        // Bounded by the duration; every pass waits at most 5 ms.
        while (Now() < end && !g_quitRequest)
        {
            HandleRequests();
            Step();
        }
        WriteCounts();
        Unplug(false);
        if (m_controlFd >= 0)
        {
            close(m_controlFd);
            unlink(m_options.controlFifo.c_str());
        }
        m_log.Write("EXIT");
        return 0;
    }

private:
    bool LoadScript()
    {
        FILE* f = std::fopen(m_options.scriptFile.c_str(), "r");
        if (!f)
        {
            std::fprintf(stderr, "qelx-sim: cannot read %s\n", m_options.scriptFile.c_str());
            return false;
        }
        std::string eol = Unescape(m_options.scriptEol);
        char buffer[8192];
        while (std::fgets(buffer, sizeof buffer, f))
        {
            std::string line(buffer);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
            m_script.push_back(Unescape(line) + eol);
        }
        std::fclose(f);
        return true;
    }

    bool OpenControl()
    {
        if (m_options.controlFifo.empty())
            return true;
        unlink(m_options.controlFifo.c_str());
        if (mkfifo(m_options.controlFifo.c_str(), 0600) != 0)
        {
            std::fprintf(stderr, "qelx-sim: cannot create %s: %s\n", m_options.controlFifo.c_str(), strerror(errno));
            return false;
        }
        // Read and write, so the FIFO never reports end of file between writers.
        m_controlFd = open(m_options.controlFifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return m_controlFd >= 0;
    }

    bool Plug()
    {
        int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        {
            std::fprintf(stderr, "qelx-sim: no pseudo-terminal: %s\n", strerror(errno));
            if (master >= 0)
                close(master);
            return false;
        }
        const char* slave = ptsname(master);
        if (!slave)
        {
            close(master);
            return false;
        }
        m_slavePath = slave;
        // Raw on the slave side, so the banner reaches the program unchanged even
        // before the program sets its own mode; the setting outlives this open.
        int s = open(slave, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (s >= 0)
        {
            termios tio;
            if (tcgetattr(s, &tio) == 0)
            {
                cfmakeraw(&tio);
                cfsetispeed(&tio, B115200);
                cfsetospeed(&tio, B115200);
                tcsetattr(s, TCSANOW, &tio);
            }
            close(s);
        }
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        // Packet mode tells the master when the program discards its input, which
        // it does right before the last edge of its reset pulse (see ResetEnded).
        int packet = 1;
        ioctl(master, TIOCPKT, &packet);
        // Opens and closes of the slave are watched on the device node itself: a
        // program that closes and reopens at once must still be seen to reset
        // the receiver, which the master's hang-up state alone would miss.
        m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_watch < 0 || inotify_add_watch(m_watch, slave, IN_OPEN | IN_CLOSE) < 0)
        {
            std::fprintf(stderr, "qelx-sim: cannot watch %s: %s\n", slave, strerror(errno));
            if (m_watch >= 0)
                close(m_watch);
            m_watch = -1;
            close(master);
            return false;
        }
        std::string temporary = m_options.link + ".new";
        unlink(temporary.c_str());
        if (symlink(slave, temporary.c_str()) != 0 || rename(temporary.c_str(), m_options.link.c_str()) != 0)
        {
            std::fprintf(stderr, "qelx-sim: cannot publish %s: %s\n", m_options.link.c_str(), strerror(errno));
            close(m_watch);
            m_watch = -1;
            close(master);
            return false;
        }
        m_master = master;
        m_opens = 0;
        m_slaveOpen = false;
        ClearOutput();
        return true;
    }

    void Unplug(bool log)
    {
        if (m_master < 0)
            return;
        close(m_master);
        m_master = -1;
        if (m_watch >= 0)
            close(m_watch);
        m_watch = -1;
        unlink(m_options.link.c_str());
        m_slaveOpen = false;
        ClearOutput();
        m_answersDue.clear();
        if (log)
            m_log.Write("UNPLUG");
    }

    void HandleRequests()
    {
        if (g_unplugRequest)
        {
            g_unplugRequest = 0;
            Unplug(true);
        }
        if (g_replugRequest)
        {
            g_replugRequest = 0;
            if (m_master < 0 && Plug())
                m_log.Write("REPLUG %s", m_slavePath.c_str());
        }
        if (g_statusRequest)
        {
            g_statusRequest = 0;
            SendStatus();
        }
        ReadControl();
    }

    void ReadControl()
    {
        if (m_controlFd < 0)
            return;
        char buffer[1024];
        for (int pass = 0; pass < 16; ++pass)
        {
            ssize_t n = read(m_controlFd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_controlText.append(buffer, static_cast<size_t>(n));
        }
        for (size_t newline; (newline = m_controlText.find('\n')) != std::string::npos;)
        {
            std::string command = m_controlText.substr(0, newline);
            m_controlText.erase(0, newline + 1);
            RunControl(command);
        }
        if (m_controlText.size() > 65536)
            m_controlText.clear();
    }

    void RunControl(const std::string& command)
    {
        m_log.Write("CONTROL %s", Escape(command).c_str());
        if (command == "unplug")
            Unplug(true);
        else if (command == "replug")
        {
            if (m_master < 0 && Plug())
                m_log.Write("REPLUG %s", m_slavePath.c_str());
        }
        else if (command == "status")
            SendStatus();
        else if (command.rfind("mode ", 0) == 0)
            m_mode = std::atoi(command.c_str() + 5);
        else if (command.rfind("send ", 0) == 0)
            Send(Unescape(command.substr(5)));
        else if (command == "start")
            StartTraffic();
        else if (command == "stop")
            StopTraffic();
        else if (command == "counts")
            WriteCounts();
        else if (command == "banner")
            Send(m_options.banner);
        else if (command == "quit")
            g_quitRequest = 1;
    }

    void StartTraffic()
    {
        if (m_trafficRunning)
            return;
        m_trafficRunning = true;
        m_scriptOwed = 1; // the first script line goes at once
        m_trafficOwed = 0;
        m_noiseOwed = 0;
        m_paceFrom = 0;
        m_log.Write("TRAFFIC");
    }

    void StopTraffic()
    {
        if (!m_trafficRunning)
            return;
        m_trafficRunning = false;
        PauseTraffic();
        m_log.Write("TRAFFIC STOPPED");
    }

    // What went to the terminal so far: whole lines, the traffic's among them and
    // those of them with a feed copy, and the messages dropped for want of room.
    void WriteCounts()
    {
        m_log.Write("COUNTS written=%ld traffic=%ld fed=%ld dropped=%ld fed-dropped=%ld", m_written.lines,
                    m_written.traffic, m_written.fed, m_dropped, m_droppedFed);
    }

    // No one can hear the receiver now: the time passes without owing traffic,
    // so nothing piles up to burst out (ahead of the banner) once it can.
    void PauseTraffic() { m_paceFrom = 0; }

    // Whether what the receiver sends goes anywhere: to the program holding the
    // port, or with --keep-sending into the terminal for the next one.
    bool Heard() const { return m_master >= 0 && (m_slaveOpen || m_options.keepSending); }

    // Room left in the receiver's own output buffer.
    size_t Room()
    {
        if (m_output.size() >= kOutputBufferBytes)
            Flush();
        return m_output.size() < kOutputBufferBytes ? kOutputBufferBytes - m_output.size() : 0;
    }

    // Queues the bytes whole, or drops them whole when the buffer cannot take them
    // after the terminal took what it could. A message larger than the whole
    // buffer still goes out when the buffer is empty. The kind says how the
    // message counts once the terminal has taken its last byte.
    bool Send(const std::string& bytes, Piece::Kind kind = Piece::kLine)
    {
        if (!Heard())
            return false;
        if (!m_output.empty() && m_output.size() + bytes.size() > kOutputBufferBytes)
            Flush();
        if (!m_output.empty() && m_output.size() + bytes.size() > kOutputBufferBytes)
        {
            ++m_dropped;
            m_droppedFed += kind == Piece::kFedTraffic;
            return false;
        }
        m_output += bytes;
        m_pieces.push_back({bytes.size(), kind});
        return true;
    }

    void ClearOutput()
    {
        m_output.clear();
        m_pieces.clear();
    }

    void SendStatus()
    {
        char line[160];
        std::snprintf(line, sizeof line, "$!KVZTSTA,0,%d,%s,%d,0,0,*00\r\n", static_cast<int>(Now() - m_started),
                      m_options.firmware.c_str(), m_mode);
        Send(line);
        m_log.Write("STATUS %d", m_mode);
    }

    // A command's status line: at once, or --answer-delay later.
    void Answer()
    {
        if (m_options.answerDelayMs <= 0)
            SendStatus();
        else
            m_answersDue.push_back(Now() + m_options.answerDelayMs / 1000.0);
    }

    void SendDueAnswers(double now)
    {
        while (!m_answersDue.empty() && now >= m_answersDue.front())
        {
            m_answersDue.pop_front();
            SendStatus();
        }
    }

    void HandleCommand(const std::string& command)
    {
        m_log.Write("FRAME %s", Hex(m_frameRaw).c_str());
        m_log.Write("CMD %s", Escape(command).c_str());
        if (m_options.silent)
            return;
        if (command.rfind("$!KVZTSTA", 0) == 0)
        {
            if (m_silentQueries > 0)
            {
                --m_silentQueries;
                m_log.Write("IGNORED");
                return;
            }
            Answer();
        }
        else if (command.rfind("$!KVZTLOC,", 0) == 0)
        {
            if (m_silentLocations > 0)
            {
                --m_silentLocations;
                m_log.Write("IGNORED");
                return;
            }
            if (m_options.modeFollows)
                m_mode = std::atoi(command.c_str() + 10);
            Answer();
            if (m_options.start == Options::kOnLocation)
                StartTraffic();
        }
    }

    void Decode(const char* bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            char c = bytes[i];
            switch (m_decodeState)
            {
            case kIdle:
                if (c == 0x01)
                {
                    m_decodeState = kStart;
                    m_frameRaw.assign(1, c);
                }
                break;
            case kStart:
                m_frameRaw += c;
                if (c == 0x01)
                {
                    m_decodeState = kBody;
                    m_command.clear();
                }
                else
                    m_decodeState = kIdle;
                break;
            case kBody:
                m_frameRaw += c;
                if (c == 0x03)
                    m_decodeState = kEscaped;
                else if (c == 0x02)
                {
                    m_decodeState = kIdle;
                    HandleCommand(m_command);
                }
                else
                    m_command += c;
                break;
            case kEscaped:
                m_frameRaw += c;
                m_command += c;
                m_decodeState = kBody;
                break;
            }
            if (m_command.size() > 4096)
            {
                m_decodeState = kIdle;
                m_command.clear();
            }
        }
    }

    void Step()
    {
        if (m_master < 0)
        {
            PauseTraffic();
            usleep(5000);
            return;
        }
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_watch, POLLIN, 0}};
        // A flood is made as fast as the terminal takes it: with only a small
        // buffer to hold it, the next pass comes as soon as there is room.
        const bool flooding = m_trafficRunning && m_options.noise > 0;
        if ((!m_output.empty() || flooding) && m_slaveOpen)
            p[0].events |= POLLOUT;
        const int wait = flooding ? 1 : 5;
        // Without a slave the master reports its hang-up at once: wait on the
        // watch alone then.
        int r = m_slaveOpen ? poll(p, 2, wait) : poll(p + 1, 1, wait);
        if (r < 0)
            return;
        if (p[1].revents & POLLIN)
            ReadOpenEvents();
        if (!Heard())
        {
            PauseTraffic();
            return;
        }
        if (m_slaveOpen && (p[0].revents & POLLIN))
        {
            char buffer[4096];
            ssize_t n = read(m_master, buffer, sizeof buffer);
            // In packet mode each read starts with a byte saying what it holds.
            if (n > 1 && buffer[0] == TIOCPKT_DATA)
                Decode(buffer + 1, static_cast<size_t>(n - 1));
            else if (n > 0 && (buffer[0] & TIOCPKT_FLUSHREAD))
                ResetEnded();
        }
        double now = Now();
        if (m_bannerDue > 0 && now >= m_bannerDue)
        {
            m_bannerDue = 0;
            Send(m_options.banner);
            m_log.Write("BANNER");
        }
        SendDueAnswers(now);
        // A restarting receiver says nothing before its banner.
        const bool bannerSent = m_bannerDue == 0;
        if (bannerSent && m_options.statusEveryMs > 0 && now >= m_nextStatus)
        {
            if (m_nextStatus > 0)
                SendStatus();
            m_nextStatus = now + m_options.statusEveryMs / 1000.0;
        }
        if (m_trafficRunning && bannerSent)
            Generate(now);
        else
            PauseTraffic();
        Flush();
    }

    // The program discards its input right before the last edge of its reset pulse,
    // and a real receiver boots at that edge. The reset is counted from the open
    // (no pseudo-terminal carries DTR), which holds while the program keeps to its
    // pulse's pace; when it runs late (a loaded machine), its discard comes after
    // the banner counted from the open and throws it away, which no real receiver
    // would let happen: the receiver boots again from the discard.
    void ResetEnded()
    {
        if (!m_awaitingResetEdge)
            return;
        m_awaitingResetEdge = false;
        if (!m_options.sendBanner)
            return;
        const double due = Now() + m_options.bannerDelayMs / 1000.0;
        if (m_bannerDue > 0)
        {
            m_bannerDue = std::max(m_bannerDue, due);
            return;
        }
        ClearOutput();
        m_answersDue.clear();
        m_bannerDue = due;
        m_log.Write("LATE RESET");
    }

    void ReadOpenEvents()
    {
        alignas(inotify_event) char buffer[4096];
        for (int pass = 0; pass < 16; ++pass)
        {
            ssize_t n = read(m_watch, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;)
            {
                const inotify_event* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->mask & IN_OPEN)
                {
                    ++m_opens;
                    // Each open of the slave is a reset of the receiver.
                    m_slaveOpen = true;
                    m_decodeState = kIdle;
                    ClearOutput();
                    m_answersDue.clear();
                    // No pseudo-terminal carries DTR: the reset the program's pulse
                    // makes is counted from the open, and the banner follows it.
                    m_bannerDue =
                        m_options.sendBanner ? Now() + (m_options.resetMs + m_options.bannerDelayMs) / 1000.0 : 0;
                    m_awaitingResetEdge = true;
                    m_log.Write("OPEN");
                    if (m_options.start == Options::kOnOpen)
                        StartTraffic();
                }
                if (e->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE))
                {
                    if (m_opens > 0 && --m_opens == 0)
                    {
                        m_slaveOpen = false;
                        m_bannerDue = 0;
                        ClearOutput();
                        m_answersDue.clear();
                        m_log.Write("CLOSE");
                    }
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

    void Generate(double now)
    {
        // Only time the receiver spends heard counts; a pause owes nothing.
        const double heard = m_paceFrom > 0 ? now - m_paceFrom : 0;
        m_paceFrom = now;
        m_scriptOwed += heard * m_options.scriptRate;
        m_trafficOwed += heard * m_options.rate;
        m_noiseOwed += heard * m_options.noise;
        // At most a few hundred lines a pass keeps every pass short.
        // A script waits for room instead of losing lines, so scripted tests get every line.
        for (int i = 0; i < 256 && m_scriptNext < m_script.size() && m_scriptOwed >= 1; ++i)
        {
            if (!Send(m_script[m_scriptNext]))
                break;
            ++m_scriptNext;
            m_scriptOwed -= 1;
            if (m_scriptNext == m_script.size())
                m_log.Write("SCRIPT DONE");
        }
        if (!m_traffic.Empty())
        {
            m_traffic.Advance();
            for (int i = 0; i < 256 && m_trafficOwed >= 1; ++i)
            {
                const std::string line = m_traffic.NextLine();
                Send(line, Traffic::HasFeedCopy(line) ? Piece::kFedTraffic : Piece::kTraffic);
                m_trafficOwed -= 1;
            }
        }
        if (m_options.noise > 0)
        {
            // A buffer-full at a time, as long as the terminal takes it, up to 256 KiB
            // a pass, so a flood of megabytes a second really comes; what the program
            // does not take in time is dropped, not owed.
            for (int round = 0; round < 64 && m_noiseOwed >= 1; ++round)
            {
                const size_t count = static_cast<size_t>(std::min(m_noiseOwed, static_cast<double>(Room())));
                if (count == 0)
                    break;
                for (size_t i = 0; i < count; ++i)
                    m_output += static_cast<char>(m_traffic.Random()() & 0xFF);
                m_pieces.push_back({count, Piece::kNoise});
                m_noiseOwed -= static_cast<double>(count);
                Flush();
            }
            m_noiseOwed = std::min(m_noiseOwed, 1.0);
        }
    }

    void Flush()
    {
        if (m_output.empty() || !Heard())
            return;
        ssize_t n = write(m_master, m_output.data(), m_output.size());
        if (n <= 0)
            return;
        m_output.erase(0, static_cast<size_t>(n));
        // Each message counts once its last byte has gone.
        for (size_t left = static_cast<size_t>(n); left > 0 && !m_pieces.empty();)
        {
            Piece& piece = m_pieces.front();
            const size_t part = std::min(left, piece.bytes);
            piece.bytes -= part;
            left -= part;
            if (piece.bytes > 0)
                break;
            if (piece.kind != Piece::kNoise)
                ++m_written.lines;
            if (piece.kind == Piece::kTraffic || piece.kind == Piece::kFedTraffic)
                ++m_written.traffic;
            if (piece.kind == Piece::kFedTraffic)
                ++m_written.fed;
            m_pieces.pop_front();
        }
    }

    enum DecodeState
    {
        kIdle,
        kStart,
        kBody,
        kEscaped
    };

    Options m_options;
    EventLog m_log;
    int m_mode;
    int m_master = -1;
    int m_watch = -1;
    int m_opens = 0;
    int m_controlFd = -1;
    std::string m_controlText;
    std::string m_slavePath;
    bool m_slaveOpen = false;
    // An open's reset waits for the program's discard (ResetEnded).
    bool m_awaitingResetEdge = false;
    double m_bannerDue = 0;
    double m_nextStatus = 0;
    double m_started = 0;
    // What the receiver has to send and the terminal has not taken yet.
    std::string m_output;
    // The messages in m_output, oldest first, with the bytes of each still to go.
    std::deque<Piece> m_pieces;
    std::deque<double> m_answersDue; // when the late answers are due
    long m_dropped = 0;    // messages dropped for want of room
    long m_droppedFed = 0; // of them, traffic of a tag with a feed copy
    struct
    {
        long lines = 0;   // every message but noise
        long traffic = 0; // generated traffic
        long fed = 0;     // generated traffic of a tag with a feed copy
    } m_written;
    DecodeState m_decodeState = kIdle;
    std::string m_command;
    std::string m_frameRaw;
    int m_silentQueries = m_options.silentQueries;
    int m_silentLocations = m_options.silentLocations;
    std::vector<std::string> m_script;
    size_t m_scriptNext = 0;
    Traffic m_traffic;
    bool m_trafficRunning = false;
    double m_paceFrom = 0; // when traffic was last owed; 0 while paused
    double m_scriptOwed = 0;
    double m_trafficOwed = 0;
    double m_noiseOwed = 0;
};

void OnSignal(int signal)
{
    if (signal == SIGUSR1)
        g_unplugRequest = 1;
    else if (signal == SIGUSR2)
        g_replugRequest = 1;
    else if (signal == SIGHUP)
        g_statusRequest = 1;
    else
        g_quitRequest = 1;
}

bool ParseNumber(const char* text, double& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return errno == 0 && end != text && *end == '\0' && std::isfinite(value);
}

int Fail(const char* what, const char* value)
{
    std::fprintf(stderr, "qelx-sim: bad %s: %s\n(see qelx-sim --help)\n", what, value ? value : "(missing)");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double number = 0;
        auto takeNumber = [&](double low, double high) {
            if (!value || !ParseNumber(value, number) || number < low || number > high)
                return false;
            ++i;
            return true;
        };
        auto takeText = [&](std::string& out) {
            if (!value)
                return false;
            out = value;
            ++i;
            return true;
        };
        if (arg == "--help" || arg == "-h")
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        else if (arg == "--link")
        {
            if (!takeText(o.link))
                return Fail("--link", value);
        }
        else if (arg == "--duration")
        {
            if (!takeNumber(0, 86400))
                return Fail("--duration", value);
            o.duration = number;
        }
        else if (arg == "--log")
        {
            if (!takeText(o.logFile))
                return Fail("--log", value);
        }
        else if (arg == "--control")
        {
            if (!takeText(o.controlFifo))
                return Fail("--control", value);
        }
        else if (arg == "--banner")
        {
            std::string t;
            if (!takeText(t))
                return Fail("--banner", value);
            o.banner = Unescape(t);
        }
        else if (arg == "--no-banner")
            o.sendBanner = false;
        else if (arg == "--reset-ms")
        {
            if (!takeNumber(0, 60000))
                return Fail("--reset-ms", value);
            o.resetMs = static_cast<int>(number);
        }
        else if (arg == "--banner-delay")
        {
            if (!takeNumber(0, 60000))
                return Fail("--banner-delay", value);
            o.bannerDelayMs = static_cast<int>(number);
        }
        else if (arg == "--firmware")
        {
            if (!takeText(o.firmware))
                return Fail("--firmware", value);
        }
        else if (arg == "--mode")
        {
            if (!takeNumber(-1000, 1000))
                return Fail("--mode", value);
            o.mode = static_cast<int>(number);
        }
        else if (arg == "--mode-behaviour")
        {
            std::string t;
            if (!takeText(t) || (t != "follow" && t != "fixed"))
                return Fail("--mode-behaviour", value);
            o.modeFollows = t == "follow";
        }
        else if (arg == "--silent-queries")
        {
            if (!takeNumber(0, 1e6))
                return Fail("--silent-queries", value);
            o.silentQueries = static_cast<int>(number);
        }
        else if (arg == "--silent-locations")
        {
            if (!takeNumber(0, 1e6))
                return Fail("--silent-locations", value);
            o.silentLocations = static_cast<int>(number);
        }
        else if (arg == "--silent")
            o.silent = true;
        else if (arg == "--answer-delay")
        {
            if (!takeNumber(0, 60000))
                return Fail("--answer-delay", value);
            o.answerDelayMs = static_cast<int>(number);
        }
        else if (arg == "--status-every")
        {
            if (!takeNumber(0, 3600000))
                return Fail("--status-every", value);
            o.statusEveryMs = static_cast<int>(number);
        }
        else if (arg == "--start")
        {
            std::string t;
            if (!takeText(t))
                return Fail("--start", value);
            if (t == "open")
                o.start = Options::kOnOpen;
            else if (t == "location")
                o.start = Options::kOnLocation;
            else if (t == "control")
                o.start = Options::kOnControl;
            else
                return Fail("--start", value);
        }
        else if (arg == "--script")
        {
            if (!takeText(o.scriptFile))
                return Fail("--script", value);
        }
        else if (arg == "--script-eol")
        {
            if (!takeText(o.scriptEol))
                return Fail("--script-eol", value);
        }
        else if (arg == "--script-rate")
        {
            if (!takeNumber(0.001, 1e7))
                return Fail("--script-rate", value);
            o.scriptRate = number;
        }
        else if (arg == "--aircraft")
        {
            if (!takeNumber(0, 10000))
                return Fail("--aircraft", value);
            o.aircraft = static_cast<int>(number);
        }
        else if (arg == "--rate")
        {
            if (!takeNumber(0, 1e6))
                return Fail("--rate", value);
            o.rate = number;
        }
        else if (arg == "--center")
        {
            if (!value || std::sscanf(value, "%lf,%lf", &o.centerLat, &o.centerLon) != 2 ||
                std::fabs(o.centerLat) > 85 || std::fabs(o.centerLon) > 180)
                return Fail("--center", value);
            ++i;
        }
        else if (arg == "--seed")
        {
            if (!takeNumber(0, 4294967295.0))
                return Fail("--seed", value);
            o.seed = static_cast<unsigned>(number);
        }
        else if (arg == "--noise")
        {
            if (!takeNumber(0, 1e7))
                return Fail("--noise", value);
            o.noise = number;
        }
        else if (arg == "--keep-sending")
            o.keepSending = true;
        else
            return Fail("option", argv[i]);
    }
    if (o.link.empty())
        return Fail("--link", nullptr);

    struct sigaction action
    {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGUSR1, SIGUSR2, SIGHUP, SIGTERM, SIGINT})
        sigaction(s, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    Simulator simulator(o);
    return simulator.Run();
}
