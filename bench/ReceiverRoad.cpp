// Benchmark: the whole receiver road through a pseudo-terminal, from qelx-sim to the lists, the flight log and the feed.
//
// The real session (zrDatabase) connects to qelx-sim on a pseudo-terminal exactly as
// the program does, and then runs the heartbeat's receiver work on the heartbeat's
// clock: every 100 ms the port read ahead and a round of the feed server, every 600 ms the fast cycle's
// session share (queued feed lines to the server, the poll, both lists' upkeep), at
// the ticks between another poll while the last one left messages, and every 101
// ticks the refresh cycle's. No window, so no grids and no globe: the
// figures are the receiver road's own.
//
//   bench_ReceiverRoad [--aircraft N] [--rate N] [--noise BYTES] [--seconds S]
//                      [--warmup S] [--feed-port P] [--sim PATH]
//
// Prints the messages handed on, the process's CPU per message (user and system,
// getrusage), and the polls' and fast cycles' median, 99th percentile and longest
// wall times. The feed server listens on any free port unless --feed-port names one.
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "config/GlobalConfig.h"
#include "receiver/zrUsbReader.h"
#include "session/zrDatabase.h"

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

struct Options
{
    int aircraft = 500;
    int rate = 3000;
    long noise = 0;
    double seconds = 30;
    double warmup = 10;
    int feedPort = 0; // any free port
    std::string sim;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// qelx-sim beside the build's bench folder (build/bench/bench_ReceiverRoad -> build/qelx-sim).
std::string DefaultSimPath()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "qelx-sim";
    return (self.parent_path().parent_path() / "qelx-sim").string();
}

struct Spread
{
    double median = 0, p99 = 0, longest = 0;
};

Spread SpreadOf(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.median = values[values.size() / 2];
    s.p99 = values[std::min(values.size() - 1, static_cast<size_t>(std::ceil(values.size() * 0.99)) - 1)];
    s.longest = values.back();
    return s;
}

bool ParseArguments(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (value == nullptr)
            return false;
        ++i;
        if (arg == "--aircraft")
            o.aircraft = std::atoi(value);
        else if (arg == "--rate")
            o.rate = std::atoi(value);
        else if (arg == "--noise")
            o.noise = std::atol(value);
        else if (arg == "--seconds")
            o.seconds = std::atof(value);
        else if (arg == "--warmup")
            o.warmup = std::atof(value);
        else if (arg == "--feed-port")
            o.feedPort = std::atoi(value);
        else if (arg == "--sim")
            o.sim = value;
        else
            return false;
    }
    return o.seconds > 0 && o.seconds <= 3600 && o.warmup >= 0 && o.warmup <= 600;
}

class Simulator
{
public:
    Simulator(const Options& o, const std::string& link, const std::string& log)
    {
        const double lifetime = o.warmup + o.seconds + 60;
        std::vector<std::string> args = {o.sim,
                                         "--link",
                                         link,
                                         "--log",
                                         log,
                                         "--duration",
                                         std::to_string(static_cast<int>(lifetime)),
                                         "--aircraft",
                                         std::to_string(o.aircraft),
                                         "--rate",
                                         std::to_string(o.rate)};
        if (o.noise > 0)
        {
            args.insert(args.end(), {"--noise", std::to_string(o.noise)});
        }
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        // Bounded: at most 5 s for the link to appear.
        for (int i = 0; i < 500 && m_pid > 0; ++i)
        {
            struct stat st;
            if (lstat(link.c_str(), &st) == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Simulator()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    bool Running() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

// Messages the poll handed on: the queue it found, less what it left (a poll that
// ran out of time), or all of it (a poll that emptied the queue and read anew).
size_t Handed(const zrUsbReader& reader, size_t queuedBefore)
{
    if (reader.m_messageReturned)
        return queuedBefore - std::min(queuedBefore, reader.m_queue.GetCount());
    return queuedBefore;
}
} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseArguments(argc, argv, o))
    {
        std::fprintf(stderr, "usage: bench_ReceiverRoad [--aircraft N] [--rate N] [--noise BYTES] [--seconds S] "
                             "[--warmup S] [--feed-port P] [--sim PATH]\n");
        return 2;
    }
    if (o.sim.empty())
        o.sim = DefaultSimPath();
    // The session works in a folder of its own: a relative path would be looked up there.
    else if (o.sim.find('/') != std::string::npos)
        o.sim = std::filesystem::absolute(o.sim).string();
    wxInitializer wx;

    char pattern[] = "/tmp/skyloom-road-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return 1;
    const std::filesystem::path dir = pattern;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    setenv("SKYLOOM_COM_PATTERN", (dir / "com%d").c_str(), 1);

    int status = 0;
    {
        Simulator sim(o, (dir / "com1").string(), (dir / "sim.log").string());
        if (!sim.Running())
        {
            std::fprintf(stderr, "bench_ReceiverRoad: qelx-sim did not start (%s)\n", o.sim.c_str());
            status = 1;
        }
        GlobalConfig config("config.ini");
        g_globalConfig = &config;
        config.FirstRun = false;
        config.ReceiverMode = 0;

        // The session goes before the configuration it uses.
        auto owner = std::make_unique<zrDatabase>(static_cast<uint16_t>(o.feedPort));
        zrDatabase& session = *owner;
        session.m_askForPort = nullptr;
        if (status == 0)
            session.ConnectReceiver(nullptr);
        zrUsbReader* reader = dynamic_cast<zrUsbReader*>(session.m_reader);
        if (status == 0 && reader == nullptr)
        {
            std::fprintf(stderr, "bench_ReceiverRoad: no receiver found\n");
            status = 1;
        }

        std::vector<double> polls, cycles;
        size_t handed = 0;
        double cpu = 0, wall = 0;
        if (status == 0)
        {
            const auto start = Clock::now();
            const auto measureFrom =
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.warmup));
            const auto end =
                measureFrom + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
            bool measuring = false;
            double cpuFrom = 0;
            auto tick = start;
            // Bounded by the run time: one pass per 100 ms tick.
            for (long n = 1; Clock::now() < end; ++n)
            {
                if (!measuring && Clock::now() >= measureFrom)
                {
                    measuring = true;
                    cpuFrom = CpuSeconds();
                }
                session.ReadReceiver();
                if (n % 6 == 0)
                {
                    const auto cycleStart = Clock::now();
                    session.ReconnectReceiver();
                    wxArrayString lines;
                    lines.swap(config.m_feedLines);
                    for (const wxString& line : lines)
                        session.SendFeedLine(line);
                    const size_t queued = reader->m_queue.GetCount();
                    const auto pollStart = Clock::now();
                    session.PollReceiver();
                    const auto pollEnd = Clock::now();
                    session.MaintainLiveList();
                    session.MaintainNetworkList();
                    if (n % 101 == 0)
                        session.ExpireModeAC();
                    if (measuring)
                    {
                        handed += Handed(*reader, queued);
                        polls.push_back(Milliseconds(pollEnd - pollStart));
                        cycles.push_back(Milliseconds(Clock::now() - cycleStart));
                    }
                }
                else if (session.MessagesLeft())
                {
                    // As the heartbeat does: a poll that stopped with messages left
                    // goes on at the next tick.
                    const size_t queued = reader->m_queue.GetCount();
                    const auto pollStart = Clock::now();
                    session.PollReceiver();
                    if (measuring)
                    {
                        handed += Handed(*reader, queued);
                        polls.push_back(Milliseconds(Clock::now() - pollStart));
                    }
                }
                session.ServiceFeed();
                tick += std::chrono::milliseconds(100);
                std::this_thread::sleep_until(tick);
            }
            cpu = CpuSeconds() - cpuFrom;
            wall = o.seconds;
        }

        if (status == 0)
        {
            const Spread p = SpreadOf(polls), c = SpreadOf(cycles);
            std::printf("receiver road: %d aircraft, %d messages/s, noise %ld bytes/s, %.0f s measured\n", o.aircraft,
                        o.rate, o.noise, wall);
            std::printf("messages handed   %zu (%.0f/s)\n", handed, handed / wall);
            std::printf("cpu               %.2f s (%.1f %% of a core)\n", cpu, 100 * cpu / wall);
            std::printf("cpu per message   %.1f us\n", handed > 0 ? 1e6 * cpu / static_cast<double>(handed) : 0.0);
            std::printf("poll ms           median %.2f  p99 %.2f  longest %.2f  (%zu polls)\n", p.median, p.p99,
                        p.longest, polls.size());
            std::printf("fast cycle ms     median %.2f  p99 %.2f  longest %.2f\n", c.median, c.p99, c.longest);
            std::printf("queued at the end %zu\n", reader->m_queue.GetCount());
        }
        owner.reset();
        g_globalConfig = nullptr;
    }
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return status;
}
